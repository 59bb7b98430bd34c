#include "addresses/adressengrid.h"

#include "addresses/adressenarten.h"

namespace {

TGridColumn Spalte(const char *name, const char *field, const QString &caption, int width, bool hidden = false)
{
    TGridColumn column;
    column.Name = QLatin1String(name);
    column.FieldName = QLatin1String(field);
    column.Caption = caption;
    column.Width = width;
    column.Visible = !hidden;
    column.Hidden = hidden;
    return column;
}

} // namespace

void TfraGridQG5Adressen::DesignAdressen(const TAdressenArtWerte &werte)
{
    TGridView view;
    view.Name = QStringLiteral("grdAdressen");
    TGridColumn nummer = Spalte("colNR", "NR", QString::fromUtf8(werte.NrBeschriftung), 70);
    nummer.SortOrder = TGridSortOrder::Ascending;
    nummer.SortIndex = 0;
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    view.Columns = {Spalte("colMark", "", QStringLiteral("m"), 20),
                    nummer,
                    Spalte("colSUCHBEGRIFF", "SUCHBEGRIFF", s("Suchbegriff"), 120),
                    Spalte("colVORNAME", "VORNAME", s("Vorname"), 90),
                    Spalte("colNAME", "NAME", s("Name"), 120),
                    Spalte("colLPLZORT", "clcLPLZORT", s("L-PLZ-Ort"), 140),
                    Spalte("colGRUPPE", "GRUPPE", s("Gruppe"), 80),
                    Spalte("colFREIFELD1", "FREIFELD1", FreifeldBeschriftung(werte, 1), 80),
                    Spalte("colNAME2", "NAME2", s("Name2"), 120),
                    Spalte("colSTRASSE", "STRASSE", s("Straße"), 120),
                    Spalte("colTELEFON1", "TELEFON1", s("Telefon1"), 90),
                    Spalte("colTELEFON2", "TELEFON2", s("Telefon2"), 90),
                    Spalte("colFAX", "FAX", s("Fax"), 90),
                    Spalte("colEMAIL", "EMAIL", s("E-Mail"), 120),
                    Spalte("colLETZTERKONTAKT", "LETZTERKONTAKT", s("letzter Kont."), 80),
                    Spalte("colVORLAGEAM", "VORLAGEAM", s("Vorlage am"), 80),
                    Spalte("colPREISGRUPPE", "PREISGRUPPE", s("VKPreisGr"), 50),
                    Spalte("colZAHLUNGIN", "ZAHLUNGIN", s("Zahlung in"), 50),
                    Spalte("colSKONTO", "SKONTO", s("Skonto"), 50),
                    Spalte("colSKONTOTAGE", "SKONTOTAGE", s("Skontotage"), 50),
                    Spalte("colVERTRETERNR", "VERTRETERNR", s("Vertreter"), 70),
                    Spalte("colLFDNR", "LFDNR", QStringLiteral("LFDNR"), 50, true)};
    Design.Views = {view};
    GridSettingsPrefix = QLatin1String(werte.GridName);
    ExportRightIdent = werte.ExportRecht;
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 0);
}

void TfraGridQG5Kunden::StartCreate()
{
    TfraGridQG5Adressen::StartCreate();
    DesignAdressen(AdressenArtWerte(0));
}

void TfraGridQG5Lieferanten::StartCreate()
{
    TfraGridQG5Adressen::StartCreate();
    DesignAdressen(AdressenArtWerte(1));
}

void TfraGridQG5Mitarbeiter::StartCreate()
{
    TfraGridQG5Adressen::StartCreate();
    DesignAdressen(AdressenArtWerte(2));
}

void TfraGridQG5Kunlief::StartCreate()
{
    TfraGridQG5::StartCreate();
    const TAdressenArtWerte &kunden = AdressenArtWerte(0);
    TGridView view;
    view.Name = QStringLiteral("grdKunlief");
    TGridColumn nummer = Spalte("colADRNR", "ADRNR", QStringLiteral("Kundennr."), 70);
    nummer.SortOrder = TGridSortOrder::Ascending;
    nummer.SortIndex = 0;
    view.Columns = {nummer,
                    Spalte("colADRVORNAME", "ADRVORNAME", QStringLiteral("Vorname"), 90),
                    Spalte("colADRNAME", "ADRNAME", QStringLiteral("Name"), 120),
                    Spalte("colADRNAME2", "ADRNAME2", QStringLiteral("Name2"), 120),
                    Spalte("colLPLZORT", "clcLPLZORT", QStringLiteral("L-PLZ Ort"), 140),
                    Spalte("colADRSTRASSE", "ADRSTRASSE", QStringLiteral("Straße"), 120),
                    Spalte("colADRGRUPPE", "ADRGRUPPE", QStringLiteral("Gruppe"), 80),
                    Spalte("colADRFREIFELD1", "ADRFREIFELD1", FreifeldBeschriftung(kunden, 1), 80),
                    Spalte("colADRAUFTRAGSSPERRE", "ADRAUFTRAGSSPERRE", QStringLiteral("Auftragssperre"), 60),
                    Spalte("colLFDNR", "LFDNR", QStringLiteral("LFDNR"), 50, true)};
    Design.Views = {view};
    GridSettingsPrefix = QStringLiteral("KUNLIEF");
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 0);
}
