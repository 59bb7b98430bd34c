// The statement of the native layer on its own: column names, parameter
// counts, procedure outputs, and a database that goes away underneath.

#include "fbtestdatabase.h"

#include "base/dberror.h"
#include "db/zniboquery.h"

#include <gtest/gtest.h>

TEST(FBStatement, ColumnNamesAreUniqueAndParametersCounted)
{
    TFBTestDatabase t;
    TFBStatement s(&t.Db);
    s.Prepare("SELECT 1 AS X, 2 AS X, COUNT(*) FROM ARTIKEL WHERE LFDNR > ?");
    EXPECT_EQ(s.StatementType(), TFBStatementType::stSelect);
    ASSERT_EQ(s.Columns().size(), 3u);
    EXPECT_EQ(s.Columns()[0].Name, "X");
    EXPECT_EQ(s.Columns()[1].Name, "X_1");
    EXPECT_EQ(s.Columns()[2].Name, "COUNT");
    ASSERT_EQ(s.ParamDefs().size(), 1u);
    EXPECT_EQ(s.ParamDefs()[0].DataType, TFieldType::ftInteger);
    try {
        s.Execute({});
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Die SQL-Anweisung kann nicht ausgeführt werden: Die Anweisung "
                                              "erwartet 1 Parameter, übergeben wurden 0."));
    }
}

TEST(FBStatement, ProcedureOutputsComeAsOneRow)
{
    TFBTestDatabase t;
    t.Exec("CREATE PROCEDURE SUMME (A INTEGER, B NUMERIC(15,2)) RETURNS (S NUMERIC(15,2), T VARCHAR(10))"
           " AS BEGIN S = A + B; T = 'Größe'; END");
    TFBStatement s(&t.Db);
    s.Prepare("EXECUTE PROCEDURE SUMME(?, ?)");
    EXPECT_EQ(s.StatementType(), TFBStatementType::stExecProcedure);
    s.Execute({1, QVariant::fromValue(TBcd::Parse("2.25"))});
    ASSERT_EQ(s.OutputValues().size(), 2u);
    EXPECT_EQ(s.OutputValues()[0].value<TBcd>(), TBcd::Parse("3.25"));

    // Opened as a dataset the outputs are its one row.
    TZNIBOQuery q(&t.Db);
    q.SetSQLText("EXECUTE PROCEDURE SUMME(:A, 1)");
    q.ParamByName("A").SetAsInteger(41);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("S").AsBcd(), TBcd(42));
    EXPECT_EQ(q.FieldByName("T").AsString(), QStringLiteral("Größe"));
}

TEST(FBStatement, OutlivesItsDatabase)
{
    auto t = std::make_unique<TFBTestDatabase>();
    TZNIBOQuery q(&t->Db);
    q.SetSQLText("SELECT LFDNR FROM ARTIKEL");
    q.Open();
    t.reset();
    EXPECT_EQ(q.Database(), nullptr);
    q.Close();
    EXPECT_THROW(q.Open(), EDatabaseError);
}
