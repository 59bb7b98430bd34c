// Invoices and payments by month: the user's twelve rows of a seeded year,
// the year figures, the marking of the year's invoices, and the window
// that shows them, exports its grids and prints its chart.

#include "fenstertest.h"

#include "common/testsupport.h"

#include "base/zdmsgbox.h"
#include "controls/zdcheckbox.h"
#include "db/zniboquery.h"
#include "forms/zngridmodel.h"
#include "forms/znbasefrm.h"
#include "statistics/rezastatistik.h"
#include "statistics/rezastatistikfrm.h"
#include "statistics/statistikanzeige.h"

#include <QBarSeries>
#include <QBarSet>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// 2025: March 1000 net (yield 100), May 500 (yield 0); 2024: March 800
// (yield 50). Not counted: an unposted invoice, a delivery note, an open
// item of a purchase, a payment without its document.
class ReZaStatistik : public ::testing::Test {
protected:
    TStatistikFensterDatabase Db;
    // Record number of the one customer, 0 until SetUp has run. OffenerPosten and Rechnungen write
    // it into their rows, so both need SetUp first.
    int Kunde = 0;

    void SetUp() override
    {
        // Documents already in the table would enter the sums and counts below, so it is emptied
        // before the seeding.
        Db.Exec(QStringLiteral("delete from AUFTRAG"));
        Kunde = Db.Kunde(QStringLiteral("K1"), QStringLiteral("Meier"));
        const int maerz = Db.Beleg(Kunde, 4, QDate(2025, 3, 10), QStringLiteral("1000"), QStringLiteral("100"));
        Db.Beleg(Kunde, 5, QDate(2025, 5, 10), QStringLiteral("500"), QStringLiteral("0"));
        Db.Beleg(Kunde, 4, QDate(2024, 3, 10), QStringLiteral("800"), QStringLiteral("50"));
        // The 999 is a decoy: if this row counted, the year would come to 2499 instead of 1500 and
        // March would lose its share of 66.6667.
        Db.Beleg(Kunde, 4, QDate(2025, 3, 11), QStringLiteral("999"), QStringLiteral("9"), QStringLiteral("GEBUCHT = 'N'"));
        Db.Beleg(Kunde, 3, QDate(2025, 3, 12), QStringLiteral("999"), QStringLiteral("9"));
        // Kinds "a" and "A" together make the 300 expected for April; the 999 of kind "B" must
        // stay out.
        OffenerPosten(QStringLiteral("a"), 4, QStringLiteral("200"));
        OffenerPosten(QStringLiteral("A"), 4, QStringLiteral("100"));
        OffenerPosten(QStringLiteral("B"), 4, QStringLiteral("999"));
        // Paid in June on the March invoice. The test looks for it in row 6, so the month of the
        // payment decides, not that of the invoice.
        Zahlung(maerz, 6, QStringLiteral("300"));
        Zahlung(0, 6, QStringLiteral("77"));
    }

    void OffenerPosten(const QString &art, int monat, const QString &betrag)
    {
        // The two-argument arg() fills %2 and %3 in one step, after %1 is gone, which leaves %4
        // for the month. The amount goes in unquoted, so it needs a decimal point, not a comma.
        Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, KUNDENLFDNR, ART, OFFENERBETRAG, MONAT, JAHR) values "
                               "(gen_id(GEN_LFDNR, 1), %1, '%2', %3, %4, 2025)")
                    .arg(Kunde)
                    .arg(art, betrag)
                    .arg(monat));
    }

    void Zahlung(int beleg, int monat, const QString &betrag)
    {
        // A beleg of 0 becomes an SQL NULL, which gives a payment that belongs to no document.
        Db.Exec(QStringLiteral("insert into UMSATZ (LFDNR, AUFTRAGLFDNR, ZAHLBETRAG, ZAHLMONAT, ZAHLJAHR) values "
                               "(gen_id(GEN_LFDNR, 1), %1, %2, %3, 2025)")
                    .arg(beleg ? QString::number(beleg) : QStringLiteral("NULL"), betrag)
                    .arg(monat));
    }

    // A row's columns as text ("NULL" for none), numbers in their shortest form.
    QString Zeile(int pos, const QString &columns)
    {
        // Runs one query per column and joins the results with single blanks, so a column list
        // must keep the order of the expected text. Blanks after the commas are trimmed.
        QStringList parts;
        for (const QString &column : columns.split(u',')) {
            const QVariant value = Db.Data.Value(
                QStringLiteral("select cast(%1 as varchar(30)) from REZASTATISTIK where BENUTZERKUERZEL = 'TST' and "
                               "POS = %2")
                    .arg(column.trimmed())
                    .arg(pos));
            QString text = value.isNull() ? QStringLiteral("NULL") : value.toString();
            // Fixed decimals come back with trailing zeros; the trip through TBcd drops them, so a
            // share of 100.0000 compares as "100". Whole numbers and "NULL" hold no point and pass
            // unchanged.
            if (text.contains(u'.'))
                text = TBcd::Parse(text).ToString();
            parts << text;
        }
        return parts.join(u' ');
    }

    // Spreads the invoices over 2026, starting again with January on each call: 500 of them give
    // January to August 42 each and September to December 41.
    int Rechnungen(int anzahl)
    {
        for (int i = 0; i < anzahl; ++i)
            Db.Beleg(Kunde, 4, QDate(2026, 1 + i % 12, 1), QStringLiteral("10"));
        return anzahl;
    }

    // Counts the user's marks of whatever kind, so a test that relies on it must start without
    // marks of its own.
    int Marks() { return Db.Count(QStringLiteral("select count(*) from MARK where BENUTZERKUERZEL = 'TST'")); }
};

TEST_F(ReZaStatistik, TheYearByMonthWithThePreviousYearOpenItemsAndPayments)
{
    TdmReZaStatistik data(Db.Data.Module().ibodMain);
    data.FillUmsatz(2025);
    // The seeded rows touch four months of 2025, yet a row is written for each of the twelve.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from REZASTATISTIK where BENUTZERKUERZEL = 'TST'")), 12);
    const QString t0 = QStringLiteral("NETTOUMSATZT0, NETTOUMSATZT0PROZ, ERTRAGT0, ERTRAGT0PROZ");
    const QString t1 = QStringLiteral("NETTOUMSATZT1, NETTOUMSATZT1PROZ, ERTRAGT1, ERTRAGT1PROZ");
    const QString diff = QStringLiteral("DIFFNETTOPROZ, DIFFERTRAGPROZ");
    // 1000 of the year's 1500 is 66.6667 percent; the yield of 100 is the whole yield of the year,
    // hence 100.
    EXPECT_EQ(Zeile(3, t0), "1000 66.6667 100 100");
    EXPECT_EQ(Zeile(3, t1), "800 100 50 100");
    // Change against the previous year's value: (1000 - 800) / 800 gives 25, (100 - 50) / 50 gives
    // 100.
    EXPECT_EQ(Zeile(3, diff), "25 100");
    // A month without sales in the previous year (and without yield) has no change.
    EXPECT_EQ(Zeile(5, t0), "500 33.3333 NULL 0");
    EXPECT_EQ(Zeile(5, diff), "NULL NULL");
    // With no sales in either year even the shares are NULL, unlike May, where a yield share of 0
    // stands beside a NULL yield.
    EXPECT_EQ(Zeile(1, t0 + u',' + t1 + u',' + diff), "NULL NULL NULL NULL NULL NULL NULL NULL NULL NULL");
    // Open items of kind "a" count like "A"; a payment without its document does not count.
    EXPECT_EQ(Zeile(4, QStringLiteral("ANZOP, SUMOP, ANTEILOP")), "2 300 20");
    // The share is taken of the year's net sales, not of the payments: 300 / 1500 gives 20.
    EXPECT_EQ(Zeile(6, QStringLiteral("ANZZAHLUNGEN, SUMZAHLUNGEN, ANTEILZAHLUNGEN")), "1 300 20");
    EXPECT_EQ(ReZaAnzahlText(data.Jahr0, false), "Anzahl der Rechnungen : 2");
    // 1500 over two invoices. Jahr0 holds the chosen year and Jahr1 the one before, both set by
    // FillUmsatz.
    EXPECT_EQ(ReZaDurchschnittText(data.Jahr0, false), "Durchschnittlicher Rechnungsbetrag : 750,00");
    EXPECT_EQ(ReZaAnzahlText(data.Jahr1, true), "Anzahl der Rechnungen Vorjahr : 1");
    EXPECT_EQ(ReZaDurchschnittText(data.Jahr1, true), "Durchschnittlicher Rechnungsbetrag Vorjahr : 800,00");

    // Another user's rows stay apart; DelStatistik takes only the user's.
    Db.Exec(QStringLiteral("insert into REZASTATISTIK (POS, BENUTZERKUERZEL) values (1, 'XY')"));
    // Filling again while rows of both users are present shows that neither the fill nor the
    // deletion touches the other user's row.
    data.FillUmsatz(2025);
    data.DelStatistik();
    // Counted without a user filter on purpose: the one row left is that of 'XY'.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from REZASTATISTIK")), 1);
}

TEST_F(ReZaStatistik, AnEmptyYearShowsEmptyCellsNoInvoicesAndAZeroAverage)
{
    TdmReZaStatistik data(Db.Data.Module().ibodMain);
    data.FillUmsatz(2030);
    // coalesce yields the first value that is not NULL, so a count of 0 proves the six named
    // columns empty in each of the user's rows.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from REZASTATISTIK where BENUTZERKUERZEL = 'TST' and "
                                      "coalesce(NETTOUMSATZT0, NETTOUMSATZT1, ERTRAGT0, ANZOP, ANZZAHLUNGEN, "
                                      "DIFFNETTOPROZ) is not null")),
              0);
    EXPECT_EQ(ReZaAnzahlText(data.Jahr0, false), "Anzahl der Rechnungen : 0");
    // With no invoices there is nothing to divide by, and the average must still come out as 0,00.
    EXPECT_EQ(ReZaDurchschnittText(data.Jahr0, false), "Durchschnittlicher Rechnungsbetrag : 0,00");
}

TEST_F(ReZaStatistik, MarkingMarksEachInvoiceOnceAndAsksAboveFiveHundred)
{
    TdmReZaStatistik data(Db.Data.Module().ibodMain);
    // Seeded before FillUmsatz, so that the year figures in data already include the 500 invoices
    // when the marking starts.
    Rechnungen(500);
    data.FillUmsatz(2026);
    // 500 invoices: no question.
    EXPECT_EQ(data.MarkAuftr(2026), 500);
    EXPECT_EQ(Marks(), 500);
    // The join keeps a mark only if it points to a document of 2026. Matching the 500 of Marks()
    // shows that no mark points elsewhere.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from MARK M join AUFTRAG A on A.LFDNR = M.MATRBSTLFDNR "
                                      "where M.BENUTZERKUERZEL = 'TST' and M.MARK = 'J' and A.JAHR = 2026")),
              500);
    // A second marking adds nothing.
    EXPECT_EQ(data.MarkAuftr(2026), 0);
    EXPECT_EQ(Marks(), 500);

    // 501 invoices: the question first; No leaves everything as it was.
    Rechnungen(1);
    data.FillUmsatz(2026);
    // The question names all 501 invoices of the year, although 500 of them are marked already and
    // a single one is new.
    Db.Answers.Answer(mrNo, QStringLiteral("Das Markieren von 501 Datensätzen in der Auftragsbearbeitung kann einige "
                                           "Zeit in Anspruch nehmen!\nMöchten Sie fortfahren?"));
    // -1 stands for a marking that did not take place; 0, as above, for one that found nothing to
    // add.
    EXPECT_EQ(data.MarkAuftr(2026), -1);
    EXPECT_EQ(Marks(), 500);
    Db.Answers.Answer(mrYes, QStringLiteral("501 Datensätzen"));
    // The result counts the newly written marks, not the invoices of the year.
    EXPECT_EQ(data.MarkAuftr(2026), 1);
    EXPECT_EQ(Marks(), 501);
}

TEST_F(ReZaStatistik, AFailingMarkRollsTheMarkingBack)
{
    TdmReZaStatistik data(Db.Data.Module().ibodMain);
    data.FillUmsatz(2025);
    int inserts = 0;
    // Throws at the second INSERT INTO MARK. The year 2025 has two countable invoices, so the
    // marking breaks off at its last one, with one insert already behind it. Other statements do
    // not raise the counter, because && stops at the text test.
    data.OnStatement = [&inserts](const TStatistikSQL &sql) {
        if (sql.Lines.Text().contains(QStringLiteral("INSERT INTO MARK")) && ++inserts == 2)
            throw std::runtime_error("lock conflict");
    };
    Db.Answers.Answer(mrOk, QStringLiteral("Fehler MarkAuftr -> Fehler beim Markieren der Aufträge!"));
    // A failure returns -1, the same value as a refused question.
    EXPECT_EQ(data.MarkAuftr(2025), -1);
    EXPECT_EQ(Marks(), 0);
    // An open transaction here would mean that the first mark is merely pending, not rolled back.
    EXPECT_FALSE(Db.Data.Module().ibodMain.InTransaction());
}

// ---- the window -------------------------------------------------------------------------------

class ReZaStatistikFenster : public ReZaStatistik {
protected:
    // As a member of the derived class it is destroyed before Db in the base class, so the window
    // goes while its database still exists.
    TFormPtr<TfrmReZaStatistik> Fenster;

    void SetUp() override
    {
        // The rows must be in place before the window is shown and fills itself from them.
        ReZaStatistik::SetUp();
        Fenster = MakeBaseForm<TfrmReZaStatistik>();
        Fenster->Anzeigen();
        Fenster->sedJahr->setValue(2025);
    }

    // Returns a cell as the grid displays it. Rows count from 0 here, so March is row 2, while
    // Zeile takes March as POS 3. The column is looked up by its name, "col" plus the field.
    QString Zelle(int grid, int row, const char *field)
    {
        TfraGridQG5ReZa *frame = Fenster->Grids[size_t(grid)];
        return frame->Model().Text(row, frame->View()->IndexOf(QStringLiteral("col") + QLatin1String(field)));
    }
};

TEST_F(ReZaStatistikFenster, ShowsTheYearAndRefillsOnAYearChange)
{
    EXPECT_EQ(Fenster->windowTitle(), "Umsatzstatistik nach Rechnungen/Zahlungen");
    EXPECT_EQ(Zelle(0, 2, "NETTOUMSATZT0"), "1.000,00");
    EXPECT_EQ(Zelle(0, 2, "DIFFNETTOPROZ"), "25,00 %");
    // May has no previous year to compare with; the NULL shows as an empty cell, not as 0,00 %.
    EXPECT_EQ(Zelle(0, 4, "DIFFNETTOPROZ"), "");
    EXPECT_EQ(Zelle(2, 3, "ANZOP"), "2");
    EXPECT_EQ(Fenster->lblAnzahl->text(), "Anzahl der Rechnungen : 2");
    EXPECT_EQ(Fenster->Grids[0]->FooterText(1), "1.500,00");
    // The chart is fed with the same figures: index 2 of the first bar set is March.
    EXPECT_EQ(Fenster->BalkenSets[0]->at(2), 1000.0);

    // Setting the year is all the test does; grids, labels and Data must follow without a further
    // call.
    Fenster->sedJahr->setValue(2024);
    EXPECT_EQ(Fenster->Data->Jahr(), 2024);
    EXPECT_EQ(Zelle(0, 2, "NETTOUMSATZT0"), "800,00");
    EXPECT_EQ(Fenster->lblAnzahl->text(), "Anzahl der Rechnungen : 1");
    // The previous year is now 2023, for which nothing was seeded.
    EXPECT_EQ(Fenster->lblAnzahlVJ->text(), "Anzahl der Rechnungen Vorjahr : 0");
}

TEST_F(ReZaStatistikFenster, LineSwitchesBetweenBarAndLineSeries)
{
    // Writes the state of the six series as digits, series 0 first, so "111100" means that series
    // 0 to 3 are on.
    auto aktiv = [this](bool linien) {
        QString s;
        for (int i = 0; i < 6; ++i)
            s += (linien ? Fenster->LinieAktiv(i) : Fenster->BalkenAktiv(i)) ? u'1' : u'0';
        return s;
    };
    EXPECT_EQ(aktiv(false), "111100");
    EXPECT_EQ(aktiv(true), "000000");
    // The bar series holds just the sets that are switched on, not six sets with two of them
    // hidden.
    EXPECT_EQ(Fenster->Balken->count(), 4);
    Fenster->cbxLinie->Click();
    EXPECT_EQ(aktiv(false), "000000");
    EXPECT_EQ(aktiv(true), "111100");
    EXPECT_TRUE(Fenster->Linien[0]->isVisible());
    EXPECT_EQ(Fenster->Balken->count(), 0);
    // Works on the line view now: series 0 goes off and series 5 on, which turns "111100" into
    // "011101".
    Fenster->SetGrafik(0, false);
    Fenster->SetGrafik(5, true);
    EXPECT_EQ(aktiv(true), "011101");
    Fenster->cbxLinie->Click();
    EXPECT_EQ(aktiv(false), "011101");
    EXPECT_EQ(aktiv(true), "000000");
    // Series 0 is off, so the first set left in the bar series is series 1, the yield.
    EXPECT_EQ(Fenster->Balken->barSets().first()->label(), "Ertrag");
}

TEST_F(ReZaStatistikFenster, ExportsEveryRowAndPrintsItsChart)
{
    auto dir = MakeTestDir();
    const QString datei = dir->filePath(QStringLiteral("reza.xlsx"));
    // The answer to the file dialog has to stand ready before the export asks for it.
    Db.Answers.AnswerFile(datei);
    Fenster->ExportExcel(0);
    const QStringList zeilen = XlsxZeilen(datei);
    // One heading and twelve months; the footer sums are not exported. The check must stop the
    // test, since rows are read by index below.
    ASSERT_EQ(zeilen.size(), 13);
    EXPECT_EQ(zeilen[0], "Monat|Netto Umsatz|% Anteil|Ertrag|% Anteil|+/- % Netto|+/- % Ertrag");
    // Numbers stay numbers (the sheet stores the share as the nearest double).
    const QStringList maerz = zeilen[3].split(u'|');
    ASSERT_EQ(maerz.size(), 7);
    EXPECT_EQ(maerz[1], "1000");
    EXPECT_NEAR(maerz[2].toDouble(), 66.6667, 1e-9);
    EXPECT_EQ(maerz[5], "25");

    // Into a folder that cannot be written: the grid saves' message naming the file.
    const QString gesperrt = dir->filePath(QStringLiteral("fehlt/reza.xlsx"));
    Db.Answers.AnswerFile(gesperrt);
    // The path serves twice: as the chosen file and as the text the error message has to contain.
    Db.Answers.Answer(mrOk, gesperrt);
    Fenster->ExportExcel(1);

    TLLPages gedruckt;
    {
        // The block ends this catcher before the one for the failing print is set up; the pages
        // are copied out first.
        TVorschauFaenger vorschau;
        Fenster->prnChartExecute();
        gedruckt = vorschau.Seiten;
    }
    ASSERT_EQ(gedruckt.size(), 1u);
    const QString text = PdfText(gedruckt);
    EXPECT_TRUE(text.contains(QStringLiteral("Rechnungen / Zahlungen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Jahr : 2025"))) << text.toStdString();
    // Printing must not leave a chart file behind in the working directory.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("ReZaChart.emf"))));

    // A print that fails says so.
    TVorschauFaenger fehler(-1);
    Db.Answers.Answer(mrOk, QString::fromUtf8(ChartDruckFehler));
    Fenster->prnChartExecute();
}

TEST_F(ReZaStatistikFenster, VersionKeyAndClosingDeletesTheRows)
{
    Db.Answers.Answer(mrOk, QStringLiteral("Statistikversion vom 22.11.2005 15:30"));
    QTest::keyClick(Fenster.get(), Qt::Key_I, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(Fenster.get(), Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(Fenster.get(), Qt::Key_I);
    EXPECT_EQ(Db.Answers.Asked().size(), 1);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from REZASTATISTIK where BENUTZERKUERZEL = 'TST'")), 12);
    // The rows live as long as the window: twelve before the closing, none after it.
    Fenster->reject();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from REZASTATISTIK where BENUTZERKUERZEL = 'TST'")), 0);
}

} // namespace
