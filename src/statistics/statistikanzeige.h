#pragma once
// What the statistics windows show, without widgets: the rows the bar chart
// draws around the focused grid row, the caption line and the chart titles
// of the result window, the sums panel's texts, the names of months and
// quarters, and the settings of the statistics window as the per-user
// store keeps them.
//
// The windows take their texts from here, so the tests check the rules
// without a window; the stored settings are read defensively (a value that
// is no number or out of range takes its default), since the store's rows
// can be edited by hand.

#include "base/bcd.h"
#include "statistics/statistikeinstellungen.h"

#include <QDate>
#include <QString>

class TSetup;

// ---- bar chart --------------------------------------------------------------------------------
// The rows drawn as bars: Anzahl rows from Erste.
struct TBalkenBereich {
    int Erste = 0;
    int Anzahl = 0;
    bool operator==(const TBalkenBereich &) const = default;
};
// At most maxBalken rows around the focused row (0-based) of zeilen rows;
// maxBalken below 1 counts as 1.
TBalkenBereich BalkenBereich(int zeilen, int fokus, int maxBalken);
// The greatest number of bars: one value for the whole program run, 10 at start.
int &MaxVisBar();

// ---- names ------------------------------------------------------------------------------------
// "Januar" ... "Dezember" for 1 to 12; empty otherwise.
QString GetMonat(int monat);
// "erstes Quartal" ... "viertes Quartal" for 1 to 4; empty otherwise.
QString GetCBQuartals(int quartal);
// The quarter of a month (1 to 4).
int QuartalVonMonat(int monat);
// The period as the caption line shows it: month or quarter name, " / " and
// the year; the year alone; or the from-date, " - " and the to-date.
QString ZeitraumText(const TStatistikZeitraum &zeitraum);

// ---- result window ------------------------------------------------------------------------------
// The caption line: the format by selection, view, ranking and evaluation,
// filled with the top count and the period text (with comparison:
// " <--> " and the comparison period's text).
QString Grid1Caption(const TStatistikEinstellungen &einstellungen);

struct TChartTitel {
    QString Chart;
    QString Torte;       // the pie's title
    QString BalkenNetto; // the net bars' title
    QString BalkenMenge; // the quantity bars' title
};
// The titles an evaluation sets at its start.
TChartTitel StartTitel(TStatistikOption option, bool menge);
// The titles after a chart choice (balken: the bar chart, else the pie).
TChartTitel WahlTitel(TStatistikOption option, bool menge, bool balken);
// The first item of the chart choice: "Tortengrafik nach Umsatz" or "... nach Menge".
QString ErsteChartWahl(bool menge);
inline const char *const BalkenChartWahl = "Balkengrafik nach Umsatz und Menge";
// The header of the number column by evaluation ("Kd.Nr." ...).
QString InterneNrHeader(TStatistikOption option);

// "Summen der Top 10" (the integer part of the count, rounded as "%.0f" rounds).
QString SummenTopText(const QString &anzahl);
// "Menge : 1.234,50"; the share as "Prozent : 12,34 %".
// The height of a bar, slice or point: Qt Charts draws in qreal, so the
// exact value becomes a drawing coordinate only here; sums, maxima and
// texts stay exact.
double ChartPunkt(const TBcd &wert);
// The axis end a little above the highest value (1 when nothing is above 0).
double AchsenEnde(const TBcd &maximum);
QString SummenText(const char *bezeichnung, const TBcd &wert);
QString ProzentText(const TBcd &wert);

// The print's failure message of both statistics windows.
inline const char *const ChartDruckFehler = "aclPrintChartExecute : Fehler in der Druckfunktion!";

// ---- statistics window's settings ----------------------------------------------------------------
// The radio groups: key and stored values in the order of their buttons.
struct TStatistikRadioGruppe {
    const char *Key;
    int Anzahl; // number of buttons; values "0" ...
};
// Option, view, ranking, period kind, comparison kind, selection.
extern const TStatistikRadioGruppe StatistikRadioGruppen[6];

// The values the window keeps besides its radio groups; years and list
// positions -1 when unset, dates null when none is stored.
struct TStatistikWerte {
    bool Sonstige = false;
    bool PeriodenVergl = false;
    int TopTenCnt = 10;
    QDate Von, Bis, Von2, Bis2;
    int Monat = -1, Quartal = -1, Jahr = -1;
    int Monat2 = -1, Quartal2 = -1, Jahr2 = -1;
    bool ChkRe = false, ChkLs = false, ChkAb = false;
    bool operator==(const TStatistikWerte &) const = default;
};
TStatistikWerte LoadStatistikWerte(TSetup &setup);
void SaveStatistikWerte(TSetup &setup, const TStatistikWerte &werte);
// A stored integer, its default when missing, no number or outside min ... max.
int ReadSetupInteger(TSetup &setup, const QString &key, int defaultValue, int min, int max);
