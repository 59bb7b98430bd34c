#pragma once
// TfrmStatistikAuswertung: the result window of a sales evaluation. A
// caption line with selection and periods, the user's STATISTIK rows in a
// grid with sums, a panel with the sums of the top N (and of the comparison
// period), and the rows as a pie or as bars around the focused row.
//
// Made once per opening of the statistics window, which prepares it before
// each run (Vorbereiten: titles, caption line, grid formats); the
// evaluation then shows it modally (ShowModal) while the rows exist and
// deletes them when it returns. Bars and slices take the rows' exact
// values. The greatest number of bars holds for the program run
// (MaxVisBar). Exports write every row of the grid with its headers; the
// chart prints as one page through the report layer's preview.
//
// "3D Ansicht": Qt's charts have no 3D view; the box keeps its place and
// state and switches the chart's drop shadow.

#include "forms/znbasefrm.h"
#include "forms/zngridqg5fra.h"
#include "statistics/statistikanzeige.h"
#include "statistics/statistikeinstellungen.h"

#include <functional>
#include <memory>

class QAction;
class QBarSeries;
class QBarSet;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPieSeries;
class QSpinBox;
class QValueAxis;
class QWidget;
class TFBDatabase;
class TZNIBOQuery;
class TzdCheckBox;

class TfraGridQG5StatistikAuswertung : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override;
};

class TfrmStatistikAuswertung : public TfrmZNBase, public IStatistikErgebnisFenster {
    Q_OBJECT
public:
    // On the native connection (the shared data module's when none is given).
    explicit TfrmStatistikAuswertung(TFBDatabase *database = nullptr, QWidget *parent = nullptr);
    ~TfrmStatistikAuswertung() override;

    // Before a run: titles, first chart choice, caption line, number header.
    void Vorbereiten(const TStatistikEinstellungen &einstellungen);
    // IStatistikErgebnisFenster: the rows are there; shown until closed.
    void ShowModal(const TStatistikErgebnis &ergebnis) override;
    // Emptied the statistics window's count label when the window closes.
    std::function<void()> OnSchliessen;

    // ---- chart -------------------------------------------------------------------------------
    // 0 pie, 1 bars, -1 none.
    int ChartWahl() const;
    void SetChartWahl(int index);
    // The rows drawn as bars (none in pie mode).
    TBalkenBereich BalkenZeilen() const { return FBalken; }
    void SetMaxVisBar(int m);
    // The chart as a picture (what the print-out shows).
    QImage ChartBild();
    // The grid's focused row (redraws the bars).
    void FocusRow(int row);

    // ---- actions -------------------------------------------------------------------------------
    void ExpExcelExecute();
    void ExpHtmlExecute();
    void ExpXMLExecute();
    void prnChartExecute();

    // ---- controls the tests read ---------------------------------------------------------------
    QLabel *pnlCaption = nullptr;
    QLabel *lblHinweis = nullptr;
    TfraGridQG5StatistikAuswertung *fraGrid = nullptr;
    QWidget *pnlSummen = nullptr;
    QLabel *lblTopTen = nullptr, *lblTopMenge = nullptr, *lblTopNetto = nullptr, *lblTopErtrag = nullptr,
           *lblTopProzent = nullptr;
    QLabel *lblVergl = nullptr, *lblMengeVergl = nullptr, *lblNettoVergl = nullptr, *lblErtragVergl = nullptr,
           *lblProzentVergl = nullptr;
    QComboBox *cbChartSerien = nullptr;
    TzdCheckBox *cbx3DAnsicht = nullptr;
    QLabel *lblMaxVisBar = nullptr;
    QSpinBox *sedMaxVisBar = nullptr;
    QChart *Chart = nullptr;
    QChartView *ChartView = nullptr;
    QPieSeries *Series1 = nullptr, *Series2 = nullptr;
    QBarSeries *Series3 = nullptr, *Series4 = nullptr;
    QBarSet *NettoBalken = nullptr, *MengeBalken = nullptr;
    QAction *ExpExcel = nullptr, *ExpHtml = nullptr, *ExpXML = nullptr, *prnChart = nullptr, *actClose = nullptr;
    std::unique_ptr<TZNIBOQuery> qryStatistikChart;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void BuildControls();
    QWidget *BuildChart();
    void ShowVerglSummen(bool show);
    void OpenChartQuery();
    void FormatGrid();
    // A row's exact value of the field, and its label: number, else name, else place.
    TBcd Wert(int row, const char *field) const;
    QString Beschriftung(int row) const;
    void FillPie();
    void DrawBars(int fokus);
    void SetTitel(bool balken);
    void Export(const QString &filter, const QString &ext, void (TfraGridBase::*save)(const QString &));
    void ChartWahlGeaendert(int index);
    // Only the named bar sets in the legend.
    void LegendeOhnePlatzhalter();

    TFBDatabase &FDatabase;
    TStatistikEinstellungen FEinstellungen;
    TChartTitel FTitel;
    TBalkenBereich FBalken;
    QValueAxis *FAxisUmsatz = nullptr, *FAxisMenge = nullptr;
    bool FWahlWirdGesetzt = false;
};
