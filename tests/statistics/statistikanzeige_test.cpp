// The statistics windows' rules without a window: the rows the bar chart
// draws, the caption line, the chart titles and the sums panel's texts.

#include "statistics/statistikanzeige.h"

#include <gtest/gtest.h>

namespace {

// Von and Bis stay unset, so a caller that wants a free period has to fill them in itself. Month
// and quarter fall back to 1.
TStatistikZeitraum Zeitraum(TZeitraumArt art, int jahr, int monat = 1, int quartal = 1)
{
    TStatistikZeitraum z;
    z.Art = art;
    z.Jahr = jahr;
    z.Monat = monat;
    z.Quartal = quartal;
    return z;
}

} // namespace

TEST(StatistikBalken, RowsAroundTheFocusedRow)
{
    // Erwartet is the first row and the number of rows, for a table of Zeilen rows, the focus on
    // row Fokus (from 0) and at most M bars.
    struct TFall {
        int Zeilen, Fokus, M;
        TBalkenBereich Erwartet;
    };
    // With M 10 the range starts four rows above the focus, so focus 12 gives 8, and is then held
    // inside the table: focus 4 gives 0, and focus 20 gives 15 instead of 16, so that ten rows
    // remain. With M 1 it is the focused row itself. A table shorter than M is shown whole, and an
    // empty one gives {0, 0}.
    const TFall faelle[] = {
        {25, 0, 10, {0, 10}},  {25, 12, 10, {8, 10}}, {25, 20, 10, {15, 10}}, {25, 16, 10, {12, 10}},
        {25, 4, 10, {0, 10}},  {25, 5, 10, {1, 10}},  {25, 24, 10, {15, 10}}, {25, 7, 1, {7, 1}},
        {25, 0, 1, {0, 1}},    {25, 24, 1, {24, 1}},  {8, 0, 10, {0, 8}},     {8, 7, 10, {0, 8}},
        {0, 0, 10, {0, 0}},    {10, 9, 10, {0, 10}},
    };
    for (const TFall &f : faelle)
        EXPECT_EQ(BalkenBereich(f.Zeilen, f.Fokus, f.M), f.Erwartet)
            << f.Zeilen << " rows, focus " << f.Fokus << ", M " << f.M;
}

TEST(StatistikTexte, CaptionLineBySelectionViewRankingAndPeriod)
{
    struct TFall {
        TStatistikOption Option;
        bool Markiert, Top, Menge;
        TStatistikZeitraum Zeitraum;
        bool Vergleich;
        const char *Erwartet;
    };
    // Shared by the cases that differ in selection, ranking or view but not in the period.
    const TStatistikZeitraum jahr = Zeitraum(TZeitraumArt::Jahr, 2025);
    TStatistikZeitraum frei = Zeitraum(TZeitraumArt::FreierZeitraum, 0);
    frei.Von = QDate(2005, 2, 1);
    frei.Bis = QDate(2005, 2, 3);
    // The texts are compared to the letter, blanks and punctuation included, so changing a caption
    // means changing its case here. The number 10 appears only in ranked cases, and the second
    // period only where Vergleich is set.
    const TFall faelle[] = {
        {TStatistikOption::Kunden, false, false, false, jahr, false, "Alle Kunden nach Umsatz, Zeitraum : 2025"},
        {TStatistikOption::Artikel, false, false, true, jahr, false, "Alle Artikel nach Menge, Zeitaum : 2025"},
        {TStatistikOption::Kundengruppen, false, true, true, jahr, false,
         "Top 10 aller KundenGruppen nach Menge, Zeitraum : 2025"},
        {TStatistikOption::Artikelgruppen, false, true, true, jahr, false,
         "Top 10 aller Artikelgruppen nach Menge, Zeitraum 2025"},
        {TStatistikOption::Kunden, true, true, false, Zeitraum(TZeitraumArt::Quartal, 2025, 1, 1), false,
         "Top 10 der markierten Kunden nach Umsatz, Zeitraum : erstes Quartal / 2025"},
        {TStatistikOption::Artikel, true, false, false, Zeitraum(TZeitraumArt::Monat, 2025, 3), true,
         "Alle markierten Artikel nach Umsatz, Zeitraum : März / 2025 <--> März / 2024"},
        {TStatistikOption::Kunden, false, true, false, frei, false,
         "Top 10 aller Kunden nach Umsatz, Zeitraum : 01.02.2005 - 03.02.2005"},
    };
    for (const TFall &f : faelle) {
        // Fresh settings for each case, so that nothing carries over from the one before.
        TStatistikEinstellungen e;
        e.Option = f.Option;
        e.NurMarkierte = f.Markiert;
        e.ZeigeDie = f.Top;
        e.Anzahl = 10;
        e.Menge = f.Menge;
        e.Zeitraum = f.Zeitraum;
        e.Vergleich = f.Vergleich;
        e.Vergleichszeitraum = f.Zeitraum;
        // The comparison period is the same one a year earlier, which gives "März / 2025 <--> März
        // / 2024". It is set for the other cases too and must not show there.
        e.Vergleichszeitraum.Jahr = f.Zeitraum.Jahr - 1;
        EXPECT_EQ(Grid1Caption(e), QString::fromUtf8(f.Erwartet));
    }
}

TEST(StatistikTexte, ChartTitlesByEvaluationRankingAndChoice)
{
    // Start: chart title, pie title.
    EXPECT_EQ(StartTitel(TStatistikOption::Kunden, true).Chart, "Kunden nach Umsatz");
    EXPECT_EQ(StartTitel(TStatistikOption::Kunden, true).Torte, "Kunden nach Menge");
    // The flag decides how the values are shared out: with true the chart takes revenue and leaves
    // quantity to the pie, with false the chart takes both.
    EXPECT_EQ(StartTitel(TStatistikOption::Artikel, false).Chart, "Artikel nach Umsatz und Menge");
    EXPECT_EQ(StartTitel(TStatistikOption::Artikelgruppen, false).Chart, "Artikelgruppen nach Umsatz und Menge");
    EXPECT_EQ(StartTitel(TStatistikOption::Artikelgruppen, true).Torte, "Artikelgruppe nach Menge");
    // After a choice.
    EXPECT_EQ(WahlTitel(TStatistikOption::Kunden, true, false).Chart, "Kunden nach Menge");
    EXPECT_EQ(WahlTitel(TStatistikOption::Kundengruppen, false, true).BalkenMenge, "Kundengruppen nach Menge");
    // The same flags give customers a chart by quantity but articles one by revenue, so the titles
    // cannot be derived from the flags alone.
    EXPECT_EQ(WahlTitel(TStatistikOption::Artikel, true, false).Chart, "Artikel nach Umsatz");
    EXPECT_EQ(WahlTitel(TStatistikOption::Artikel, true, false).Torte, "Artikel nach Menge");
    EXPECT_EQ(WahlTitel(TStatistikOption::Artikel, true, true).Chart, "Artikel nach Umsatz und Menge");
    // For articles both flags together name revenue and quantity; for article groups they leave
    // quantity alone.
    EXPECT_EQ(WahlTitel(TStatistikOption::Artikelgruppen, true, true).Chart, "Artikelgruppe nach Menge");
    EXPECT_EQ(ErsteChartWahl(true), "Tortengrafik nach Menge");
    EXPECT_EQ(ErsteChartWahl(false), "Tortengrafik nach Umsatz");
}

TEST(StatistikTexte, SumsPanel)
{
    EXPECT_EQ(SummenTopText(QStringLiteral("10")), "Summen der Top 10");
    // An empty count, as without a ranking, reads as 0.
    EXPECT_EQ(SummenTopText(QString()), "Summen der Top 0");
    // The amount is parsed as a decimal, so the final 5 is exact and rounds up to ,90.
    EXPECT_EQ(SummenText("Netto", TBcd::Parse(QStringLiteral("1234567.895"))), "Netto : 1.234.567,90");
    // A half rounds up here as well: 12.345 becomes 12,35, where rounding to the even digit would
    // give 12,34.
    EXPECT_EQ(ProzentText(TBcd::Parse(QStringLiteral("12.345"))), "Prozent : 12,35 %");
    EXPECT_EQ(GetMonat(3), QString::fromUtf8("März"));
    EXPECT_EQ(GetCBQuartals(4), "viertes Quartal");
    // Months count from 1: April opens the second quarter and December closes the fourth.
    EXPECT_EQ(QuartalVonMonat(4), 2);
    EXPECT_EQ(QuartalVonMonat(12), 4);
}
