// The shared helper queries on a real company: counts and reads bind their
// values (a quote in a value finds nothing), the answers of empty results,
// the duplicate tests that raise instead of answering "none", and the
// stamped changes of serial numbers that touch only their own rows.

#include "shelltestcompany.h"

#include "db/params.h"
#include "db/prgdata.h"
#include "schema/miscdbmod.h"

#include <gtest/gtest.h>

namespace {

// Address 3 has the same number as address 1 but another kind, and payment 42 belongs to another
// customer. Such near misses show when a query forgets one of its conditions. The log-in supplies
// the short code "AB" that the stamped changes must carry.
class HelperQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
        Company.LogIn(QStringLiteral("AB"));
        Company.Exec(QStringLiteral(
            "insert into ADRESSEN (LFDNR, ART, NR, NAME, VORNAME, NAME2, ORT) values (1, 'K', '       1', 'Berg', "
            "'Jan', 'Berg GmbH', 'Kiel');"
            "insert into ADRESSEN (LFDNR, ART, NR, NAME, VORNAME) values (2, 'K', '       2', 'Ost', 'Eva');"
            "insert into ADRESSEN (LFDNR, ART, NR, NAME) values (3, 'L', '       1', 'Lieferant');"
            "insert into ANSPRECH (LFDNR, ADRESSENLFDNR, NAME) values (10, 1, 'A');"
            "insert into ANSPRECH (LFDNR, ADRESSENLFDNR, NAME) values (11, 1, 'B');"
            "insert into KONTAKTE (LFDNR, ADRESSENLFDNR, NAME) values (20, 2, 'Anruf');"
            "insert into AUFTRAG (LFDNR, AUFTRAGNR, ART, KUNDENLFDNR) values (30, 'R-1', 'A', 1);"
            "insert into UMSATZ (LFDNR, KUNDENLFDNR, AUFTRAGLFDNR, ZAHLNR) values (40, 1, 30, 3);"
            "insert into UMSATZ (LFDNR, KUNDENLFDNR, ZAHLNR) values (41, 1, 5);"
            "insert into UMSATZ (LFDNR, KUNDENLFDNR, ZAHLNR) values (42, 2, 9)"));
    }

    TShellCompany Company;
};

} // namespace

TEST_F(HelperQueries, CountsAndReadsBindTheirValues)
{
    EXPECT_EQ(CountAnsprechByAdressenLfdnr(1), 2);
    EXPECT_EQ(CountAnsprechByAdressenLfdnr(2), 0);
    EXPECT_EQ(CountKontakteByAdressenLfdnr(2), 1);
    EXPECT_EQ(CountAuftragByKundenLfdnr(1), 1);
    EXPECT_EQ(LfdnrFromAuftragByAuftragnr(QStringLiteral("R-1")), 30);
    // Pasted into the statement, this value would make the condition true for any row and return
    // 30. Bound as a value it is compared as a whole, matches no number, and the answer is 0.
    EXPECT_EQ(LfdnrFromAuftragByAuftragnr(QStringLiteral("x' or '1'='1")), 0);
    EXPECT_EQ(CountArtikelByStSatz(QStringLiteral("'")), 0);

    EXPECT_EQ(ArtFromAdressenByLfdnr(3), QStringLiteral("L"));
    EXPECT_EQ(ArtFromAdressenByLfdnr(99), QString());
    EXPECT_EQ(NrFromAdressenByLfdnr(2), QStringLiteral("       2"));
    // The firm, the person and the town are joined with commas, and empty parts leave no comma
    // behind: address 2 has neither firm nor town and gives just "Eva Ost".
    EXPECT_EQ(SimpleNameFromAdressenByLfdnr(1), QStringLiteral("Berg GmbH, Jan Berg, Kiel"));
    EXPECT_EQ(SimpleNameFromAdressenByLfdnr(2), QStringLiteral("Eva Ost"));

    // Document 0: the highest payment number among the payments without one.
    EXPECT_EQ(MaxUmsatzZahlnrByKundenLfdnrAuftragLfdnr(1, 30), 3);
    // Payment 40 has the number 3 but belongs to document 30, and payment 42 has 9 but belongs to
    // customer 2. That leaves payment 41 with 5.
    EXPECT_EQ(MaxUmsatzZahlnrByKundenLfdnrAuftragLfdnr(1, 0), 5);

    // A table name is never text from outside.
    EXPECT_EQ(CountByTable(QStringLiteral("ANSPRECH")), 2);
    // The name must be refused before a statement is built from it, because a table name cannot be
    // bound like a value.
    EXPECT_THROW(CountByTable(QStringLiteral("ADRESSEN; delete from ADRESSEN")), ERangeError);

    // The mail product's tables are absent from a fresh company: no tasks.
    EXPECT_EQ(CountPublicAdressenAufgabenZuord(1), 0);
}

TEST_F(HelperQueries, DuplicateTestsLookAtOtherRowsAndRaiseWhenTheyCannotAsk)
{
    // The last argument is the record number of the row being edited, which is left out of the
    // search. No row here has the number 0, so with 0 all rows are looked at, as for a new
    // address.
    EXPECT_TRUE(ExistsAdresseDoubleNr(QStringLiteral("       1"), QStringLiteral("K"), 0));
    EXPECT_FALSE(ExistsAdresseDoubleNr(QStringLiteral("       1"), QStringLiteral("K"), 1)); // the row itself
    // Seen from address 2, the number is already taken by address 1.
    EXPECT_TRUE(ExistsAdresseDoubleNr(QStringLiteral("       1"), QStringLiteral("K"), 2));
    // Number 2 exists, but with the kind K, so it is free for the kind L.
    EXPECT_FALSE(ExistsAdresseDoubleNr(QStringLiteral("       2"), QStringLiteral("L"), 0));
    EXPECT_FALSE(ExistsAdresseDoubleNr(QStringLiteral("'or''='"), QStringLiteral("K"), 0));

    // With the connection closed the question cannot be answered. An answer of false would read as
    // "no duplicate" and let a number be given twice, so an exception is required. This comes last
    // because it ends the use of the database in this test.
    Company.Provider().Close();
    EXPECT_ANY_THROW(ExistsAdresseDoubleNr(QStringLiteral("       1"), QStringLiteral("K"), 0));
}

TEST_F(HelperQueries, SerialNumberChangesTouchOnlyTheirRowsAndAreStamped)
{
    // Serial number 60 hangs on two positions, 71 with supplier 3 and 70 with customer 1, so each
    // side can be cleared separately. Row 61 is tied to position 72 and must stay as it is
    // throughout.
    Company.Exec(QStringLiteral(
        "insert into ARTIKEL (LFDNR, ARTIKELNR) values (50, 'A-1');"
        "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS) values (70, 30, 70);"
        "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS) values (71, 30, 71);"
        "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS) values (72, 30, 72);"
        "insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, ATRPOSLFDNR, KUNDENLFDNR, BSTPOSLFDNR, "
        "LIEFERANTENLFDNR) values (60, 50, 'S1', 70, 1, 71, 3);"
        "insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, ATRPOSLFDNR, KUNDENLFDNR) values (61, 50, 'S2', 72, 2)"));
    ClearArtsernrByBstposLfdnr(71);
    // Joins four columns into one text to check them at once. The coalesce is needed because
    // joining with NULL gives NULL in SQL. "0/70/1/AB" means that the supplier is cleared,
    // position 70 and customer 1 are kept, and the change carries the logged-in user's short code.
    EXPECT_EQ(Company.Value(QStringLiteral("select coalesce(LIEFERANTENLFDNR, 0) || '/' || ATRPOSLFDNR || '/' || "
                                           "KUNDENLFDNR || '/' || GEAENDERTVON from ARTSERNR where LFDNR = 60"))
                  .toString(),
              QStringLiteral("0/70/1/AB"));
    ClearArtsernrByAtrposLfdnr(70);
    // Row 60 has lost its position and row 61 still has 72, so the count is 1; a clearing without
    // its condition would give 2.
    EXPECT_EQ(Company.Count(QStringLiteral("select count(*) from ARTSERNR where ATRPOSLFDNR is null")), 1);
    EXPECT_EQ(Company.Value(QStringLiteral("select KUNDENLFDNR from ARTSERNR where LFDNR = 61")).toInt(), 2);

    // 0 writes NULL, not 0.
    TParam param(QStringLiteral("LFDNR"));
    AutoNullToParam(param, 0);
    EXPECT_TRUE(param.IsNull());
    // Uses the parameter that was just set to NULL, so a real number must also lift the NULL
    // state.
    AutoNullToParam(param, 12);
    EXPECT_EQ(param.AsLargeInt(), 12);
}
