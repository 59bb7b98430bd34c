/*
 * Sets up the column layout of the article list, passes it to the base grid and then fits the four
 * text columns to the company settings. The steps depend on their order: the base class starts
 * first, then the view gets its columns, then the grid is initialised, and only then can the
 * captions be applied to an existing view. The caption step finds its columns by field name, so it
 * does not depend on their position.
 */
#include "articles/artikelgrid.h"

#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

// The column name is "col" plus the field name: LFDNR gives colLFDNR, the name InitGrid receives
// below. Captions are read as UTF-8 because some hold umlauts; field names are plain ASCII.
TGridColumn Spalte(const char *field, const char *caption, int width = 70)
{
    TGridColumn column;
    column.Name = QStringLiteral("col") + QLatin1String(field);
    column.FieldName = QLatin1String(field);
    column.Caption = QString::fromUtf8(caption);
    column.Width = width;
    return column;
}

} // namespace

void TfraGridQG5Artikel::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdArtikel");
    TGridColumn mark = Spalte("", "m", 20);
    // This column has no field, so Spalte named it just "col"; InitGrid looks for colMark.
    mark.Name = QStringLiteral("colMark");
    TGridColumn nummer = Spalte("ARTIKELNR", "Artikelnr.", 90);
    nummer.SortOrder = TGridSortOrder::Ascending;
    nummer.SortIndex = 0;
    TGridColumn lfdnr = Spalte("LFDNR", "LFDNR", 50);
    lfdnr.Visible = false;
    lfdnr.Hidden = true;
    view.Columns = {mark,
                    nummer,
                    Spalte("BEZEICHNUNG", "Bezeichnung", 160),
                    Spalte("GRUPPE", "Gruppe"),
                    Spalte("VK1", "Netto-VK"),
                    Spalte("VK1BRUTTO", "Brutto-VK"),
                    Spalte("EKPREIS", "EK-Preis"),
                    Spalte("BESTAND", "Bestand"),
                    Spalte("RESERVIERT", "Reserviert"),
                    Spalte("BESTELLT", "Bestellt"),
                    Spalte("clcVERFUEGBAR", "Verfügbar"),
                    Spalte("LIEFERANTNR", "Lieferantnr."),
                    Spalte("PREISEINHEIT", "Preiseinh."),
                    Spalte("MENGENEINHEIT", "Einheit"),
                    Spalte("FREIFELD1", "Freifeld 1"),
                    Spalte("VK2", "VK Preis 2"),
                    Spalte("VK3", "VK Preis 3"),
                    Spalte("VK4", "VK Preis 4"),
                    Spalte("VK2ABMENGE", "VK2 ab Men."),
                    Spalte("VK3ABMENGE", "VK3 ab Men."),
                    Spalte("VK4ABMENGE", "VK4 ab Men."),
                    Spalte("EAN", "EAN"),
                    Spalte("RABATTGRUPPE", "Rab.Gr."),
                    Spalte("LIEFERANTARTIKELNR", "Bestellnr."),
                    Spalte("STEUERSATZ", "St.Satz"),
                    Spalte("BESTANDMINDEST", "Mindestbest."),
                    Spalte("BESTELLMENGE", "Bestellmen."),
                    Spalte("PROVISION", "Provision"),
                    Spalte("STUECKLISTE", "Stückliste"),
                    Spalte("BILD", "Bild"),
                    Spalte("TEXT", "Text", 160),
                    Spalte("TEXT2", "Text2", 160),
                    Spalte("TEXT3", "Text3", 160),
                    Spalte("TEXT4", "Text4", 160),
                    lfdnr};
    Design.Views = {view};
    GridSettingsPrefix = QStringLiteral("ART");
    ExportRightIdent = 20498;
    // The address must be that of the view stored in Design; the local one ends with this method.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 1);
    LoadTextSpalten();
}

void TfraGridQG5Artikel::LoadTextSpalten()
{
    if (!View() || !SetupStoresExist())
        return;
    QString caption[4];
    bool keine = true;
    for (int n = 0; n < 4; ++n) {
        caption[n] = SysSetup().ReadStringDef(QStringLiteral("ArtText%1").arg(n + 1), QStringLiteral("Text %1").arg(n + 1));
        keine = keine && caption[n].isEmpty();
    }
    static const char *const felder[] = {"TEXT", "TEXT2", "TEXT3", "TEXT4"};
    for (TGridColumn &column : View()->Columns)
        for (int n = 0; n < 4; ++n)
            if (column.FieldName == QLatin1String(felder[n])) {
                column.Caption = caption[n];
                // With the captions "", "Info", "", "" only TEXT2 shows. With four empty ones
                // keine stays true and TEXT shows, so one text column remains.
                column.Visible = !caption[n].isEmpty() || (n == 0 && keine);
            }
    ApplyView();
}
