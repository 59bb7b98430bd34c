// The four evaluations on a laid-out company, each checked against its
// golden STATISTIK rows: "place number name | period quantity net yield
// share | comparison quantity net yield share | differences and change".

#include "statistikdb.h"

#include <gtest/gtest.h>

namespace {

// 25 customers: customer i sold 16 * i in 2025 (customer 25: 5200), so the
// base total is 10000 and every share is the net amount divided by 100;
// customer 1 in two documents. In 2024 customer 25 sold 4000, customer 20
// sold 640, customer 1 2360 and customer 30, who bought nothing in 2025, 1000.
class Kundenstatistik : public ::testing::Test {
protected:
    TStatistikDatabase Db;
    QList<int> Kunden; // index i: customer i + 1

    void SetUp() override
    {
        Db.Exec(QStringLiteral("delete from AUFTRAG"));
        // Thirty customers, though 25 buy in 2025: customer 30 buys in 2024 alone, and 26 to 29
        // not at all, so they must not appear in a result.
        for (int i = 1; i <= 30; ++i) {
            const QString nr = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
            Kunden << Db.Kunde(nr, QStringLiteral("Kunde%1").arg(i, 2, 10, QLatin1Char('0')));
        }
        // First name and name are expected together as "Anna Meier"; for customer 24 the NAME2 set
        // below is expected in place of "Kunde24".
        Db.Exec(QStringLiteral("update ADRESSEN set NAME = 'Meier', VORNAME = 'Anna' where LFDNR = %1").arg(K(25)));
        Db.Exec(QStringLiteral("update ADRESSEN set NAME2 = 'Meier GmbH' where LFDNR = %1").arg(K(24)));
        // Customers 2 to 24 add up to 16 * 299 = 4784; with 16 from customer 1 and 5200 from
        // customer 25 that makes 10000. The month runs with i, so the sales lie in all twelve
        // months.
        for (int i = 2; i <= 24; ++i)
            Db.Beleg(K(i), 4, QDate(2025, i % 12 + 1, 10), QString::number(16 * i), QString::number(i));
        // Two documents of 8 give the same 16 as the rule for the others, but a quantity of 2,
        // which the ranking by quantity relies on.
        Db.Beleg(K(1), 4, QDate(2025, 5, 1), QStringLiteral("8"), QStringLiteral("0.5"));
        Db.Beleg(K(1), 5, QDate(2025, 6, 1), QStringLiteral("8"), QStringLiteral("0.5"));
        // Dated on the last day of the year, so a period that left out its end would lose more
        // than half of the total.
        Db.Beleg(K(25), 4, QDate(2025, 12, 31), QStringLiteral("5200"), QStringLiteral("25"));
        // Outside the revenue basis: a delivery note done, an invoice not posted, a purchase.
        Db.Beleg(K(25), 3, QDate(2025, 3, 3), QStringLiteral("999"), QStringLiteral("0"), QStringLiteral("ERLEDIGT = 'J'"));
        Db.Beleg(K(24), 4, QDate(2025, 3, 3), QStringLiteral("999"), QStringLiteral("0"), QStringLiteral("GEBUCHT = 'N'"));
        Db.Beleg(K(23), 4, QDate(2025, 3, 3), QStringLiteral("999"), QStringLiteral("0"), QStringLiteral("ART = 'B'"));
        // The four documents of 2024 add up to 8000, the base of the comparison shares.
        Db.Beleg(K(25), 4, QDate(2024, 6, 1), QStringLiteral("4000"), QStringLiteral("40"));
        Db.Beleg(K(20), 6, QDate(2024, 6, 1), QStringLiteral("640"), QStringLiteral("6.4"));
        Db.Beleg(K(1), 4, QDate(2024, 6, 1), QStringLiteral("2360"), QStringLiteral("23.6"));
        Db.Beleg(K(30), 4, QDate(2024, 6, 1), QStringLiteral("1000"), QStringLiteral("10"));
        // A reference into the statistics object: these settings are the starting point that the
        // tests then change in place.
        TStatistikEinstellungen &e = Db.Statistik->Einstellungen;
        e.Option = TStatistikOption::Kunden;
        e.Zeitraum = Jahr(2025);
        e.Vergleichszeitraum = Jahr(2024);
    }
    // Turns the customer's number, counted from 1, into the record number.
    int K(int i) const { return Kunden[i - 1]; }
    // Switches the ranking on and leaves Menge as it is, so the order follows the net amount
    // unless a test sets it.
    void TopN(int n, bool sonstige, bool vergleich)
    {
        TStatistikEinstellungen &e = Db.Statistik->Einstellungen;
        e.ZeigeDie = true, e.Anzahl = n, e.MitSonstigen = sonstige, e.Vergleich = vergleich;
    }
};

TEST_F(Kundenstatistik, TopTenWithOthersAndComparison)
{
    TopN(10, true, true);
    EXPECT_TRUE(Db.Statistik->Starten());
    // Must stop the test on failure, as Ergebnis is read through a pointer below.
    ASSERT_EQ(Db.Fenster.Shown, 1);
    // Customer 20 shows the arithmetic: 320 against 640 gives -320, 20 - 6.4 gives 13.6, and -320
    // / 640 is -50 percent. Without sales in 2024 the change is 0. The others are customers 1 to
    // 15 with 16 documents and 16 * 120 = 1920; their comparison holds 2360 of customer 1 and 1000
    // of customer 30, who has no sales in 2025, so 3360 of 8000 is 42 percent.
    EXPECT_EQ(Db.Fenster.Rows, QStringList({
                                   "1 K25 Anna Meier | 1 5200 25 52 | 1 4000 40 50 | 0 1200 -15 30",
                                   "2 K24 Meier GmbH | 1 384 24 3.84 | 0 0 0 0 | 1 384 24 0",
                                   "3 K23 Kunde23 | 1 368 23 3.68 | 0 0 0 0 | 1 368 23 0",
                                   "4 K22 Kunde22 | 1 352 22 3.52 | 0 0 0 0 | 1 352 22 0",
                                   "5 K21 Kunde21 | 1 336 21 3.36 | 0 0 0 0 | 1 336 21 0",
                                   "6 K20 Kunde20 | 1 320 20 3.2 | 1 640 6.4 8 | 0 -320 13.6 -50",
                                   "7 K19 Kunde19 | 1 304 19 3.04 | 0 0 0 0 | 1 304 19 0",
                                   "8 K18 Kunde18 | 1 288 18 2.88 | 0 0 0 0 | 1 288 18 0",
                                   "9 K17 Kunde17 | 1 272 17 2.72 | 0 0 0 0 | 1 272 17 0",
                                   "10 K16 Kunde16 | 1 256 16 2.56 | 0 0 0 0 | 1 256 16 0",
                                   "11  Sonstige | 16 1920 120 19.2 | 2 3360 33.6 42 | 14 -1440 86.4 -42.8571",
                               }));
    const TStatistikErgebnis &r = *Db.Fenster.Ergebnis;
    EXPECT_EQ(r.TopAnzahl, QStringLiteral("10"));
    // A ranked run does not offer the bar chart; the run over all customers further down does.
    EXPECT_FALSE(r.Balkendiagramm);
    EXPECT_TRUE(r.MitVergleich);
    // Sums of the ten ranked rows without the others: 5200 + 16 * 180 = 8080, and the yield 25 +
    // 180 = 205.
    EXPECT_EQ(r.TopSummen.Menge.ToString() + u' ' + r.TopSummen.Netto.ToString() + u' ' + r.TopSummen.Ertrag.ToString()
                  + u' ' + r.TopSummen.Prozent.ToString(),
              QStringLiteral("10 8080 205 80.8"));
    // Of the ten just customers 25 and 20 sold in 2024: 4000 + 640 = 4640, which is 58 percent of
    // 8000.
    EXPECT_EQ(r.VerglTopSummen.Netto.ToString() + u' ' + r.VerglTopSummen.Prozent.ToString(),
              QStringLiteral("4640 58"));
    EXPECT_TRUE(r.Hinweis.isEmpty());
    // The rows were committed before the window showed them.
    EXPECT_FALSE(Db.Fenster.InTransaction);
    // Keys: the customers' record numbers, 0 for the others.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STATAUSWAHL")), 0);
    // Once Starten returns, the user's rows are gone, which is why the expected rows come from
    // what the test window recorded while it was shown.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STATISTIK where BENUTZERKUERZEL = 'TST'")), 0);
}

TEST_F(Kundenstatistik, KeysOfTheRowsAndTheirSelection)
{
    TopN(10, true, false);
    std::vector<int> keys, selected;
    QString arten;
    // Reads both tables from inside ShowModal, while the rows still exist. A local class cannot
    // use the variables of the function around it, so it is handed pointers to them.
    struct TKeys : IStatistikErgebnisFenster {
        TStatistikDatabase *db;
        std::vector<int> *keys, *selected;
        QString *arten;
        void ShowModal(const TStatistikErgebnis &) override
        {
            for (const QString &k : db->Column("select LFDNR_FK from STATISTIK where BENUTZERKUERZEL = 'TST' order by POS"))
                keys->push_back(k.toInt());
            for (const QString &k : db->Column("select LFDNR from STATAUSWAHL where BENUTZERKUERZEL = 'TST' order by LFDNR"))
                selected->push_back(k.toInt());
            *arten = db->Column("select distinct ART from STATAUSWAHL").join(u',');
        }
    } fenster;
    // The pointers have to be set before the evaluation runs, since ShowModal writes through them.
    fenster.db = &Db, fenster.keys = &keys, fenster.selected = &selected, fenster.arten = &arten;
    // A second statistics object on the same connection, as the one in Db reports to its own
    // window. It takes over the settings prepared there.
    TStatistik statistik(Db.Data.Module().ibodMain, fenster);
    statistik.Einstellungen = Db.Statistik->Einstellungen;
    statistik.KundenAuswertung();
    std::vector<int> expected;
    // By net amount the ranking runs from customer 25 down to 16.
    for (int i = 25; i >= 16; --i)
        expected.push_back(K(i));
    expected.push_back(0);
    EXPECT_EQ(keys, expected);
    // The others row has the key 0 and no entry in the selection. The rest is sorted because the
    // selection was read in the order of LFDNR, not of the places.
    expected.pop_back();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(selected, expected);
    EXPECT_EQ(arten, QStringLiteral("Kunden"));
}

TEST_F(Kundenstatistik, TopNBeyondTheCustomersWritesAnEmptyOthersRow)
{
    // Asks for 30 places where 25 customers have sales in the period.
    TopN(30, true, false);
    Db.Statistik->KundenAuswertung();
    ASSERT_EQ(Db.Fenster.Rows.size(), 26);
    // The others row is written although nobody is left for it. Its number is empty, hence the two
    // blanks, and without a comparison the remaining columns are NULL, not 0.
    EXPECT_EQ(Db.Fenster.Rows.last(), QStringLiteral("26  Sonstige | 0 0 0 0 | NULL NULL NULL NULL | NULL NULL NULL NULL"));
}

TEST_F(Kundenstatistik, AllInOnePassWithoutOthers)
{
    TStatistikEinstellungen &e = Db.Statistik->Einstellungen;
    // Without a ranking there are no others, so this wish must have no effect.
    e.MitSonstigen = true;
    QStringList statements;
    Db.Statistik->OnStatement = [&](const TStatistikSQL &sql) { statements << sql.Lines.Text(); };
    Db.Statistik->KundenAuswertung();
    EXPECT_EQ(Db.Fenster.Rows.size(), 25);
    EXPECT_FALSE(Db.Fenster.Rows.join(u'\n').contains(QStringLiteral("Sonstige")));
    // One grouped statement has to deliver the rows of all customers; a query per customer or a
    // limited one would show up here.
    EXPECT_EQ(statements.filter(QStringLiteral("GROUP BY")).size(), 1);
    EXPECT_EQ(statements.filter(QStringLiteral("first ")).size(), 0);
    const TStatistikErgebnis &r = *Db.Fenster.Ergebnis;
    EXPECT_TRUE(r.Balkendiagramm);
    // The sums belong to a ranking and stay at zero in a run over all customers.
    EXPECT_TRUE(r.TopSummen.Netto.IsZero() && r.TopSummen.Menge.IsZero() && r.TopSummen.Prozent.IsZero());
}

TEST_F(Kundenstatistik, ValuesAreBoundNeverWrittenIntoTheStatements)
{
    TopN(10, true, true);
    TStatistikEinstellungen &e = Db.Statistik->Einstellungen;
    // Marks, a free period, a ranking and a comparison together, so that as many kinds of value as
    // possible pass through the statements.
    e.NurMarkierte = true;
    e.Zeitraum.Art = TZeitraumArt::FreierZeitraum, e.Zeitraum.Von = QDate(2025, 1, 1), e.Zeitraum.Bis = QDate(2025, 12, 31);
    Db.Markieren(QStringLiteral("MADRESSENLFDNR"), K(25));
    QStringList statements;
    Db.Statistik->OnStatement = [&](const TStatistikSQL &sql) { statements << sql.Lines.Text(); };
    Db.Statistik->KundenAuswertung();
    // Customer 25 and the others. Stopping here keeps the loop below from passing on statements of
    // a run that went wrong.
    ASSERT_EQ(Db.Fenster.Rows.size(), 2);
    // The values looked for are the user, both years, the amount of customer 25 and the two base
    // totals, 10000 and 8000.
    for (const QString &statement : statements)
        for (const char *value : {"TST", "2025", "2024", "5200", "10000", "8000"})
            EXPECT_FALSE(statement.contains(QLatin1String(value))) << value << " in " << statement.toStdString();
}

TEST_F(Kundenstatistik, RankingByQuantityFollowsColumnOne)
{
    // One place tells the two orders apart: customer 1 has the most documents but the smallest net
    // amount, so ranking by amount would put customer 25 here. The share is still one of the net
    // total, 16 / 10000.
    TopN(1, false, false);
    Db.Statistik->Einstellungen.Menge = true;
    Db.Statistik->KundenAuswertung();
    // Customer 1 has two documents, every other one.
    EXPECT_EQ(Db.Fenster.Rows, QStringList({"1 K01 Kunde01 | 2 16 1 0.16 | NULL NULL NULL NULL | NULL NULL NULL NULL"}));
}

TEST_F(Kundenstatistik, MarkedCustomersOnlyKeepTheirShareOfAllSales)
{
    Db.Markieren(QStringLiteral("MADRESSENLFDNR"), K(25));
    Db.Markieren(QStringLiteral("MADRESSENLFDNR"), K(2));
    // A mark of another user on customer 24, who must not turn up in the result.
    Db.Exec(QStringLiteral("insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MADRESSENLFDNR) values "
                           "(gen_id(GEN_LFDNR, 1), 'XYZ', 'J', %1)").arg(K(24)));
    Db.Statistik->Einstellungen.NurMarkierte = true;
    Db.Statistik->KundenAuswertung();
    // The base remains the 10000 of all customers: 32 gives 0.32, whereas a base of the marked
    // 5232 would give 0.61.
    EXPECT_EQ(Db.Fenster.Rows, QStringList({"1 K25 Anna Meier | 1 5200 25 52 | NULL NULL NULL NULL | NULL NULL NULL NULL",
                                            "2 K02 Kunde02 | 1 32 2 0.32 | NULL NULL NULL NULL | NULL NULL NULL NULL"}));
}

TEST_F(Kundenstatistik, PeriodWithoutSalesEndsWithTheDivisionMessage)
{
    struct TCase {
        const char *name;
        TStatistikZeitraum zeitraum;
    };
    // A period that ends before it begins contains no day and must end in the same message as a
    // year without documents.
    TStatistikZeitraum verkehrt;
    verkehrt.Art = TZeitraumArt::FreierZeitraum, verkehrt.Von = QDate(2025, 12, 31), verkehrt.Bis = QDate(2025, 1, 1);
    const TCase cases[] = {{"leeres Jahr", Jahr(2030)}, {"Beginn nach dem Ende", verkehrt}};
    // Rows of an aborted run of the user are gone; another user's stay.
    Db.Exec(QStringLiteral("insert into STATISTIK (LFDNR_FK, BENUTZERKUERZEL, POS) values (1, 'XYZ', 1)"));
    for (const TCase &c : cases) {
        // Seeded again in each pass, since the run before has deleted the user's rows.
        Db.Exec(QStringLiteral("insert into STATISTIK (LFDNR_FK, BENUTZERKUERZEL, POS) values (1, 'TST', 1);"
                               "insert into STATAUSWAHL (LFDNR, BENUTZERKUERZEL, ART) values (1, 'TST', 'Kunden')"));
        Db.Statistik->Einstellungen.Zeitraum = c.zeitraum;
        Db.Answers.Answer(mrOk, QStringLiteral("Die Statistik kann nicht ausgeführt werden, da die Gesamtsumme der "
                                               "Nettobeträge gleich Null ist (Division durch Null)"));
        // Called directly and not through Starten, which would first ask about the rows just
        // inserted.
        Db.Statistik->KundenAuswertung();
        // The mask cuts the icon out of the message flags, so buttons and other bits do not
        // matter.
        EXPECT_EQ(Db.Answers.Asked().last().Flags & MB_ICONMASK, MB_ICONERROR) << c.name;
        EXPECT_EQ(Db.Fenster.Shown, 0) << c.name;
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STATISTIK where BENUTZERKUERZEL = 'TST'")), 0);
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STATAUSWAHL where BENUTZERKUERZEL = 'TST'")), 0);
    }
    // Deleting is limited to the user: the row of 'XYZ' has survived both passes.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STATISTIK where BENUTZERKUERZEL = 'XYZ'")), 1);
}

TEST_F(Kundenstatistik, ComparisonBaseOfZeroWithDocumentsShowsTheResultWithANote)
{
    // 100 and -100 cancel out, so 2023 has two documents and a yield of 3 - 1 = 2, but a base of
    // zero.
    Db.Beleg(K(25), 4, QDate(2023, 1, 1), QStringLiteral("100"), QStringLiteral("3"));
    Db.Beleg(K(25), 6, QDate(2023, 2, 1), QStringLiteral("-100"), QStringLiteral("-1"));
    TopN(2, true, true);
    Db.Statistik->Einstellungen.Vergleichszeitraum = Jahr(2023);
    Db.Statistik->KundenAuswertung();
    ASSERT_EQ(Db.Fenster.Shown, 1);
    // Unlike a zero total in the period itself, a zero comparison total does not end the run.
    // Shares and changes that would divide by it are 0, while the differences still count: 1 - 2 =
    // -1 documents and 25 - 2 = 23 yield. The others are customers 1 to 23 with 24 documents and
    // 16 * 276 = 4416.
    EXPECT_EQ(Db.Fenster.Rows, QStringList({"1 K25 Anna Meier | 1 5200 25 52 | 2 0 2 0 | -1 5200 23 0",
                                            "2 K24 Meier GmbH | 1 384 24 3.84 | 0 0 0 0 | 1 384 24 0",
                                            "3  Sonstige | 24 4416 276 44.16 | 0 0 0 0 | 24 4416 276 0"}));
    EXPECT_EQ(Db.Fenster.Ergebnis->Hinweis,
              QStringLiteral("Die Gesamtsumme der Nettobeträge im Vergleichszeitraum ist gleich Null; die "
                             "Vergleichsanteile werden mit 0 angezeigt."));
}

TEST_F(Kundenstatistik, LeftOverRowsAreDeletedOnlyWithConsent)
{
    Db.Exec(QStringLiteral("insert into STATISTIK (LFDNR_FK, BENUTZERKUERZEL, POS, BEZEICHNUNG) values "
                           "(1, 'TST', 1, 'alt')"));
    // Two boxes follow each other: the question, answered with No, and then the notice that the
    // statistics cannot be opened.
    Db.Answers.Answer(mrNo, QStringLiteral("Möchten Sie die Daten löschen und fortfahren?"));
    Db.Answers.Answer(mrOk, QStringLiteral("Statistik kann nicht aufgerufen werden, da noch Daten vorhanden sind!"));
    EXPECT_FALSE(Db.Statistik->Starten());
    EXPECT_EQ(Db.Answers.Asked().first().KeepDataResult, mrNo);
    EXPECT_EQ(Db.Fenster.Shown, 0);
    // Refusing must leave the old row where it was.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STATISTIK where BEZEICHNUNG = 'alt'")), 1);

    Db.Answers.Answer(mrYes, QStringLiteral("Möchten Sie die Daten löschen und fortfahren?"));
    QString anzahl;
    Db.Statistik->OnAnzahlAuftraege = [&](const QString &a) { anzahl = a; };
    EXPECT_TRUE(Db.Statistik->Starten());
    // The documents of the period, not the customers: 23 of customers 2 to 24, two of customer 1
    // and one of customer 25.
    EXPECT_EQ(anzahl, QStringLiteral("26"));
    EXPECT_EQ(Db.Fenster.Rows.size(), 25);
    EXPECT_FALSE(Db.Fenster.Rows.join(u'\n').contains(QStringLiteral("alt")));
    // Counted over all users: the old row went with the consent, the new ones with the end of the
    // run.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STATISTIK")), 0);
}

// Groups: customer A (450) in G1, B (250) in G1 and G2, C (50) in G3; in
// 2024 A sold 200 and C 300. A document counts once per group of its customer.
TEST(Kundengruppenstatistik, TopTwoWithOthersAndComparison)
{
    TStatistikDatabase db;
    db.Exec(QStringLiteral("delete from AUFTRAG; delete from GRZUORD"));
    const int a = db.Kunde("A", "Anton"), b = db.Kunde("B", "Berta"), c = db.Kunde("C", "Cäsar");
    const int g1 = db.Gruppe("G1", "Gruppe eins"), g2 = db.Gruppe("G2", "Gruppe zwei"), g3 = db.Gruppe("G3", "Gruppe drei");
    // A group without customers has no sales and must not take a place.
    db.Gruppe("G4", "Gruppe ohne Kunden");
    // Customer B belongs to two groups, so the 250 enter the base twice: 700 + 250 + 50 = 1000,
    // not 750.
    db.Zuordnen(a, g1), db.Zuordnen(b, g1), db.Zuordnen(b, g2), db.Zuordnen(c, g3);
    db.Beleg(a, 4, QDate(2025, 1, 1), "450", "45");
    db.Beleg(b, 4, QDate(2025, 1, 1), "250", "25");
    db.Beleg(c, 4, QDate(2025, 1, 1), "50", "5");
    db.Beleg(a, 4, QDate(2024, 1, 1), "200", "20");
    db.Beleg(c, 4, QDate(2024, 1, 1), "300", "30");
    TStatistikEinstellungen &e = db.Statistik->Einstellungen;
    e.Zeitraum = Jahr(2025), e.Vergleich = true, e.Vergleichszeitraum = Jahr(2024);
    e.ZeigeDie = true, e.Anzahl = 2, e.MitSonstigen = true;
    db.Statistik->KundenGruppenAuswertung();
    // G1 joins A and B: 700 of 1000 is 70 percent, and the rise from 200 to 700 is 250 percent. G3
    // falls to the others with 50 against 300, a change of -83.3333.
    EXPECT_EQ(db.Fenster.Rows, QStringList({"1 G1 Gruppe eins | 2 700 70 70 | 1 200 20 40 | 1 500 50 250",
                                            "2 G2 Gruppe zwei | 1 250 25 25 | 0 0 0 0 | 1 250 25 0",
                                            "3  Sonstige | 1 50 5 5 | 1 300 30 60 | 0 -250 -25 -83.3333"}));
    EXPECT_EQ(db.Count(QStringLiteral("select count(*) from STATAUSWAHL")), 0);
}

// Articles A1 and A2 in group AG1, A3 in AG2, A4 in a group whose code is
// longer than the number column. Positions not shown or not priced do not count.
class Artikelstatistik : public ::testing::Test {
protected:
    TStatistikDatabase Db;
    int A1 = 0, A2 = 0, A3 = 0, A4 = 0;

    void SetUp() override
    {
        Db.Exec(QStringLiteral("delete from AUFTRAG"));
        const int ag1 = Db.Artikelgruppe("AG1", "Gruppe eins"), ag2 = Db.Artikelgruppe("AG2", "Gruppe zwei");
        const int ag3 = Db.Artikelgruppe("ABCDEFGHIJKLMNOPQRST", "Lange Gruppe");
        A1 = Db.Artikel("ART1", "Artikel eins", ag1), A2 = Db.Artikel("ART2", "Artikel zwei", ag1);
        A3 = Db.Artikel("ART3", "Artikel drei", ag2), A4 = Db.Artikel("ART4", "Artikel vier", ag3);
        const int kunde = Db.Kunde("1", "Meier");
        // The positions add up to the net amount of their document, 400 + 100 + 250 = 750, and
        // with the next one to a base of 1000.
        const int d1 = Db.Beleg(kunde, 4, QDate(2025, 4, 1), "750");
        Db.Position(d1, A1, "2", "400", "40");
        Db.Position(d1, A2, "1", "100", "10");
        Db.Position(d1, A3, "6", "250", "25");
        const int d2 = Db.Beleg(kunde, 4, QDate(2025, 5, 1), "250");
        Db.Position(d2, A1, "3", "150", "15");
        Db.Position(d2, A4, "1", "100", "10");
        // This position and the next each lack one of the two display flags. Either would be easy
        // to see in the result, with 7 pieces and a net amount of 999.
        Db.Position(d2, A2, "7", "999", "99", "POSITIONANZEIGEN = 'N'");
        Db.Position(d2, A3, "7", "999", "99", "PREISANZEIGEN = 'N'");
        // The comparison year: 200 + 300 makes a base of 500.
        const int d3 = Db.Beleg(kunde, 4, QDate(2024, 5, 1), "500");
        Db.Position(d3, A1, "1", "200", "20");
        Db.Position(d3, A2, "4", "300", "30");
        // A delivery note done: outside the basis.
        const int d4 = Db.Beleg(kunde, 3, QDate(2025, 5, 1), "999", "0", "ERLEDIGT = 'J'");
        Db.Position(d4, A4, "9", "999", "99");
        TStatistikEinstellungen &e = Db.Statistik->Einstellungen;
        e.Zeitraum = Jahr(2025), e.Vergleich = true, e.Vergleichszeitraum = Jahr(2024);
    }
};

TEST_F(Artikelstatistik, TopTwoWithOthersAndComparison)
{
    TStatistikEinstellungen &e = Db.Statistik->Einstellungen;
    e.ZeigeDie = true, e.Anzahl = 2, e.MitSonstigen = true;
    Db.Statistik->ArtikelAuswertung();
    // The quantity sums pieces, 2 + 3 for ART1, and 350 / 200 gives its change of 175. The others
    // combine ART2 and ART4 with 100 each; in 2024 just ART2 sold, with 4 pieces for 300.
    EXPECT_EQ(Db.Fenster.Rows, QStringList({"1 ART1 Artikel eins | 5 550 55 55 | 1 200 20 40 | 4 350 35 175",
                                            "2 ART3 Artikel drei | 6 250 25 25 | 0 0 0 0 | 6 250 25 0",
                                            "3  Sonstige | 2 200 20 20 | 4 300 30 60 | -2 -100 -10 -33.3333"}));
    // The evaluation alone does not clear the selection, so its keys can still be read here.
    EXPECT_EQ(Db.Column(QStringLiteral("select distinct ART from STATAUSWAHL")), QStringList({"Artikel"}));
}

TEST_F(Artikelstatistik, RankingByQuantitySumsThePositions)
{
    TStatistikEinstellungen &e = Db.Statistik->Einstellungen;
    e.ZeigeDie = true, e.Anzahl = 1, e.Menge = true, e.Vergleich = false;
    Db.Statistik->ArtikelAuswertung();
    // ART3 leads with 6 pieces in one position, ahead of ART1 with 2 + 3 = 5, though ART1 has more
    // than twice the net amount.
    EXPECT_EQ(Db.Fenster.Rows, QStringList({"1 ART3 Artikel drei | 6 250 25 25 | NULL NULL NULL NULL | NULL NULL NULL NULL"}));
}

TEST_F(Artikelstatistik, MarkedArticlesOnly)
{
    Db.Markieren(QStringLiteral("MARTIKELLFDNR"), A2);
    Db.Statistik->Einstellungen.NurMarkierte = true;
    Db.Statistik->ArtikelAuswertung();
    // As with marked customers the base stays that of all articles: 100 of 1000 is 10 percent, 300
    // of 500 is 60.
    EXPECT_EQ(Db.Fenster.Rows, QStringList({"1 ART2 Artikel zwei | 1 100 10 10 | 4 300 30 60 | -3 -200 -20 -66.6667"}));
}

TEST_F(Artikelstatistik, ArticleGroupsCountPositionsAndKeepALongCode)
{
    Db.Statistik->Einstellungen.MitSonstigen = true;
    Db.Statistik->ArtikelGruppenAuswertung();
    // The quantity counts positions here, not pieces: AG1 has three of them, two of ART1 and one
    // of ART2, where the pieces would be 6. The long code of 20 letters is cut to its first 15. No
    // others row appears, since no ranking is set.
    EXPECT_EQ(Db.Fenster.Rows, QStringList({"1 AG1 Gruppe eins | 3 650 65 65 | 2 500 50 100 | 1 150 15 30",
                                            "2 AG2 Gruppe zwei | 1 250 25 25 | 0 0 0 0 | 1 250 25 0",
                                            "3 ABCDEFGHIJKLMNO Lange Gruppe | 1 100 10 10 | 0 0 0 0 | 1 100 10 0"}));
    // Article groups leave their keys until the statistics window closes.
    EXPECT_EQ(Db.Column(QStringLiteral("select distinct ART from STATAUSWAHL")), QStringList({"Artikelgruppen"}));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STATISTIK")), 0);
}

TEST_F(Artikelstatistik, MarksDoNotNarrowArticleGroups)
{
    // Marks an article and a group, so that a filter on either kind would reduce the result.
    Db.Markieren(QStringLiteral("MARTIKELLFDNR"), A2);
    Db.Markieren(QStringLiteral("MGRUPPENLFDNR"), 1);
    TStatistikEinstellungen &e = Db.Statistik->Einstellungen;
    e.NurMarkierte = true, e.Vergleich = false;
    Db.Statistik->ArtikelGruppenAuswertung();
    // The same three groups as without marks, although NurMarkierte is set.
    EXPECT_EQ(Db.Fenster.Rows.size(), 3);
}

} // namespace
