#pragma once
// The table object of FIBU: the booking lines waiting for the hand-over to
// the accounting program, read with their document (prefix ATR), the
// document's address (ADR, reached through the document) and the logged-in
// user's mark. Only FIBU is written. Sorted by LFDNR.
//
// The search fields serve the posting's merge of equal lines: voucher,
// booking kind and text, accounts and their kinds, tax-rate key compare
// exactly (no upper-casing, no pattern; empty is off); the percentages are
// exact decimals, on while their switch is on or their value is not 0.

#include "base/bcd.h"
#include "model/btobjmodell_openitems.h"

#include <QDateTime>
#include <QString>

class TCustomFibu : public TBaseFibu {
public:
    using TBaseFibu::TBaseFibu;

    void Init() override;
    void InitFilter() override;
    // Raises EFilterSourceError (copying nothing) for a source that is no FIBU object.
    void CopyFilter(const TZNDBObject &source) override;

    // The joined document is a sales ("A") or purchase ("B") document.
    bool isAuftrag() const;
    bool isBestellung() const;

    // ---- search fields; each takes effect at the next Open ---------------------------------
    // One document's lines; 0 clears; beyond 32 bits raises ERangeError.
    void Set_FltAuftragLfdnr(qint64 value);
    void Set_FltBeleg(const QString &value);
    void Set_FltBuchart(const QString &value);
    void Set_FltBuchungstext(const QString &value);
    // Bounds of DATUM as given; a null date clears.
    void Set_FltDatumVon(const QDateTime &value);
    void Set_FltDatumBis(const QDateTime &value);
    void Set_FltHabenKto(const QString &value);
    void Set_FltHabenKtoArt(const QString &value);
    void Set_FltSollKto(const QString &value);
    void Set_FltSollKtoArt(const QString &value);
    void Set_FltSteuersatz(const QString &value);
    void Set_FltSkontoProzent(const TBcd &value);
    void Set_FltSkontoProzentOn(bool value);
    void Set_FltSteuerProzent(const TBcd &value);
    void Set_FltSteuerProzentOn(bool value);

protected:
    void InitOnce() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    void SetText(int index, const QString &value);
    bool SkontoOn() const;
    bool SteuerOn() const;

    TZNQueryFilterIntItem *FFltAuftragLfdnr = nullptr;
    // BELEG, BUCHART, BUCHUNGSTEXT, HABENKTO, HABENKTOART, SOLLKTO, SOLLKTOART, STEUERSATZ
    QString FFltTexte[8];
    QDateTime FFltDatumVon;
    QDateTime FFltDatumBis;
    TBcd FFltSkontoProzent;
    bool FFltSkontoProzentOn = false;
    TBcd FFltSteuerProzent;
    bool FFltSteuerProzentOn = false;
};
