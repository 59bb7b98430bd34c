/*
 * Lays out the columns of the address list grids and of the detail grids that belong to an
 * address. Each StartCreate runs the inherited one first, then a TGridView is filled as a local,
 * stored in Design.Views and passed on to InitGrid by the address of the stored copy. The three
 * kind grids differ only in the row of values they give DesignAdressen, while the detail grids
 * list field, caption and width and let Spaltenansicht derive the column names. Later steps find
 * columns by these names, so a field name and the lookups that use it have to change together.
 */
#include "addresses/adressengrid.h"

#include "addresses/adressenarten.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

// Name and field are taken as Latin-1 and so must stay plain ASCII; the caption comes in as a
// QString because captions hold umlauts. Visible and Hidden are set as opposites from the one
// flag, so a column made here never has both on or both off.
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

// Needs the inherited StartCreate to have run, as the three callers below do. What varies by kind
// comes from werte: the number caption, the first free field's caption, the settings prefix and
// the export right; fields, order and widths are the same for all three.
void TfraGridQG5Adressen::DesignAdressen(const TAdressenArtWerte &werte)
{
    TGridView view;
    view.Name = QStringLiteral("grdAdressen");
    // Built apart from the list below because it carries the start sorting, which Spalte has no
    // parameters for. SortIndex 0 makes it the first sort column.
    TGridColumn nummer = Spalte("colNR", "NR", QString::fromUtf8(werte.NrBeschriftung), 70);
    nummer.SortOrder = TGridSortOrder::Ascending;
    nummer.SortIndex = 0;
    // Decodes the captions as UTF-8. Read as Latin-1, the two bytes of the "ß" in "Straße" would
    // show as two wrong characters.
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    // The mark column has an empty field name, so it is tied to no data field; InitGrid is told of
    // it by its name "colMark" instead. Renaming it or colLFDNR here means changing the InitGrid
    // call below too.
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
    // Stores a copy, so a change made to the local view after this line would not reach the grid.
    Design.Views = {view};
    GridSettingsPrefix = QLatin1String(werte.GridName);
    // Set only for the three kind grids; the detail grids further down leave this member as the
    // base class has it.
    ExportRightIdent = werte.ExportRecht;
    // The address is that of the element in Design.Views and not of the local view, which is gone
    // when the method returns.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 1);
}

// TfraGridQG5Adressen declares no StartCreate of its own, so the qualified call runs the one of
// TfraGridQG5. Row 0 holds the customers' values; the delivery address and representative grids
// below read it too for their free-field caption.
void TfraGridQG5Kunden::StartCreate()
{
    TfraGridQG5Adressen::StartCreate();
    DesignAdressen(AdressenArtWerte(0));
}

// Same steps as for the customers, with row 1 of the kinds' values.
void TfraGridQG5Lieferanten::StartCreate()
{
    TfraGridQG5Adressen::StartCreate();
    DesignAdressen(AdressenArtWerte(1));
}

// Same steps again, with row 2. The index has to match the order of the rows behind
// AdressenArtWerte.
void TfraGridQG5Mitarbeiter::StartCreate()
{
    TfraGridQG5Adressen::StartCreate();
    DesignAdressen(AdressenArtWerte(2));
}

namespace {

// One line of a column list. Feld serves twice, as the data field and, with "col" in front, as the
// column's name, so it must be unique within a list. The pointers are not owned; the callers pass
// string literals.
struct TSpaltenText {
    const char *Feld;
    const char *Caption;
    int Breite;
};

// A view of plain columns in their order, the record number hidden last.
TGridView Spaltenansicht(const char *name, std::initializer_list<TSpaltenText> spalten)
{
    TGridView view;
    view.Name = QLatin1String(name);
    // {"ADRNR", "Kundennr.", 70} becomes the column colADRNR on field ADRNR, 70 wide. The prefix
    // is put on whatever the field is called: clcLPLZORT gives colclcLPLZORT, whereas the kind
    // grids name that column colLPLZORT. The temporary QByteArray lives until the end of the whole
    // statement, so its pointer is still good while Spalte runs.
    for (const TSpaltenText &s : spalten)
        view.Columns.push_back(
            Spalte(QByteArray("col").append(s.Feld).constData(), s.Feld, QString::fromUtf8(s.Caption), s.Breite));
    // Added here for every caller, since their InitGrid calls name colLFDNR. A caller's list must
    // not contain LFDNR itself, or the name would occur twice.
    view.Columns.push_back(Spalte("colLFDNR", "LFDNR", QStringLiteral("LFDNR"), 50, true));
    return view;
}

} // namespace

// These rows are customer addresses seen through another table object, hence the ADR in front of
// nearly all field names and the customers' free-field caption.
void TfraGridQG5Kunlief::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view = Spaltenansicht("grdKunlief",
                                    {{"ADRNR", "Kundennr.", 70},
                                     {"ADRVORNAME", "Vorname", 90},
                                     {"ADRNAME", "Name", 120},
                                     {"ADRNAME2", "Name2", 120},
                                     {"clcLPLZORT", "L-PLZ Ort", 140},
                                     {"ADRSTRASSE", "Straße", 120},
                                     {"ADRGRUPPE", "Gruppe", 80},
                                     {"ADRFREIFELD1", "Freifeld 1", 80},
                                     {"ADRAUFTRAGSSPERRE", "Auftragssperre", 60}});
    // Replaces the caption "Freifeld 1" from the list with the customers' one. The index, here 7
    // counted from 0, is used without a check, so ADRFREIFELD1 has to stay in the list above.
    view.Columns[std::size_t(view.IndexOf(QStringLiteral("colADRFREIFELD1")))].Caption
        = FreifeldBeschriftung(AdressenArtWerte(0), 1);
    // Has to come before the view is copied into Design.Views, as does the caption change above.
    view.SortBy(view.IndexOf(QStringLiteral("colADRNR")), TGridSortOrder::Ascending);
    Design.Views = {view};
    // The six grids built with Spaltenansicht each have a different prefix; a new grid copied from
    // one of them needs its own.
    GridSettingsPrefix = QStringLiteral("KUNLIEF");
    // The empty third argument stands where the kind grids pass "colMark": this grid has no mark
    // column.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void TfraGridQG5MabKun::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view = Spaltenansicht("grdMabKun",
                                    {{"NR", "Kundennr.", 70},
                                     {"SUCHBEGRIFF", "Suchbegriff", 120},
                                     {"VORNAME", "Vorname", 90},
                                     {"NAME", "Name", 120},
                                     {"clcLPLZORT", "L-PLZ-Ort", 140},
                                     {"PROVISION", "Provision", 60},
                                     {"FREIFELD1", "Freifeld1", 80},
                                     {"NAME2", "Name2", 120},
                                     {"NAME3", "Name3", 120},
                                     {"STRASSE", "Straße", 120},
                                     {"TELEFON1", "Telefon1", 90},
                                     {"TELEFON2", "Telefon2", 90},
                                     {"FAX", "Fax", 90},
                                     {"EMAIL", "E-Mail", 120},
                                     {"LETZTERKONTAKT", "letzter Kont.", 80},
                                     {"VORLAGEAM", "Vorlage am", 80},
                                     {"GEBURTSTAG", "Geburtstag", 80},
                                     {"RABATT", "Rabatt", 50},
                                     // date and time of day
                                     {"ANGELEGTAM", "Seit", 110},
                                     {"GEAENDERTAM", "GeändertAm", 110},
                                     {"GEAENDERTVON", "GeändertVon", 60}});
    // The representative's customers are customer addresses as well, so the caption comes from row
    // 0 and not from the staff's row 2.
    view.Columns[std::size_t(view.IndexOf(QStringLiteral("colFREIFELD1")))].Caption
        = FreifeldBeschriftung(AdressenArtWerte(0), 1);
    view.SortBy(view.IndexOf(QStringLiteral("colNR")), TGridSortOrder::Ascending);
    Design.Views = {view};
    GridSettingsPrefix = QStringLiteral("MABKUN");
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void TfraGridQG5MabProvision::StartCreate()
{
    TfraGridQG5::StartCreate();
    // FREIFELD1 keeps the fixed caption "Vermerk" here; unlike in the neighbouring grids, no
    // setting replaces it.
    TGridView view = Spaltenansicht("grdMabProvision",
                                    {{"clcART", "Art", 30},
                                     {"AUFTRAGNR", "Auftragnr.", 90},
                                     {"ERLEDIGT", "erledigt", 40},
                                     {"KUNDENNR", "Kundennr.", 80},
                                     {"DATUM", "Datum", 75},
                                     {"PROVISIONSBETRAG", "Provision netto", 90},
                                     {"PROVISIONSBASIS", "Basis", 40},
                                     {"PROVISIONBEZAHLT", "bezahlt", 45},
                                     {"NAME", "Kundenname", 140},
                                     {"ALSBEZAHLTGEBUCHT", "RG.bezahlt", 50},
                                     {"GEBUCHT", "gebucht", 45},
                                     {"FATRAUFTRAGNR", "Fortgef.nr.", 80},
                                     {"VORNAME", "Vorname", 90},
                                     {"NAME2", "Name 2", 110},
                                     {"ORT", "Ort", 110},
                                     {"KADRSUCHBEGRIFF", "Suchbegriff", 90},
                                     {"ENDBETRAG", "Endbetrag", 80},
                                     {"FREIFELD1", "Vermerk", 90},
                                     {"UATRAUFTRAGNR", "Urspr.nr.", 80},
                                     {"LIEFERTERMIN", "Liefertermin", 75},
                                     {"VORLAGEAM", "VorlageAm", 75},
                                     {"GEAENDERTAM", "GeändertAm", 110},
                                     {"GEAENDERTVON", "GeändertVon", 60}});
    // Marks the two amount columns, at index 5 and 16, for a sum in the footer. Both names must
    // match a field of the list with "col" in front, as the index is not checked.
    for (const char *summe : {"colPROVISIONSBETRAG", "colENDBETRAG"})
        view.Columns[std::size_t(view.IndexOf(QLatin1String(summe)))].FooterSum = true;
    // Belongs to the whole view, while FooterSum belongs to a single column; the sums need both.
    view.ShowFooter = true;
    // Sorts by the document number, which is the second column; the first, "Art", is only a short
    // kind column.
    view.SortBy(view.IndexOf(QStringLiteral("colAUFTRAGNR")), TGridSortOrder::Ascending);
    Design.Views = {view};
    GridSettingsPrefix = QStringLiteral("MABPROV");
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

namespace {

// The article free-field caption of the settings ("ArtFreifeld1").
QString ArtikelFreifeld1()
{
    // The default is the same text as in the two article lists below, so without the setting their
    // captions stay as written there.
    return SysSetup().ReadStringDef(QStringLiteral("ArtFreifeld1"), QStringLiteral("Freifeld 1"));
}

} // namespace

void TfraGridQG5LPArtikel::StartCreate()
{
    TfraGridQG5::StartCreate();
    // MARKMARK is an ordinary data column in spite of its caption "Mark"; InitGrid gets no mark
    // column for this grid.
    TGridView view = Spaltenansicht("grdLPArtikel",
                                    {{"ARTIKELNR", "Artikelnr.", 90},
                                     {"BEZEICHNUNG", "Bezeichnung", 160},
                                     {"EKPREIS", "EK-Preis", 70},
                                     {"VK1", "VK-Preis", 70},
                                     {"LIEFERANTARTIKELNR", "ArtNr. des Lieferanten", 100},
                                     {"GRUPPE", "Gruppe", 70},
                                     {"BESTAND", "Bestand", 60},
                                     {"BESTANDMINDEST", "Bestandmin.", 60},
                                     {"FREIFELD1", "Freifeld 1", 80},
                                     {"MENGENEINHEIT", "Einheit", 50},
                                     {"PREISEINHEIT", "Preiseinheit", 50},
                                     {"RABATTGRUPPE", "Rab.Gr.", 40},
                                     {"STEUERSATZ", "St.satz", 40},
                                     {"MARKMARK", "Mark", 30}});
    // Takes the articles' caption and not that of an address kind, because FREIFELD1 is a field of
    // the article here.
    view.Columns[std::size_t(view.IndexOf(QStringLiteral("colFREIFELD1")))].Caption = ArtikelFreifeld1();
    view.SortBy(view.IndexOf(QStringLiteral("colARTIKELNR")), TGridSortOrder::Ascending);
    Design.Views = {view};
    GridSettingsPrefix = QStringLiteral("LPARTIKEL");
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void TfraGridQG5LPArtikelpreise::StartCreate()
{
    TfraGridQG5::StartCreate();
    // Fields of the article carry ART in front, those of the price row do not: PREIS is the
    // special purchase price, ARTVK1 the article's sales price. The article's free field is
    // therefore ARTFREIFELD1, and the caption lookup below has to use that name.
    TGridView view = Spaltenansicht("grdLPArtikelpreise",
                                    {{"ARTARTIKELNR", "Artikelnr.", 90},
                                     {"ARTBEZEICHNUNG", "Bezeichnung", 160},
                                     {"PREIS", "EK-Preis", 70},
                                     {"ABMEN", "Ab Menge", 60},
                                     {"ARTVK1", "VK-Preis", 70},
                                     {"LIEFERANTARTIKELNR", "ArtNr. des Lieferanten", 100},
                                     {"AGRPGRUPPE", "Gruppe", 70},
                                     {"ARTBESTAND", "Bestand", 60},
                                     {"ARTBESTANDMINDEST", "Bestandmin.", 60},
                                     {"ARTFREIFELD1", "Freifeld 1", 80},
                                     {"ARTMENGENEINHEIT", "Einheit", 50},
                                     {"ARTPREISEINHEIT", "Preiseinheit", 50},
                                     {"ARTRABATTGRUPPE", "Rab.Gr.", 40},
                                     {"ARTSTEUERSATZ", "St.satz", 40}});
    view.Columns[std::size_t(view.IndexOf(QStringLiteral("colARTFREIFELD1")))].Caption = ArtikelFreifeld1();
    view.SortBy(view.IndexOf(QStringLiteral("colARTARTIKELNR")), TGridSortOrder::Ascending);
    Design.Views = {view};
    GridSettingsPrefix = QStringLiteral("LPARTIKELPREISE");
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

// The only grid here that sets no start sorting, and the only one whose free-field captions are
// not replaced in the view beforehand.
void TfraGridQG5AdrSernr::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view = Spaltenansicht("grdAdrSernr", {{"SERIENNR", "Seriennr.", 120},
                                                    {"ARTARTIKELNR", "Artikelnr.", 80},
                                                    {"ARTBEZEICHNUNG", "Bezeichnung", 150},
                                                    {"ATRAUFTRAGNR", "Auftragnr.", 70},
                                                    {"DATUMVERKAUF", "Datum Verkauf", 80},
                                                    {"GARANTIEVERKAUF", "Garantie Verkauf", 80},
                                                    {"BSTAUFTRAGNR", "Bestellnr.", 70},
                                                    {"DATUMEINKAUF", "Datum Einkauf", 80},
                                                    {"GARANTIEEINKAUF", "Garantie Einkauf", 80},
                                                    {"FREIFELD1", "Freifeld 1", 80},
                                                    {"FREIFELD2", "Freifeld 2", 80},
                                                    {"GEAENDERTAM", "Geändert Am", 110},
                                                    {"GEAENDERTVON", "Geändert Von", 60}});
    Design.Views = {view};
    GridSettingsPrefix = QStringLiteral("ADRSERNR");
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    // Called last, when Design.Views is filled and InitGrid has run; the list itself carries only
    // the plain captions "Freifeld 1" and "Freifeld 2".
    LabelFreifeld(QStringLiteral("Artsernr"));
}
