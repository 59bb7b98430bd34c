// The statistics window and its result window on the statistics company:
// the period groups that follow each other, the option table, the settings
// kept per user, the start with its count and questions, and the result
// with its grid, sums, pie and bars, exports and chart print.

#include "fenstertest.h"

#include "base/zdmsgbox.h"
#include "common/testsupport.h"
#include "controls/zdcheckbox.h"
#include "db/zniboquery.h"
#include "forms/zngridmodel.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "statistics/statistikauswertungfrm.h"
#include "statistics/statistikfrm.h"

#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Read once when the program loads, so the expected years move with the calendar instead of being
// written in.
const int kJahr = QDate::currentDate().year();

// Runs the check inside the result window while it is shown, then closes it.
void ImErgebnis(TfrmStatistikAuswertung &fenster, std::function<void()> pruefen)
{
    // The zero timer fires only once an event loop runs, which is the modal loop of the result
    // window. So this helper has to be called before Starten or ShowModal, and without the reject
    // that call would not return. The timer's lambda keeps its own copy of the check, but what the
    // check captures by reference must outlive the modal call. An ASSERT inside the check leaves
    // only the check, so the window is still closed.
    QTimer::singleShot(0, &fenster, [&fenster, pruefen] {
        pruefen();
        fenster.reject();
    });
}

// Members are built in order and destroyed in reverse: the database is there before the window
// reads its settings and is still there when the window goes. Each test gets a fresh pair.
class StatistikFenster : public ::testing::Test {
protected:
    TStatistikFensterDatabase Db;
    TFormPtr<TfrmStatistik> Fenster = MakeBaseForm<TfrmStatistik>();

    // 25 customers: customer i sold 100 * i in 2025 and 10 * i in 2024.
    void Kunden()
    {
        // Orders already in the company would change the counts and sums below, so they go first.
        Db.Exec(QStringLiteral("delete from AUFTRAG"));
        for (int i = 1; i <= 25; ++i) {
            const int kunde = Db.Kunde(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')),
                                       QStringLiteral("Kunde%1").arg(i, 2, 10, QLatin1Char('0')));
            // The last argument comes out as the yield: K25 is exported with quantity 1, net 2500
            // and yield 25. The 2025 orders add up to 100 * (1 + ... + 25) = 32,500 and those of
            // 2024 to 3,250.
            Db.Beleg(kunde, 4, QDate(2025, 6, 1), QString::number(100 * i), QString::number(i));
            Db.Beleg(kunde, 4, QDate(2024, 6, 1), QString::number(10 * i), QString::number(i));
        }
    }

    void Jahr(TStatistikZeitraumGruppe &g, int jahr)
    {
        // The click comes first because choosing "Jahr" sets years anew: the test of the period
        // groups sees the comparison year go back to kJahr - 1. A year set before the click could
        // be lost.
        g.rbJahr->Click();
        g.sedJahr->setValue(jahr);
    }

    // Columns count from 0, which is the rank, so 1 is the number and 2 the name.
    QString Header(TfrmStatistikAuswertung &a, int column) { return a.fraGrid->View()->Columns[size_t(column)].Caption; }
};

// Clicks now one group, now the other, and expects its partner to take the same kind. The window
// is not shown here, so the checks ask isHidden, which tells a widget's own state; isVisible would
// be false for every one of them.
TEST_F(StatistikFenster, ThePeriodGroupsShowTheSameKind)
{
    const QDate heute = QDate::currentDate();
    {
        // As constructed, before the stored choices: "Jahr" in both, this year and the one before.
        TFormPtr<TfrmStatistik> neu(new TfrmStatistik);
        EXPECT_TRUE(neu->Zeitraum.rbJahr->Checked());
        EXPECT_TRUE(neu->Vergleich.rbJahr->Checked());
        EXPECT_EQ(neu->Zeitraum.sedJahr->value(), kJahr);
        EXPECT_EQ(neu->Vergleich.sedJahr->value(), kJahr - 1);
    }
    // A window with no stored choices starts on the free period, so this click moves both groups
    // to a known kind. The rest builds on it, hence the ASSERT.
    Fenster->Vergleich.rbJahr->Click();
    ASSERT_TRUE(Fenster->Zeitraum.rbJahr->Checked());

    Fenster->Vergleich.rbMonat->Click();
    EXPECT_TRUE(Fenster->Zeitraum.rbMonat->Checked());
    // Under "Monat" both groups start on the same month of the same year; only "Jahr" sets the
    // comparison one year back.
    EXPECT_EQ(Fenster->Zeitraum.sedJahr->value(), kJahr);
    EXPECT_EQ(Fenster->Vergleich.sedJahr->value(), kJahr);
    // List positions count from 0 while months count from 1: March is position 2.
    EXPECT_EQ(Fenster->Zeitraum.cbMonate->currentIndex(), heute.month() - 1);
    EXPECT_EQ(Fenster->Vergleich.cbMonate->currentIndex(), heute.month() - 1);
    EXPECT_EQ(Fenster->Zeitraum.cbMonate->count(), 12);
    EXPECT_FALSE(Fenster->Zeitraum.cbMonate->isHidden());
    EXPECT_TRUE(Fenster->Zeitraum.dtpVon->isHidden());

    Fenster->Zeitraum.rbJahr->Click();
    EXPECT_TRUE(Fenster->Vergleich.rbJahr->Checked());
    EXPECT_EQ(Fenster->Zeitraum.sedJahr->value(), kJahr);
    EXPECT_EQ(Fenster->Vergleich.sedJahr->value(), kJahr - 1);
    EXPECT_TRUE(Fenster->Zeitraum.cbMonate->isHidden());

    Fenster->Zeitraum.rbQuartal->Click();
    EXPECT_TRUE(Fenster->Vergleich.rbQuartal->Checked());
    // The expected text is worked out from today's month by the same helpers, so the check holds
    // in every quarter.
    EXPECT_EQ(Fenster->Vergleich.cbQuartal->currentText(), GetCBQuartals(QuartalVonMonat(heute.month())));
    Fenster->Zeitraum.rbFrei->Click();
    EXPECT_TRUE(Fenster->Vergleich.rbFrei->Checked());
    EXPECT_FALSE(Fenster->Zeitraum.dtpVon->isHidden());
    EXPECT_TRUE(Fenster->Zeitraum.sedJahr->isHidden());

    // "mit Periodenvergleich" enables the comparison group.
    EXPECT_FALSE(Fenster->Vergleich.Box->isEnabled());
    Fenster->cbxPeriodenvergleich->Click();
    EXPECT_TRUE(Fenster->Vergleich.Box->isEnabled());
}

TEST_F(StatistikFenster, TheOptionSetsTheSelectionTexts)
{
    // "Nur markierte" is chosen on purpose before the switch to article groups. That option hides
    // the button, so the choice has to move to "Alle"; otherwise a hidden button would stay the
    // selected one.
    Fenster->rbNurMarkierte->Click();
    Fenster->rbArtikelgruppen->Click();
    EXPECT_TRUE(Fenster->rbNurMarkierte->isHidden());
    EXPECT_TRUE(Fenster->rbAlleDatensaetze->Checked());
    EXPECT_EQ(Fenster->rbAlleDatensaetze->Caption(), "Alle Artikelgruppen");
    EXPECT_EQ(Fenster->lblTop->text(), "Top - Artikelgruppen");
    Fenster->rbKunden->Click();
    EXPECT_FALSE(Fenster->rbNurMarkierte->isHidden());
    EXPECT_EQ(Fenster->rbNurMarkierte->Caption(), "Nur markierte Kunden (aus der Kundenverwaltung)");
    EXPECT_EQ(Fenster->lblTop->text(), "Top - Kunden");
    Fenster->rbKundengruppen->Click();
    EXPECT_EQ(Fenster->rbNurMarkierte->Caption(), "Nur markierte Kundengruppen (aus der Gruppenverwaltung)");
    // The same number is what the settings test finds stored under vqStatisikOpt after choosing
    // customer groups.
    EXPECT_EQ(Fenster->GetOptionenIndex(), 1);
    // "Alle anzeigen" hides "mit Sonstigen".
    Fenster->rbAlleAnzeigen->Click();
    EXPECT_TRUE(Fenster->cbxSonstige->isHidden());
    Fenster->rbZeigeDie->Click();
    EXPECT_FALSE(Fenster->cbxSonstige->isHidden());
}

// Looks first at a window without stored values, then spoils the stored ones and builds a second
// window. The result must be the same defaults, not an error or a clipped value.
TEST_F(StatistikFenster, FirstUseTakesTheDefaultsAndBadStoredValuesTheirs)
{
    // First use: the per-user defaults of the radio groups; no year and no list position.
    EXPECT_TRUE(Fenster->rbArtikel->Checked());
    EXPECT_TRUE(Fenster->rbAlleAnzeigen->Checked());
    EXPECT_TRUE(Fenster->rbUmsatz->Checked());
    EXPECT_TRUE(Fenster->Zeitraum.rbFrei->Checked());
    EXPECT_TRUE(Fenster->Vergleich.rbFrei->Checked());
    EXPECT_TRUE(Fenster->rbAlleDatensaetze->Checked());
    EXPECT_EQ(Fenster->sedTopTen->value(), 10);
    EXPECT_EQ(Fenster->Zeitraum.sedJahr->value(), QDate::currentDate().year()); // no stored year: this one
    // -1 is the combo box's position for no selection.
    EXPECT_EQ(Fenster->Zeitraum.cbMonate->currentIndex(), -1);
    EXPECT_FALSE(Fenster->cbxUmsatzRG->Checked());

    TBTSetup &setup = UserSetup();
    // Each value is wrong in its own way: "zehn" is no number, month 12 is one past the last
    // position 11, -5 lies below the -1 for no selection, the date has the right length but
    // letters for its month, and 7 matches no option. The keys are spelled as the window stores
    // them.
    for (const auto &[key, value] : {std::pair{"vqStatistikTopTenCnt", "zehn"}, {"vqStstistikMonat", "12"},
                                     {"vqStatistikQuartal", "-5"}, {"vqStatistikJahr", "99999"},
                                     {"vqStatistikVonDatum", "2025XX01"}, {"vqStatisikOpt", "7"}})
        setup.WriteString(QLatin1String(key), QLatin1String(value));
    // Fenster was built before the bad values were written, so only a new window can show how they
    // are read.
    auto zweites = MakeBaseForm<TfrmStatistik>();
    EXPECT_EQ(zweites->sedTopTen->value(), 10);
    EXPECT_EQ(zweites->Zeitraum.cbMonate->currentIndex(), -1);
    EXPECT_EQ(zweites->Zeitraum.cbQuartal->currentIndex(), -1);
    EXPECT_EQ(zweites->Zeitraum.sedJahr->value(), QDate::currentDate().year());
    EXPECT_EQ(zweites->GetOptionenIndex(), 0); // no stored option matches: the window's own
}

// Sets nearly every control away from its default, closes the window, checks the raw stored texts
// and then what a new window makes of them. Checking both sides shows that the dates are stored
// and yet not taken over.
TEST_F(StatistikFenster, TheChoicesAreKeptPerUserButDatesAndSelectionStartAnew)
{
    Fenster->rbKundengruppen->Click();
    Fenster->rbZeigeDie->Click();
    Fenster->sedTopTen->setValue(25);
    Fenster->rbMenge->Click();
    Fenster->cbxSonstige->Click();
    Fenster->cbxPeriodenvergleich->Click();
    // The kind is clicked before month and year are set, since a change of kind fills these fields
    // anew.
    Fenster->Zeitraum.rbMonat->Click();
    Fenster->Zeitraum.cbMonate->setCurrentIndex(2);
    Fenster->Zeitraum.sedJahr->setValue(2023);
    // The groups share the kind but not the values: position 5 and 2020 must come back beside
    // position 2 and 2023.
    Fenster->Vergleich.cbMonate->setCurrentIndex(5);
    Fenster->Vergleich.sedJahr->setValue(2020);
    Fenster->cbxUmsatzLS->Click();
    Fenster->cbxUmsatzAB->Click();
    Fenster->rbNurMarkierte->Click();
    // The dates are set although the chosen kind is "Monat"; they are stored under every kind.
    Fenster->Zeitraum.dtpVon->setDate(QDate(2025, 2, 1));
    Fenster->Zeitraum.dtpBis->setDate(QDate(2025, 2, 3));
    // The window is dismissed without an evaluation, and the choices are stored all the same.
    Fenster->reject();

    TBTSetup &setup = UserSetup();
    // Radio groups and lists are stored as positions from 0, with -1 for a list without selection,
    // such as the untouched quarters; check boxes are 0 or 1 and dates yyyymmdd. The uneven
    // spelling of some keys is part of the key: evened out here, the read would give "fehlt".
    const std::pair<const char *, const char *> gespeichert[] = {
        {"vqStatisikOpt", "1"},          {"vqStatistikTopTenIdx", "1"},     {"vqStatistikNach", "1"},
        {"vqStatistikZeitraum", "1"},    {"vqStatistikVerglZeitraum", "1"}, {"vqStatistikAuswahl", "1"},
        {"vqStatistikSonstige", "1"},    {"vqStatistikPeriodenVergl", "1"}, {"vqStatistikTopTenCnt", "25"},
        {"vqStatistikVonDatum", "20250201"}, {"vqStatistikBisDatum", "20250203"},
        {"vqStstistikMonat", "2"},       {"vqStatistikQuartal", "-1"},      {"vqStatistikJahr", "2023"},
        {"vqStstistikMonat2", "5"},      {"vqStatistikQuartal2", "-1"},     {"vqStatistikJahr2", "2020"},
        {"vqStatistikChkRe", "0"},       {"vqStatistikChkLs", "1"},         {"vqStatistikChkAb", "1"},
    };
    for (const auto &[key, value] : gespeichert)
        EXPECT_EQ(setup.ReadStringDef(QLatin1String(key), QStringLiteral("fehlt")), QLatin1String(value)) << key;
    // The test sets no comparison date, so only the length is checked. "fehlt" has five
    // characters, so a missing key fails as well.
    EXPECT_EQ(setup.ReadStringDef(QStringLiteral("vqStatistikVonDatum2"), QStringLiteral("fehlt")).size(), 8);

    auto wieder = MakeBaseForm<TfrmStatistik>();
    wieder->show();
    EXPECT_EQ(wieder->GetOptionenIndex(), 1);
    EXPECT_TRUE(wieder->rbZeigeDie->Checked());
    EXPECT_EQ(wieder->sedTopTen->value(), 25);
    EXPECT_TRUE(wieder->rbMenge->Checked());
    EXPECT_TRUE(wieder->cbxSonstige->Checked());
    EXPECT_TRUE(wieder->cbxPeriodenvergleich->Checked());
    EXPECT_TRUE(wieder->Vergleich.Box->isEnabled());
    EXPECT_TRUE(wieder->Zeitraum.rbMonat->Checked());
    EXPECT_EQ(wieder->Zeitraum.cbMonate->currentIndex(), 2);
    EXPECT_EQ(wieder->Zeitraum.sedJahr->value(), 2023);
    EXPECT_EQ(wieder->Vergleich.cbMonate->currentIndex(), 5);
    EXPECT_EQ(wieder->Vergleich.sedJahr->value(), 2020);
    EXPECT_TRUE(wieder->cbxUmsatzLS->Checked() && wieder->cbxUmsatzAB->Checked());
    EXPECT_FALSE(wieder->cbxUmsatzRG->Checked());
    // Not kept: the dates and the selection.
    EXPECT_EQ(wieder->Zeitraum.dtpVon->date(), QDate::currentDate());
    EXPECT_EQ(wieder->Zeitraum.dtpBis->date(), QDate::currentDate().addDays(1));
    EXPECT_TRUE(wieder->rbAlleDatensaetze->Checked());
    wieder->hide();
}

// Walks through the refusals of a start in their order: no sales basis chosen, then rows left in
// the work table. Answers are queued before the call that asks, because the box opens and is
// answered inside that call.
TEST_F(StatistikFenster, StartChecksTheBasisAndLeftOverRows)
{
    Fenster->rbKunden->Click();
    Db.Answers.Answer(mrOk, QString::fromUtf8("Es muß mindestens eine Option der Umsatzbasis ausgewählt sein!"));
    EXPECT_FALSE(Fenster->Starten());
    // The basis is checked before the orders are counted, so no count appears yet.
    EXPECT_TRUE(Fenster->lblCntAuftrag->text().isEmpty());

    Kunden();
    Fenster->cbxUmsatzRG->Click();
    Jahr(Fenster->Zeitraum, 2025);
    // One work row under the test user's sign is enough to count as left over data.
    Db.Exec(QStringLiteral("insert into STATISTIK (LFDNR_FK, POS, BENUTZERKUERZEL) values (1, 1, 'TST')"));
    // "No" to the first question leads to the second message, and the start ends there with false.
    Db.Answers.Answer(mrNo, QStringLiteral("Es sind noch/schon Statistikdaten für diesen Benutzer vorhanden ! "));
    Db.Answers.Answer(mrOk, QStringLiteral("Statistik kann nicht aufgerufen werden, da noch Daten vorhanden sind!"));
    EXPECT_FALSE(Fenster->Starten());
    // The count is already shown when the question comes. Only the 25 orders of 2025 count, not
    // the 50 in the table.
    EXPECT_EQ(Fenster->lblCntAuftrag->text(), "Es werden 25 Aufträge ausgewertet!\nDies kann einige Zeit beanspruchen!");
    // Entry 0 is the message about the sales basis, so 1 is the question about the left over rows.
    EXPECT_EQ(Db.Answers.Asked()[1].Flags & MB_ICONMASK, MB_ICONWARNING);

    Db.Answers.Answer(mrOk, QStringLiteral("Statistikversion vom 12.12.2005"));
    QTest::keyClick(Fenster.get(), Qt::Key_I, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(Fenster.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(Db.Answers.Asked().size(), 4);
}

// Runs the whole path: Starten counts, fills the work rows and shows the result window, where the
// queued check looks at grid, pie and bars and starts export and print. File and preview are
// examined after the window has closed.
TEST_F(StatistikFenster, ATopTenCustomerEvaluationShowsPieBarsExportsAndPrints)
{
    Kunden();
    Fenster->rbKunden->Click();
    Fenster->rbZeigeDie->Click();
    Fenster->cbxSonstige->Click();
    Fenster->cbxUmsatzRG->Click();
    Fenster->cbxPeriodenvergleich->Click();
    Jahr(Fenster->Zeitraum, 2025);
    Fenster->Vergleich.sedJahr->setValue(2024);
    auto dir = MakeTestDir();
    const QString datei = dir->filePath(QStringLiteral("kunden.xlsx"));
    Db.Answers.AnswerFile(datei);
    TVorschauFaenger vorschau;
    TfrmStatistikAuswertung &a = *Fenster->Auswertung;
    // Copied while the result is shown, because closing empties the label.
    QString zaehler;
    ImErgebnis(a, [&] {
        zaehler = Fenster->lblCntAuftrag->text();
        EXPECT_EQ(a.windowTitle(), "Auswertung");
        EXPECT_EQ(a.pnlCaption->text(), "Top 10 aller Kunden nach Umsatz, Zeitraum : 2025 <--> 2024");
        // Ten customers and the "Sonstige" row. An ASSERT, as the checks below reach into rows and
        // slices by index.
        ASSERT_EQ(a.fraGrid->Model().rowCount(), 11);
        EXPECT_EQ(a.fraGrid->Model().columnCount(), 16);
        EXPECT_EQ(Header(a, 1), "Kd.Nr.");
        EXPECT_EQ(Header(a, 2), "Name");
        EXPECT_EQ(Header(a, 15), "% +/-");
        // The footer covers all rows including "Sonstige": 20,500 + 12,000 = 32,500.
        EXPECT_EQ(a.fraGrid->FooterText(4), "32.500,00");
        EXPECT_EQ(a.fraGrid->FooterText(6), "100,00 %");
        // Top N: the pie, one slice per row with the net sales.
        EXPECT_EQ(a.ChartWahl(), 0);
        ASSERT_EQ(a.Series1->count(), 11);
        EXPECT_EQ(a.Series1->slices()[0]->value(), 2500.0);
        // The share is taken of the total of all customers, not of the top ten: 2500 / 32,500 =
        // 7.69 %.
        EXPECT_EQ(a.Series1->slices()[0]->label(), "K25 7,69 %");
        EXPECT_EQ(a.Series1->name(), "Kunden nach Umsatz");
        EXPECT_EQ(a.lblTopTen->text(), "Summen der Top 10");
        // The top ten are customers 16 to 25, whose numbers add up to 205: 100 * 205 = 20,500 net,
        // and 10 * 205 = 2,050 for 2024.
        EXPECT_EQ(a.lblTopNetto->text(), "Netto : 20.500,00");
        EXPECT_EQ(a.lblNettoVergl->text(), "Netto : 2.050,00");
        EXPECT_EQ(a.pnlSummen->height(), 45);
        // The bars: the first ten rows for the top row.
        a.SetChartWahl(1);
        EXPECT_EQ(a.BalkenZeilen(), (TBalkenBereich{0, 10}));
        EXPECT_EQ(a.NettoBalken->at(0), 2500.0);
        EXPECT_EQ(a.MengeBalken->at(0), 1.0);
        EXPECT_EQ(a.Chart->title(), "Kunden nach Umsatz");
        a.FocusRow(8);
        // With 11 rows and 10 bars the range can start at row 1 at the latest, so focusing row 8
        // moves it by just one.
        EXPECT_EQ(a.BalkenZeilen(), (TBalkenBereich{1, 10}));
        a.ExpExcelExecute();
        a.prnChartExecute();
    });
    EXPECT_TRUE(Fenster->Starten());
    EXPECT_EQ(zaehler, "Es werden 25 Aufträge ausgewertet!\nDies kann einige Zeit beanspruchen!");
    // Closing empties the count label and the work rows.
    EXPECT_TRUE(Fenster->lblCntAuftrag->text().isEmpty());
    // The closed window has no chart chosen any more, so a later evaluation picks its own.
    EXPECT_EQ(a.ChartWahl(), -1);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STATISTIK where BENUTZERKUERZEL = 'TST'")), 0);

    const QStringList zeilen = XlsxZeilen(datei);
    // The header line and the eleven rows of the grid. The numbers arrive as plain values, 2500
    // and not "2.500,00".
    ASSERT_EQ(zeilen.size(), 12);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Rang|Kd.Nr.|Name|Menge|Netto|Ertrag|Prozent|Menge Vergl."))) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("1|K25|Kunde25|1|2500|25|"))) << zeilen[1].toStdString();
    // The remaining 15 customers: 100 * (1 + ... + 15) = 12,000 from 15 orders.
    EXPECT_TRUE(zeilen[11].startsWith(QStringLiteral("11|Sonstige|15|12000|"))) << zeilen[11].toStdString();

    ASSERT_EQ(vorschau.Seiten.size(), 1u);
    const QString text = PdfText(vorschau.Seiten);
    EXPECT_TRUE(text.contains(QStringLiteral("Kunden nach Umsatz"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Top 10 aller Kunden nach Umsatz"))) << text.toStdString();
}

// The result window on rows put in by hand: bars around the focused row with
// the rows' exact values, the pie by quantity ranking, the headers of two
// evaluations in a row.
class StatistikAuswertung : public StatistikFenster {
protected:
    // Fills the work table directly, so the result window can be tested without an evaluation.
    // Grid row n holds i = n + 1, with quantity i and net 1000 * i; only the first row has 0.1234,
    // which a display with two decimals cannot show in full.
    void SetUp() override
    {
        for (int i = 1; i <= 25; ++i)
            Db.Exec(QStringLiteral("insert into STATISTIK (LFDNR_FK, POS, BENUTZERKUERZEL, INTERNENR, BEZEICHNUNG, "
                                   "Z0MENGE, Z0NETTO) values (%1, %1, 'TST', 'N%1', 'Zeile %1', %2, %3)")
                        .arg(i)
                        .arg(i)
                        .arg(i == 1 ? QStringLiteral("0.1234") : QString::number(1000 * i)));
    }
    // MaxVisBar hands out a reference to a value shared by the whole program. Without the reset,
    // the bar count 1 set below would reach later tests that expect ten.
    void TearDown() override { MaxVisBar() = 10; }
};

TEST_F(StatistikAuswertung, BarsFollowTheFocusedRowWithExactValues)
{
    TfrmStatistikAuswertung &a = *Fenster->Auswertung;
    TStatistikEinstellungen e;
    e.Option = TStatistikOption::Artikel;
    // Without Starten the test does its steps itself: Vorbereiten takes the settings, then
    // ShowModal gets the result.
    a.Vorbereiten(e);
    TStatistikErgebnis alle;
    alle.Hinweis = QStringLiteral("Die Gesamtsumme der Nettobeträge im Vergleichszeitraum ist gleich Null; ...");
    ImErgebnis(a, [&] {
        EXPECT_EQ(a.ChartWahl(), 1); // "Alle anzeigen": bars
        EXPECT_EQ(a.lblHinweis->text(), alle.Hinweis);
        EXPECT_FALSE(a.lblHinweis->isHidden());
        EXPECT_EQ(a.pnlSummen->height(), 30);
        EXPECT_EQ(a.sedMaxVisBar->value(), 10);
        // Pairs of focused row and expected start and number of bars. The values fit a start four
        // rows above the focus, held between 0 and 25 - 10 = 15: focus 12 gives 8, focus 20 would
        // give 16 and stops at 15.
        const std::pair<int, TBalkenBereich> faelle[] = {{0, {0, 10}}, {12, {8, 10}}, {20, {15, 10}}, {16, {12, 10}}};
        for (const auto &[fokus, erwartet] : faelle) {
            a.FocusRow(fokus);
            EXPECT_EQ(a.BalkenZeilen(), erwartet) << fokus;
        }
        a.FocusRow(0);
        // The row shows "0,12"; the bar takes 0.1234.
        EXPECT_EQ(a.NettoBalken->at(0), 0.1234);
        // With a single bar the range starts at the focused row itself; row 7 holds i = 8 and so
        // 8000.
        a.sedMaxVisBar->setValue(1);
        a.FocusRow(7);
        EXPECT_EQ(a.BalkenZeilen(), (TBalkenBereich{7, 1}));
        EXPECT_EQ(a.NettoBalken->at(0), 8000.0);
        EXPECT_EQ(a.Chart->title(), "Artikel nach Umsatz und Menge");
    });
    a.ShowModal(alle);
    // M holds for the program run.
    auto zweites = MakeBaseForm<TfrmStatistik>();
    EXPECT_EQ(MaxVisBar(), 1);
    ImErgebnis(*zweites->Auswertung, [&] { EXPECT_EQ(zweites->Auswertung->sedMaxVisBar->value(), 1); });
    zweites->Auswertung->ShowModal(alle);
}

// Ranks by quantity but expects net sales in the slices: the last row has quantity 25 and its
// slice 25,000. All 25 rows become slices although the result speaks of ten, as the rows were put
// in by hand.
TEST_F(StatistikAuswertung, ThePieByQuantityShowsNetSalesAndTheNameHeaderStays)
{
    TfrmStatistikAuswertung &a = *Fenster->Auswertung;
    TStatistikEinstellungen e;
    e.Option = TStatistikOption::Kunden;
    e.Menge = true;
    e.ZeigeDie = true;
    a.Vorbereiten(e);
    TStatistikErgebnis top;
    top.Balkendiagramm = false;
    top.TopAnzahl = QStringLiteral("10");
    ImErgebnis(a, [&] {
        EXPECT_EQ(a.cbChartSerien->itemText(0), "Tortengrafik nach Menge");
        EXPECT_EQ(a.ChartWahl(), 0);
        EXPECT_EQ(a.Series1->name(), "Kunden nach Menge");
        EXPECT_EQ(a.Chart->title(), "Kunden nach Menge");
        EXPECT_EQ(a.Series1->slices()[0]->value(), 0.1234);
        EXPECT_EQ(a.Series1->slices()[24]->value(), 25000.0);
        EXPECT_EQ(Header(a, 2), "Name");
    });
    a.ShowModal(top);
    // The same window is prepared again for articles. The number column takes its new caption,
    // while column 2 keeps the "Name" of the customer evaluation.
    e.Option = TStatistikOption::Artikel;
    a.Vorbereiten(e);
    ImErgebnis(a, [&] {
        EXPECT_EQ(Header(a, 1), "Artikel Nr.");
        EXPECT_EQ(Header(a, 2), "Name");
    });
    a.ShowModal(top);

    // A chart that cannot be printed says so; nothing lands in the working folder.
    TVorschauFaenger fehler(-1);
    Db.Answers.Answer(mrOk, QString::fromUtf8(ChartDruckFehler));
    // The print is called on the closed window, outside a check, so its message must already be
    // queued.
    a.prnChartExecute();
    EXPECT_FALSE(QFile::exists(QStringLiteral("chart1.emf")));
}

} // namespace
