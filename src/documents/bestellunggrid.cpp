/*
 * Builds the purchase list's grid view from the table kSpalten, which also supplies the field list
 * that Felder() returns. StartCreate turns each table row into a column, and position matters: the
 * last row becomes the hidden column. Column names come from SpaltenName, and the names passed to
 * SortBy and InitGrid have to match them.
 */
#include "documents/bestellunggrid.h"

#include <QStringList>

namespace {

struct TSpalte {
    const char *Feld;
    const char *Caption;
    int Breite;
};

// The mark column is drawn from the marks, not from a field.
const TSpalte kSpalten[] = {
    {"clcART", "Art", 30},           {"", "m", 20},
    {"AUFTRAGNR", "Bestellungnr.", 90}, {"ERLEDIGT", "erld.", 35},
    {"GEBUCHT", "gebucht", 45},      {"FATRAUFTRAGNR", "Fortgef.nr.", 80},
    {"DATUM", "vom", 70},            {"KUNDENNR", "Lieferantnr.", 80},
    {"NAME", "Name", 140},           {"VORNAME", "Vorname", 90},
    {"NAME2", "Name 2", 110},        {"ORT", "Ort", 110},
    {"KADRSUCHBEGRIFF", "Suchbegriff", 90}, {"ENDBETRAG", "Endbetrag", 80},
    {"FREIFELD1", "Vermerk", 90},    {"UATRAUFTRAGNR", "Urspr.nr.", 80},
    {"LIEFERTERMIN", "Liefertermin", 75}, {"VORLAGEAM", "VorlageAm", 75},
    {"GEAENDERTAM", "GeändertAm", 75}, {"GEAENDERTVON", "GeändertVon", 60},
    {"LFDNR", "", 50},
};

// An empty field name yields "colMARK", the name StartCreate passes to InitGrid; "DATUM" yields
// "colDATUM".
QString SpaltenName(const TSpalte &spalte)
{
    return QStringLiteral("col") + (*spalte.Feld ? QLatin1String(spalte.Feld) : QLatin1String("MARK"));
}

} // namespace

const QStringList &TfraGridQG5Bestellung::Felder()
{
    static const QStringList felder = [] {
        QStringList liste;
        for (const TSpalte &spalte : kSpalten)
            liste << QLatin1String(spalte.Feld);
        return liste;
    }();
    return felder;
}

void TfraGridQG5Bestellung::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdBestellung");
    for (const TSpalte &spalte : kSpalten) {
        TGridColumn column;
        column.Name = SpaltenName(spalte);
        column.FieldName = QLatin1String(spalte.Feld);
        column.Caption = QString::fromUtf8(spalte.Caption);
        column.Width = spalte.Breite;
        view.Columns.push_back(column);
    }
    // Hides LFDNR, the last entry of kSpalten; a column appended after it would be hidden in its
    // place.
    view.Columns.back().Visible = false;
    view.SortBy(view.IndexOf(QStringLiteral("colAUFTRAGNR")), TGridSortOrder::Ascending);
    // Sorting is set before the copy into Design.Views, and InitGrid gets the stored copy, because
    // the local view ends with this method.
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMARK"), 1);
}
