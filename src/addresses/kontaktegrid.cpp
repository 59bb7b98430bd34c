/*
 * Lays out the two contact grids from column tables and gives both the same footer sum and row
 * colour. Each StartCreate goes through the same steps: KontaktGrid builds the view,
 * KontakteAusstatten adds the footer to it, InitGrid takes the finished view, and ErledigteGrau
 * sets the colour rule on the model. KontaktGrid has to come first, because it replaces the whole
 * list of views and would drop a footer set earlier.
 */
#include "addresses/kontaktegrid.h"

#include "addresses/kontaktfenster.h"
#include "base/formatfloat.h"
#include "db/prgdata.h"
#include "forms/zngridmodel.h"

#include <QColor>

namespace {

// Footer sum of the durations and grey rows for done contacts.
void KontakteAusstatten(TfraGridQG5 &frame)
{
    // Needs the view that KontaktGrid has put at index 0. IndexOf is below zero for a column the
    // view lacks, and then no sum is switched on.
    TGridView &view = frame.Design.Views[0];
    view.ShowFooter = true;
    const int dauer = view.IndexOf(QStringLiteral("colDAUER"));
    if (dauer >= 0)
        view.Columns[size_t(dauer)].FooterSum = true;
    // The function is kept in the frame's own view and refers back to the frame, so it fetches the
    // current sum at each call.
    view.FooterSummary = [&frame](int column) { return DauerSummeText(frame.Model().FooterSum(column).Sum); };
}

void ErledigteGrau(TfraGridQG5 &frame)
{
    frame.Model().RowTextColor = [&frame](int row) -> QColor {
        const TGridView *view = frame.View();
        // The column is looked up by name because its place differs: behind the key and mark
        // columns ERLEDIGT has index 3 in the address grid and 19 in the full list. Without a view
        // or without the column the row keeps its normal colour.
        const int erledigt = view ? view->IndexOf(QStringLiteral("colERLEDIGT")) : -1;
        // Blanks around the value are cut off, so "J " counts as done; a small "j" does not.
        if (erledigt < 0 || frame.Model().Value(row, erledigt).toString().trimmed() != QLatin1String("J"))
            return QColor();
        return QColor(Qt::gray);
    };
}

} // namespace

QString DauerSummeText(const TBcd &summe)
{
    return QStringLiteral("Dauer: ") + FormatFloat(PrgData().FormatMenge(), summe);
}

void TfraGridQG5Kontakte::StartCreate()
{
    TfraGridQG5::StartCreate();
    // No sort field is passed, so no column of this grid starts out sorted.
    KontaktGrid(*this, "grdKontakte", true,
                {{"PRIORITAET", "!", 20},
                 {"ERLEDIGT", "Erledigt", 40},
                 {"ATRAUFTRAGNR", "Auftragnr.", 70},
                 {"DATUM", "Datum", 110},
                 {"VORLAGEAM", "Vorlage am", 80},
                 {"MITARBEITER", "Mitarbeiter", 60},
                 {"DAUER", "Dauer", 50},
                 {"KONTAKTMIT", "Ansprechpartner", 100},
                 {"KONTAKTART", "Kontaktart", 70},
                 {"EINGANGAUSGANG", "E/A", 30},
                 {"ANLASS", "Anlass/Kategorie", 100},
                 {"BEMERKUNG", "Bemerkung", 160},
                 {"FREIFELD1", "Maßnahme", 80},
                 {"FREIFELD2", "Freifeld2", 80},
                 {"GEAENDERTAM", "Geändert am", 80},
                 {"GEAENDERTVON", "Geändert von", 40}});
    KontakteAusstatten(*this);
    // The two names have to match those KontaktGrid gives its key and mark columns.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 1);
    ErledigteGrau(*this);
}

void TfraGridQG5Kontaktliste::StartCreate()
{
    TfraGridQG5::StartCreate();
    KontaktGrid(*this, "grdKontaktliste", true,
                {{"ADRNR", "AdrNr.", 60},
                 {"ART", "Art", 30},
                 {"clcNAME", "Name", 120},
                 {"ADRNAME2", "Name2 / Firma", 120},
                 {"ADRORT", "Ort", 90},
                 {"DATUM", "Datum", 110},
                 {"DAUER", "Dauer", 50},
                 {"MITARBEITER", "Mitarbeiter", 60},
                 {"PRIORITAET", "!", 20},
                 {"ANLASS", "Anlass/Kategorie", 100},
                 {"BEMERKUNG", "Bemerkung", 160},
                 {"EINGANGAUSGANG", "E/A", 30},
                 {"KONTAKTART", "Kontaktart", 70},
                 {"KONTAKTMIT", "Ansprechpartner", 100},
                 {"FREIFELD1", "Maßnahme", 80},
                 {"FREIFELD2", "Freifeld2", 80},
                 {"ATRAUFTRAGNR", "Auftragnr.", 70},
                 {"ERLEDIGT", "Erledigt", 40},
                 {"VORLAGEAM", "Vorlage am", 80},
                 {"GEAENDERTAM", "Geändert am", 80},
                 {"GEAENDERTVON", "Geändert von", 40}},
                "DATUM");
    KontakteAusstatten(*this);
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 1);
    ErledigteGrau(*this);
}
