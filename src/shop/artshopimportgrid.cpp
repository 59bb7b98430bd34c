/*
 * Shows the shop import rows in a grid that reads from a dataset held in memory. StartCreate
 * builds the columns and gives the dataset its fields; after that Zeigen can be called for each
 * new state of the list. Zeigen detaches the model, refills the dataset, sets the display formats
 * and attaches it again.
 */
#include "shop/artshopimportgrid.h"

#include "forms/zngridmodel.h"
#include "model/artikelobj.h"
#include "model/btobj_articles.h"

#include <QAbstractItemView>
#include <QTableView>

namespace {

struct TImportSpalte {
    const char *Field;
    const char *Caption;
    int Width;
};

// Each Field has to name a field of ShopImportFelder, since the column is bound to the dataset by
// it.
constexpr TImportSpalte kImportSpalten[] = {
    {"MARK", "m", 20},           {"STAMMDATEN", "in Stammdaten", 95}, {"ARTIKELNR", "Artikelnr.", 80},
    {"BEZEICHNUNG", "Bezeichnung", 180}, {"PREIS", "Preis", 70},     {"MENGE", "Bestand", 60},
    {"GEWICHT", "Gewicht", 60},  {"STEUERSATZ", "St.Satz", 45},
};

} // namespace

TfraGridQG5ShopImportArtikel::~TfraGridQG5ShopImportArtikel()
{
    // FRows is destroyed before the base class, so the model has to let go of it here.
    Model().SetDataSet(nullptr);
}

void TfraGridQG5ShopImportArtikel::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("dxgShopImportArtikel");
    for (const TImportSpalte &s : kImportSpalten) {
        TGridColumn column;
        column.Name = QStringLiteral("col") + QLatin1String(s.Field);
        column.FieldName = QLatin1String(s.Field);
        column.Caption = QString::fromUtf8(s.Caption);
        column.Width = s.Width;
        view.Columns.push_back(column);
    }
    Design.Views = {view};
    InitGrid(&Design.Views[0], QString(), QString(), 2);
    FRows.SetFieldDefs(ShopImportFelder());
    Model().SetHoldAllRows(true);
}

void TfraGridQG5ShopImportArtikel::Zeigen(const QList<TShopImportZeile> &liste)
{
    // Read before the dataset is closed; -1 becomes row 0. With row 9 current and four rows left,
    // the cursor lands on row 3.
    const int aktuell = qMax(0, AktuelleZeile());
    Model().SetDataSet(nullptr);
    FRows.Close();
    FRows.ClearRows();
    for (const TShopImportZeile &zeile : liste)
        FRows.AddRow(ShopImportWerte(zeile));
    FRows.Open();
    Formate();
    Model().SetDataSet(&FRows);
    Model().Reload();
    if (!liste.isEmpty())
        GridControl()->setCurrentIndex(Model().index(qMin(aktuell, int(liste.size()) - 1), 0));
}

int TfraGridQG5ShopImportArtikel::AktuelleZeile() const
{
    return FRows.Active() ? CurrentRow() : -1;
}

void TfraGridQG5ShopImportArtikel::Formate()
{
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    const struct {
        const char *Liste;
        const char *Artikel;
    } formate[] = {{"GEWICHT", "GEWICHT"}, {"PREIS", "VK1"}, {"MENGE", "BESTAND"}};
    // PREIS is formatted like the article's VK1 and MENGE like its BESTAND.
    for (const auto &f : formate)
        FRows.FieldByName(QLatin1String(f.Liste))
            .SetDisplayFormat(artikel->FieldByName(QLatin1String(f.Artikel)).DisplayFormat());
}
