#include "statistics/statistikchart.h"

#include "base/qttranslations.h"

#include <QChart>
#include <QLegend>

QChart *NeuesStatistikChart()
{
    auto *chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Without this the axes write their numbers with a point.
    chart->setLocale(ProgramLocale());
    chart->setLocalizeNumbers(true);
    return chart;
}
