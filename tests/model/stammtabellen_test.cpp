// Countries, letter salutations and groups: their default rows (only into
// an empty table unless asked otherwise) and the look-up by code, word or
// short name among the rows read.

#include "addresstestdb.h"

#include "model/btobj_addresses.h"
#include "schema/defaultrows.h"

namespace {

using Stammtabellen = AddressTest;

} // namespace

// The first flag of SetDefaults makes it stop when the table has a row, the second lets it
// overwrite rows whose code is already there. The steps build on each other: 35 rows, then one row
// with a changed name, then 35 again with that name kept, and last the name reset.
TEST_F(Stammtabellen, CountriesFillOnlyAnEmptyTableFromTheCompanyList)
{
    TZNObjHandle<TLaender> laender = TLaender::GetObjHandle();
    laender->SetDefaults(true, false);
    // The expected codes come in the order of the default list, so the query sorted by LFDNR also
    // checks that the record numbers were given in that order.
    QStringList expected;
    for (const TLandDefault &land : DefaultLaender())
        expected << land.Landeskuerzel;
    EXPECT_EQ(Column(QStringLiteral("select LANDESKUERZEL from LAENDER order by LFDNR")), expected);
    // Both sides of the comparison above come from the same list; the fixed number notices when
    // the list itself loses or gains a country.
    EXPECT_EQ(expected.size(), 35);

    // Leaves one row with a name that is not the default, so a later call can show separately
    // whether it adds and whether it overwrites.
    Exec(QStringLiteral("delete from LAENDER where LANDESKUERZEL <> 'D';"
                        "update LAENDER set LAND = 'Heimat' where LANDESKUERZEL = 'D'"));
    laender->SetDefaults(true, false); // one row: nothing
    EXPECT_EQ(Value(QStringLiteral("select count(*) from LAENDER")).toInt(), 1);
    laender->SetDefaults(false, false); // the missing ones only; the changed name stays
    EXPECT_EQ(Value(QStringLiteral("select count(*) from LAENDER")).toInt(), 35);
    EXPECT_EQ(Value(QStringLiteral("select LAND from LAENDER where LANDESKUERZEL = 'D'")).toString(),
              QStringLiteral("Heimat"));
    laender->SetDefaults(false, true);
    EXPECT_EQ(Value(QStringLiteral("select LAND from LAENDER where LANDESKUERZEL = 'D'")).toString(),
              QStringLiteral("Deutschland"));

    // The look-up ignores case, "d" finds "D", and makes the row found the current one, which
    // Get_LAND then reads.
    EXPECT_TRUE(laender->FindLandeskuerzel(QStringLiteral("d")));
    EXPECT_EQ(laender->Get_LAND(), QStringLiteral("Deutschland"));
    EXPECT_FALSE(laender->FindLandeskuerzel(QStringLiteral("XX")));
    laender->Close();
    // "D" is still in the table; the look-up searches the rows the object has read and after Close
    // there are none.
    EXPECT_FALSE(laender->FindLandeskuerzel(QStringLiteral("D")));
}

TEST_F(Stammtabellen, SalutationsAreFoundByTheWholeWord)
{
    Exec(QStringLiteral("insert into BRANREDE (LFDNR, ANREDE, BRIEFANREDE) values (1, 'Dr.', 'Guten Tag')"));
    TZNObjHandle<TBrAnrede> anreden = TBrAnrede::GetObjHandle();
    anreden->SetDefaults(true, false); // a row a user added: unchanged
    EXPECT_EQ(Value(QStringLiteral("select count(*) from BRANREDE")).toInt(), 1);
    Exec(QStringLiteral("delete from BRANREDE"));
    anreden->SetDefaults(true, false);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from BRANREDE")).toInt(), 7);
    // Two forms of address share one salutation, so the text must come back twice, not once.
    EXPECT_EQ(Column(QStringLiteral("select BRIEFANREDE from BRANREDE where ANREDE in ('Herr', 'Herrn')")),
              (QStringList{QStringLiteral("Sehr geehrter Herr"), QStringLiteral("Sehr geehrter Herr")}));

    anreden->Open();
    ASSERT_TRUE(anreden->FindAnrede(QStringLiteral("HERR")));
    EXPECT_EQ(anreden->Get_ANREDE(), QStringLiteral("Herr"));
    // "He" is the beginning of "Herr" and would be found if the look-up accepted a partial word.
    EXPECT_FALSE(anreden->FindAnrede(QStringLiteral("He")));
}

TEST_F(Stammtabellen, GroupsFillAndAreFoundByTheirShortName)
{
    // The lower-case "k" already counts as the default group "K", while "X" is no default. Filling
    // up therefore adds four groups, I, H, GH and P, behind the two rows here.
    AddGruppe(1, QStringLiteral("k"));
    AddGruppe(2, QStringLiteral("X"));
    TZNObjHandle<TGruppen> gruppen = TGruppen::GetObjHandle();
    gruppen->SetDefaults(true, false);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from GRUPPEN")).toInt(), 2);
    gruppen->SetDefaults(false, false);
    EXPECT_EQ(Column(QStringLiteral("select KURZBEZ from GRUPPEN order by LFDNR")),
              (QStringList{QStringLiteral("k"), QStringLiteral("X"), QStringLiteral("I"), QStringLiteral("H"),
                           QStringLiteral("GH"), QStringLiteral("P")}));
    // The four added rows start with a count of 0 and a date for it; the two rows made by
    // AddGruppe do not meet both conditions.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from GRUPPEN where ANZAHL = 0 and ANZAHLVONDATUM is not null"))
                  .toInt(),
              4);
    // Overwriting finds the row by its short name whatever the case and also writes that name
    // anew: "k" becomes "K".
    gruppen->SetDefaults(false, true);
    EXPECT_EQ(Value(QStringLiteral("select KURZBEZ || '/' || BEZEICHNUNG from GRUPPEN where LFDNR = 1")).toString(),
              QStringLiteral("K/Kunde"));

    gruppen->Open();
    ASSERT_TRUE(gruppen->FindGruppe(QStringLiteral("gh")));
    EXPECT_EQ(gruppen->Get_KURZBEZ(), QStringLiteral("GH"));
    EXPECT_FALSE(gruppen->FindGruppe(QStringLiteral("G")));
    EXPECT_EQ(gruppen->Get_KURZBEZ(), QStringLiteral("GH")); // the current row stays

    // A pending edit is posted first, even when nothing is then found.
    gruppen->Edit();
    // The new text is not posted by the test itself; the look-up that follows has to do it before
    // it searches.
    gruppen->Set_BEZEICHNUNG(QStringLiteral("Großhandel"));
    EXPECT_FALSE(gruppen->FindGruppe(QStringLiteral("nicht da")));
    EXPECT_EQ(Value(QStringLiteral("select BEZEICHNUNG from GRUPPEN where KURZBEZ = 'GH'")).toString(),
              QStringLiteral("Großhandel"));
}
