/*
 * Turns statistics settings and exact sums into the texts and ranges the windows show, and loads
 * and saves the settings window's values. Grid1Caption picks a format from a four-way table and
 * fills it with ZeitraumText's period, while the title functions draw on one shared word list. The
 * tables are indexed by the number of TStatistikOption, so that enumeration and the table columns
 * must keep the same order. LoadStatistikWerte and SaveStatistikWerte form a pair and must agree
 * on keys and formats. The only changeable state shared between calls is the limit behind
 * MaxVisBar.
 */
#include "statistics/statistikanzeige.h"

#include "base/formatfloat.h"
#include "base/formatsettings.h"
#include "schema/setupobj.h"

#include <QRegularExpression>
#include <array>
#include <climits>

// Keeps the focused row near the middle and moves the range to the edge only at the ends of the
// list. With 50 rows and 10 bars, focus 20 gives rows 16 to 25, focus 3 gives 0 to 9 and focus 48
// gives 40 to 49.
TBalkenBereich BalkenBereich(int zeilen, int fokus, int maxBalken)
{
    const int m = std::max(maxBalken, 1);
    if (zeilen <= m)
        return {0, std::max(zeilen, 0)};
    // Rows shown above the focus: 4 for 10 bars. With an even limit the extra bar falls below the
    // focus.
    const int h = (m - 1) / 2;
    if (fokus <= h)
        return {0, m};
    // Past this point a centred range would run over the end. For 50 rows and 10 bars the last
    // centred focus is 44, giving 40 to 49.
    if (fokus < zeilen - h - 1)
        return {fokus - h, m};
    return {zeilen - m, m};
}

int &MaxVisBar()
{
    static int m = 10;
    return m;
}

QString GetMonat(int monat)
{
    static const std::array<const char *, 12> namen = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                                       "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // The range is tested before the cast to size_t, as month 0 would otherwise become a huge
    // index. UTF-8 decoding is needed for the umlaut in März.
    return monat >= 1 && monat <= 12 ? QString::fromUtf8(namen[size_t(monat - 1)]) : QString();
}

QString GetCBQuartals(int quartal)
{
    static const std::array<const char *, 4> namen = {"erstes Quartal", "zweites Quartal", "drittes Quartal",
                                                      "viertes Quartal"};
    return quartal >= 1 && quartal <= 4 ? QLatin1String(namen[size_t(quartal - 1)]) : QString();
}

int QuartalVonMonat(int monat)
{
    // Months outside 1 to 12 are clamped first, so 0 gives quarter 1 and 13 gives quarter 4. May
    // is (5 - 1) / 3 + 1 = 2 by integer division.
    return (qBound(1, monat, 12) - 1) / 3 + 1;
}

QString ZeitraumText(const TStatistikZeitraum &z)
{
    const QString jahr = QString::number(z.Jahr);
    switch (z.Art) {
    case TZeitraumArt::Monat:
        return GetMonat(z.Monat) + QStringLiteral(" / ") + jahr;
    case TZeitraumArt::Quartal:
        return GetCBQuartals(z.Quartal) + QStringLiteral(" / ") + jahr;
    case TZeitraumArt::Jahr:
        return jahr;
    case TZeitraumArt::FreierZeitraum:
        break;
    }
    const QString format = FormatSettings().ShortDateFormat;
    return z.Von.toString(format) + QStringLiteral(" - ") + z.Bis.toString(format);
}

namespace {

// [marked][top N][Menge][option]; the typos are the designed texts.
const char *const kCaptions[2][2][2][4] = {
    {{{"Alle Kunden nach Umsatz, Zeitraum : %S", "Alle Kundengruppen nach Umsatz, Zeitraum : %s",
       "Alle Artikel nach Umsatz, Zeitraum : %s", "Alle Artikelgruppen nach Umsatz, Zeitraum : %s"},
      {"Alle Kunden nach Menge, Zeitraum : %s", "Alle Kundengruppen nach Menge, Zeitraum : %s",
       "Alle Artikel nach Menge, Zeitaum : %s", "Alle Artikelgruppen nach Menge, Zeitaum : %s"}},
     {{"Top %s aller Kunden nach Umsatz, Zeitraum : %s", "Top %s aller Kundengruppen nach Umsatz, Zeitraum : %s",
       "Top %s aller Artikel nach Umsatz, Zeitraum : %s", "Top %s aller Artikelgruppen nach Umsatz, Zeitraum : %s"},
      {"Top %s aller Kunden nach Menge, Zeitraum : %s", "Top %s aller KundenGruppen nach Menge, Zeitraum : %s",
       "Top %s aller Artikel nach Menge, Zeitraum %s", "Top %s aller Artikelgruppen nach Menge, Zeitraum %s"}}},
    {{{"Alle markierten Kunden nach Umsatz, Zeitraum : %s", "Alle markierten Kundengruppen nach Umsatz, Zeitraum : %s",
       "Alle markierten Artikel nach Umsatz, Zeitraum : %s",
       "Alle markierten Artikelgruppen nach Umsatz, Zeitraum : %s"},
      {"Alle markierten Kunden nach Menge, Zeitraum : %s", "Alle markierten Kundengruppen nach Menge, Zeitraum : %s",
       "Alle markierten Artikel nach Menge, Zeitraum : %s",
       "Alle markierten Artikelgruppen nach Menge, Zeitraum : %s"}},
     {{"Top %s der markierten Kunden nach Umsatz, Zeitraum : %s",
       "Top %s der markierten Kundengruppen nach Umsatz, Zeitraum : %s",
       "Top %s der markierten Artikel nach Umsatz, Zeitraum : %s",
       "Top %s der markierten Artikelgruppen nach Umsatz, Zeitraum : %s"},
      {"Top %s der markierten Kunden nach Menge, Zeitraum : %s",
       "Top %s der markierten Kundengruppen nach Menge, Zeitraum : %s",
       "Top %s der markierten Artikel nach Menge, Zeitraum : %s",
       "Top %s der markierten Artikelgruppen nach Menge, Zeitraum : %s"}}}};

// Fills the "%s" places (and the one "%S") in order.
QString Fill(const char *format, const QStringList &args)
{
    QString text = QString::fromUtf8(format);
    for (const QString &arg : args) {
        // Either letter counts as a place, since one caption is written with "%S". Each
        // replacement removes the leftmost place, so the next argument lands in the one after it.
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("%[sS]")));
        if (at < 0)
            break;
        text.replace(at, 2, arg);
    }
    return text;
}

} // namespace

QString Grid1Caption(const TStatistikEinstellungen &e)
{
    // Article groups have no marked-only condition in their statement, so their caption must not
    // claim a selection even if the setting is on.
    const bool markiert = e.NurMarkierte && e.Option != TStatistikOption::Artikelgruppen;
    // The three flags index as 0 or 1: unmarked, ranked, by Umsatz and for articles gives "Top %s
    // aller Artikel nach Umsatz, Zeitraum : %s".
    const char *format = kCaptions[markiert][e.ZeigeDie][e.Menge][int(e.Option)];
    QString zeitraum = ZeitraumText(e.Zeitraum);
    if (e.Vergleich)
        zeitraum += QStringLiteral(" <--> ") + ZeitraumText(e.Vergleichszeitraum);
    QStringList args;
    // The count goes in first because the ranked formats name it before the period; the other
    // formats have just one place.
    if (e.ZeigeDie)
        args << QString::number(e.Anzahl);
    args << zeitraum;
    return Fill(format, args);
}

namespace {

// Subject words of the titles: customers, groups, articles, article groups.
const char *const kSubjekt[4] = {"Kunden", "Kundengruppen", "Artikel", "Artikelgruppe"};

QString NachText(TStatistikOption option, bool menge)
{
    return QLatin1String(kSubjekt[int(option)]) + (menge ? QStringLiteral(" nach Menge") : QStringLiteral(" nach Umsatz"));
}

} // namespace

TChartTitel StartTitel(TStatistikOption option, bool menge)
{
    static const char *const chart[4] = {"Kunden nach Umsatz", "Kundengruppen nach Umsatz",
                                         "Artikel nach Umsatz und Menge", "Artikelgruppen nach Umsatz und Menge"};
    return {QLatin1String(chart[int(option)]), NachText(option, menge), NachText(option, false),
            NachText(option, true)};
}

TChartTitel WahlTitel(TStatistikOption option, bool menge, bool balken)
{
    TChartTitel titel{NachText(option, menge), NachText(option, menge), NachText(option, false), NachText(option, true)};
    // Only articles get a different chart title; menge does not affect it, while Torte still
    // follows menge.
    if (option == TStatistikOption::Artikel)
        titel.Chart = balken ? QStringLiteral("Artikel nach Umsatz und Menge") : QStringLiteral("Artikel nach Umsatz");
    return titel;
}

QString ErsteChartWahl(bool menge)
{
    return menge ? QStringLiteral("Tortengrafik nach Menge") : QStringLiteral("Tortengrafik nach Umsatz");
}

QString InterneNrHeader(TStatistikOption option)
{
    static const char *const header[4] = {"Kd.Nr.", "Kundengruppe", "Artikel Nr.", "Artikelgruppe"};
    return QLatin1String(header[int(option)]);
}

QString SummenTopText(const QString &anzahl)
{
    TBcd n;
    TBcd::TryParse(anzahl, n);
    return QStringLiteral("Summen der Top ") + n.Round(0).ToString(0);
}

QString SummenText(const char *bezeichnung, const TBcd &wert)
{
    return QLatin1String(bezeichnung) + QStringLiteral(" : ") + FormatFloat(QStringLiteral("#,##0.00"), wert);
}

QString ProzentText(const TBcd &wert)
{
    return QStringLiteral("Prozent : ") + FormatFloat(QStringLiteral("0.00"), wert) + QStringLiteral(" %");
}

// ---- settings ------------------------------------------------------------------------------------

const TStatistikRadioGruppe StatistikRadioGruppen[6] = {
    {"vqStatisikOpt", 4},       {"vqStatistikTopTenIdx", 2},     {"vqStatistikNach", 2},
    {"vqStatistikZeitraum", 4}, {"vqStatistikVerglZeitraum", 4}, {"vqStatistikAuswahl", 2}};

// Missing, empty and non-numeric texts fail toInt and end at the default, together with values
// outside the range. The default itself is not range-checked, which lets callers pass -1 as an
// unset mark.
int ReadSetupInteger(TSetup &setup, const QString &key, int defaultValue, int min, int max)
{
    bool ok = false;
    const int value = setup.ReadStringDef(key, QString()).trimmed().toInt(&ok);
    return ok && value >= min && value <= max ? value : defaultValue;
}

namespace {

QDate ReadDatum(TSetup &setup, const char *key)
{
    const QString text = setup.ReadStringDef(QLatin1String(key), QString()).trimmed();
    if (text.isEmpty())
        return {};
    // The stored form is yyyyMMdd, cut at positions 0, 4 and 6. A short or garbled text yields
    // zeros or impossible parts and thus an invalid QDate.
    return QDate(text.mid(0, 4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
}

QString DatumText(const QDate &datum)
{
    return datum.isValid() ? datum.toString(QStringLiteral("yyyyMMdd")) : QString();
}

bool ReadFlag(TSetup &setup, const char *key)
{
    // Any positive number counts as set; zero, negative numbers and unreadable texts count as off.
    return ReadSetupInteger(setup, QLatin1String(key), 0, INT_MIN, INT_MAX) > 0;
}

void WriteFlag(TSetup &setup, const char *key, bool value)
{
    setup.WriteString(QLatin1String(key), value ? QStringLiteral("1") : QStringLiteral("0"));
}

void WriteInt(TSetup &setup, const char *key, int value)
{
    setup.WriteString(QLatin1String(key), QString::number(value));
}

} // namespace

TStatistikWerte LoadStatistikWerte(TSetup &setup)
{
    TStatistikWerte w;
    auto position = [&setup](const char *key, int anzahl) {
        // List positions count from 0, so 12 months allow 0 to 11; -1 is accepted as the stored
        // form of no choice.
        return ReadSetupInteger(setup, QLatin1String(key), -1, -1, anzahl - 1);
    };
    // The -1 that SaveStatistikWerte writes for an unset year lies outside 1900 to 3000 and so
    // comes back as the default -1.
    auto jahr = [&setup](const char *key) { return ReadSetupInteger(setup, QLatin1String(key), -1, 1900, 3000); };
    w.Sonstige = ReadFlag(setup, "vqStatistikSonstige");
    w.PeriodenVergl = ReadFlag(setup, "vqStatistikPeriodenVergl");
    w.TopTenCnt = ReadSetupInteger(setup, QStringLiteral("vqStatistikTopTenCnt"), 10, 1, 1000000000);
    w.Von = ReadDatum(setup, "vqStatistikVonDatum");
    w.Bis = ReadDatum(setup, "vqStatistikBisDatum");
    // The key's spelling is part of the stored data; SaveStatistikWerte uses the same one, and
    // changing either alone would lose the value.
    w.Monat = position("vqStstistikMonat", 12);
    w.Quartal = position("vqStatistikQuartal", 4);
    w.Jahr = jahr("vqStatistikJahr");
    w.Von2 = ReadDatum(setup, "vqStatistikVonDatum2");
    w.Bis2 = ReadDatum(setup, "vqStatistikBisDatum2");
    w.Monat2 = position("vqStstistikMonat2", 12);
    w.Quartal2 = position("vqStatistikQuartal2", 4);
    w.Jahr2 = jahr("vqStatistikJahr2");
    w.ChkRe = ReadFlag(setup, "vqStatistikChkRe");
    w.ChkLs = ReadFlag(setup, "vqStatistikChkLs");
    w.ChkAb = ReadFlag(setup, "vqStatistikChkAb");
    return w;
}

void SaveStatistikWerte(TSetup &setup, const TStatistikWerte &w)
{
    WriteFlag(setup, "vqStatistikSonstige", w.Sonstige);
    WriteFlag(setup, "vqStatistikPeriodenVergl", w.PeriodenVergl);
    WriteInt(setup, "vqStatistikTopTenCnt", w.TopTenCnt);
    setup.WriteString(QStringLiteral("vqStatistikVonDatum"), DatumText(w.Von));
    setup.WriteString(QStringLiteral("vqStatistikBisDatum"), DatumText(w.Bis));
    WriteInt(setup, "vqStstistikMonat", w.Monat);
    WriteInt(setup, "vqStatistikQuartal", w.Quartal);
    WriteInt(setup, "vqStatistikJahr", w.Jahr);
    setup.WriteString(QStringLiteral("vqStatistikVonDatum2"), DatumText(w.Von2));
    setup.WriteString(QStringLiteral("vqStatistikBisDatum2"), DatumText(w.Bis2));
    WriteInt(setup, "vqStstistikMonat2", w.Monat2);
    WriteInt(setup, "vqStatistikQuartal2", w.Quartal2);
    WriteInt(setup, "vqStatistikJahr2", w.Jahr2);
    WriteFlag(setup, "vqStatistikChkRe", w.ChkRe);
    WriteFlag(setup, "vqStatistikChkLs", w.ChkLs);
    WriteFlag(setup, "vqStatistikChkAb", w.ChkAb);
}

double ChartPunkt(const TBcd &wert)
{
    return wert.ToDouble();
}

double AchsenEnde(const TBcd &maximum)
{
    // Scaling by 1.1 is done on the exact decimal and only the result becomes a double: a maximum
    // of 200 gives 220. The fallback of 1 keeps the axis from having no length.
    return maximum > TBcd() ? ChartPunkt(maximum * TBcd::FromScaled(11, 1)) : 1;
}
