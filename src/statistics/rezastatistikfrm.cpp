/*
 * Shows the monthly invoice and payment figures of a year in four grids and a chart, with export,
 * printing and marking from the menu. The four grids and the chart share one data set owned by the
 * data object, so it is taken off the grids before each fill and handed back afterwards. The first
 * show repairs NULL totals and fills the current year; later a change of the year fills again.
 * Series are addressed by one index throughout: choice list, bar sets, lines and their switches.
 * Closing saves the grid settings and deletes the user's rows.
 */
#include "statistics/rezastatistikfrm.h"

#include "base/formatfloat.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "controls/zdcheckbox.h"
#include "db/field.h"
#include "db/zniboquery.h"
#include "forms/zngridmodel.h"
#include "forms/zngridsave.h"
#include "schema/dmbtkv.h"
#include "statistics/rezastatistik.h"
#include "statistics/statistikanzeige.h"
#include "statistics/statistikchart.h"
#include "statistics/statistikchartdruck.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// One grid column. Field names the column of the work table, and the grid column's own name is
// built from it with "col" in front.
struct TReZaSpalte {
    const char *Field;
    const char *Caption;
    const char *Footer; // none: no footer sum
};

const char *const kBetrag = "#,##0.00";
const char *const kAnteil = "#0.00%";

// Titel also labels the tab and the menu entries of the grid, so a change shows up there as well.
struct TReZaGrid {
    const char *Name;
    const char *Titel; // of the exports
    std::vector<TReZaSpalte> Spalten;
};

// The position in this array is the grid number used by Grids and the exports: 0 stands on the
// left, 1 to 3 become the tabs on the right. The loops in BuildControls count to four, so a
// further grid needs them changed too.
const std::array<TReZaGrid, 4> &ReZaGrids()
{
    static const std::array<TReZaGrid, 4> grids = {
        TReZaGrid{"grdReZa",
                  "Rechnungen/Zahlungen",
                  {{"POS", "Monat", nullptr},
                   {"NETTOUMSATZT0", "Netto Umsatz", kBetrag},
                   {"NETTOUMSATZT0PROZ", "% Anteil", kAnteil},
                   {"ERTRAGT0", "Ertrag", kBetrag},
                   {"ERTRAGT0PROZ", "% Anteil", kAnteil},
                   {"DIFFNETTOPROZ", "+/- % Netto", nullptr},
                   {"DIFFERTRAGPROZ", "+/- % Ertrag", nullptr}}},
        TReZaGrid{"grdVorjahr",
                  "Vorjahresvergleich",
                  {{"POS", "Monat", nullptr},
                   {"NETTOUMSATZT1", "Netto Umsatz", kBetrag},
                   {"NETTOUMSATZT1PROZ", "% Anteil", kAnteil},
                   {"ERTRAGT1", "Ertrag", kBetrag},
                   {"ERTRAGT1PROZ", "% Anteil", kAnteil}}},
        TReZaGrid{"grdOffenePosten",
                  "Offene Posten",
                  {{"POS", "Monat", nullptr},
                   {"ANZOP", "Anzahl OP", kBetrag},
                   {"SUMOP", "Offene Positionen", kBetrag},
                   {"ANTEILOP", "% Anteil", kAnteil}}},
        TReZaGrid{"grdZahlungen",
                  "Zahlungen",
                  {{"POS", "Monat", nullptr},
                   {"ANZZAHLUNGEN", "Anzahl Zahlungen", kBetrag},
                   {"SUMZAHLUNGEN", "Zahlungen", kBetrag}}}};
    return grids;
}

// Field is read from the data set, Titel names the choice entry and the bar set, Linie names the
// line series, and both kinds share the colour.
struct TReZaSerie {
    const char *Field;
    const char *Titel;
    const char *Linie;
    QColor Farbe;
};

// The order fixes the series index, the order of the bars and which entries start ticked (the
// first four). The arrays of sets, lines and values are indexed the same way, so entries must not
// be moved or added in one place alone.
const std::array<TReZaSerie, 6> kSerien = {{{"NETTOUMSATZT0", "Netto", "NettoLine", QColor(79, 113, 74)},
                                            {"ERTRAGT0", "Ertrag", "ErtragLine", QColor(0, 0, 255)},
                                            {"NETTOUMSATZT1", "Netto Vergleichsjahr", "NettoVerglLine", QColor(0, 255, 153)},
                                            {"ERTRAGT1", "Ertrag Vergleichsjahr", "ErtragVerglLine", QColor(175, 193, 254)},
                                            {"SUMOP", "Offene Posten", "OPLine", QColor(250, 146, 239)},
                                            {"SUMZAHLUNGEN", "Zahlungen", "ZahlLine", QColor(224, 1, 23)}}};

// Names the same fields as kSerien. A new amount series needs its field here as well to get the
// amount format.
const char *const kBetragFelder[] = {"NETTOUMSATZT0", "ERTRAGT0", "NETTOUMSATZT1", "ERTRAGT1", "SUMOP", "SUMZAHLUNGEN"};

} // namespace

void TfraGridQG5ReZa::Entwerfen(const TGridView &view)
{
    // The view is stored first because InitGrid gets the address of the stored copy; the parameter
    // would be gone after the call.
    Design.Views = {view};
    InitGrid(&Design.Views[0], QString(), QString(), 2);
    Model().SetHoldAllRows(true);
}

// Data is created before BuildControls, which hands its query to the grids. The saved settings are
// loaded after that, when columns and settings prefix are in place. No figures are read until the
// window is shown.
TfrmReZaStatistik::TfrmReZaStatistik(QWidget *parent)
    : TfrmZNBaseDialog(parent), Data(std::make_unique<TdmReZaStatistik>(dmBTKV->ibodMain))
{
    setObjectName(QStringLiteral("frmReZaStatistik"));
    setWindowTitle(QStringLiteral("Umsatzstatistik nach Rechnungen/Zahlungen"));
    BuildControls();
    for (TfraGridQG5ReZa *grid : Grids)
        grid->LoadGridSettings();
    resize(1000, 750);
}

// Members are destroyed before Qt deletes the child widgets. The grids therefore still exist when
// Data and its query go, and must let go of the data set first.
TfrmReZaStatistik::~TfrmReZaStatistik()
{
    for (TfraGridQG5ReZa *grid : Grids)
        grid->Model().SetDataSet(nullptr);
}

// Builds menu, head line, grids and chart, and connects the year and the series choice last, so
// that the initial values set on the way start neither a fill nor a redraw.
void TfrmReZaStatistik::BuildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    QMenu *exportMenu = menu->addMenu(QStringLiteral("&Export"));
    for (int i = 0; i < 4; ++i) {
        const QString titel = QLatin1String(ReZaGrids()[size_t(i)].Titel);
        if (i > 0)
            exportMenu->addSeparator();
        // The number is captured by value, so each action keeps its own grid after the loop has
        // moved on.
        connect(exportMenu->addAction(titel + QStringLiteral(" -> Excel")), &QAction::triggered, this,
                [this, i] { ExportExcel(i); });
        connect(exportMenu->addAction(titel + QStringLiteral(" -> HTML")), &QAction::triggered, this,
                [this, i] { ExportHtml(i); });
    }
    QMenu *drucken = menu->addMenu(QStringLiteral("&Drucken"));
    actPrnChart = drucken->addAction(QStringLiteral("Chart drucken"));
    connect(actPrnChart, &QAction::triggered, this, [this] { prnChartExecute(); });
    actMarkAuftr = menu->addAction(QStringLiteral("Aufträge &markieren"));
    connect(actMarkAuftr, &QAction::triggered, this, [this] { MarkAuftrExecute(); });
    actBeenden = menu->addAction(QStringLiteral("B&eenden"));
    // Leads to done(), where settings are saved and the rows are deleted.
    connect(actBeenden, &QAction::triggered, this, [this] { reject(); });

    auto *kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Jahr :"), this));
    sedJahr = new QSpinBox(this);
    sedJahr->setRange(1900, 3000);
    sedJahr->setValue(QDate::currentDate().year());
    kopf->addWidget(sedJahr);
    kopf->addWidget(new QLabel(QStringLiteral("Grafik"), this));
    cbGrafik = new QComboBox(this);
    // The box serves as a list of check marks: which entry is current has no effect on the chart,
    // only the ticks count.
    FGrafikModel = new QStandardItemModel(cbGrafik);
    for (size_t i = 0; i < kSerien.size(); ++i) {
        auto *item = new QStandardItem(QString::fromUtf8(kSerien[i].Titel));
        item->setCheckable(true);
        // The first four entries, sales and earnings of both years, start ticked; open items and
        // payments start off.
        item->setCheckState(i < 4 ? Qt::Checked : Qt::Unchecked);
        FGrafikModel->appendRow(item);
    }
    cbGrafik->setModel(FGrafikModel);
    cbGrafik->setCurrentIndex(0);
    kopf->addWidget(cbGrafik);
    cbx3D = new TzdCheckBox(this);
    cbx3D->SetCaption(QStringLiteral("3D"));
    cbxLinie = new TzdCheckBox(this);
    cbxLinie->SetCaption(QStringLiteral("Linie "));
    kopf->addWidget(cbx3D);
    kopf->addWidget(cbxLinie);
    kopf->addStretch();
    layout->addLayout(kopf);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    auto *oben = new QWidget(splitter);
    auto *obenLayout = new QHBoxLayout(oben);
    obenLayout->setContentsMargins(0, 0, 0, 0);
    auto *links = new QWidget(oben);
    auto *linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    auto *rechts = new QWidget(oben);
    auto *rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    pgcVergleich = new QTabWidget(rechts);
    for (int i = 0; i < 4; ++i) {
        const TReZaGrid &design = ReZaGrids()[size_t(i)];
        // Grid 0 goes into the left layout, the others into the tab widget.
        QWidget *parent = i == 0 ? links : pgcVergleich;
        auto *frame = TfraGridBase::GetGridFrame<TfraGridQG5ReZa>(parent, nullptr);
        TGridView view;
        view.Name = QLatin1String(design.Name);
        view.ShowFooter = true;
        for (const TReZaSpalte &s : design.Spalten) {
            TGridColumn column;
            column.Name = QStringLiteral("col") + QLatin1String(s.Field);
            column.FieldName = QLatin1String(s.Field);
            column.Caption = QString::fromUtf8(s.Caption);
            column.FooterSum = s.Footer != nullptr;
            column.Width = column.FieldName == QLatin1String("POS") ? 50 : 95;
            view.Columns.push_back(column);
        }
        // Finds the footer format through the field name, since the grid passes just a column
        // position. Position 2 of the open items grid is SUMOP, which gives the amount format. POS
        // occurs in all four grids but has no format in any of them, so it ends at the empty text,
        // as do the two difference columns.
        view.FooterSummary = [frame](int column) {
            const QString field = frame->View()->Columns[size_t(column)].FieldName;
            for (const TReZaGrid &g : ReZaGrids())
                for (const TReZaSpalte &s : g.Spalten)
                    if (field == QLatin1String(s.Field) && s.Footer)
                        return FormatFloat(QLatin1String(s.Footer), frame->Model().FooterSum(column).Sum);
            return QString();
        };
        // The design has to be in place before the data set is attached below.
        frame->Entwerfen(view);
        // Must be set before the constructor loads the grid settings.
        frame->GridSettingsPrefix = QStringLiteral("ReZa");
        // The four grids look at the same query and differ only in their columns. Its rows and its
        // cursor are shared, so closing or moving it affects them together.
        frame->Model().SetDataSet(Data->qryStatistik.get());
        QMenu *popup = frame->PopupMenu();
        popup->addSeparator();
        connect(popup->addAction(QLatin1String(design.Titel) + QStringLiteral(" -> Excel")), &QAction::triggered,
                this, [this, i] { ExportExcel(i); });
        connect(popup->addAction(QLatin1String(design.Titel) + QStringLiteral(" -> HTML")), &QAction::triggered,
                this, [this, i] { ExportHtml(i); });
        Grids[size_t(i)] = frame;
        if (i == 0)
            linksLayout->addWidget(frame, 1);
        else
            pgcVergleich->addTab(frame, QLatin1String(design.Titel));
    }
    pgcVergleich->setCurrentIndex(0);
    lblAnzahl = new QLabel(links);
    lblDurchschnitt = new QLabel(links);
    linksLayout->addWidget(lblAnzahl);
    linksLayout->addWidget(lblDurchschnitt);
    rechtsLayout->addWidget(pgcVergleich, 1);
    lblAnzahlVJ = new QLabel(rechts);
    lblDurchschnittVJ = new QLabel(rechts);
    rechtsLayout->addWidget(lblAnzahlVJ);
    rechtsLayout->addWidget(lblDurchschnittVJ);
    // The left part takes half the width; the upper area is 325 pixels high.
    obenLayout->addWidget(links, 1);
    obenLayout->addWidget(rechts, 1);
    oben->setMinimumHeight(325);
    splitter->addWidget(oben);
    // Also creates the axis, bar sets and lines that FillChart and ChartWahl work on, so it has to
    // run before either of them.
    splitter->addWidget(BuildChart());
    layout->addWidget(splitter, 1);

    // Until the first show a change of the year is ignored; Anzeigen then does the first fill
    // itself.
    connect(sedJahr, &QSpinBox::valueChanged, this, [this](int jahr) {
        if (FGezeigt)
            FillUmsatz(jahr);
    });
    // Reacts to a tick by the user as well as to one set through SetGrafik.
    connect(FGrafikModel, &QStandardItemModel::itemChanged, this, [this] { ChartWahl(); });
    // The 3D box switches the drop shadow of the chart; the series stay as they are.
    cbx3D->OnClick = [this](QObject *) { Chart->setDropShadowEnabled(cbx3D->Checked()); };
    cbxLinie->OnClick = [this](QObject *) {
        // Switching the kind first takes every series of the other kind off.
        (cbxLinie->Checked() ? FBalken : FLinien).fill(false);
        // ChartWahl writes the switches of the current kind only, so without the clearing above
        // the old bars or lines would stay visible next to the new ones.
        ChartWahl();
    };
}

// Builds an empty chart; values come from FillChart and the visible series from ChartWahl. The
// axes and each series are added to the chart before they are attached to each other, as Qt Charts
// requires.
QWidget *TfrmReZaStatistik::BuildChart()
{
    Chart = NeuesStatistikChart();
    Chart->setTitle(QStringLiteral("Rechnungen / Zahlungen"));
    auto *monate = new QBarCategoryAxis;
    for (int m = 1; m <= 12; ++m)
        monate->append(QString::number(m));
    FAxis = new QValueAxis;
    FAxis->setTitleText(QStringLiteral("Betrag"));
    Chart->addAxis(monate, Qt::AlignBottom);
    Chart->addAxis(FAxis, Qt::AlignLeft);
    Balken = new QBarSeries;
    // The bar series stays empty here. Its sets are made below, and ChartWahl puts in the ticked
    // ones.
    Chart->addSeries(Balken);
    Balken->attachAxis(monate);
    Balken->attachAxis(FAxis);
    for (size_t i = 0; i < kSerien.size(); ++i) {
        BalkenSets[i] = new QBarSet(QString::fromUtf8(kSerien[i].Titel), this);
        BalkenSets[i]->setColor(kSerien[i].Farbe);
        Linien[i] = new QLineSeries;
        Linien[i]->setName(QLatin1String(kSerien[i].Linie));
        Linien[i]->setColor(kSerien[i].Farbe);
        // Lines stay in the chart for good and are only shown or hidden, unlike the bar sets,
        // which are taken out and put back.
        Linien[i]->setVisible(false);
        Chart->addSeries(Linien[i]);
        Linien[i]->attachAxis(monate);
        Linien[i]->attachAxis(FAxis);
    }
    ChartView = new QChartView(Chart, this);
    ChartView->setRenderHint(QPainter::Antialiasing);
    ChartView->setMinimumHeight(250);
    return ChartView;
}

void TfrmReZaStatistik::showEvent(QShowEvent *event)
{
    TfrmZNBaseDialog::showEvent(event);
    // Show events can come again, for instance after the window was minimised, and must not repeat
    // the first fill.
    if (!FGezeigt)
        Anzeigen();
}

// Does the first fill. The repair must come before it, because invoices with a NULL total would be
// missing from the sums.
void TfrmReZaStatistik::Anzeigen()
{
    FGezeigt = true;
    Data->CheckEndbetrag0NettoAndEndbetrag3NettoIfNull();
    // FGezeigt is already set, so a changed year would start a fill through the signal. It is
    // blocked so that the call at the end remains the single fill.
    sedJahr->blockSignals(true);
    sedJahr->setValue(QDate::currentDate().year());
    sedJahr->blockSignals(false);
    cbGrafik->setCurrentIndex(0);
    pgcVergleich->setCurrentIndex(0);
    FillUmsatz(sedJahr->value());
}

// Runs a complete refresh: release the grids, compute, set the formats, attach again, then update
// labels and chart. The release comes first because the fill closes the query and opens it again
// on new rows.
void TfrmReZaStatistik::FillUmsatz(int jahr)
{
    for (TfraGridQG5ReZa *grid : Grids)
        grid->Model().SetDataSet(nullptr);
    Data->FillUmsatz(jahr);
    TZNIBOQuery &rows = *Data->qryStatistik;
    // The formats are set after the fill, on the fields of the newly opened query. A field that is
    // not found is skipped.
    for (const char *feld : kBetragFelder)
        if (TField *field = rows.FindField(QLatin1String(feld)))
            field->SetDisplayFormat(QStringLiteral("#,##0.00"));
    // The values are percentages already, 12.5 for an eighth, so the sign is quoted as plain text
    // to be appended.
    for (const char *feld : {"NETTOUMSATZT0PROZ", "ERTRAGT0PROZ", "NETTOUMSATZT1PROZ", "ERTRAGT1PROZ", "ANTEILOP",
                             "ANTEILZAHLUNGEN", "DIFFNETTOPROZ", "DIFFERTRAGPROZ"})
        if (TField *field = rows.FindField(QLatin1String(feld)))
            field->SetDisplayFormat(QStringLiteral("#0.00 \"%\""));
    for (TfraGridQG5ReZa *grid : Grids) {
        grid->Model().SetDataSet(&rows);
        // The grids get the same query object as before, so the new rows are loaded explicitly.
        grid->Model().Reload();
    }
    lblAnzahl->setText(ReZaAnzahlText(Data->Jahr0, false));
    lblDurchschnitt->setText(ReZaDurchschnittText(Data->Jahr0, false));
    lblAnzahlVJ->setText(ReZaAnzahlText(Data->Jahr1, true));
    lblDurchschnittVJ->setText(ReZaDurchschnittText(Data->Jahr1, true));
    FillChart();
    // Comes after FillChart, so the bar sets that are put back already hold the new values.
    ChartWahl();
}

// The grids are left without a data set, since this runs when the window closes.
void TfrmReZaStatistik::DelStatistik()
{
    for (TfraGridQG5ReZa *grid : Grids)
        grid->Model().SetDataSet(nullptr);
    Data->DelStatistik();
}

// Reads the amounts of the rows once into a list per series and then refills bars and lines from
// it. This moves the cursor the grids share, hence the return to the first row at the end.
void TfrmReZaStatistik::FillChart()
{
    std::array<std::vector<TBcd>, 6> werte;
    TZNIBOQuery &rows = *Data->qryStatistik;
    // The rows' exact values (by month), read from the data set itself.
    for (rows.First(); !rows.Eof(); rows.Next())
        for (size_t i = 0; i < kSerien.size(); ++i)
            werte[i].push_back(rows.FieldByName(QLatin1String(kSerien[i].Field)).AsBcd());
    // Starts at zero and runs over the six series whether ticked or not, so the axis keeps its
    // scale when the choice changes.
    TBcd maximum;
    for (size_t i = 0; i < kSerien.size(); ++i) {
        // The old values have to go first, or a second fill would append twelve more to each
        // series.
        BalkenSets[i]->remove(0, BalkenSets[i]->count());
        Linien[i]->clear();
        for (size_t m = 0; m < werte[i].size(); ++m) {
            BalkenSets[i]->append(ChartPunkt(werte[i][m]));
            // The category axis counts from 0, so January's value at x = 0 stands over the label
            // "1" and December's at 11 over "12".
            Linien[i]->append(double(m), ChartPunkt(werte[i][m]));
            maximum = std::max(maximum, werte[i][m]);
        }
    }
    rows.First();
    FAxis->setRange(0, AchsenEnde(maximum));
}

// A real change of the tick makes the model report it, which redraws the chart through ChartWahl;
// setting the same state again does nothing.
void TfrmReZaStatistik::SetGrafik(int serie, bool ticked)
{
    FGrafikModel->item(serie)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

bool TfrmReZaStatistik::Grafik(int serie) const
{
    return FGrafikModel->item(serie)->checkState() == Qt::Checked;
}

void TfrmReZaStatistik::ChartWahl()
{
    const bool linie = cbxLinie->Checked();
    for (size_t i = 0; i < kSerien.size(); ++i) {
        (linie ? FLinien : FBalken)[i] = Grafik(int(i));
        Linien[i]->setVisible(FLinien[i]);
    }
    // The bar series shows the active sets in the order of the choice.
    for (QBarSet *set : Balken->barSets())
        Balken->take(set);
    // Taking a set out does not delete it, so the pointers in BalkenSets can be appended again.
    // Emptying the series first keeps the fixed order, however the user ticks: entry 0 ticked
    // after entry 2 still stands before it.
    for (size_t i = 0; i < kSerien.size(); ++i)
        if (FBalken[i])
            Balken->append(BalkenSets[i]);
}

QImage TfrmReZaStatistik::ChartBild()
{
    // A view that has not been laid out yet can be very narrow; it then gets a usable size so that
    // the picture can be read.
    if (ChartView->width() < 200)
        ChartView->resize(1000, 500);
    return ChartView->grab().toImage();
}

// Asks for a file name and writes the grid with this number in the chosen format. Cancelling the
// dialog writes nothing. Errors of the save itself are reported here, while other exceptions go on
// to the caller.
void TfrmReZaStatistik::Export(int grid, bool excel)
{
    TzdSaveDialog dialog(this);
    dialog.Filter = excel ? QStringLiteral("Excel Dateien|*.xlsx") : QStringLiteral("HTML Dateien|*.htm");
    dialog.DefaultExt = excel ? QStringLiteral("xlsx") : QStringLiteral("htm");
    if (!dialog.Execute())
        return;
    try {
        if (excel)
            Grids[size_t(grid)]->SaveToXLSX(dialog.GetFileName());
        else
            Grids[size_t(grid)]->SaveToHTML(dialog.GetFileName());
    } catch (const EGridSaveError &e) {
        MsgError(this, e.Message());
    }
}

void TfrmReZaStatistik::ExportExcel(int grid)
{
    Export(grid, true);
}

void TfrmReZaStatistik::ExportHtml(int grid)
{
    Export(grid, false);
}

// Prints the chart as it stands, with the ticked series in the current kind, under its title and
// the year.
void TfrmReZaStatistik::prnChartExecute()
{
    PrintStatistikChart(this, {Chart->title(), QStringLiteral("Jahr : ") + QString::number(sedJahr->value())},
                        ChartBild());
}

void TfrmReZaStatistik::MarkAuftrExecute()
{
    // The question, the error message and the rollback are handled in the data object, so the
    // result is not needed here. The year shown is normally that of the last fill, because
    // changing it fills again, and the question relies on that fill's count.
    Data->MarkAuftr(sedJahr->value());
}

void TfrmReZaStatistik::keyPressEvent(QKeyEvent *event)
{
    // The modifiers are compared for equality, so a further key such as Alt held down lets the
    // event pass on to the base class.
    if (event->key() == Qt::Key_I && event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier)) {
        MsgBox(this, QStringLiteral("Statistikversion vom 22.11.2005 15:30"), MB_OK);
        return;
    }
    TfrmZNBaseDialog::keyPressEvent(event);
}

// Both accepting and rejecting a Qt dialog end here, so the cleanup is not tied to one button.
// Settings are saved while the grids are still complete, then the rows go, and the base class ends
// the dialog last.
void TfrmReZaStatistik::done(int result)
{
    for (TfraGridQG5ReZa *grid : Grids)
        grid->SaveGridSettings();
    DelStatistik();
    TfrmZNBaseDialog::done(result);
}
