// The building blocks of the evaluations on a company database: the NULL
// repair, the revenue basis, the periods of the count, the display name,
// the percentage change and the check for left-over rows.

#include "statistikdb.h"

#include "statistics/statistiksql.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {


// Every test gets a company database of its own, and Statements holds the text of what the engine
// sent in that test, in order. Rows laid out through Db.Exec and the helpers go straight to the
// database and do not appear there, so an empty list means that the engine itself sent nothing.
class StatistikBausteine : public ::testing::Test {
protected:
    TStatistikDatabase Db;
    QStringList Statements;

    void SetUp() override
    {
        // simplified() turns line breaks and runs of blanks into single blanks, so the tests can
        // compare a statement laid out over several lines as one line.
        Db.Statistik->OnStatement = [this](const TStatistikSQL &sql) { Statements << sql.Lines.Text().simplified(); };
        // The company's own documents do not count: every test lays out its own.
        Db.Exec(QStringLiteral("delete from AUFTRAG"));
    }
    // Compares the beginning only and with regard to case, on the simplified text.
    int StatementsStarting(const QString &start) const
    {
        return int(std::count_if(Statements.begin(), Statements.end(),
                                 [&](const QString &s) { return s.startsWith(start); }));
    }
};

TEST_F(StatistikBausteine, NullRepairReadsOnlyWhenNothingIsNull)
{
    const int kunde = Db.Kunde(QStringLiteral("1"), QStringLiteral("Meier"));
    // Beleg writes 0 or the net total into all four ENDBETRAG columns, so there is no NULL to
    // find.
    Db.Beleg(kunde, 4, QDate(2025, 3, 1), QStringLiteral("10"));
    Db.Statistik->CheckEndbetrag0NettoAndEndbetrag3NettoIfNull();
    // One probe for each of the four columns. A hit would end in updates, which the next line
    // rules out.
    EXPECT_EQ(StatementsStarting(QStringLiteral("SELECT FIRST 1 LFDNR FROM AUFTRAG WHERE")), 4);
    EXPECT_EQ(StatementsStarting(QStringLiteral("UPDATE")), 0);
}

// A single NULL is enough to set off the updates of all four columns. ENDBETRAG1NETTO is NULL in
// neither document, yet its update is expected as well, and the document of 1999 shows that no
// period limits the repair.
TEST_F(StatistikBausteine, NullRepairOfOneColumnRunsAllFourOverTheWholeTable)
{
    const int kunde = Db.Kunde(QStringLiteral("1"), QStringLiteral("Meier"));
    // One document of the period, one of a year no statistic asks for.
    Db.Beleg(kunde, 4, QDate(2025, 3, 1), QStringLiteral("10"), QStringLiteral("0"),
             QStringLiteral("ENDBETRAG2NETTO = NULL"));
    Db.Beleg(kunde, 4, QDate(1999, 3, 1), QStringLiteral("10"), QStringLiteral("0"),
             QStringLiteral("ENDBETRAG0NETTO = NULL, ENDBETRAG3NETTO = NULL"));
    Db.Statistik->CheckEndbetrag0NettoAndEndbetrag3NettoIfNull();
    // The lists are compared element by element, so the order of the four updates is checked along
    // with their wording.
    EXPECT_EQ(Statements.filter(QStringLiteral("UPDATE AUFTRAG")),
              QStringList({"UPDATE AUFTRAG SET ENDBETRAG0NETTO = 0.00 WHERE ENDBETRAG0NETTO IS NULL",
                           "UPDATE AUFTRAG SET ENDBETRAG1NETTO = 0.00 WHERE ENDBETRAG1NETTO IS NULL",
                           "UPDATE AUFTRAG SET ENDBETRAG2NETTO = 0.00 WHERE ENDBETRAG2NETTO IS NULL",
                           "UPDATE AUFTRAG SET ENDBETRAG3NETTO = 0.00 WHERE ENDBETRAG3NETTO IS NULL"}));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where ENDBETRAG0NETTO is null or "
                                      "ENDBETRAG2NETTO is null or ENDBETRAG3NETTO is null")),
              0);
    // The first document got its 0 from the repair, the second one had it from Beleg: together 2.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where ENDBETRAG2NETTO = 0")), 2);
}

// Needs no database, since the condition is built from the three flags alone.
TEST(StatistikAuftragArt, EightConditionsWordForWord)
{
    struct TCase {
        bool rg, ls, ab;
        const char *condition;
    };
    // All eight combinations of the flags. Each text that is not empty starts with AND, so it can
    // be appended to an existing condition. One kind stands without outer brackets, while several
    // are joined by "or" inside a pair of brackets, because AND binds more tightly and the "or"
    // would otherwise escape the conditions before it. Without a kind the text is empty and
    // restricts nothing.
    const TCase cases[] = {
        {false, false, false, ""},
        {true, false, false, "AND AU.AUFTRAGART > 3 AND AU.GEBUCHT='J'"},
        {false, true, false, "AND AU.AUFTRAGART = 3 AND AU.ERLEDIGT = 'N'"},
        {true, true, false, "AND ((AU.AUFTRAGART > 3 AND AU.GEBUCHT='J') or (AU.AUFTRAGART = 3 AND AU.ERLEDIGT = 'N'))"},
        {false, false, true, "AND AU.AUFTRAGART = 2 AND AU.ERLEDIGT = 'N'"},
        {true, false, true, "AND ((AU.AUFTRAGART > 3 AND AU.GEBUCHT='J') or (AU.AUFTRAGART = 2 AND AU.ERLEDIGT = 'N'))"},
        {false, true, true,
         "AND ((AU.AUFTRAGART = 3 AND AU.ERLEDIGT = 'N') or (AU.AUFTRAGART = 2 AND AU.ERLEDIGT = 'N'))"},
        {true, true, true,
         "AND ((AU.AUFTRAGART > 3 AND AU.GEBUCHT='J') or (AU.AUFTRAGART = 3 AND AU.ERLEDIGT = 'N') or "
         "(AU.AUFTRAGART = 2 AND AU.ERLEDIGT = 'N'))"},
    };
    for (const TCase &c : cases) {
        TStatistikEinstellungen e;
        e.Rechnungen = c.rg, e.Lieferscheine = c.ls, e.Auftragsbestaetigungen = c.ab;
        // The flags printed on failure name the combination, for example 101 for invoices with
        // confirmations.
        EXPECT_EQ(SQLAuftragArt(e), QString::fromUtf8(c.condition)) << c.rg << c.ls << c.ab;
    }
}

// With no kind chosen SQLAuftragArt would give an empty condition and thus every kind, so Starten
// has to refuse before it touches the database.
TEST_F(StatistikBausteine, WithoutRevenueBasisOnlyTheMessage)
{
    const int kunde = Db.Kunde(QStringLiteral("1"), QStringLiteral("Meier"));
    // The NULL serves as a trace: had the repair run before the refusal, the count of NULL rows
    // below would be 0.
    Db.Beleg(kunde, 4, QDate(2025, 3, 1), QStringLiteral("10"), QStringLiteral("0"),
             QStringLiteral("ENDBETRAG2NETTO = NULL"));
    Db.Statistik->Einstellungen.Rechnungen = false;
    // The message must really come, because the destructor of Db expects that no scripted answer
    // is left over.
    Db.Answers.Answer(mrOk, QStringLiteral("Es muß mindestens eine Option der Umsatzbasis ausgewählt sein!"));
    bool counted = false;
    Db.Statistik->OnAnzahlAuftraege = [&](const QString &) { counted = true; };
    EXPECT_FALSE(Db.Statistik->Starten());
    EXPECT_FALSE(counted);
    EXPECT_TRUE(Statements.isEmpty()) << Statements.join(u'\n').toStdString();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from AUFTRAG where ENDBETRAG2NETTO is null")), 1);
    EXPECT_EQ(Db.Fenster.Shown, 0);
}

// Ten documents, each differing from a counted one in a single respect or lying at the edge of a
// period, so that a wrong condition changes at least one of the counts.
TEST_F(StatistikBausteine, CountByBasisAndPeriod)
{
    const int kunde = Db.Kunde(QStringLiteral("1"), QStringLiteral("Meier"));
    auto beleg = [&](int art, QDate datum, const char *assignments = "") {
        Db.Beleg(kunde, art, datum, QStringLiteral("10"), QStringLiteral("0"), QString::fromUtf8(assignments));
    };
    beleg(2, QDate(2005, 2, 1));                             // confirmation, posted
    // Still counted: for confirmations only ERLEDIGT matters, not GEBUCHT.
    beleg(2, QDate(2005, 2, 1), "GEBUCHT = 'N'");            // confirmation, not posted
    beleg(2, QDate(2005, 2, 2), "ERLEDIGT = 'J'");           // confirmation done
    beleg(3, QDate(2005, 2, 1));                             // delivery note
    // The assignment replaces the midnight value that Beleg wrote. The document must still fall
    // into the free period whose first and last day are both 1 February, so the end has to cover
    // the whole day.
    beleg(4, QDate(2005, 2, 1), "DATUM = '2005-02-01 15:30'"); // invoice with a time of day
    beleg(4, QDate(2005, 1, 31));
    beleg(4, QDate(2005, 7, 1));
    beleg(4, QDate(2005, 5, 1), "GEBUCHT = 'N'");            // invoice not posted
    // Kind 6 is above 3 and posted, so it belongs to the invoices and drops out through its year
    // alone.
    beleg(6, QDate(2004, 2, 1));                             // credit note of the year before
    beleg(4, QDate(2005, 2, 1), "ART = 'B'");                // purchase

    // Builds a period in 2005. Fields that the kind does not use keep their defaults, so a free
    // period has to pass 1, 1 to reach its two dates.
    auto zeitraum = [](TZeitraumArt art, int quartal = 1, int monat = 1, QDate von = {}, QDate bis = {}) {
        TStatistikZeitraum z;
        z.Art = art, z.Jahr = 2005, z.Quartal = quartal, z.Monat = monat, z.Von = von, z.Bis = bis;
        return z;
    };
    struct TCase {
        const char *name;
        bool rg, ls, ab;
        TStatistikZeitraum zeitraum;
        const char *count;
    };
    // The invoices of the year are those of 31 January, 1 February and 1 July, hence 3. Quarter 1
    // takes the two open confirmations, the delivery note and the invoices of January and
    // February, hence 5. February loses the one of 31 January, hence 4. A period that begins after
    // its end matches nothing and gives 0 without a message.
    const TCase cases[] = {
        {"Rechnungen im Jahr", true, false, false, zeitraum(TZeitraumArt::Jahr), "3"},
        {"nur Auftragsbestätigungen", false, false, true, zeitraum(TZeitraumArt::Jahr), "2"},
        {"Lieferscheine und Rechnungen", true, true, false, zeitraum(TZeitraumArt::Jahr), "4"},
        {"Quartal 1", true, true, true, zeitraum(TZeitraumArt::Quartal, 1), "5"},
        {"Quartal 3", true, true, true, zeitraum(TZeitraumArt::Quartal, 3), "1"},
        {"Monat Februar", true, true, true, zeitraum(TZeitraumArt::Monat, 1, 2), "4"},
        {"ein Tag", true, true, true,
         zeitraum(TZeitraumArt::FreierZeitraum, 1, 1, QDate(2005, 2, 1), QDate(2005, 2, 1)), "4"},
        {"Beginn nach dem Ende", true, true, true,
         zeitraum(TZeitraumArt::FreierZeitraum, 1, 1, QDate(2005, 2, 2), QDate(2005, 2, 1)), "0"},
    };
    for (const TCase &c : cases) {
        TStatistikEinstellungen &e = Db.Statistik->Einstellungen;
        e.Rechnungen = c.rg, e.Lieferscheine = c.ls, e.Auftragsbestaetigungen = c.ab;
        e.Zeitraum = c.zeitraum;
        // The count asks nothing about the marks.
        e.NurMarkierte = true;
        // The count comes back as text. A failed count gives an empty string, so "0" is a real
        // result.
        EXPECT_EQ(Db.Statistik->CountAuftraege(), QLatin1String(c.count)) << c.name;
    }
}

TEST_F(StatistikBausteine, DisplayNameOfACustomer)
{
    struct TCase {
        const char *name, *vorname, *name2, *name3, *suchbegriff, *expected;
    };
    // A NAME2 that is not blank wins even over a complete first and last name. Otherwise the two
    // are joined, and a blank first name leaves no leading space. A first name without a last name
    // is not used: the fifth row falls through to NAME3. With all of them blank SUCHBEGRIFF
    // remains. Fields of blanks only count as empty.
    const TCase cases[] = {
        {"Meier", "Anna", "   ", "", "MEIER", "Anna Meier"},
        {"Meier", "Anna", "Meier GmbH", "", "MEIER", "Meier GmbH"},
        {"", "Anna", "Meier GmbH", "", "MEIER", "Meier GmbH"},
        {"Meier", " ", "", "", "MEIER", "Meier"},
        {" ", "Anna", "", "Haus Meier", "MEIER", "Haus Meier"},
        {"", "", "", "", "MEIER", "MEIER"},
    };
    int nr = 0;
    for (const TCase &c : cases) {
        const int kunde = Db.Kunde(QString::number(++nr), QString::fromUtf8(c.name), QString::fromUtf8(c.vorname),
                                   QString::fromUtf8(c.name2));
        // Kunde leaves NAME3 unset and derives SUCHBEGRIFF from the name, which would be blank in
        // three of the rows, so both are written afterwards.
        Db.Exec(QStringLiteral("update ADRESSEN set NAME3 = '%1', SUCHBEGRIFF = '%2' where LFDNR = %3")
                    .arg(QLatin1String(c.name3), QLatin1String(c.suchbegriff))
                    .arg(kunde));
        EXPECT_EQ(Db.Statistik->GetName(kunde), QString::fromUtf8(c.expected)) << c.expected;
    }
}

TEST(StatistikDiffProzent, ChangeAgainstTheComparisonPeriod)
{
    struct TCase {
        const char *z0, *z1, *expected;
    };
    // The change is (z0 - z1) / z1 * 100, rounded to four places: (200 - 300) / 300 gives
    // -33.3333. A comparison value of 0 yields 0 instead of a division by zero. Comparing texts
    // also checks that no trailing zeros and no "-0" appear.
    const TCase cases[] = {
        {"150", "100", "50"},
        {"0", "100", "-100"},
        {"150", "0", "0"},
        {"0", "0", "0"},
        {"200", "300", "-33.3333"},
        // Halves go to the even digit: 0.00005 -> 0, 0.00015 -> 0.0002, -0.00005 -> 0.
        {"2000001", "2000000", "0"},
        {"2000003", "2000000", "0.0002"},
        {"1999999", "2000000", "0"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(DiffProzent(TBcd::Parse(QLatin1String(c.z0)), TBcd::Parse(QLatin1String(c.z1))).ToString(),
                  QLatin1String(c.expected))
            << c.z0 << " " << c.z1;
}

// True means that no rows are left. The row of XYZ does not disturb the check, the one of TST, the
// user Db is opened for, does.
TEST_F(StatistikBausteine, LeftOverRowsOfTheUserOnly)
{
    EXPECT_TRUE(Db.Statistik->CheckTempTables());
    Db.Exec(QStringLiteral("insert into STATISTIK (LFDNR_FK, BENUTZERKUERZEL, POS) values (1, 'XYZ', 1)"));
    EXPECT_TRUE(Db.Statistik->CheckTempTables());
    Db.Exec(QStringLiteral("insert into STATISTIK (LFDNR_FK, BENUTZERKUERZEL, POS) values (1, 'TST', 1)"));
    EXPECT_FALSE(Db.Statistik->CheckTempTables());
}

} // namespace
