// The statement of the native layer on its own: column names, parameter
// counts, procedure outputs, the count of the rows a statement wrote, and a
// database that goes away underneath.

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

TEST(FBStatement, RowsAffectedCountsWhatEachStatementWrote)
{
    TFBTestDatabase t;
    const struct {
        const char *Sql;
        int Rows;
    } cases[] = {
        {"INSERT INTO ARTIKEL (LFDNR, NAME) VALUES (1, 'select')", 1},
        {"insert /* select */ into ARTIKEL (LFDNR, \"NAME\") values (2, 'x') -- select", 1},
        {"INSERT INTO ARTIKEL (LFDNR) VALUES ((SELECT MAX(LFDNR) + 1 FROM ARTIKEL))", 1},
        {"INSERT INTO ARTIKEL (LFDNR, NAME) SELECT LFDNR + 10, NAME FROM ARTIKEL", 3},
        {"INSERT INTO ARTIKEL (LFDNR) SELECT LFDNR + 100 FROM ARTIKEL WHERE LFDNR < 0", 0},
        {"UPDATE OR INSERT INTO ARTIKEL (LFDNR, NAME) VALUES (1, 'neu') MATCHING (LFDNR)", 1},
        {"UPDATE ARTIKEL SET NAME = 'y' WHERE LFDNR > 10", 3},
        {"DELETE FROM ARTIKEL WHERE LFDNR < 0", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(t.Exec(QString::fromUtf8(c.Sql)), c.Rows) << c.Sql;
    // A single-row insert that fails writes nothing and says so.
    TFBStatement insert(&t.Db);
    insert.Prepare("INSERT INTO ARTIKEL (LFDNR) VALUES (?)");
    insert.Execute({50});
    EXPECT_EQ(insert.RowsAffected(), 1);
    EXPECT_THROW(insert.Execute({50}), EDatabaseError);
    EXPECT_EQ(t.Value("SELECT COUNT(*) FROM ARTIKEL").toInt(), 7);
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

// A select outside a transaction reads in a read-only transaction of its own;
// one from a selectable procedure that writes still gets its rows, and what
// the procedure wrote stays.
TEST(FBStatement, SelectsOutsideATransactionReadOnlyUnlessTheyWrite)
{
    TFBTestDatabase t;
    ASSERT_FALSE(t.Db.InTransaction());
    EXPECT_EQ(t.Value("SELECT MON$READ_ONLY FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION")
                  .toInt(),
              1);

    t.Exec("CREATE PROCEDURE NEUE_ARTIKEL (ANZAHL INTEGER) RETURNS (LFDNR INTEGER) AS BEGIN "
           "LFDNR = 0; WHILE (LFDNR < ANZAHL) DO BEGIN LFDNR = LFDNR + 1; "
           "INSERT INTO ARTIKEL (LFDNR, NAME) VALUES (:LFDNR, 'neu'); SUSPEND; END END");
    TFBStatement s(&t.Db);
    s.Prepare("SELECT LFDNR FROM NEUE_ARTIKEL(?)");
    s.Execute({3});
    std::vector<QVariant> row;
    QList<int> keys;
    while (s.Fetch(row))
        keys << row[0].toInt();
    EXPECT_EQ(keys, QList<int>({1, 2, 3}));
    EXPECT_EQ(t.Value("SELECT COUNT(*) FROM ARTIKEL WHERE NAME = 'neu'").toInt(), 3);

    // Other errors are not retried: the failure stays the first one.
    s.Execute({2});
    EXPECT_THROW(while (s.Fetch(row)) {}, EDatabaseError);
    EXPECT_EQ(t.Value("SELECT COUNT(*) FROM ARTIKEL WHERE NAME = 'neu'").toInt(), 3);
}
