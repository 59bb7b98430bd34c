// The native Firebird layer: statements with exact parameter types, values
// of every column type, affected rows, transactions and errors.

#include "fbtestdatabase.h"

#include "base/dberror.h"
#include "db/fbtransaction.h"

#include <gtest/gtest.h>

TEST(FBStatement, InsertsAndReadsBack)
{
    TFBTestDatabase t;
    EXPECT_EQ(t.Exec("INSERT INTO ARTIKEL (LFDNR, NAME, PREIS) VALUES (?, ?, ?)",
                     {1, QStringLiteral("Größe €"), QVariant::fromValue(TBcd::Parse("12.34"))}),
              1);
    TFBStatement s(&t.Db);
    s.Prepare("SELECT LFDNR, NAME, PREIS FROM ARTIKEL");
    s.Execute({});
    std::vector<QVariant> row;
    ASSERT_TRUE(s.Fetch(row));
    EXPECT_EQ(row[0], QVariant(1));
    EXPECT_EQ(row[1].toString(), QStringLiteral("Größe €"));
    EXPECT_EQ(row[2].value<TBcd>(), TBcd::Parse("12.34"));
    EXPECT_FALSE(s.Fetch(row));
}
