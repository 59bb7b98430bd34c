#pragma once
// The table object of UMSATZ, the payments, read with the paid document
// (prefix ATR) and the paying or paid address (ADR). Only UMSATZ is written;
// the joined rows are never changed through a payment.
//
//   TZNObjHandle<TUmsatz> zahlungen = TUmsatz::GetObjHandle();
//   zahlungen->Set_FltKundenLfdnr(adresse);
//   zahlungen->Set_FltJahr(2010);          // the year of the paid document
//   zahlungen->Open();                     // by document number, then LFDNR
//
// A post derives ZAHLJAHR, ZAHLMONAT, ZAHLWOCHE and ZAHLQUARTAL from ZAHLDATUM.

#include "model/btobjmodell_openitems.h"

#include <QDateTime>
#include <QString>

class TCustomUmsatz : public TBaseUmsatz {
public:
    using TBaseUmsatz::TBaseUmsatz;

    void Init() override;
    void InitFilter() override;
    // Raises EFilterSourceError (copying nothing) for a source that is no payment object.
    void CopyFilter(const TZNDBObject &source) override;

    // ---- search fields; each takes effect at the next Open ---------------------------------
    // The side of the paid document, compared exactly; empty clears.
    void Set_FltArt(const QString &art);
    const QString &Get_FltArt() const { return FFltArt; }
    // 0 clears; a record number beyond 32 bits raises ERangeError.
    void Set_FltAuftragLfdnr(qint64 value);
    void Set_FltKundenLfdnr(qint64 value);
    // Only payments booked without a document.
    void Set_FltOhneAuftrag(bool value);
    // The calendar year of the paid document's DATUM (not of the payment); 0 clears.
    void Set_FltJahr(int value);
    // Bounds of ZAHLDATUM, compared exactly as given; a null date clears.
    void Set_FltZahldatumVon(const QDateTime &value);
    void Set_FltZahldatumBis(const QDateTime &value);

protected:
    void DoBeforePost() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    QString FFltArt;
    qint64 FFltAuftragLfdnr = 0;
    bool FFltOhneAuftrag = false;
    int FFltJahr = 0;
    qint64 FFltKundenLfdnr = 0;
    QDateTime FFltZahldatumVon;
    QDateTime FFltZahldatumBis;
};
