#pragma once
// TfrmReZaStatistik: "Umsatzstatistik nach Rechnungen/Zahlungen": one
// calendar year month by month (net sales and yield of the posted invoices
// with their shares, the previous year with the change, open items and
// payments), the invoice count and average of both years, and a chart of
// the chosen series as bars or lines. Each grid exports to Excel or HTML,
// the chart prints as one page, and "Aufträge markieren" marks the year's
// invoices in the user's record marks (each invoice once).
//
// Opened by class name through the module registry, on the native
// connection the opening action has connected. The window is complete by
// itself: it loads the four grid layouts when it is made and, when it
// closes, stores them and deletes the user's rows (DelStatistik).
// "3D": Qt's charts have no 3D view; the box keeps its place and state and
// switches the chart's drop shadow.

#include "forms/znbasedlg.h"
#include "forms/zngridqg5fra.h"

#include <array>
#include <memory>

class QAction;
class QBarSeries;
class QBarSet;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QSpinBox;
class QStandardItemModel;
class QTabWidget;
class QValueAxis;
class TdmReZaStatistik;
class TzdCheckBox;

// A grid frame whose columns the window designs after making it.
class TfraGridQG5ReZa : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;
    void Entwerfen(const TGridView &view);
};

class TfrmReZaStatistik : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmReZaStatistik(QWidget *parent = nullptr);
    ~TfrmReZaStatistik() override;

    static int GetRightIdent() { return 52; }

    // The NULL repair, then the figures of the year field's year.
    void Anzeigen();
    void FillUmsatz(int jahr);
    void DelStatistik();
    // The chart choice: series i (0 Netto ... 5 Zahlungen) ticked or not.
    void SetGrafik(int serie, bool ticked);
    bool Grafik(int serie) const;
    // Which series the chart shows as bars and as lines.
    bool BalkenAktiv(int serie) const { return FBalken[size_t(serie)]; }
    bool LinieAktiv(int serie) const { return FLinien[size_t(serie)]; }
    QImage ChartBild();

    void MarkAuftrExecute();
    void prnChartExecute();
    // grid 0 main, 1 Vorjahresvergleich, 2 Offene Posten, 3 Zahlungen.
    void ExportExcel(int grid);
    void ExportHtml(int grid);

    std::unique_ptr<TdmReZaStatistik> Data;
    QSpinBox *sedJahr = nullptr;
    QComboBox *cbGrafik = nullptr;
    TzdCheckBox *cbx3D = nullptr, *cbxLinie = nullptr;
    std::array<TfraGridQG5ReZa *, 4> Grids{};
    QTabWidget *pgcVergleich = nullptr;
    QLabel *lblAnzahl = nullptr, *lblDurchschnitt = nullptr, *lblAnzahlVJ = nullptr, *lblDurchschnittVJ = nullptr;
    QChart *Chart = nullptr;
    QChartView *ChartView = nullptr;
    QBarSeries *Balken = nullptr;
    std::array<QBarSet *, 6> BalkenSets{};
    std::array<QLineSeries *, 6> Linien{};
    QAction *actMarkAuftr = nullptr, *actPrnChart = nullptr, *actBeenden = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void BuildControls();
    QWidget *BuildChart();
    void ChartWahl();
    void FillChart();
    void Export(int grid, bool excel);

    QStandardItemModel *FGrafikModel = nullptr;
    QValueAxis *FAxis = nullptr;
    std::array<bool, 6> FBalken{}, FLinien{};
    bool FGezeigt = false;
};
