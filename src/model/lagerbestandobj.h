#pragma once
// The stock of one article in one store (LAGERBESTAND, with the article's
// number, description and purchase prices and the store's name joined): at
// most one row per pair, the article's total stock split by store.
// clcWARENWERT is the goods value of the row (warenwert.h). A second row for
// the same article and store is refused with EDuplicateValue
// (articleerrors.h).
//
// Init sorts by article number and store name and clears both master links;
// DivPreiseinheit (the setting ArtBestDivPreiseinheit) stays as the last
// user of a pooled object set it: callers set it after taking the object.

#include "model/btobjmodell_articles.h"

class TCustomArtikel;
class TCustomLager;

class TCustomLagerBestand : public TBaseLagerBestand {
public:
    using TBaseLagerBestand::TBaseLagerBestand;

    // The quantities are kept in price units already: the goods value is not
    // divided by the price unit.
    bool DivPreiseinheit = false;

    void Set_FltArtikelLfdnr(qint64 lfdnr);
    void Set_FltLagerLfdnr(qint64 lfdnr);
    // The article number, trimmed and in capitals, against SUCHARTIKELNR.
    void Set_FltArtikelnr(const QString &value);
    QString Get_FltArtikelnr() const;
    void Set_FltBezeichnung(const QString &value);
    QString Get_FltBezeichnung() const;
    void Set_FltLager(const QString &value);
    QString Get_FltLager() const;
    // Only rows whose stock is below their minimum stock.
    void Set_FltKleinerMindestbestand(bool value);
    // The rows of the master's current row at each Open. None removes the link.
    void Set_LinkArtikel(const TCustomArtikel *artikel);
    void Set_LinkLager(const TCustomLager *lager);

    void Init() override;
    void InitFilter() override;
    // Raises EFilterCopyMismatch for a source that is no stock object.
    void CopyFilter(const TZNDBObject &source) override;
    void Post() override;

protected:
    void InitOnce() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;
    void cbCalcFields() override;

private:
    TZNQueryFilterIntItem *FFltArtikelLfdnr = nullptr;
    TZNQueryFilterStringItem *FFltArtikelnr = nullptr;
    TZNQueryFilterStringItem *FFltBezeichnung = nullptr;
    TZNQueryFilterStringItem *FFltLager = nullptr;
    TZNQueryFilterIntItem *FFltLagerLfdnr = nullptr;
    bool FFltKleinerMindestbestand = false;
    const TCustomArtikel *FLinkArtikel = nullptr;
    const TCustomLager *FLinkLager = nullptr;
};
