#pragma once
// The hand-written tier of the address objects (ADRESSEN, model znqAdressen):
// customers ("K"), suppliers ("L") and staff members or representatives
// ("M") in one table, numbered per kind in NR. The kind classes
// TCustomKunde, TCustomLieferant and TCustomMitarbeiter fix the kind filter,
// so their objects list and create only their kind; TCustomAdressen lists all.
//
//   TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
//   kunde->InsertWithNr(generator /* GEN_KUNNR */, true, true); // template "0" and its groups
//   kunde->Set_NAME("Muster"); kunde->Post();
//
// A new address gets its LFDNR as provisional number; InsertWithNr or
// GenerateNr gives it the next free number of its kind, right-aligned to the
// column width ("    1042"), and posts it. Every post keeps the telephone
// match code up to date. The select joins the delivery address, the
// representative and the logged-in user's mark.
//
// An address with open items or payments (OFFPOS, UMSATZ) is not deleted:
// Delete raises EAdresseHatBuchungen and leaves the row as it is.
//
// Filters and the per-use switches are reset on every hand-out from the pool.

#include "db/znvolltextsuche.h"
#include "model/btobjmodell_addresses.h"
#include "schema/boundstatement.h"

#include <memory>

class TSQLGenerator;

// Refusal to delete an address that open items or payments refer to.
TESSARO_EXCEPTION(EAdresseHatBuchungen, Exception)

// What GetAdressenFilter looks for: an empty value is not compared; a prefix
// length n > 0 compares only the first n characters of the column.
struct TAdressenSuche {
    QString PLZ, Strasse, Vorname, Name, Name2, EMail;
    int StrasseLaenge = 0, VornameLaenge = 0, NameLaenge = 0, Name2Laenge = 0;
};

class TCustomAdressen : public TBaseAdressen {
public:
    using TBaseAdressen::TBaseAdressen;
    ~TCustomAdressen() override;

    static inline const QString ArtKunde = QStringLiteral("K");
    static inline const QString ArtLieferant = QStringLiteral("L");
    static inline const QString ArtMitarbeiter = QStringLiteral("M");

    // ---- kind ----------------------------------------------------------------------------
    bool isKunde() const { return Get_ART() == ArtKunde; }
    bool isLieferant() const { return Get_ART() == ArtLieferant; }
    bool isMitarbeiter() const { return Get_ART() == ArtMitarbeiter; }
    // Exact match on ART; empty lists every kind. New rows take the kind.
    QString Get_FltArt() const;
    void Set_FltArt(const QString &art);

    // ---- filters (act at the next Open) -----------------------------------------------------
    // Only addresses represented by the staff object's current row; none clears.
    void Set_LinkMitarbeiter(TCustomAdressen *mitarbeiter);
    void Set_FltGruppeLfdnr(qint64 gruppeLfdnr);
    qint64 Get_FltGruppeLfdnr() const { return FFltGruppeLfdnr; }
    void Set_FltHasBank(bool value);
    void Set_FltHasOrt(bool value);
    // Only the kind's template, the address numbered "0".
    void Set_FltNumberZero(bool value);
    void Set_FltNr(const QString &value);
    void Set_FltSuchbegriff(const QString &value);
    void Set_FltVorname(const QString &value);
    void Set_FltNName(const QString &value);
    void Set_FltNName2(const QString &value);
    void Set_FltPLZ(const QString &value);
    void Set_FltOrt(const QString &value);
    void Set_FltLand(const QString &value);
    void Set_FltEMail(const QString &value);
    void Set_FltFreifeld1(const QString &value);
    void Set_FltTelefon1(const QString &value);
    void Set_FltNrKto(const QString &value);
    void Set_FltBLZ(const QString &value);
    void Set_FltInternet(const QString &value);
    void Set_FltStrasse(const QString &value);
    void Set_FltVertreterLfdnr(qint64 value);
    void Set_FltGeburtstagVon(const QDateTime &value);
    void Set_FltGeburtstagBis(const QDateTime &value);
    // Searched in the address's contact persons as well, with the full text.
    void Set_FltVolltextAP(const QString &text);
    const QString &Get_FltVolltextAP() const { return FFltVolltextAP; }
    // The condition of GetAdressenFilter; an empty one clears.
    void Set_FltAdressenSuche(const TZNVolltextsuche &condition);

    // Every post writes today into LETZTERKONTAKT (the address window's setting).
    bool UpdateLetzterKontakt = false;

    // ---- numbers ------------------------------------------------------------------------------
    // A text of digits padded with blanks on the left to the width; any
    // other text trimmed; a longer number unchanged.
    static QString RightAligned(const QString &nr, int width);
    // The width of NR in the database (8 by declaration).
    int NrWidth() const;
    // Gives the row the generator's next number and posts it; a number the
    // kind has already takes the next one. Any other error (also of the
    // generator) passes on with the row still being edited.
    void GenerateNr(TSQLGenerator &generator);
    // Another address of the same kind has this NR / NRKTO. False without a
    // row or with an empty number; database errors pass on.
    bool TestDoubleNr();
    bool TestDoubleNrKto();
    // Inserts an address numbered by the generator; copies the kind's
    // template first, and its group assignments, when asked. The row is
    // posted with its number and left in edit.
    virtual void InsertWithNr(TSQLGenerator &generator, bool copyTemplate, bool copyGroups);
    // Copies the kind's template row into the current row, keeping LFDNR,
    // ART, NR and the creation stamp; the template's LFDNR, or 0 when the kind
    // has none. An address object of no kind copies nothing.
    virtual qint64 CopyNumberZero() { return 0; }

    // The condition that finds an existing address by the values given, with
    // the values bound as parameters; empty when every value is empty.
    TZNVolltextsuche GetAdressenFilter(const TAdressenSuche &values) const;

    // Refused with EAdresseHatBuchungen while open items or payments refer to the address.
    void Delete() override;

    void Init() override;
    void InitFilter() override;
    void CopyFilter(const TZNDBObject &source) override;
    void WriteToFilterList(TStringList &lines) const override;
    bool ReadFromFilterList(const TStringList &lines) override;
    void EnableSingleDS() override;

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void cbCalcFields() override;
    void DoBeforePost() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;
    TZNVolltextsuche GenVolltextsuche() override;
    // The copy of the kind's template, shared by the kind classes.
    qint64 CopyTemplateOfKind();

private:
    QString FieldText(const TField *field) const;
    bool HasBuchungen();

    TZNQueryFilterSimpleStringItem *FFltArt = nullptr;
    TZNQueryFilterStringItem *FFltNr = nullptr, *FFltSuchbegriff = nullptr, *FFltVorname = nullptr,
                             *FFltName = nullptr, *FFltName2 = nullptr, *FFltPLZ = nullptr, *FFltOrt = nullptr,
                             *FFltLand = nullptr, *FFltEMail = nullptr, *FFltFreifeld1 = nullptr,
                             *FFltTelefon1 = nullptr, *FFltNrKto = nullptr, *FFltBLZ = nullptr,
                             *FFltInternet = nullptr, *FFltStrasse = nullptr;
    TZNQueryFilterIntItem *FFltVertreterLfdnr = nullptr;
    TZNQueryFilterGEDateItem *FFltGeburtstagVon = nullptr;
    TZNQueryFilterLEDateItem *FFltGeburtstagBis = nullptr;

    qint64 FFltGruppeLfdnr = 0;
    bool FFltHasBank = false;
    bool FFltHasOrt = false;
    bool FFltNumberZero = false;
    QString FFltVolltextAP;
    TZNVolltextsuche FFltAdressenSuche;
    TCustomAdressen *FLinkMitarbeiter = nullptr;
    std::unique_ptr<TBoundStatement> FNrTest;
};

class TCustomKunde : public TCustomAdressen {
public:
    using TCustomAdressen::TCustomAdressen;
    void InitFilter() override;
    qint64 CopyNumberZero() override { return CopyTemplateOfKind(); }
};

class TCustomMitarbeiter : public TCustomAdressen {
public:
    using TCustomAdressen::TCustomAdressen;
    void InitFilter() override;
    qint64 CopyNumberZero() override { return CopyTemplateOfKind(); }
};

class TCustomLieferant : public TCustomAdressen {
public:
    using TCustomAdressen::TCustomAdressen;
    void InitFilter() override;
    qint64 CopyNumberZero() override { return CopyTemplateOfKind(); }
};
