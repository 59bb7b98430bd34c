#pragma once
// The chart of the statistics windows as both start it: white, its legend
// below, and its axes numbered the German way ("1.234,5"), as every other
// number of the program.

class QChart;

QChart *NeuesStatistikChart();
