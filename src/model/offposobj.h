#pragma once
// The table objects of OFFPOS: the open items of sales documents (ART "A"),
// purchase documents ("B") and addresses without a document, read together
// with their document (prefix ATR), their address (ADR) and the logged-in
// user's mark. TOffpos sees both sides, TOffposAtr starts on the sales items
// and TOffposBst on the purchase items; each has its own sub-pool.
//
//   TZNObjHandle<TOffposAtr> op = TOffposAtr::GetObjHandle();
//   op->Set_FltMahnstufe1(true);
//   op->Set_FltZahlbarbisBis(ModelToday());
//   op->Open();
//   QDateTime ab;
//   const int stufe = op->CalcMahnstufe(ab);   // the level due today, 0 when none
//
// A post derives JAHR, MONAT, WOCHE and QUARTAL from DATUM and writes back the
// joined document's and address's columns that were changed through the item
// (ATRERLEDIGT, ATRALSBEZAHLTGEBUCHT, ADRUMSATZ, ADRAUFTRAGSSPERRE); only
// those columns, never the rest of the joined rows.

#include "base/bcd.h"
#include "base/exceptions.h"
#include "model/btobjmodell_openitems.h"

#include <QDateTime>
#include <QString>
#include <array>

TESSARO_EXCEPTION(EOffposError, Exception)

// A payment beyond an item's open amount pays its dunning fee, then its
// dunning interest. GEZAHLT holds all money received, fee and interest
// included, so after such a payment OFFENERBETRAG lies below zero by what it
// paid of them. This is the item as the customer's account stands: what is
// open of the invoice, or (negative) his credit once fee and interest are
// paid, and what of the fee and of the interest he still owes.
struct TOpMahnkosten {
    TBcd Offen;
    TBcd GebuehrOffen;
    TBcd ZinsenOffen;
};
TOpMahnkosten OpMahnkosten(const TBcd &offenerBetrag, const TBcd &gebuehr, const TBcd &zinsen);

class TCustomOffpos : public TBaseOffpos {
public:
    using TBaseOffpos::TBaseOffpos;

    void Init() override;
    void InitFilter() override;
    // Raises EFilterSourceError (copying nothing) for a source that is no open-item object.
    void CopyFilter(const TZNDBObject &source) override;
    // Steps through the items by document number, within the kind filter.
    void EnableSingleDS() override;

    // ---- search fields; each takes effect at the next Open ---------------------------------
    // The side: "A", "B" or empty for both.
    void Set_FltArt(const QString &art);
    QString Get_FltArt() const;
    // 0 clears; a record number beyond 32 bits raises ERangeError.
    void Set_FltAuftragLfdnr(qint64 value);
    void Set_FltKundenLfdnr(qint64 value);
    // Texts: empty clears; compared by the object's filter kind.
    void Set_FltAuftragnr(const QString &value);
    void Set_FltKundennr(const QString &value);
    void Set_FltSuchbegriff(const QString &value);
    void Set_FltFreifeld1(const QString &value);
    // Items whose DATUM lies in the calendar year; 0 clears.
    void Set_FltJahr(int value);
    // The name of the address or of the document; empty clears.
    void Set_FltName(const QString &value);
    void Set_FltName2(const QString &value);
    void Set_FltVorname(const QString &value);
    // The open-amount range, applied while the switch is on.
    void Set_FltOffenerBetragVon(const TBcd &value);
    void Set_FltOffenerBetragBis(const TBcd &value);
    void Set_FltOffenerBetragVB(bool value);
    // Dunning levels 0 to 5 as alternatives; none set means any level.
    void Set_FltMahnstufe0(bool value) { SetFltMahnstufe(0, value); }
    void Set_FltMahnstufe1(bool value) { SetFltMahnstufe(1, value); }
    void Set_FltMahnstufe2(bool value) { SetFltMahnstufe(2, value); }
    void Set_FltMahnstufe3(bool value) { SetFltMahnstufe(3, value); }
    void Set_FltMahnstufe4(bool value) { SetFltMahnstufe(4, value); }
    void Set_FltMahnstufe5(bool value) { SetFltMahnstufe(5, value); }
    // Items due on or before the date; a null date clears.
    void Set_FltZahlbarbisBis(const QDateTime &value);

    // ---- calculations on the current row ----------------------------------------------------
    // The joined document is a sales ("A") or purchase ("B") document.
    bool isAuftrag() const;
    bool isBestellung() const;
    // The dunning level due today (0 when none) and the day from which it is
    // due (null when none). The fifth level follows the fourth after 14 days.
    int CalcMahnstufe(QDateTime &ab) const;
    // AUFTRAGSWERT - GEZAHLT - GUTSCHRIFT - SKONTOBETRAG, rounded to the
    // decimals of total prices; negative for an overpayment.
    TBcd CalcOffenerBetrag() const;
    // Writes CalcOffenerBetrag into OFFENERBETRAG, putting the row into edit
    // when it is in neither edit nor insert. Does not post.
    void CalcOP();
    // The item as its customer's account stands (TOpMahnkosten).
    TOpMahnkosten Mahnkosten() const;
    // The percentage SKONTO of the discount SKONTOBETRAG on AUFTRAGSWERT,
    // rounded to the decimals of total prices; 0 without an amount. The row
    // must be in edit or insert.
    void CalcSkontoProzent();
    // Writes MAHNDATUM1 ... MAHNDATUM5 by level (a null date writes NULL);
    // raises EOffposError for a level outside 1 to 5, writing nothing.
    void Set_Mahndatum(int level, const QDateTime &datum);

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void DoBeforePost() override;
    void cbCalcFields() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    void SetFltMahnstufe(int level, bool value);
    void AddNameCondition(const QString &column, const QString &param);
    QString OffenerBetragSql() const;
    void CalcAnschrift();
    int CalcStatus() const;

    TZNQueryFilterSimpleStringItem *FFltArt = nullptr;
    TZNQueryFilterIntItem *FFltAuftragLfdnr = nullptr;
    TZNQueryFilterStringItem *FFltAuftragnr = nullptr;
    TZNQueryFilterStringItem *FFltFreifeld1 = nullptr;
    TZNQueryFilterStringItem *FFltKundennr = nullptr;
    TZNQueryFilterIntItem *FFltKundenLfdnr = nullptr;
    TZNQueryFilterStringItem *FFltSuchbegriff = nullptr;

    int FFltJahr = 0;
    QString FFltName;
    QString FFltName2;
    QString FFltVorname;
    bool FFltOffenerBetragVB = false;
    TBcd FFltOffenerBetragVon;
    TBcd FFltOffenerBetragBis;
    std::array<bool, 6> FFltMahnstufe{};
    QDateTime FFltZahlbarbisBis;
};

class TCustomOffposAtr : public TCustomOffpos {
public:
    using TCustomOffpos::TCustomOffpos;
    // Starts on the sales items.
    void InitFilter() override;
};

class TCustomOffposBst : public TCustomOffpos {
public:
    using TCustomOffpos::TCustomOffpos;
    // Starts on the purchase items.
    void InitFilter() override;
};
