#pragma once
// The individual prices of an article for one address (ARTIKELPREISE, with
// the address, the article, the address's representative and the article's
// group joined): a customer's special price or a supplier's purchase price,
// each from a quantity on and optionally within a validity period. Whether a
// row is a customer or a supplier price follows from the kind of its address.
//
//   TZNObjHandle<TArtikelpreise> preise = TArtikelpreise::GetObjHandle();
//   preise->Set_FltArtikelLfdnr(artikel);
//   preise->Set_FltKunLfrLfdnr(adresse);
//   preise->Open();
//   if (preise->SearchPreis(menge.Abs(), belegdatum)) ... preise->Get_BCD_PREIS() ...
//
// Init sorts by address number, article number and from-quantity and clears
// both master links; the searches run over the rows the object has fetched.

#include "model/adressenobj.h"
#include "model/btobjmodell_articles.h"

class TCustomArtikel;

class TCustomArtikelpreise : public TBaseArtikelpreise {
public:
    using TBaseArtikelpreise::TBaseArtikelpreise;

    // The kind of the joined address, compared exactly ("K" customers, "L" suppliers).
    void Set_FltArt(const QString &art);
    void Set_FltArtikelLfdnr(qint64 lfdnr);
    void Set_FltKunLfrLfdnr(qint64 lfdnr);
    void Set_FltLieferantArtikelnr(const QString &value);
    // The rows of the master's current row at each Open; a new row takes its
    // LFDNR. None removes the link.
    void Set_LinkAdressen(const TCustomAdressen *adresse);
    void Set_LinkArtikel(const TCustomArtikel *artikel);

    // The first row of the address (the lowest from-quantity in the default order).
    virtual bool FindKunLfr(qint64 kunLfrLfdnr);
    // The row with exactly this from-quantity (to six decimals), address and article.
    bool FindArtikelpreise(const TBcd &abMenge, qint64 kunLfrLfdnr, qint64 artikelLfdnr);
    // From the last row backwards, the first whose from-quantity the quantity
    // reaches and whose validity (both bounds inclusive, full date and time,
    // an empty bound open) holds the date. False leaves the first row current.
    bool SearchPreis(const TBcd &menge, const QDateTime &datum);
    // Whether the current row gives a position's price anything: a price, a
    // discount or a discount group. A row without (made by "mark. Kunden
    // eintragen" without the list price, or holding only the article's
    // number at the address) prices nothing: its 0 is no price.
    bool GibtPreis() const;

    void Init() override;

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    bool RowApplies(const TBcd &menge, const QDateTime &datum) const;

    TZNQueryFilterSimpleStringItem *FFltArt = nullptr;
    TZNQueryFilterIntItem *FFltArtikelLfdnr = nullptr;
    TZNQueryFilterIntItem *FFltKunLfrLfdnr = nullptr;
    TZNQueryFilterStringItem *FFltLieferantArtikelnr = nullptr;
    const TCustomAdressen *FLinkAdressen = nullptr;
    const TCustomArtikel *FLinkArtikel = nullptr;
};
