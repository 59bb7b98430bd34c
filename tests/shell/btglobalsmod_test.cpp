// The cached lookup lists on a real company: the main store, the tax rates
// with the country class and the keys for other countries, the letter
// salutations, and the five-minute validity on a clock of the test's own.

#include "shelltestcompany.h"

#include "base/zdmsgboxscript.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "schema/btglobalsmod.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// Each test gets a company of its own with one logged-in user, a known home country and EU list,
// and empty LAGER and BRANREDE tables. The lists cache what they read, so a test that changes a
// table directly must flag the list or move Now before the change shows.
class LookupLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
        Company.LogIn(QStringLiteral("AB"));
        Company.CreateStores();
        SysSetup().WriteString(QStringLiteral("LandInland"), QStringLiteral("D"));
        SysSetup().WriteString(QStringLiteral("LandEUAusland"),
                               QStringLiteral("A,L,NL,B,FR,F,E,I,DK,EE,LV,LT,MT,PL,SK,SL,CZ,HU,CY"));
        Company.Exec(QStringLiteral("delete from LAGER; delete from BRANREDE"));
        // The clock reads the member Now through this, so a test moves time by assigning to it.
        // TearDown takes the clock back after the lists are gone and before the fixture dies.
        SetBTGClock([this] { return Now; });
        BTGlobalsCreate();
    }
    void TearDown() override
    {
        BTGlobalsDestroy();
        SetBTGClock({});
    }

    TShellCompany Company;
    QDateTime Now = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
};

} // namespace

TEST_F(LookupLists, TheMainStoreIsTheOneNamedSoElseTheFirst)
{
    // With no rows at all the name still answers "Hauptlager", while the record number is 0.
    EXPECT_EQ(BTGLager().Get_Hauptlager(), QStringLiteral("Hauptlager"));
    EXPECT_EQ(BTGLager().Get_HauptlagerLfdnr(), 0);

    Company.Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (7, 'Halle');"
                                "insert into LAGER (LFDNR, LAGER) values (8, 'Keller')"));
    BTGLager().MustReload();
    // Neither row bears the name, so the name stays the default and the number comes from the
    // first row, 7.
    EXPECT_EQ(BTGLager().Get_Hauptlager(), QStringLiteral("Hauptlager"));
    EXPECT_EQ(BTGLager().Get_HauptlagerLfdnr(), 7);
    EXPECT_EQ(BTGLager().FindLager(QStringLiteral("KELLER"))->LFDNR, 8);

    Company.Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (9, 'HAUPTLAGER')"));
    BTGlobalsMustReload();
    // The row added last wins over the first one because its name matches, regardless of case.
    EXPECT_EQ(BTGLager().Get_HauptlagerLfdnr(), 9);
}

TEST_F(LookupLists, AListIsReadAgainOnlyWhenFlaggedOrAfterFiveMinutes)
{
    // This first call loads the list at 9:00:00 and starts its five minutes.
    const int users = BTGBenutzer().count();
    Company.AddUser(QStringLiteral("NEU"), QStringLiteral("Nina"), QStringLiteral("Neu"));
    // The users are not flagged by a reload of the settings: they wait for their expiry.
    BTGlobalsMustReload();
    // At exactly 300 seconds the list still counts as valid; one second later, at 301, it is read
    // again.
    Now = Now.addSecs(5 * 60);
    EXPECT_EQ(BTGBenutzer().count(), users);
    Now = Now.addSecs(1);
    EXPECT_EQ(BTGBenutzer().count(), users + 1);

    // A failed read passes on and is not repeated before the list is due again.
    Company.Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (1, 'Halle')"));
    EXPECT_EQ(BTGLager().count(), 1);
    BTGLager().MustReload();
    // Closing the provider makes the flagged read fail. The second call does not throw, since the
    // failed attempt used up the flag and the clock stands still; the list is simply empty.
    Company.Provider().Close();
    EXPECT_ANY_THROW(BTGLager().count());
    EXPECT_EQ(BTGLager().count(), 0);
}

TEST_F(LookupLists, CountryClassByWholeEntries)
{
    // "I" is home, "E" the EU list and "A" the rest. Case and trailing blanks do not count, and an
    // empty country is home. "N" is part of the entry "NL" but no entry itself, so it gives "A".
    for (const auto &[land, art] : {std::pair{"d ", "I"}, {"", "I"}, {"NL", "E"}, {"nl", "E"}, {"CH", "A"},
                                    {"N", "A"}, {"US", "A"}})
        EXPECT_EQ(BTGStSatz().GetLandArt(QLatin1String(land)), QLatin1String(art)) << land;

    // A home list "CH" leaves "H" a foreign country.
    SysSetup().WriteString(QStringLiteral("LandInland"), QStringLiteral("CH"));
    // The country lists are cached along with the rates, so the new home country counts only after
    // a reload.
    BTGStSatz().MustReload();
    EXPECT_EQ(BTGStSatz().GetLandArt(QStringLiteral("ch")), QStringLiteral("I"));
    EXPECT_EQ(BTGStSatz().GetLandArt(QStringLiteral("H")), QStringLiteral("A"));
}

TEST_F(LookupLists, TaxRatesAndTheKeysForOtherCountries)
{
    // The first key is stored with a leading blank, " 1", which the lookups below treat
    // differently. Its rate is 19 from 2007-01-01 and 16 before; "11" is its key for EU countries
    // and "12" for others. The second rate has no such keys.
    Company.Exec(QStringLiteral(
        "delete from STSATZ;"
        "insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB, STEUERSATZEG, STEUERSATZSONST, "
        "ERLOESKTO, ERLOESKTOALT) values (1, ' 1', 19, 16, '2007-01-01', '11', '12', '8400', '8300');"
        "insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT) values (2, '11', 0, 0)"));
    BTGStSatz().MustReload();
    const QDateTime heute(QDate(2024, 5, 1), QTime(12, 0));
    EXPECT_EQ(BTGStSatz().BcdGetSteuerProz(QStringLiteral("1"), heute), TBcd(19));
    // The day before GUELTIGAB still takes STEUERALT, here 16.
    EXPECT_EQ(BTGStSatz().BcdGetSteuerProz(QStringLiteral(" 1"), QDateTime(QDate(2006, 12, 31), QTime())),
              TBcd(16));
    // An unknown key yields 0 here and no message, unlike GetSteuerSatzLand below.
    EXPECT_EQ(BTGStSatz().BcdGetSteuerProz(QStringLiteral("99"), heute), TBcd(0));
    EXPECT_EQ(BTGStSatz().FindSteuerSatz(QStringLiteral(" 1"))->ErloesKtoAt(heute), QStringLiteral("8400"));
    EXPECT_EQ(BTGStSatz().FindSteuerSatz(QStringLiteral("1")), nullptr); // exact

    // The search ignores the leading blank, but the answer is the key as stored, " 1".
    EXPECT_EQ(BTGStSatz().GetSteuerSatzLand(QStringLiteral("1"), QStringLiteral("D")), QStringLiteral(" 1"));
    EXPECT_EQ(BTGStSatz().GetSteuerSatzLand(QStringLiteral("1"), QString()), QStringLiteral(" 1"));
    EXPECT_EQ(BTGStSatz().GetSteuerSatzLand(QStringLiteral(" 1"), QStringLiteral("NL")), QStringLiteral("11"));
    // "12" has no row in STSATZ, so the key for other countries is passed on without being looked
    // up.
    EXPECT_EQ(BTGStSatz().GetSteuerSatzLand(QStringLiteral(" 1"), QStringLiteral("CH")), QStringLiteral("12"));
    // A rate without keys of its own keeps its key abroad.
    EXPECT_EQ(BTGStSatz().GetSteuerSatzLand(QStringLiteral("11"), QStringLiteral("CH")), QStringLiteral("11"));

    // An empty or unknown key is reported and answers empty, never another rate.
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Kein Steuersatz angegeben!"));
    answers.Answer(mrOk, QStringLiteral("Steuersatz nicht gefunden!"));
    // Blanks alone count as no key and bring the first message; "7" is a key without a row and
    // brings the second.
    EXPECT_EQ(BTGStSatz().GetSteuerSatzLand(QStringLiteral("  "), QStringLiteral("NL")), QString());
    EXPECT_EQ(BTGStSatz().GetSteuerSatzLand(QStringLiteral("7"), QStringLiteral("NL")), QString());
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(answers.Asked().front().Caption, QStringLiteral("GetSteuerSatzLand()"));
}

TEST_F(LookupLists, LetterSalutations)
{
    // Nothing listed and no default: the general line.
    EXPECT_EQ(BTGBrAnrede().GenerateBriefAnrede(QStringLiteral("Herr"), QString(), QStringLiteral("Jan"),
                                                QStringLiteral("Berg"), QString(), QString()),
              QStringLiteral("Sehr geehrte Damen und Herren"));

    Company.Exec(QStringLiteral(
        "insert into BRANREDE (LFDNR, ANREDE, BRIEFANREDE) values (1, 'Herr', 'Sehr geehrter Herr');"
        "insert into BRANREDE (LFDNR, ANREDE, BRIEFANREDE) values (2, 'Herr Dr.', 'Sehr geehrter Herr Doktor');"
        "insert into BRANREDE (LFDNR, ANREDE, BRIEFANREDE) values (3, 'Hallo', 'Hallo #VORNAME #NAME');"
        "insert into BRANREDE (LFDNR, ANREDE, BRIEFANREDE) values (4, 'Herrn', 'Sehr geehrter Herr')"));
    BTGBrAnrede().MustReload();
    EXPECT_EQ(BTGBrAnrede().FindAnrede(QStringLiteral("HERR"))->LFDNR, 1);

    int position = -1;
    // "Herr" and "Herr Dr." both occur in the text, and the longer one wins. "An " takes three
    // characters, so the position 4 counts from one.
    EXPECT_EQ(BTGBrAnrede().FindAnredeInName(QStringLiteral("An Herr Dr. Berg"), position)->LFDNR, 2);
    EXPECT_EQ(position, 4);
    // "Herr" only begins the word "Herrmann", so it is no match, and the position is set to 0.
    EXPECT_EQ(BTGBrAnrede().FindAnredeInName(QStringLiteral("Herrmann"), position), nullptr);
    EXPECT_EQ(position, 0);

    EXPECT_EQ(BTGBrAnrede().GenerateBriefAnrede(QStringLiteral("Herr"), QStringLiteral("Prof."), QString(),
                                                QStringLiteral("Berg"), QString(), QString()),
              QStringLiteral("Sehr geehrter Herr Prof. Berg"));
    // The empty first name takes its blank with it: "Hallo #VORNAME #NAME" becomes "Hallo Berg"
    // with a single space.
    EXPECT_EQ(BTGBrAnrede().GenerateBriefAnrede(QStringLiteral("Hallo"), QString(), QString(),
                                                QStringLiteral("Berg"), QString(), QString()),
              QStringLiteral("Hallo Berg"));

    // The built-in words join the list in memory only, and only an empty one.
    BTGBrAnrede().SetDefaults(true, false);
    // With true as first argument the words go only into an empty list, so the four rows stay as
    // they are.
    EXPECT_EQ(BTGBrAnrede().count(), 4);
    BTGBrAnrede().SetDefaults(false, false);
    // With false the list is filled up although it has entries: five new words join the four rows,
    // and those already present are not doubled.
    EXPECT_EQ(BTGBrAnrede().count(), 9); // "Herr" and "Herrn" were there
    EXPECT_EQ(BTGBrAnrede().GenerateDefaultBriefanrede(), QStringLiteral("Sehr geehrte Damen und Herren"));
    // The table still holds its four rows, so the added words were not written back.
    EXPECT_EQ(Company.Count(QStringLiteral("select count(*) from BRANREDE")), 4);
}
