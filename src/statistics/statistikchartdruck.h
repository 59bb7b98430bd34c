#pragma once
// The chart print-out of the statistics windows: one landscape page with
// the titles above the chart's picture, shown in the report layer's preview
// (printer or PDF from there). Nothing is written to the working folder.

#include <QImage>
#include <QStringList>

class QWidget;

// The page of the print-out (titles from the top, then the picture scaled
// into the rest of the page).
struct TLLPage;
TLLPage StatistikChartSeite(const QStringList &titel, const QImage &chart);
// Builds the page and shows it; a chart without a picture or a failing
// preview shows "aclPrintChartExecute : Fehler in der Druckfunktion!". False
// then.
bool PrintStatistikChart(QWidget *parent, const QStringList &titel, const QImage &chart);
