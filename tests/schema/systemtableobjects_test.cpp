// The table objects on the two system tables the program itself keeps: the
// recorded structure versions and the users' saved-filter trees.

#include "schemasupport/tableclasstestdb.h"

#include "schema/btobj_system.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a database of its own. The object handles are locals of the test bodies, so they
// are gone before TearDown drops the database under them.
class SystemTableObjects : public ::testing::Test {
protected:
    void SetUp() override { Data = std::make_unique<TTableClassDatabase>(); }
    void TearDown() override { Data.reset(); }

    // Shorthand for the SQL side. The tests use it to check in the tables themselves what the
    // objects have written.
    TSchemaTestDatabase &Db() { return Data->Db; }

    std::unique_ptr<TTableClassDatabase> Data;
};

} // namespace

// Setting a filter only stores the value; the tests call Open after it to read the matching rows.
TEST_F(SystemTableObjects, TableVersionsAreReadPerApplicationAndFoundWithoutRegardToCase)
{
    // Whatever versions the new database has already recorded are deleted first, so that the count
    // of 1 below speaks for the inserted rows alone.
    Db().Exec(QStringLiteral("delete from TABLEVERSIONS;\n"
                             "insert into TABLEVERSIONS (LFDNR, APPLICATION, TABLENAME, VERMAJOR, VERMINOR) "
                             "values (-1, 'BTKV', 'ADRESSEN', 1, 25);\n"
                             "insert into TABLEVERSIONS (LFDNR, APPLICATION, TABLENAME, VERMAJOR, VERMINOR) "
                             "values (-2, 'OTHER', 'ARTIKEL', 2, 0);\n"));

    TZNObjHandle<TTableVersions> versions = TTableVersions::GetObjHandle();
    // Lower case on purpose: the filter must still find the rows stored under BTKV.
    versions->Set_FltApplication(QStringLiteral("btkv"));
    versions->Open();
    EXPECT_EQ(versions->WorkDataset().RecordCount(), 1);
    ASSERT_TRUE(versions->FindTablename(QStringLiteral("adressen")));
    EXPECT_EQ(versions->Get_VERMAJOR(), 1);
    EXPECT_EQ(versions->Get_VERMINOR(), 25);
    EXPECT_FALSE(versions->FindTablename(QStringLiteral("ARTIKEL"))); // another application's row

    // A changed version is posted before the next look-up.
    versions->Edit();
    // There is no Post after this. FindTablename has to write the pending change itself before it
    // moves to another row.
    versions->Set_VERMINOR(26);
    EXPECT_TRUE(versions->FindTablename(QStringLiteral("ADRESSEN")));
    // Read by SQL, past the object, since the object would show 26 even if nothing had been
    // posted.
    EXPECT_EQ(Db().Value(QStringLiteral("select VERMINOR from TABLEVERSIONS where LFDNR=-1")).toInt(), 26);

    versions->Set_FltApplication(QStringLiteral("NONE"));
    versions->Open();
    EXPECT_FALSE(versions->FindTablename(QStringLiteral("ADRESSEN")));
}

TEST_F(SystemTableObjects, SavedFilterNodesBelongToTheTreeTheyAreInsertedIn)
{
    // The filters hang on this user, whose deletion at the end must remove them.
    Db().Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME) values (-5, 'ABC', 'Anwender');\n"));

    TZNObjHandle<TFilterdata> filters = TFilterdata::GetObjHandle();
    filters->Set_FltBenutzerLfdnr(-5);
    filters->Set_FltFilterID(7);
    filters->Open();
    EXPECT_EQ(filters->Get_FltBenutzerLfdnr(), -5);
    EXPECT_EQ(filters->Get_FltFilterID(), 7);

    filters->Insert(); // parent search value 0: a root node
    filters->Set_BEZEICHNUNG(QStringLiteral("Ordner"));
    filters->Post();
    // Read after Post, because the child below needs the number of the stored folder as its
    // parent.
    const int folder = filters->Get_LFDNR();

    // Takes effect for the next Insert without a new Open.
    filters->Set_FltVaterLfdnr(folder);
    EXPECT_EQ(filters->Get_FltVaterLfdnr(), folder);
    filters->Insert();
    filters->Set_BEZEICHNUNG(QStringLiteral("Kunden aus Köln"));
    filters->Set_ZNFILTERDATA(QStringLiteral("ORT=Köln"));
    filters->Post();

    // A root is stored with null as its parent, not 0, although the filter value was 0.
    // Get_VATERLFDNR further down reads that null back as 0.
    EXPECT_TRUE(Db().Value(QStringLiteral("select VATERLFDNR from FILTERDATA where LFDNR=%1").arg(folder)).isNull());
    // The only row with a parent. For a folder numbered 12 the text would be "-5/7/12": user, kind
    // and parent all come from the filter values, as none was set on the node.
    EXPECT_EQ(Db().Column(QStringLiteral("select BENUTZERLFDNR || '/' || FILTERID || '/' || VATERLFDNR "
                                         "from FILTERDATA where VATERLFDNR is not null")),
              QStringList{QStringLiteral("-5/7/%1").arg(folder)});

    // The tree is read parents first; only the tree of this user and kind.
    filters->Set_FltVaterLfdnr(0);
    filters->Open();
    // Both nodes are read, so the parent value decides where Insert puts a node but does not
    // narrow what Open reads.
    ASSERT_EQ(filters->WorkDataset().RecordCount(), 2);
    filters->First();
    EXPECT_EQ(filters->Get_BEZEICHNUNG(), QStringLiteral("Ordner"));
    EXPECT_EQ(filters->Get_VATERLFDNR(), 0);
    filters->Set_FltFilterID(8);
    filters->Open();
    EXPECT_EQ(filters->WorkDataset().RecordCount(), 0);

    // A folder takes its subtree with it, a user all of his filters.
    Db().Exec(QStringLiteral("delete from FILTERDATA where LFDNR=%1;\n").arg(folder));
    // Only the folder was deleted; its child must have gone with it.
    EXPECT_EQ(Db().Value(QStringLiteral("select count(*) from FILTERDATA")).toInt(), 0);
    // Back to the first tree with the parent value still 0, so the new node is a root and only the
    // user's deletion can remove it.
    filters->Set_FltFilterID(7);
    filters->Open();
    filters->Insert();
    filters->Set_BEZEICHNUNG(QStringLiteral("Lieferanten"));
    filters->Post();
    Db().Exec(QStringLiteral("delete from BENUTZER where LFDNR=-5;\n"));
    EXPECT_EQ(Db().Value(QStringLiteral("select count(*) from FILTERDATA")).toInt(), 0);
}
