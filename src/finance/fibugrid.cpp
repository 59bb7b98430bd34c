/*
 * Builds the single view of the bookings grid from one table of fields, captions and widths.
 * StartCreate walks the table in order and makes a column of each entry, so a column is added or
 * moved in the table alone.
 */
#include "finance/fibugrid.h"

#include "db/prgdata.h"

namespace {

struct TFibuSpalte {
    const char *Feld; // empty: the mark column
    const char *Caption;
    int Breite;
    bool Betrag = false; // captioned with the currency
};

// The amount captions end in a blank because the currency is appended to them directly.
const TFibuSpalte kFibuSpalten[] = {
    {"", "m.", 20},
    {"LFDNR", "Lfdnr", 50},
    {"DATUM", "Datum", 70},
    {"BUCHART", "Buchart", 60},
    {"ADRNR", "Kd./Lfr. Nr.", 70},
    {"BELEG", "Beleg", 80},
    {"BUCHUNGSTEXT", "Buchungstext", 200},
    {"SOLLKTOART", "Art", 30},
    {"SOLLKTO", "Soll", 60},
    {"HABENKTOART", "Art", 30},
    {"HABENKTO", "Haben", 60},
    {"NETTO", "Netto ", 80, true},
    {"BRUTTO", "Brutto ", 80, true},
    {"STEUERSATZ", "St.", 30},
    {"STEUERBETRAG", "Steuer ", 80, true},
    {"SKONTOPROZENT", "Skt. %", 50},
    {"SKONTO", "Skonto ", 80, true},
    {"ATRAUFTRAGNR", "Auftr./Best.", 80},
    {"FIBUTRANSAM", "Transfer am", 75},
    {"FIBUTRANSVON", ".. von", 40},
    {"ANGELEGTAM", "angelegt am", 75},
    {"ANGELEGTVON", ".. von", 40},
    {"GEAENDERTAM", "geändert am", 75},
    {"GEAENDERTVON", ".. von", 40},
};

} // namespace

void TfraGridQG5Fibu::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdFibu");
    for (const TFibuSpalte &spalte : kFibuSpalten) {
        TGridColumn column;
        column.FieldName = QLatin1String(spalte.Feld);
        // LFDNR becomes colLFDNR, and the mark column, which has no field, becomes colMARK.
        // InitGrid is given these two names below, so they must stay in step.
        column.Name = QStringLiteral("col") + (*spalte.Feld ? column.FieldName : QStringLiteral("MARK"));
        // The two ".. von" and "Art" captions repeat: the names follow the fields.
        column.Caption = QString::fromUtf8(spalte.Caption);
        if (spalte.Betrag)
            column.Caption += PrgData().Waehrung;
        column.Width = spalte.Breite;
        view.Columns.push_back(column);
    }
    Design.Views = {view};
    // Takes the address of the copy inside Design; the local view ends with this method.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMARK"), 1);
}
