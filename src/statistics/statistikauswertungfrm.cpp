/*
 * Builds and runs a modal result window that reads one user's STATISTIK rows through a query into
 * a grid model, and draws the pie and the bars from that model rather than from the query.
 * Vorbereiten stores the settings and titles. ShowModal then fills the sums, opens the query,
 * formats the grid, picks the chart and blocks in exec(). Closing goes through done, which clears
 * the chart and detaches the grid before the query closes, so the same window can be run again.
 * The combo box's index holds the chart choice, and FWahlWirdGesetzt tells changes made by code
 * from those of the user.
 */
#include "statistics/statistikauswertungfrm.h"

#include "base/formatfloat.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "controls/zdcheckbox.h"
#include "db/fbdatabase.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "db/zniboquery.h"
#include "forms/zngridfooter.h"
#include "forms/zngridmodel.h"
#include "forms/zngridsave.h"
#include "schema/dmbtkv.h"
#include "statistics/statistikchart.h"
#include "statistics/statistikchartdruck.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QBarLegendMarker>
#include <QMenuBar>
#include <QPieSeries>
#include <QPieSlice>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// One grid column. The table drives the grid's layout and the footer formats, and FormatGrid
// changes some captions later by column place.
struct TSpalte {
    const char *Field;
    const char *Caption;
    const char *Format; // footer sum's format; none: no footer
};

// In this order: the chart reads columns 0 to 4 by these places.
const TSpalte kSpalten[] = {
    {"POS", "Rang", nullptr},
    {"INTERNENR", "Kd.Nr.", nullptr},
    {"BEZEICHNUNG", "Bezeichnung", nullptr},
    {"Z0MENGE", "Menge", "#,##0.00"},
    {"Z0NETTO", "Netto", "#,##0.00"},
    {"Z0ERTRAG", "Ertrag", "#,##0.00"},
    {"Z0PROZENTN", "Prozent", "#0.00 %"},
    {"Z1MENGE", "Menge Vergl.", "#,##0.00"},
    {"Z1NETTO", "Netto Vergl.", "#,##0.00"},
    {"Z1ERTRAG", "Ertrag Vergl.", "#,##0.00"},
    {"Z1PROZENTN", "Prozent Vergl.", "#0.00 %"},
    {"BENUTZERKUERZEL", "BENUTZERKUERZEL", nullptr},
    {"LFDNR_FK", "LFDNR_FK", nullptr},
    {"DIFFMENGE", "Menge +/-", nullptr},
    {"DIFFNETTO", "Netto +/-", nullptr},
    {"DIFFPROZ", "% +/-", nullptr},
};

// A linear search by field name. The result is nullptr both for an unknown field and for a column
// without a footer, so the caller needs one test for the two cases.
const char *SpaltenFormat(const QString &field)
{
    for (const TSpalte &s : kSpalten)
        if (field == QLatin1String(s.Field))
            return s.Format;
    return nullptr;
}

// Bar colours: green for net, red for quantity.
const QColor kGruen(0, 128, 0), kRot(255, 0, 0);

// A QLabel does not fill its own background by default, so the pale yellow in the palette shows up
// only together with autoFillBackground.
QLabel *InfoLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    label->setPalette(palette);
    return label;
}

} // namespace

// Turns kSpalten into the grid's single view, one column for each entry and in the same order.
// Code elsewhere relies on those places, so a moved entry also means changing the numbers in
// FormatGrid and the hidden columns below.
void TfraGridQG5StatistikAuswertung::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("dxdbgStatistikAuswertung");
    view.ShowFooter = true;
    for (const TSpalte &s : kSpalten) {
        TGridColumn column;
        // Wert and Beschriftung find a column by this name, "col" plus the field name; the prefix
        // must stay the same in the three places.
        column.Name = QStringLiteral("col") + QLatin1String(s.Field);
        column.FieldName = QLatin1String(s.Field);
        column.Caption = QString::fromUtf8(s.Caption);
        column.FooterSum = s.Format != nullptr;
        column.Width = column.FieldName == QLatin1String("BEZEICHNUNG") ? 200 : 80;
        view.Columns.push_back(column);
    }
    // 11 and 12 are the places of BENUTZERKUERZEL and LFDNR_FK in kSpalten, counted from 0. An
    // entry inserted before them would hide the wrong columns.
    for (int hidden : {11, 12})
        view.Columns[size_t(hidden)].Visible = false, view.Columns[size_t(hidden)].Hidden = true;
    // Column 0 is POS, so the grid's sort mark agrees with the query's ORDER BY POS.
    view.Columns[0].SortOrder = TGridSortOrder::Ascending;
    view.Columns[0].SortIndex = 0;
    // The footer text is made on demand: the column's field name selects the format, and the model
    // supplies the sum. A column without a format gives an empty text, not a 0.
    view.FooterSummary = [this](int column) {
        const char *format = SpaltenFormat(View()->Columns[size_t(column)].FieldName);
        return format ? FormatFloat(QLatin1String(format), Model().FooterSum(column).Sum) : QString();
    };
    // The view goes into Design.Views first, because InitGrid gets the address of the element
    // stored there and not of the local variable. The hidden colLFDNR_FK is passed by name, so it
    // must remain in the table although nobody sees it.
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR_FK"), QString(), 2);
}

// Without a database both the query and FDatabase fall back to dmBTKV->ibodMain, so the data
// module must exist by then. FDatabase is a reference, and the database has to outlive the window.
TfrmStatistikAuswertung::TfrmStatistikAuswertung(TFBDatabase *database, QWidget *parent)
    : TfrmZNBase(parent), qryStatistikChart(std::make_unique<TZNIBOQuery>(database ? database : &dmBTKV->ibodMain)),
      FDatabase(database ? *database : dmBTKV->ibodMain)
{
    setObjectName(QStringLiteral("frmStatistikAuswertung"));
    setWindowTitle(QStringLiteral("Auswertung"));
    BuildControls();
    resize(900, 650);
}

// The query is a member and is destroyed right after this body, while the grid is a child widget
// and is deleted later by the base class. Detaching here keeps the model from pointing at a query
// that is gone.
TfrmStatistikAuswertung::~TfrmStatistikAuswertung()
{
    fraGrid->Model().SetDataSet(nullptr);
}

// The order matters: the actions come first because the menu, the grid's popup menu and the print
// button in BuildChart use them, and ShowVerglSummen comes last because it needs the sum labels.
void TfrmStatistikAuswertung::BuildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    QMenu *optionen = menu->addMenu(QStringLiteral("&Optionen"));
    // Makes an action and also adds it to the window itself. That keeps its shortcut working where
    // the action is in no menu, as with prnChart, which sits only on a tool button.
    auto action = [this](const QString &caption, const QKeySequence &key, auto handler) {
        auto *a = new QAction(caption, this);
        a->setShortcut(key);
        addAction(a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    ExpExcel = action(QStringLiteral("Export als Excel - Datei"), QKeySequence(Qt::ALT | Qt::Key_E),
                      [this] { ExpExcelExecute(); });
    ExpHtml = action(QStringLiteral("Export als HTML - Datei"), QKeySequence(Qt::ALT | Qt::Key_H),
                     [this] { ExpHtmlExecute(); });
    ExpXML = action(QStringLiteral("Export als XML - Datei"), QKeySequence(Qt::ALT | Qt::Key_X),
                    [this] { ExpXMLExecute(); });
    prnChart = action(QStringLiteral("Drucken"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { prnChartExecute(); });
    prnChart->setToolTip(QStringLiteral("Chart drucken"));
    // reject() ends in done, so closing by menu, shortcut or Escape runs the same clean-up.
    actClose = action(QStringLiteral("Schließen"), QKeySequence(Qt::ALT | Qt::Key_F4), [this] { reject(); });
    optionen->addActions({ExpExcel, ExpHtml, ExpXML});
    optionen->addSeparator();
    optionen->addAction(actClose);

    pnlCaption = InfoLabel(this);
    layout->addWidget(pnlCaption);
    lblHinweis = InfoLabel(this);
    lblHinweis->setVisible(false);
    layout->addWidget(lblHinweis);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    auto *oben = new QWidget(splitter);
    auto *obenLayout = new QVBoxLayout(oben);
    obenLayout->setContentsMargins(0, 0, 0, 0);
    fraGrid = TfraGridBase::GetGridFrame<TfraGridQG5StatistikAuswertung>(oben, nullptr);
    // The pie, the bars and the percentages walk the model by row number up to rowCount(), so they
    // depend on the rows being held there and not just those in view.
    fraGrid->Model().SetHoldAllRows(true);
    fraGrid->PopupMenu()->addSeparator();
    fraGrid->PopupMenu()->addActions({ExpExcel, ExpHtml, ExpXML});
    obenLayout->addWidget(fraGrid, 1);
    // Moving through the grid moves the bars along; in pie mode DrawBars returns at once. The
    // handler reads cbChartSerien, which BuildChart makes further down, so no row may become
    // current before that. The connection belongs to the present selection model and would be lost
    // if the view got another model.
    connect(fraGrid->GridControl()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { DrawBars(current.row()); });

    pnlSummen = new QWidget(oben);
    pnlSummen->setAutoFillBackground(true);
    pnlSummen->setPalette(pnlCaption->palette());
    auto *summen = new QGridLayout(pnlSummen);
    summen->setContentsMargins(4, 1, 4, 1);
    summen->setVerticalSpacing(0);
    // Pointers to the label members, so that one loop can create and store them. Equal places in
    // the two lists share a grid column, which puts each comparison sum under its top sum.
    QLabel **zeile0[] = {&lblTopTen, &lblTopMenge, &lblTopNetto, &lblTopErtrag, &lblTopProzent};
    QLabel **zeile1[] = {&lblVergl, &lblMengeVergl, &lblNettoVergl, &lblErtragVergl, &lblProzentVergl};
    for (int i = 0; i < 5; ++i) {
        summen->addWidget(*zeile0[i] = new QLabel(pnlSummen), 0, i);
        summen->addWidget(*zeile1[i] = new QLabel(pnlSummen), 1, i);
    }
    lblTopTen->setText(QStringLiteral("Top 10"));
    lblVergl->setText(QStringLiteral("Vergleichszeitraum"));
    obenLayout->addWidget(pnlSummen);
    splitter->addWidget(oben);
    splitter->addWidget(BuildChart());
    // Table and chart share the height; squeezed below its minimum the
    // chart writes "..." in place of its axis numbers.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);
    ShowVerglSummen(false);
}

// Series must be in the chart before axes can be attached to them, and the closing
// SetChartWahl(-1) touches series, axes and bar sets, so it has to come after they exist.
QWidget *TfrmStatistikAuswertung::BuildChart()
{
    auto *bereich = new QWidget(this);
    auto *layout = new QVBoxLayout(bereich);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *werkzeuge = new QHBoxLayout;
    cbChartSerien = new QComboBox(bereich);
    // The places are the choice's values: 0 is the pie, 1 the bars. The first text depends on the
    // settings and is replaced in Vorbereiten.
    cbChartSerien->addItems({ErsteChartWahl(false), QLatin1String(BalkenChartWahl)});
    // Adding items to an empty combo box selects the first one. This is undone before the signal
    // is connected, since the handler would reach for a chart that is not built yet.
    cbChartSerien->setCurrentIndex(-1);
    connect(cbChartSerien, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!FWahlWirdGesetzt)
            ChartWahlGeaendert(index);
    });
    cbx3DAnsicht = new TzdCheckBox(bereich);
    cbx3DAnsicht->SetCaption(QStringLiteral("3D Ansicht"));
    cbx3DAnsicht->SetChecked(true);
    // Set after SetChecked, so ticking the box above cannot reach Chart, which is still null here.
    // The handler reads the member at the time of the click.
    cbx3DAnsicht->OnClick = [this](QObject *) { Chart->setDropShadowEnabled(cbx3DAnsicht->Checked()); };
    lblMaxVisBar = new QLabel(QStringLiteral("Anzahl der Balken"), bereich);
    sedMaxVisBar = new QSpinBox(bereich);
    sedMaxVisBar->setRange(1, 1000000);
    // The stored number goes in before the connection is made, so filling the box does not run
    // SetMaxVisBar.
    sedMaxVisBar->setValue(MaxVisBar());
    connect(sedMaxVisBar, &QSpinBox::valueChanged, this, [this](int m) { SetMaxVisBar(m); });
    auto *drucken = new QToolButton(bereich);
    drucken->setDefaultAction(prnChart);
    werkzeuge->addWidget(cbChartSerien);
    werkzeuge->addWidget(cbx3DAnsicht);
    werkzeuge->addWidget(lblMaxVisBar);
    werkzeuge->addWidget(sedMaxVisBar);
    werkzeuge->addWidget(drucken);
    werkzeuge->addStretch();
    layout->addLayout(werkzeuge);

    Chart = NeuesStatistikChart();
    Chart->setDropShadowEnabled(true);
    Series1 = new QPieSeries;
    Series1->setName(QStringLiteral("Artikelumsatz nach Umsatz"));
    Series1->setPieSize(0.8);
    Series2 = new QPieSeries;
    Series2->setName(QStringLiteral("Artikelumsatz nach Menge"));
    // Net bars on the left axis, quantity bars on the right; each series
    // carries an empty set in the other's place, so the two stand side by side.
    Series3 = new QBarSeries;
    Series3->setName(QStringLiteral("Artikelumsatz nach Umsatz Balken"));
    Series4 = new QBarSeries;
    Series4->setName(QStringLiteral("Artikelumsatz nach Menge Balken"));
    NettoBalken = new QBarSet(QString());
    MengeBalken = new QBarSet(QString());
    // The places in the sets count: the net bar is first in Series3, the quantity bar second in
    // Series4. DrawBars fills the placeholders by these same indexes, 1 and 0.
    Series3->append({NettoBalken, new QBarSet(QString())});
    Series4->append({new QBarSet(QString()), MengeBalken});
    // The chart takes ownership of the series, as it does of the axes below; the members are plain
    // pointers for access and must not be deleted.
    for (QAbstractSeries *series : std::initializer_list<QAbstractSeries *>{Series1, Series2, Series3, Series4})
        Chart->addSeries(series);
    auto *kategorien = new QBarCategoryAxis;
    FAxisUmsatz = new QValueAxis;
    FAxisUmsatz->setTitleText(QStringLiteral("Umsatz"));
    FAxisMenge = new QValueAxis;
    FAxisMenge->setTitleText(QStringLiteral("Menge"));
    Chart->addAxis(kategorien, Qt::AlignBottom);
    Chart->addAxis(FAxisUmsatz, Qt::AlignLeft);
    Chart->addAxis(FAxisMenge, Qt::AlignRight);
    // Both series share the category axis, so their bars line up by row, but each has its own
    // value axis: quantities and amounts may differ widely in size.
    for (QBarSeries *series : {Series3, Series4})
        series->attachAxis(kategorien);
    Series3->attachAxis(FAxisUmsatz);
    Series4->attachAxis(FAxisMenge);
    LegendeOhnePlatzhalter();
    ChartView = new QChartView(Chart, bereich);
    ChartView->setRenderHint(QPainter::Antialiasing);
    ChartView->setMinimumHeight(300);
    layout->addWidget(ChartView, 1);
    SetChartWahl(-1);
    return bereich;
}

// The panel's height is fixed, so it must change with the labels: 45 for two lines of sums, 30 for
// one.
void TfrmStatistikAuswertung::ShowVerglSummen(bool show)
{
    for (QLabel *label : {lblVergl, lblMengeVergl, lblNettoVergl, lblErtragVergl, lblProzentVergl})
        label->setVisible(show);
    pnlSummen->setFixedHeight(show ? 45 : 30);
}

// Must run before ShowModal, because FormatGrid and SetTitel read the settings kept here. The
// column headings are not touched yet; they follow in FormatGrid.
void TfrmStatistikAuswertung::Vorbereiten(const TStatistikEinstellungen &e)
{
    FEinstellungen = e;
    FTitel = StartTitel(e.Option, e.Menge);
    Chart->setTitle(FTitel.Chart);
    Series1->setName(FTitel.Torte);
    // The text of the first choice changes; that is no choice of the user.
    FWahlWirdGesetzt = true;
    cbChartSerien->setItemText(0, ErsteChartWahl(e.Menge));
    FWahlWirdGesetzt = false;
    pnlCaption->setText(Grid1Caption(e));
}

// Runs after OpenChartQuery, since formats and labels are set on the fields of the open query. If
// opening failed, no field is found and the loop skips every column, but the captions are still
// applied to the grid.
void TfrmStatistikAuswertung::FormatGrid()
{
    TGridView &view = *fraGrid->View();
    view.Columns[1].Caption = InterneNrHeader(FEinstellungen.Option);
    // Only the customer evaluation names column 2; later runs keep what was set.
    if (FEinstellungen.Option == TStatistikOption::Kunden)
        view.Columns[2].Caption = QStringLiteral("Name");
    for (size_t i = 0; i < view.Columns.size(); ++i) {
        TField *field = qryStatistikChart->Active() ? qryStatistikChart->FindField(view.Columns[i].FieldName) : nullptr;
        if (!field)
            continue;
        const QString name = view.Columns[i].FieldName;
        // The percent fields are tested first, or being numeric they would get the plain number
        // format. POS and LFDNR_FK keep their own format, so that rank 1 does not read as 1.00.
        if (name == QLatin1String("Z0PROZENTN") || name == QLatin1String("Z1PROZENTN") || name == QLatin1String("DIFFPROZ"))
            field->SetDisplayFormat(QStringLiteral("#0.00 \"%\""));
        else if (field->IsNumeric() && name != QLatin1String("POS") && name != QLatin1String("LFDNR_FK"))
            field->SetDisplayFormat(QStringLiteral("#,##0.00"));
        field->SetDisplayLabel(view.Columns[i].Caption);
    }
    fraGrid->ApplyView();
    // Fitted after ApplyView, so that the widths taken from the contents are the last ones set for
    // name and number.
    fraGrid->GridControl()->resizeColumnToContents(2);
    fraGrid->GridControl()->resizeColumnToContents(1);
}

// Reads the current user's rows afresh and gives them to the grid. Errors are passed on, and both
// callers catch them.
void TfrmStatistikAuswertung::OpenChartQuery()
{
    qryStatistikChart->Close();
    // The text is set only when the query has none, so an SQL text given beforehand is kept and
    // later runs reuse the first one.
    if (qryStatistikChart->SQL().Count() == 0)
        qryStatistikChart->SQL().SetText(QStringLiteral("SELECT *\r\nFROM STATISTIK\r\nWHERE BENUTZERKUERZEL = "
                                                        ":P_BENUTZERKUERZEL\r\nORDER BY POS"));
    // The parameter belongs to the SQL text, so it is set after the text and before Open, and anew
    // each time.
    qryStatistikChart->ParamByName(QStringLiteral("P_BENUTZERKUERZEL")).SetValue(PrgData().BenutzerKuerzel);
    qryStatistikChart->Open();
    // Needed on every run, because done detaches the query from the model.
    fraGrid->Model().SetDataSet(qryStatistikChart.get());
    fraGrid->Model().Reload();
}

// Returns when the user closes the window. The steps build on each other: the chart reads the
// grid's rows, so the query is opened before a chart is chosen.
void TfrmStatistikAuswertung::ShowModal(const TStatistikErgebnis &ergebnis)
{
    // The comparison labels are filled below in either case; this call alone decides whether they
    // are seen.
    ShowVerglSummen(ergebnis.MitVergleich);
    lblTopTen->setText(SummenTopText(ergebnis.TopAnzahl));
    lblTopMenge->setText(SummenText("Menge", ergebnis.TopSummen.Menge));
    lblTopNetto->setText(SummenText("Netto", ergebnis.TopSummen.Netto));
    lblTopErtrag->setText(SummenText("Ertrag", ergebnis.TopSummen.Ertrag));
    lblTopProzent->setText(ProzentText(ergebnis.TopSummen.Prozent));
    lblMengeVergl->setText(SummenText("Menge", ergebnis.VerglTopSummen.Menge));
    lblNettoVergl->setText(SummenText("Netto", ergebnis.VerglTopSummen.Netto));
    lblErtragVergl->setText(SummenText("Ertrag", ergebnis.VerglTopSummen.Ertrag));
    lblProzentVergl->setText(ProzentText(ergebnis.VerglTopSummen.Prozent));
    lblHinweis->setText(ergebnis.Hinweis);
    lblHinweis->setVisible(!ergebnis.Hinweis.isEmpty());
    // The number may have changed since the box was built. After BuildChart or done the choice is
    // -1, so the SetMaxVisBar this can set off neither opens the query nor draws.
    sedMaxVisBar->setValue(MaxVisBar());
    // A failed open is reported but does not stop the run: the window still appears with its sums.
    try {
        OpenChartQuery();
    } catch (const std::exception &) {
        MsgBox(QStringLiteral("Fehler : dmStatistik.qryStatistikChart.Open"));
    }
    FormatGrid();
    SetChartWahl(ergebnis.Balkendiagramm ? 1 : 0);
    FocusRow(0);
    // Shown by exec() itself: a window already on screen would not become
    // modal, and the statistics dialog behind it would stay the one in front.
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

// Clears up from the outside in: chart, then model, then query. The base call comes last because
// it ends the exec() in ShowModal.
void TfrmStatistikAuswertung::done(int result)
{
    // The callback is optional, and calling an empty std::function would throw.
    if (OnSchliessen)
        OnSchliessen();
    // With no chart chosen, a change of the current row while the grid is emptied finds DrawBars
    // returning at once.
    SetChartWahl(-1);
    fraGrid->Model().SetDataSet(nullptr);
    qryStatistikChart->Close();
    TfrmZNBase::done(result);
}

void TfrmStatistikAuswertung::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TfrmZNBase::keyPressEvent(event);
}

// ---- chart ---------------------------------------------------------------------------------------

int TfrmStatistikAuswertung::ChartWahl() const
{
    return cbChartSerien->currentIndex();
}

// The flag silences the combo box's signal, and the handler is then called directly. That makes it
// run exactly once even if the index stays the same, where Qt sends no signal, so new rows are
// drawn under an unchanged choice.
void TfrmStatistikAuswertung::SetChartWahl(int index)
{
    FWahlWirdGesetzt = true;
    cbChartSerien->setCurrentIndex(index);
    FWahlWirdGesetzt = false;
    ChartWahlGeaendert(index);
}

// Brings the controls, series, axes, legend and data in line with the choice. Both the user's
// choice and SetChartWahl end here.
void TfrmStatistikAuswertung::ChartWahlGeaendert(int index)
{
    const bool balken = index == 1;
    lblMaxVisBar->setVisible(balken);
    sedMaxVisBar->setVisible(balken);
    // Series2 stays hidden under every choice.
    Series2->setVisible(false);
    Series1->setVisible(index == 0);
    Series3->setVisible(balken);
    Series4->setVisible(balken);
    LegendeOhnePlatzhalter();
    // The axes belong to the bars; a pie has none.
    for (QAbstractAxis *axis : Chart->axes())
        axis->setVisible(balken);
    // Forgets the old range, so BalkenZeilen reports no rows unless DrawBars sets a new one below.
    FBalken = {};
    if (index == 0) {
        Series1->setName(FTitel.Torte);
        FillPie();
    } else if (balken) {
        DrawBars(0);
    } else {
        // No choice: the slices and bars of the last run are dropped, so they cannot show up again
        // with the next one.
        Series1->clear();
        NettoBalken->remove(0, NettoBalken->count());
        MengeBalken->remove(0, MengeBalken->count());
    }
    // Without a choice the chart keeps its title, for example the one Vorbereiten has set.
    if (index >= 0)
        SetTitel(balken);
}

void TfrmStatistikAuswertung::LegendeOhnePlatzhalter()
{
    // A series that becomes visible shows all its markers again: the empty
    // sets that only hold the other series' place stay out of the legend.
    for (QBarSeries *series : {Series3, Series4})
        for (QLegendMarker *marker : Chart->legend()->markers(series))
            if (auto *bar = qobject_cast<QBarLegendMarker *>(marker))
                bar->setVisible(series->isVisible() && (bar->barset() == NettoBalken || bar->barset() == MengeBalken));
}

// The labels of the two bar sets are their texts in the legend, so they change together with the
// title.
void TfrmStatistikAuswertung::SetTitel(bool balken)
{
    const TChartTitel titel = WahlTitel(FEinstellungen.Option, FEinstellungen.Menge, balken);
    Chart->setTitle(titel.Chart);
    Series1->setName(titel.Torte);
    NettoBalken->setLabel(titel.BalkenNetto);
    MengeBalken->setLabel(titel.BalkenMenge);
}

// A value that already is a TBcd is returned unchanged, without a detour through text or double.
// Other types are parsed from their text; a failed parse raises no error.
TBcd TfrmStatistikAuswertung::Wert(int row, const char *field) const
{
    const QVariant value = fraGrid->Model().Value(row, fraGrid->View()->IndexOf(QStringLiteral("col") + QLatin1String(field)));
    if (value.userType() == qMetaTypeId<TBcd>())
        return value.value<TBcd>();
    TBcd wert;
    TBcd::TryParse(value.toString(), wert);
    return wert;
}

// Blanks are trimmed before the test, so a field of blanks counts as empty. With a blank INTERNENR
// and the BEZEICHNUNG "Schrauben" the label is "Schrauben".
QString TfrmStatistikAuswertung::Beschriftung(int row) const
{
    for (const char *field : {"INTERNENR", "BEZEICHNUNG", "POS"}) {
        const QString text =
            fraGrid->Model().Text(row, fraGrid->View()->IndexOf(QStringLiteral("col") + QLatin1String(field))).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// Takes two passes, because a share needs the total first. Net values of 30 and 90 add up to 120
// and are labelled with 25 and 75 percent.
void TfrmStatistikAuswertung::FillPie()
{
    Series1->clear();
    TZNGridModel &model = fraGrid->Model();
    TBcd summe;
    for (int row = 0; row < model.rowCount(); ++row)
        summe += Wert(row, "Z0NETTO");
    for (int row = 0; row < model.rowCount(); ++row) {
        const TBcd netto = Wert(row, "Z0NETTO");
        const QString label = Beschriftung(row);
        // The total can be zero with rows present, for example 50 and -50; the labels then show 0
        // percent instead of dividing by zero.
        const TBcd prozent = summe.IsZero() ? TBcd() : netto * TBcd(100) / summe;
        // The slice gets the net value, not the percentage: Qt works out the angle from the
        // values, and the percentage is just text.
        QPieSlice *slice = Series1->append(label + u' ' + FormatFloat(QStringLiteral("##0.00"), prozent) + QStringLiteral(" %"),
                                           ChartPunkt(netto));
        slice->setLabelVisible(true);
    }
}

// Rebuilds the bars from nothing for a range of rows around fokus. FBalken keeps the range, and
// the bar sets, placeholders and categories must all end up with FBalken.Anzahl entries.
void TfrmStatistikAuswertung::DrawBars(int fokus)
{
    if (ChartWahl() != 1)
        return;
    NettoBalken->remove(0, NettoBalken->count());
    MengeBalken->remove(0, MengeBalken->count());
    NettoBalken->setColor(kGruen);
    MengeBalken->setColor(kRot);
    TZNGridModel &model = fraGrid->Model();
    // fokus is -1 when the grid has no current row, since an invalid index has row -1; it is
    // raised to 0 here.
    FBalken = BalkenBereich(model.rowCount(), std::max(fokus, 0), MaxVisBar());
    QStringList kategorien;
    TBcd maxNetto, maxMenge;
    for (int row = FBalken.Erste; row < FBalken.Erste + FBalken.Anzahl; ++row) {
        kategorien << Beschriftung(row);
        const TBcd netto = Wert(row, "Z0NETTO");
        const TBcd menge = Wert(row, "Z0MENGE");
        NettoBalken->append(ChartPunkt(netto));
        MengeBalken->append(ChartPunkt(menge));
        // The maxima start from a default TBcd and only grow, so net values of 40, -10 and 25 give
        // 40. They set the upper ends of the axes below.
        maxNetto = std::max(maxNetto, netto);
        maxMenge = std::max(maxMenge, menge);
    }
    // Index 1 in Series3 and 0 in Series4 are the placeholders. The large count empties the set
    // whatever its length, as the removal stops at its end.
    for (QBarSeries *series : {Series3, Series4})
        series->barSets()[series == Series3 ? 1 : 0]->remove(0, 1000000);
    for (int i = 0; i < FBalken.Anzahl; ++i) {
        Series3->barSets()[1]->append(0);
        Series4->barSets()[0]->append(0);
    }
    if (auto *axis = qobject_cast<QBarCategoryAxis *>(Chart->axes(Qt::Horizontal).value(0))) {
        axis->clear();
        axis->append(kategorien);
    }
    FAxisUmsatz->setRange(0, AchsenEnde(maxNetto));
    FAxisMenge->setRange(0, AchsenEnde(maxMenge));
}

// Setting the current index draws the bars through the grid's signal, but no signal comes when the
// row was current already or is out of range. The direct call covers those cases.
void TfrmStatistikAuswertung::FocusRow(int row)
{
    QTableView *grid = fraGrid->GridControl();
    if (row >= 0 && row < fraGrid->Model().rowCount())
        grid->setCurrentIndex(fraGrid->Model().index(row, 0));
    DrawBars(row);
}

// Stores at least 1 and then brings the spin box into line. With m = 0 and 5 in the box, the 1 is
// stored and written to the box, whose signal calls this method again with 1; the values now
// agree, so the recursion ends.
void TfrmStatistikAuswertung::SetMaxVisBar(int m)
{
    MaxVisBar() = std::max(m, 1);
    if (sedMaxVisBar->value() != MaxVisBar())
        sedMaxVisBar->setValue(MaxVisBar());
    // If bars are chosen while the query is closed, the rows are fetched first. When that fails
    // the new number stays stored and nothing is drawn.
    if (!qryStatistikChart->Active() && ChartWahl() == 1) {
        try {
            OpenChartQuery();
        } catch (const std::exception &) {
            return;
        }
    }
    DrawBars(0);
}

// A view that is empty or narrower than 200 is first enlarged to 1000 by 600, so 150 by 300
// becomes 1000 by 600 while 900 by 300 stays. The view keeps the new size until its layout changes
// it.
QImage TfrmStatistikAuswertung::ChartBild()
{
    const QSize groesse = ChartView->size().isEmpty() || ChartView->width() < 200 ? QSize(1000, 600) : ChartView->size();
    if (ChartView->size() != groesse)
        ChartView->resize(groesse);
    return ChartView->grab().toImage();
}

// ---- actions ---------------------------------------------------------------------------------------

void TfrmStatistikAuswertung::Export(const QString &filter, const QString &ext,
                                      void (TfraGridBase::*save)(const QString &))
{
    // Shared by the three exports, which differ in file filter, extension and the grid method
    // passed as a member pointer. Cancelling the dialog writes nothing.
    TzdSaveDialog dialog(this);
    dialog.Filter = filter;
    dialog.DefaultExt = ext;
    if (!dialog.Execute())
        return;
    // Only the grid's own save error becomes a message; other exceptions go on to the caller.
    try {
        (fraGrid->*save)(dialog.GetFileName());
    } catch (const EGridSaveError &e) {
        MsgError(this, e.Message());
    }
}

void TfrmStatistikAuswertung::ExpExcelExecute()
{
    Export(QStringLiteral("Excel Dateien|*.xlsx"), QStringLiteral("xlsx"), &TfraGridBase::SaveToXLSX);
}

void TfrmStatistikAuswertung::ExpHtmlExecute()
{
    Export(QStringLiteral("HTML Dateien|*.html"), QStringLiteral("html"), &TfraGridBase::SaveToHTML);
}

void TfrmStatistikAuswertung::ExpXMLExecute()
{
    Export(QStringLiteral("XML Dateien|*.xml"), QStringLiteral("xml"), &TfraGridBase::SaveToXML);
}

void TfrmStatistikAuswertung::prnChartExecute()
{
    // Prints what the window shows at this moment: the present title, the caption line and a fresh
    // picture of the chart, including the bar range last drawn.
    PrintStatistikChart(this, {Chart->title(), pnlCaption->text()}, ChartBild());
}
