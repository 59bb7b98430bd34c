#pragma once
// TfraGridQG5ShopImportArtikel: the grid of the shop exchange wizard's import
// list, over the rows held in memory (artshopimportliste.h): "m" (the mark),
// "in Stammdaten", "Artikelnr.", "Bezeichnung", "Preis", "Bestand",
// "Gewicht" and "St.Satz". Weight, price and quantity take the display
// formats of the article object's fields.
//
//   auto *grid = TfraGridBase::GetGridFrame<TfraGridQG5ShopImportArtikel>(page, nullptr);
//   grid->Zeigen(liste);        // after every change of the rows

#include "db/memorydataset.h"
#include "forms/zngridqg5fra.h"
#include "shop/artshopimportliste.h"

class TfraGridQG5ShopImportArtikel : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;
    ~TfraGridQG5ShopImportArtikel() override;

    // Shows the rows; the current row stays where it was.
    void Zeigen(const QList<TShopImportZeile> &liste);
    // The list position of the current row, -1 without rows.
    int AktuelleZeile() const;
    TMemoryDataSet &Rows() { return FRows; }

protected:
    void StartCreate() override;

private:
    void Formate();
    TMemoryDataSet FRows;
};
