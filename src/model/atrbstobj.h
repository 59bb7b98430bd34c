#pragma once
// The table objects of AUFTRAG: sales and purchase documents. TAtrBst sees
// both sides, TAuftrag starts on the sales documents (ART "A") and
// TBestellung on the purchase documents ("B"); each has its own sub-pool.
//
//   TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
//   auftrag->Set_FltRG(true);                 // kinds (atrkinds.h)
//   auftrag->Set_FltName(QStringLiteral("Meier"));
//   auftrag->Open();
//   auftrag->Insert();                        // ART "A", kind 1, today, amounts 0
//   auftrag->Set_AUFTRAGNR(ToRight(nummer, 12));
//   auftrag->CopyNumberZero();                // the side's template "0"
//   auftrag->Post();                          // JAHR, MONAT, WOCHE, QUARTAL from DATUM
//
// Numbers are stored right-aligned in the width of AUFTRAGNR and are unique
// per side; the document numbered "0" of a side is its template. Sorted by
// AUFTRAGNR; every open binds the logged-in user for the mark join.
//
// Errors of a post: a number already taken on the side raises
// EAuftragNrVergeben (a unique-key EDatabaseError), a document without side
// EAtrBstError; both leave the row in edit for the caller to correct.

#include "base/dberror.h"
#include "model/atrartfilter.h"
#include "model/btobjmodell_documents.h"
#include "model/datumbereich.h"

#include <QString>

TESSARO_EXCEPTION(EAtrBstError, Exception)

// The number of a document is taken on its side already.
class EAuftragNrVergeben : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

class TCustomAtrBst : public TAtrArtFilter<TBaseAtrBst> {
public:
    using TAtrArtFilter::TAtrArtFilter;

    void Init() override;
    void InitFilter() override;
    // Raises EFilterSourceError (copying nothing) for a source that is no document object.
    void CopyFilter(const TZNDBObject &source) override;
    void Post() override;
    // Steps through the numbers of the side (AUFTRAGNR order).
    void EnableSingleDS() override;

    // ---- search fields; each takes effect at the next Open ---------------------------------
    // The side: "A", "B" or empty for both.
    void Set_FltArt(const QString &art);
    QString Get_FltArt() const;
    // Texts: empty clears; compared by the object's filter kind.
    void Set_FltAuftragnr(const QString &value);
    void Set_FltKundennr(const QString &value);
    void Set_FltName(const QString &value);
    void Set_FltName2(const QString &value);
    void Set_FltFreifeld1(const QString &value);
    void Set_FltSuchbegriff(const QString &value);
    void Set_FltZahlweise(const QString &value);
    // 0 any, 1 only "J", 2 only "N".
    void Set_FltErledigt(int value);
    void Set_FltGebucht(int value);
    void Set_FltReserviert(int value);
    void Set_FltProvisionBezahlt(int value);
    // 0 clears; a record number beyond 32 bits raises ERangeError.
    void Set_FltJahr(int value);
    void Set_FltKundenLfdnr(qint64 value);
    void Set_FltVertreterLfdnr(qint64 value);
    // Bounds of DATUM as given; a null date clears.
    void Set_FltDatumVon(const QDateTime &value);
    void Set_FltDatumBis(const QDateTime &value);
    const TDatumBereich &FltDatum() const { return FFltDatum; }
    // Only documents with a representative.
    void Set_FltHasVertreter(bool value);
    bool Get_FltHasVertreter() const { return FFltHasVertreter; }
    // Only the side's template, numbered "0".
    void Set_FltNumberZero(bool value);
    bool Get_FltNumberZero() const { return FFltNumberZero; }
    // Words also searched in the positions, together with the document's own
    // full-text words (FltVolltext); empty switches it off.
    void Set_FltVolltextPositionen(const QString &words);
    const QString &Get_FltVolltextPositionen() const { return FFltVolltextPositionen; }

    // ---- kind tests of the current row ----------------------------------------------------
    bool isAuftrag() const;
    bool isBestellung() const;
    bool isAN() const { return Get_AUFTRAGART() == 1; }
    bool isAB() const { return Get_AUFTRAGART() == 2; }
    bool isLS() const { return Get_AUFTRAGART() == 3; }
    bool isRG() const { return Get_AUFTRAGART() == 4; }
    bool isRB() const { return Get_AUFTRAGART() == 5; }
    bool isGS() const { return Get_AUFTRAGART() == 6; }
    bool isBE() const { return Get_AUFTRAGART() == 2; }
    bool isWE() const { return Get_AUFTRAGART() == 3; }

    // The address's discount of an article discount group "1" to "10"
    // (blanks ignored); 0 for any other text.
    TBcd BCD_GetKunRabattfromRabattgr(const QString &rabattgruppe) const;
    // Empties the address and its copy in the document (the delivery
    // address, representative and the rest stay). The row is in edit.
    virtual void RemoveKunde();
    // "Printed as" no kind (ATRTYP1 to ATRTYP6 "N"): a document made from
    // another one has not been printed yet. The row is in edit.
    void ClearGedruckt();
    // Copies the side's template into the current row (in edit or insert);
    // the record number of the template, 0 when there is none. Here: 0.
    virtual qint64 CopyNumberZero();

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void DoBeforePost() override;
    void cbCalcFields() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;
    TZNVolltextsuche GenVolltextsuche() override;

    // CopyNumberZero of a kind class: the template of TLeaf's side.
    template <class TLeaf>
    qint64 CopyTemplate();

private:
    void SetDerivedDateFields();
    void ResetChainAfterCopy();
    int TextFieldSize(const QString &table, const QString &column) const;

    TZNQueryFilterSimpleStringItem *FFltArt = nullptr;
    TZNQueryFilterStringItem *FFltAuftragnr = nullptr;
    TZNQueryFilterBoolItem *FFltErledigt = nullptr;
    TZNQueryFilterStringItem *FFltFreifeld1 = nullptr;
    TZNQueryFilterBoolItem *FFltGebucht = nullptr;
    TZNQueryFilterIntItem *FFltJahr = nullptr;
    TZNQueryFilterIntItem *FFltKundenLfdnr = nullptr;
    TZNQueryFilterStringItem *FFltKundennr = nullptr;
    TZNQueryFilterStringItem *FFltName = nullptr;
    TZNQueryFilterStringItem *FFltName2 = nullptr;
    TZNQueryFilterBoolItem *FFltProvisionBezahlt = nullptr;
    TZNQueryFilterBoolItem *FFltReserviert = nullptr;
    TZNQueryFilterStringItem *FFltSuchbegriff = nullptr;
    TZNQueryFilterIntItem *FFltVertreterLfdnr = nullptr;
    TZNQueryFilterStringItem *FFltZahlweise = nullptr;

    TDatumBereich FFltDatum;
    bool FFltHasVertreter = false;
    bool FFltNumberZero = false;
    QString FFltVolltextPositionen;
};

class TCustomAuftrag : public TCustomAtrBst {
public:
    using TCustomAtrBst::TCustomAtrBst;
    // Starts on the sales documents.
    void InitFilter() override;
    qint64 CopyNumberZero() override;
};

class TCustomBestellung : public TCustomAtrBst {
public:
    using TCustomAtrBst::TCustomAtrBst;
    // Starts on the purchase documents.
    void InitFilter() override;
    qint64 CopyNumberZero() override;
};
