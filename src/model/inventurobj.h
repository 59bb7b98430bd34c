#pragma once
// The rows of a stock-taking (INVENTUR, with the article's number,
// description, group, EAN code, stock and purchase prices and the store's
// name joined): one row per reference date, article and store, with the
// counted and the expected quantity. clcDIFFERENZ is counted minus expected
// (an uncounted row counts 0), clcWARENWERT the goods value of the counted
// quantity (warenwert.h), both exact decimals.
//
// An object filtered to a reference date inserts its new rows for that day.
// The first post of a row stamps who entered it and when (ERFASSTVON,
// ERFASSTAM); a row without reference date is refused with EMissingValue, a
// second row for the same date, article and store with EDuplicateValue
// (articleerrors.h). No default order.

#include "model/btobjmodell_articles.h"

class TCustomInventur : public TBaseInventur {
public:
    using TBaseInventur::TBaseInventur;

    // The quantities are kept in price units already (ArtBestDivPreiseinheit):
    // the goods value is not divided by the price unit. Callers set it after
    // taking the object; nothing resets it.
    bool DivPreiseinheit = false;

    // The rows of the whole reference day; a null date removes the condition.
    void Set_FltStichtag(const QDateTime &stichtag);
    // The reference day of the filter, null without one.
    const QDateTime &Get_FltStichtag() const { return FFltStichtag; }
    // Counted at or after / at or before the moment, as given.
    void Set_FltZaehldatumVon(const QDateTime &von);
    void Set_FltZaehldatumBis(const QDateTime &bis);
    void Set_FltArtikelLfdnr(qint64 lfdnr);
    void Set_FltLagerLfdnr(qint64 lfdnr);
    void Set_FltArtikelnr(const QString &value);
    void Set_FltBezeichnung(const QString &value);
    void Set_FltEAN(const QString &value);
    void Set_FltGruppe(const QString &value);
    void Set_FltLager(const QString &value);
    void Set_FltErfasstVon(const QString &value);
    // 0 both, 1 booked rows, 2 rows not booked yet.
    void Set_FltGebucht(int value);

    void InitFilter() override;
    // Raises EFilterCopyMismatch for a source that is no inventory object.
    void CopyFilter(const TZNDBObject &source) override;
    void Post() override;

protected:
    void InitOnce() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;
    void cbOnNewRecord() override;
    void DoBeforePost() override;
    void cbCalcFields() override;

private:
    QDateTime FFltStichtag, FFltZaehldatumVon, FFltZaehldatumBis;
    TZNQueryFilterIntItem *FFltArtikelLfdnr = nullptr;
    TZNQueryFilterStringItem *FFltArtikelnr = nullptr;
    TZNQueryFilterStringItem *FFltBezeichnung = nullptr;
    TZNQueryFilterStringItem *FFltEAN = nullptr;
    TZNQueryFilterStringItem *FFltErfasstVon = nullptr;
    TZNQueryFilterBoolItem *FFltGebucht = nullptr;
    TZNQueryFilterStringItem *FFltGruppe = nullptr;
    TZNQueryFilterStringItem *FFltLager = nullptr;
    TZNQueryFilterIntItem *FFltLagerLfdnr = nullptr;
};
