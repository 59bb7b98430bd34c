/*
 * Builds the column layouts of three grid frames from short tables. Each StartCreate runs the base
 * class first, lets Entwerfen replace the frame's design with a single view, and then hands that
 * view to InitGrid. The order matters, because InitGrid gets the address of the view Entwerfen has
 * just stored. Key and mark columns are found by name, so the names built here and those passed to
 * InitGrid must agree.
 */
#include "documents/opgrid.h"

#include <initializer_list>

namespace {

struct TSpalte {
    const char *Feld; // empty: the mark column
    const char *Caption;
    int Breite;
    const char *Name = nullptr; // after "col", when not the field's name
};

// An explicit Name wins over the field: kOffenerBetrag becomes "colOFFENERBETRAG" although it
// shows clcOFFENERBETRAG. Without one, "RGDATUM" gives "colRGDATUM" and the empty field gives
// "colMARK".
QString SpaltenName(const TSpalte &spalte)
{
    if (spalte.Name)
        return QStringLiteral("col") + QLatin1String(spalte.Name);
    return QStringLiteral("col") + (*spalte.Feld ? QLatin1String(spalte.Feld) : QLatin1String("MARK"));
}

// The open amount as the customer's account stands, under the column's
// name of old, so that the layouts users saved keep it.
constexpr TSpalte kOffenerBetrag{"clcOFFENERBETRAG", "Offener Betrag", 85, "OFFENERBETRAG"};

// The view of the columns; with keyed, the hidden key column LFDNR and the marks.
void Entwerfen(TfraGridQG5 &frame, const char *name, std::initializer_list<TSpalte> spalten, bool keyed)
{
    TGridView view;
    view.Name = QLatin1String(name);
    for (const TSpalte &spalte : spalten) {
        TGridColumn column;
        column.Name = SpaltenName(spalte);
        column.FieldName = QLatin1String(spalte.Feld);
        // Captions are read as UTF-8 because some hold umlauts, as "Erlöskonto" does; names and
        // fields are plain ASCII, for which Latin-1 is enough.
        column.Caption = QString::fromUtf8(spalte.Caption);
        column.Width = spalte.Breite;
        view.Columns.push_back(column);
    }
    // The key goes last and invisible, so the visible columns keep the order of the table.
    if (keyed) {
        TGridColumn key;
        key.Name = QStringLiteral("colLFDNR");
        key.FieldName = QStringLiteral("LFDNR");
        key.Width = 50;
        key.Visible = false;
        view.Columns.push_back(key);
    }
    // Drops whatever views the design held before, so Views[0] is the new one, and pointers to
    // earlier views must not be kept.
    frame.Design.Views = {view};
}

} // namespace

void TfraGridQG5OPAtr::StartCreate()
{
    TfraGridQG5::StartCreate();
    Entwerfen(*this, "grdOPAtr",
              {{"", "m", 20},
               {"clcATRART", "Art", 30},
               {"ATRAUFTRAGNR", "Rg.Nr.", 80},
               {"RGDATUM", "Vom", 70},
               {"clcKUNDENNR", "Kundennr.", 70},
               {"clcNAME", "Name", 140},
               {"clcVORNAME", "Vorname", 90},
               kOffenerBetrag,
               {"GEZAHLT", "Gezahlt", 75},
               {"MAHNSTUFE", "M-Stufe", 50},
               {"ZAHLBARBIS", "Zahlbar bis", 70},
               {"BNKUEBERGAM", "LA Erstellt", 70},
               {"UNEINBRINGLICH", "Uneinbringlich", 70},
               {"clcNAME2", "Name 2", 110},
               {"ATRFREIFELD1", "Freifeld 1", 90},
               {"ADRVORLAGEAM", "Kd.Vorlage am", 75},
               {"BEMERKUNG", "Bemerkung", 150}},
              true);
    // "colMARK" exists only because the table has an entry with an empty field; removing that
    // entry would leave this name without a column.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMARK"), 1);
}

void TfraGridQG5OPBst::StartCreate()
{
    TfraGridQG5::StartCreate();
    Entwerfen(*this, "grdOPBst",
              {{"", "m", 20},
               {"clcATRART", "Art", 30},
               {"ATRAUFTRAGNR", "Bestellungnr.", 80},
               {"BESTELLDATUM", "Datum", 70},
               {"clcKUNDENNR", "Lieferant Nr.", 70},
               {"clcNAME", "Lieferantenname", 140},
               {"clcNAME2", "Name 2", 110},
               kOffenerBetrag,
               {"GEZAHLT", "Gezahlt", 75},
               {"ZAHLBARBIS", "Zahlbar bis", 70},
               {"SKONTOBIS", "Skonto bis", 70},
               {"SKONTOBETRAG", "Skt.Betrag", 70},
               {"MAHNSTUFE", "M-Stufe", 50},
               {"BEMERKUNG", "Bemerkung", 150},
               {"ATRFREIFELD1", "Freifeld 1", 90}},
              true);
    // The same key and mark names as for the sales items, since both tables are built with keyed
    // set and a mark entry.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMARK"), 1);
}

void TfraGridQG5OPZahlungen::StartCreate()
{
    TfraGridQG5::StartCreate();
    Entwerfen(*this, "grdOPZahlungen",
              {{"ZAHLNR", "Nr.", 40},
               {"ZAHLBETRAG", "Betrag", 80},
               {"ZAHLDATUM", "Datum", 75},
               {"BELEG", "Beleg", 90},
               {"GELDKTO", "GeldKto.", 70},
               {"ERLOESKTO", "Erlöskonto", 70},
               {"ANGELEGTAM", "gebucht am", 75},
               {"ANGELEGTVON", "geb.von", 60}},
              false);
    // Built without keyed and without a mark entry, so there is no column to name and both names
    // stay empty.
    InitGrid(&Design.Views[0], QString(), QString(), 1);
}
