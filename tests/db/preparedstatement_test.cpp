// Statements run many times: the Qt driver layer keeps an insert, update or
// delete prepared between runs (a procedure within its transaction), and
// the native layer writes time stamps from their parts. What must hold:
// every run lands in the right transaction with its own values, and a stored
// wall-clock time stays as it was given.

#include "dbxtestdb.h"
#include "fbtestdatabase.h"
#include "common/localzone.h"

#include "base/bcd.h"
#include "base/dberror.h"
#include "db/sqldataset.h"
#include "db/sqltimestamp.h"
#include "db/zniboquery.h"


namespace {

class DbxRepeated : public DbxTest {
protected:
    void SetUp() override
    {
        DbxTest::SetUp();
        Insert = std::make_unique<TSQLDataSet>(Connection.get());
        Insert->SetCommandText("insert into ADRESSEN (LFDNR, NAME) values (:LFDNR, :NAME)");
        Connection->OnTrace = [this](TTraceCategory category, const QString &) {
            Prepares += category == TTraceCategory::traceQPREPARE;
        };
    }
    void TearDown() override
    {
        Connection->OnTrace = nullptr;
        Insert.reset();
        DbxTest::TearDown();
    }

    int Add(int lfdnr, const QString &name)
    {
        Insert->Params().ParamByName("LFDNR").SetValue(lfdnr);
        Insert->Params().ParamByName("NAME").SetValue(name);
        return Insert->ExecSQL();
    }

    // What another connection sees: only committed rows.
    int CommittedRows()
    {
        std::unique_ptr<TSQLConnection> other = SecondConnection();
        return Scalar("select count(*) from ADRESSEN", other.get()).toInt();
    }

    std::unique_ptr<TSQLDataSet> Insert;
    int Prepares = 0;
};

} // namespace

TEST_F(DbxRepeated, InsideATransactionTheStatementIsPreparedOnce)
{
    Factory->StartTransaction();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Add(i, QString("Name %1").arg(i)), 1);
    EXPECT_EQ(Prepares, 1);
    EXPECT_EQ(CommittedRows(), 0) << "nothing escapes the open transaction";
    Factory->Rollback();
    EXPECT_EQ(Scalar("select count(*) from ADRESSEN").toInt(), 0) << "all three runs were in it";

    // A new transaction: the statement follows it.
    Factory->StartTransaction();
    EXPECT_EQ(Add(4, "Vier"), 1);
    EXPECT_EQ(Prepares, 2);
    Factory->Commit();
    EXPECT_EQ(CommittedRows(), 1);
    EXPECT_EQ(Scalar("select NAME from ADRESSEN where LFDNR = 4").toString(), "Vier");
}

// A run replaces the values of the one before in place: a NULL between two
// values reaches the server as NULL, and the value after it as itself.
TEST_F(DbxRepeated, EachRunBindsItsOwnValuesAndNulls)
{
    Factory->StartTransaction();
    EXPECT_EQ(Add(1, "Eins"), 1);
    Insert->Params().ParamByName("LFDNR").SetValue(2);
    Insert->Params().ParamByName("NAME").Clear();
    EXPECT_EQ(Insert->ExecSQL(), 1);
    EXPECT_EQ(Add(3, "Drei"), 1);
    EXPECT_EQ(Prepares, 1);
    Factory->Commit();
    EXPECT_EQ(Scalar("select NAME from ADRESSEN where LFDNR = 1").toString(), "Eins");
    EXPECT_EQ(Scalar("select count(*) from ADRESSEN where LFDNR = 2 and NAME is null").toInt(), 1);
    EXPECT_EQ(Scalar("select NAME from ADRESSEN where LFDNR = 3").toString(), "Drei");
}

TEST_F(DbxRepeated, OutsideATransactionEachRunIsCommittedAtOnce)
{
    EXPECT_EQ(Add(1, "Eins"), 1);
    EXPECT_EQ(CommittedRows(), 1);
    EXPECT_EQ(Add(2, "Zwei"), 1);
    EXPECT_EQ(CommittedRows(), 2);
    EXPECT_EQ(Prepares, 1);

    // Prepared outside, run inside a transaction: the run belongs to it.
    Factory->StartTransaction();
    EXPECT_EQ(Add(3, "Drei"), 1);
    Factory->Rollback();
    EXPECT_EQ(CommittedRows(), 2);
}

TEST_F(DbxRepeated, AFailedRunLeavesNothingOpenAndTheNextRunWorks)
{
    EXPECT_EQ(Add(1, "Eins"), 1);
    EXPECT_THROW(Add(1, "Doppelt"), EDatabaseError);
    EXPECT_EQ(Scalar("select count(*) from MON$TRANSACTIONS where MON$ATTACHMENT_ID = current_connection").toInt(), 1)
        << "only the asking statement's own transaction";
    EXPECT_EQ(Add(2, "Zwei"), 1);
    EXPECT_EQ(CommittedRows(), 2);
    // An update with the same dataset after a new text: the new statement runs.
    Insert->SetCommandText("update ADRESSEN set NAME = :NAME where LFDNR = :LFDNR");
    EXPECT_EQ(Add(2, "Zwo"), 1);
    EXPECT_EQ(Scalar("select NAME from ADRESSEN where LFDNR = 2").toString(), "Zwo");
}

TEST_F(DbxRepeated, AReconnectPreparesAgain)
{
    EXPECT_EQ(Add(1, "Eins"), 1);
    Factory->Close();
    Factory->Open();
    EXPECT_EQ(Add(2, "Zwei"), 1);
    EXPECT_EQ(Prepares, 2);
    EXPECT_EQ(CommittedRows(), 2);
}

TEST_F(DbxRepeated, AProcedureStaysPreparedInItsTransactionAndEachRunGivesItsOwnResult)
{
    std::unique_ptr<TZNDBStoredProc> proc = Factory->GetZNDBStoredProc("VERDOPPLE");
    const auto twice = [&proc](int a) {
        proc->Params()[0].SetValue(a);
        proc->Params()[1].SetAsBcd(TBcd(a));
        proc->ExecSQL();
        return proc->Params()[2].AsInteger();
    };
    Factory->StartTransaction();
    EXPECT_EQ(twice(1), 2);
    EXPECT_EQ(twice(5), 10);
    EXPECT_EQ(Prepares, 1);
    Factory->Commit();

    EXPECT_EQ(twice(7), 14);
    EXPECT_EQ(Prepares, 2) << "the statement of the ended transaction is not run again";
    EXPECT_EQ(Scalar("select count(*) from MON$TRANSACTIONS where MON$ATTACHMENT_ID = current_connection").toInt(), 1)
        << "a run outside a transaction leaves none of its own open";
    Factory->StartTransaction();
    EXPECT_EQ(twice(8), 16);
    EXPECT_EQ(twice(9), 18);
    EXPECT_EQ(Prepares, 3);
    Factory->Rollback();
}

TEST(FBTimeStamps, WallClockValuesAreWrittenAsGiven)
{
    TLocalZone berlin("Europe/Berlin");
    TFBTestDatabase t;
    TZNIBOQuery insert(&t.Db);
    insert.SetSQLText("INSERT INTO ARTIKEL (LFDNR, GEAENDERTAM, ZEIT) VALUES (:LFDNR, :TS, :ZEIT)");
    const struct {
        TSQLTimeStamp Stamp;
        const char *Stored;
        const char *Time;
    } cases[] = {
        {{2024, 3, 31, 2, 30, 15, 250}, "2024-03-31 02:30:15.2500", "02:30:15.2500"}, // inside the spring gap
        {{2024, 10, 27, 2, 30, 0, 0}, "2024-10-27 02:30:00.0000", "02:30:00.0000"},   // the hour that comes twice
        {{2024, 2, 29, 25, 0, 0, 0}, "2024-02-29 00:00:00.0000", "00:00:00.0000"},   // no such hour: midnight
    };
    int key = 0;
    for (const auto &c : cases) {
        insert.ParamByName("LFDNR").SetAsInteger(++key);
        insert.ParamByName("TS").SetAsSQLTimeStamp(c.Stamp);
        insert.ParamByName("ZEIT").SetAsSQLTimeStamp(c.Stamp);
        insert.ExecSQL();
        EXPECT_EQ(t.Value("SELECT CAST(GEAENDERTAM AS VARCHAR(30)) FROM ARTIKEL WHERE LFDNR = ?", {key}).toString(),
                  c.Stored);
        EXPECT_EQ(t.Value("SELECT CAST(ZEIT AS VARCHAR(20)) FROM ARTIKEL WHERE LFDNR = ?", {key}).toString(), c.Time);
    }
    insert.ParamByName("LFDNR").SetAsInteger(++key);
    insert.ParamByName("TS").SetAsSQLTimeStamp({2024, 2, 30, 8, 0, 0, 0});
    EXPECT_THROW(insert.ExecSQL(), EDatabaseError) << "a date that does not exist";
}
