// The "DBExpress" factory and its wrappers on a real embedded database:
// transactions and what another connection sees, DDL, clones, the cached and
// the plain query wrapper, and the errors of bad input.

#include "dbxtestdb.h"

#include "base/bcd.h"
#include "base/dberror.h"
#include "base/zndb.h"
#include "db/sqldataset.h"

#include <QFileInfo>

namespace {

// Counts what the given connection can see: its own uncommitted rows are included, those of other
// connections are not. The dataset lives only for the call, so no select stays open between two
// counts.
int CountAdressen(TSQLConnection &connection)
{
    TSQLDataSet count(&connection);
    count.SetCommandText("select count(*) from ADRESSEN");
    count.Open();
    return count.Fields()[0].AsInteger();
}

} // namespace

TEST_F(DbxTest, FactoryBuildsTheConnectionParameters)
{
    EXPECT_EQ(Factory->FactoryType(), "DBExpress");
    // Server and name arrive in separate calls but share one "Database" parameter, which has to be
    // rebuilt on each of them. With an empty server the colon must go too, leaving the bare path.
    Factory->Set_DBServer("srv");
    Factory->Set_DBName("/daten/x.fdb");
    EXPECT_EQ(Connection->Params().Values("Database"), "srv:/daten/x.fdb");
    Factory->Set_DBServer("");
    EXPECT_EQ(Connection->Params().Values("Database"), "/daten/x.fdb");
    Factory->Set_Password("geheim");
    Factory->Set_SQLRole("BRELVIK");
    EXPECT_EQ(Factory->Get_Password(), "geheim");
    EXPECT_EQ(Factory->Get_SQLRole(), "BRELVIK");
    EXPECT_EQ(Connection->Params().Values("RoleName"), "BRELVIK");
    EXPECT_EQ(Factory->Get_Username(), "SYSDBA");

    // The reference clears itself when the connection goes away.
    TZNDBDBXProviderFactory loose;
    {
        // The inner scope destroys the connection while the factory lives on, which is the order
        // that would leave a dangling pointer if the factory were not told.
        TSQLConnection connection;
        loose.SetSQLConnection(&connection);
    }
    EXPECT_EQ(loose.SQLConnection(), nullptr);
    EXPECT_FALSE(loose.Get_Connected());
    EXPECT_THROW(loose.Open(), EDatabaseError);
}

TEST_F(DbxTest, CloneHasItsOwnConnectionWithAllParameters)
{
    // These settings are made before cloning so that the clone has something to take over. The
    // login prompt is the exception: it is on here and must be off in the clone.
    Connection->Params().SetValues("SQLDialect", "3");
    Connection->SetLoginPrompt(true);
    Factory->SetIsolationLevel(TTransIsolationLevel::xilREPEATABLEREAD);
    std::unique_ptr<TZNDBProviderFactory> clone = Factory->Clone();
    auto &copy = static_cast<TZNDBDBXProviderFactory &>(*clone);
    EXPECT_TRUE(copy.IsClone());
    ASSERT_NE(copy.SQLConnection(), nullptr);
    EXPECT_NE(copy.SQLConnection(), Connection.get());
    // Sorted, so that only the set of parameters counts and not the order in which they were
    // added.
    auto lines = [](const TStringList &list) {
        QStringList result = list.Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        result.sort();
        return result;
    };
    EXPECT_EQ(lines(copy.SQLConnection()->Params()), lines(Connection->Params()));
    EXPECT_FALSE(copy.SQLConnection()->LoginPrompt());
    EXPECT_NE(copy.SQLConnection()->ConnectionName(), Connection->ConnectionName());
    EXPECT_EQ(copy.IsolationLevel(), TTransIsolationLevel::xilREPEATABLEREAD);
    // The clone starts closed although the original is open, and opening it leaves the original
    // connected.
    EXPECT_FALSE(copy.Get_Connected());
    copy.Open();
    EXPECT_TRUE(copy.Get_Connected());
    EXPECT_TRUE(Factory->Get_Connected());
}

TEST_F(DbxTest, CommitOnOneConnectionIsSeenByAnother)
{
    std::unique_ptr<TSQLConnection> other = SecondConnection();
    Factory->StartTransaction();
    EXPECT_TRUE(Factory->Get_InTransaction());
    // Transactions do not nest: a second start raises, and the first one carries on, as the insert
    // and commit below show.
    EXPECT_THROW(Factory->StartTransaction(), EDatabaseError);
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (1, 'Eins')");
    // The writer sees its own uncommitted row, while the other connection still counts none.
    EXPECT_EQ(CountAdressen(*Connection), 1);
    EXPECT_EQ(CountAdressen(*other), 0); // reading never waits for the writer
    Factory->Commit();
    EXPECT_FALSE(Factory->Get_InTransaction());
    EXPECT_EQ(CountAdressen(*other), 1);

    Factory->StartTransaction();
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (2, 'Zwei')");
    Factory->Rollback();
    EXPECT_EQ(CountAdressen(*other), 1);
    // The two calls differ once no transaction is running: Commit raises, Rollback does nothing.
    // Cleanup code may therefore roll back without asking first.
    EXPECT_THROW(Factory->Commit(), EDatabaseError); // nothing to commit
    Factory->Rollback();                             // nothing to take back: no error

    // Outside a transaction every statement commits at once.
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (3, 'Drei')");
    // Row 1 was committed and row 2 rolled back, so row 3 makes the count two.
    EXPECT_EQ(CountAdressen(*other), 2);
}

TEST_F(DbxTest, DriverTransactionsAreSnapshotsThatWaitForLocks)
{
    // What QIBASE asks Firebird for; a writer meeting another's uncommitted
    // change would wait for it, so no test lets that happen.
    const QString mode = "select MON$ISOLATION_MODE, MON$LOCK_TIMEOUT from MON$TRANSACTIONS "
                         "where MON$TRANSACTION_ID = current_transaction";
    // The select asks the monitoring table about current_transaction, the very transaction it runs
    // in, so it reports the mode of whichever transaction is active at the call.
    auto check = [&](const char *where) {
        SCOPED_TRACE(where);
        TSQLDataSet dataSet(Connection.get());
        dataSet.SetCommandText(mode);
        dataSet.Open();
        EXPECT_EQ(dataSet.Fields()[0].AsInteger(), 1); // 1 = concurrency (snapshot)
        EXPECT_EQ(dataSet.Fields()[1].AsInteger(), -1); // -1 = wait without end
    };
    check("autocommit");
    Factory->StartTransaction();
    check("explicit transaction");
    Factory->Rollback();

    // Inside a snapshot the reader does not see what others commit meanwhile.
    std::unique_ptr<TSQLConnection> other = SecondConnection();
    // The transaction has to begin before the other connection inserts. That insert commits at
    // once, yet the count stays 0 until this transaction ends and the next select gets a new
    // snapshot.
    Factory->StartTransaction();
    EXPECT_EQ(CountAdressen(*Connection), 0);
    other->ExecuteDirect("insert into ADRESSEN (LFDNR, NAME) values (1, 'Eins')");
    EXPECT_EQ(CountAdressen(*Connection), 0);
    Factory->Commit();
    EXPECT_EQ(CountAdressen(*Connection), 1);
}

TEST_F(DbxTest, ASelectStaysPreparedForTheNextOpeningInItsTransaction)
{
    // The comparison "LFDNR >=" doubles as a marker: the trace handler looks for it, so the
    // inserts and deletes in between do not count as prepares.
    const QString text = "select NAME from ADRESSEN where LFDNR >= :AB order by LFDNR";
    int prepares = 0;
    Connection->OnTrace = [&](TTraceCategory category, const QString &traced) {
        prepares += category == TTraceCategory::traceQPREPARE && traced.contains("LFDNR >=");
    };
    TSQLDataSet select(Connection.get());
    // As a table object opens: the text set again, then the key and the open.
    auto names = [&](int from, int rows = -1) {
        select.SetCommandText(text);
        select.Params().ParamByName("AB").SetValue(from);
        select.Open();
        QStringList read;
        // The default of -1 only counts further down and never meets 0 here, so all rows are read.
        // With rows = 1 the loop stops after the first, and the select is closed before its end.
        for (; !select.Eof() && rows != 0; --rows, select.Next())
            read << select.Fields()[0].AsString();
        select.Close();
        return read;
    };
    std::unique_ptr<TSQLConnection> other = SecondConnection();
    other->ExecuteDirect("insert into ADRESSEN (LFDNR, NAME) values (1, 'Eins')");
    other->ExecuteDirect("insert into ADRESSEN (LFDNR, NAME) values (2, 'Zwei')");

    Factory->StartTransaction();
    EXPECT_EQ(names(1), (QStringList{"Eins", "Zwei"}));
    EXPECT_EQ(names(1, 1), QStringList{"Eins"}); // closed before its end
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (3, 'Drei')");
    EXPECT_EQ(names(2), (QStringList{"Zwei", "Drei"})); // the transaction's own change
    // Three openings, one of them closed early and one after a write by the same transaction, have
    // shared a single prepare, even though the text was set again each time.
    EXPECT_EQ(prepares, 1);
    Factory->Commit();

    // Outside a transaction each opening reads what others committed before it.
    other->ExecuteDirect("insert into ADRESSEN (LFDNR, NAME) values (4, 'Vier')");
    EXPECT_EQ(names(3), (QStringList{"Drei", "Vier"}));
    other->ExecuteDirect("insert into ADRESSEN (LFDNR, NAME) values (5, 'Fünf')");
    EXPECT_EQ(names(4), (QStringList{"Vier", "Fünf"}));
    // Outside a transaction nothing is kept: the two openings since the commit cost one prepare
    // each, 1 + 2 = 3.
    EXPECT_EQ(prepares, 3);

    // A new transaction prepares anew in its own snapshot.
    other->ExecuteDirect("insert into ADRESSEN (LFDNR, NAME) values (6, 'Sechs')");
    Factory->StartTransaction();
    EXPECT_EQ(names(6), QStringList{"Sechs"});
    other->ExecuteDirect("delete from ADRESSEN where LFDNR = 6");
    // The deletion is committed on the other connection, but this transaction's snapshot still
    // holds row 6. The statement is the kept one, so the prepare count rises only once for both
    // openings.
    EXPECT_EQ(names(6), QStringList{"Sechs"});
    EXPECT_EQ(prepares, 4);
    Factory->Rollback();
    EXPECT_EQ(names(6), QStringList{});

    // A value out of range fails the kept statement, and the next opening prepares anew.
    Factory->StartTransaction();
    EXPECT_EQ(names(5), QStringList{"Fünf"});
    // One more than the largest 32-bit integer. The value is set without the helper, so the text
    // is not set again and the opening meets the statement kept from the line before.
    select.Params().ParamByName("AB").SetValue(Q_INT64_C(2147483648));
    EXPECT_THROW(select.Open(), EDatabaseError);
    EXPECT_EQ(names(1).size(), 5);
    // Four before, one for the opening after the rollback, one for the first in the new
    // transaction and one after the failure make seven. The failed opening itself adds none.
    EXPECT_EQ(prepares, 7);
    Factory->Commit();
}

// SetPrepared(true) has the server check the select without opening it. Inside a transaction the
// opening must then use that same statement, which the prepare count proves.
TEST_F(DbxTest, ASelectCheckedInATransactionIsTheOneItsOpeningRuns)
{
    int prepares = 0;
    Connection->OnTrace = [&](TTraceCategory category, const QString &traced) {
        prepares += category == TTraceCategory::traceQPREPARE && traced.contains("LFDNR >=");
    };
    TSQLDataSet select(Connection.get());
    select.SetCommandText("select NAME from ADRESSEN where LFDNR >= :AB order by LFDNR");
    // The text is not set again here, since the point is that the statement from SetPrepared is
    // still there at the opening.
    auto names = [&] {
        select.Params().ParamByName("AB").SetValue(1);
        select.Open();
        QStringList read;
        for (; !select.Eof(); select.Next())
            read << select.FieldByName("NAME").AsString();
        select.Close();
        return read;
    };
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (1, 'Eins')");

    // Checked, then the transaction writes a row: the opening reads it without a second prepare.
    Factory->StartTransaction();
    select.SetPrepared(true);
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (2, 'Zwei')");
    EXPECT_EQ(names(), (QStringList{"Eins", "Zwei"}));
    EXPECT_EQ(prepares, 1);
    Factory->Commit();

    // Checked in a transaction that ended before the opening: prepared anew.
    select.SetPrepared(false);
    // SetPrepared(false) before this drops the earlier statement, so the next check really
    // prepares again and counts as the second.
    Factory->StartTransaction();
    select.SetPrepared(true);
    Factory->Rollback();
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (3, 'Drei')");
    EXPECT_EQ(names(), (QStringList{"Eins", "Zwei", "Drei"}));
    // The rollback ended the transaction of the second prepare, so the opening needs a third.
    EXPECT_EQ(prepares, 3);

    // A statement the server refuses fails the check as it did.
    TSQLDataSet bad(Connection.get());
    bad.SetCommandText("select NICHTDA from ADRESSEN");
    Factory->StartTransaction();
    try {
        // The unknown column makes the prepare itself fail, with no opening involved. Afterwards
        // the dataset must not claim to be prepared.
        bad.SetPrepared(true);
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains("Fehler beim Vorbereiten der SQL-Anweisung")) << e.Message().toStdString();
    }
    EXPECT_FALSE(bad.Prepared());
    Factory->Rollback();
}

// FirstValue has three outcomes to keep apart: no row gives an empty optional, a null in the row
// gives an optional holding an invalid QVariant, and anything else gives the value.
TEST_F(DbxTest, FirstValueGivesTheFirstColumnOfTheFirstRow)
{
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (1, 'Eins')");
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (2, null)");
    // Two columns are selected although FirstValue takes only the first; the second lets the
    // regular opening below show that its fields are complete.
    auto query = Factory->GetZNDBQuery("select NAME, LFDNR from ADRESSEN where LFDNR = :NR", false);
    auto first = [&](int nr) {
        query->Params()[0].SetValue(nr);
        return query->FirstValue();
    };
    // Outside and inside the explicit transaction (where the select stays prepared).
    for (bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction);
        if (inTransaction)
            Factory->StartTransaction();
        EXPECT_EQ(first(1), QVariant("Eins"));
        const std::optional<QVariant> null = first(2);
        ASSERT_TRUE(null.has_value());
        EXPECT_FALSE(null->isValid());
        EXPECT_FALSE(first(3).has_value());
        // A regular opening after it has its fields.
        query->Params()[0].SetValue(1);
        query->Dataset().Open();
        EXPECT_EQ(query->Dataset().FieldByName("LFDNR").AsInteger(), 1);
        // Called on a dataset that is still open, so FirstValue must close it, run with the
        // current parameter and leave it closed.
        EXPECT_EQ(first(1), QVariant("Eins")); // closes the opening
        EXPECT_FALSE(query->Dataset().Active());
        if (inTransaction)
            Factory->Commit();
    }
    // The same call through the cached wrapper; with two rows in the table, the order by decides
    // which one is first.
    EXPECT_EQ(Factory->GetZNDBQuery("select NAME from ADRESSEN order by LFDNR", true)->FirstValue(), QVariant("Eins"));
}

TEST_F(DbxTest, DDLRunsInATransactionOfItsOwn)
{
    // One call carries two statements separated by a semicolon. The alter table and the insert
    // that follow need T1 to exist for good by then.
    Factory->ExecDDLMSQL("create table T1 (A integer);\ncreate table T2 (B varchar(10));");
    Factory->ExecDDLSQL("alter table T1 add C numeric(15,2)");
    EXPECT_FALSE(Factory->Get_InTransaction());
    EXPECT_EQ(Factory->ExecSQL("insert into T1 (A, C) values (1, 2.50)"), 1);
    EXPECT_EQ(Scalar("select cast(C as varchar(20)) from T1").toString(), "2.50");
    // The table is already there, so the DDL fails; the check after it shows that the failure
    // leaves no transaction open.
    EXPECT_THROW(Factory->ExecDDLSQL("create table T1 (A integer)"), EDatabaseError);
    EXPECT_FALSE(Factory->Get_InTransaction());
}

TEST_F(DbxTest, QueryWrapperFlagsAndLateText)
{
    // Created without a text, which may follow later. The plain wrapper hands out its SQL dataset
    // directly, the cached one further down a separate cache dataset.
    auto plain = Factory->GetZNDBQuery(QString(), false);
    EXPECT_TRUE(plain->NeedsCache());
    EXPECT_FALSE(plain->UseFloatFields());
    EXPECT_FALSE(plain->UseDateTimeFields());
    EXPECT_EQ(&plain->Dataset(), &static_cast<TZNDBDBXQuery &>(*plain).SQLDataSet());
    EXPECT_EQ(plain->Get_Commandtext(), "");
    plain->ApplyUpdates(); // nothing cached, nothing to do

    // Setting the text also finds the named parameter in it, so Params has its entry before
    // anything is prepared or opened.
    plain->Set_Commandtext("select NAME from ADRESSEN where LFDNR = :LFDNR");
    EXPECT_TRUE(plain->Get_ParamCheck());
    ASSERT_EQ(plain->Params().Count(), 1);
    plain->Set_Prepared(true);
    EXPECT_TRUE(plain->Get_Prepared());
    plain->Params()[0].SetValue(1);
    plain->Dataset().Open();
    EXPECT_TRUE(plain->Dataset().Eof());
    plain->ApplyUpdates();

    auto cached = Factory->GetZNDBQuery("select LFDNR from ADRESSEN", true);
    auto &wrapper = static_cast<TZNDBDBXQuery &>(*cached);
    EXPECT_FALSE(cached->NeedsCache());
    ASSERT_NE(wrapper.CacheDataSet(), nullptr);
    EXPECT_EQ(&cached->Dataset(), wrapper.CacheDataSet());
    EXPECT_EQ(wrapper.CacheProvider()->Name(), "prov");
    EXPECT_TRUE(wrapper.CacheProvider()->Options() & poRetainServerOrder);
}

TEST_F(DbxTest, CachedWrapperEditsAndMergesWithoutWriting)
{
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME, ORT) values (1, 'Meier', 'Bonn')");
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME, ORT) values (2, 'Müller', 'Köln')");
    // The order by matters: the single Next below has to land on row 2 for the edit of ORT.
    auto query = Factory->GetZNDBQuery("select LFDNR, NAME, ORT from ADRESSEN order by LFDNR", true);
    TDataSet &data = query->Dataset();
    data.Open();
    EXPECT_EQ(data.RecordCount(), 2);
    EXPECT_FALSE(static_cast<TZNDBDBXQuery &>(*query).SQLDataSet().Active()); // read to the end, released
    data.Next();
    data.Edit();
    data.FieldByName("ORT").SetAsString("Aachen");
    data.Post();
    data.Append();
    data.FieldByName("LFDNR").SetAsInteger(3);
    data.FieldByName("NAME").SetAsString("Neu");
    data.Post();
    // One edited and one appended row make two pending changes.
    EXPECT_EQ(data.ChangeCount(), 2);
    // Applying merges the changes into the cache and clears the change log, so the cache keeps
    // three rows. The database still has two, with the old ORT.
    query->ApplyUpdates();
    EXPECT_EQ(data.ChangeCount(), 0);
    EXPECT_EQ(data.RecordCount(), 3);
    EXPECT_EQ(CountAdressen(*Connection), 2);
    EXPECT_EQ(Scalar("select ORT from ADRESSEN where LFDNR = 2").toString(), "Köln");
}

TEST_F(DbxTest, CachedWrapperFetchesInPacketsWhileTheReaderMovesOn)
{
    for (int i = 1; i <= 5; ++i)
        Factory->ExecSQL(QString("insert into ADRESSEN (LFDNR, NAME) values (%1, 'N%1')").arg(i));
    auto query = Factory->GetZNDBQuery("select LFDNR from ADRESSEN order by LFDNR", true);
    auto &wrapper = static_cast<TZNDBDBXQuery &>(*query);
    TDataSet &data = query->Dataset();
    // The packet size has to be set before opening. Of the five rows only two are then loaded, and
    // RecordCount reports those two, not the size of the result.
    data.SetPacketRecords(2);
    data.Open();
    EXPECT_EQ(data.RecordCount(), 2);
    // The server's cursor stays open while rows are outstanding. The loop below fetches the rest
    // as it moves on, and only after the last row is the SQL dataset closed.
    EXPECT_TRUE(wrapper.SQLDataSet().Active());
    QList<int> seen;
    for (; !data.Eof(); data.Next())
        seen << data.Fields()[0].AsInteger();
    EXPECT_EQ(seen, QList<int>({1, 2, 3, 4, 5}));
    EXPECT_FALSE(wrapper.SQLDataSet().Active());
    data.Close();
}

// ---- bad input ----------------------------------------------------------------------

TEST(DbxConnection, RefusedConnectionsNameTheDatabase)
{
    // A plain TEST without the fixture, because no working database is needed, only a directory in
    // which the file does not exist.
    const auto dir = MakeTestDir();
    const QString missing = dir->filePath("fehlt.fdb");
    struct {
        QString Database;
        qint64 Code;
    } const cases[] = {
        {missing, 335544344},                      // I/O error during open
        {"nohost.invalid:" + missing, 335544721},  // unable to complete network request
        {"127.0.0.1/9:" + missing, 335544721},     // nobody listens there
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Database.toStdString());
        TSQLConnection connection;
        connection.Params().SetValues("Database", c.Database);
        connection.Params().SetValues("User_Name", "SYSDBA");
        try {
            connection.Open();
            ADD_FAILURE() << "connected";
        } catch (const EDatabaseError &e) {
            EXPECT_TRUE(e.Message().startsWith("Verbindung zur Datenbank " + c.Database + " fehlgeschlagen: "))
                << e.Message().toStdString();
            EXPECT_EQ(e.IscCode(), c.Code);
            // The SQL code is the same for all three failures, so only the ISC code tells a
            // missing file from an unreachable host.
            EXPECT_EQ(e.SqlCode(), -902);
        }
        EXPECT_FALSE(connection.Connected());
    }
    // A failed open must not create the database file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(missing));

    // With no parameters at all, both an explicit Open and a statement that needs the connection
    // raise.
    TSQLConnection empty;
    EXPECT_THROW(empty.Open(), EDatabaseError);
    EXPECT_THROW(empty.ExecuteDirect("select 1 from RDB$DATABASE"), EDatabaseError);
}

TEST_F(DbxTest, ServerErrorsCarryTheirCodesAndTheConstraint)
{
    // This row takes both the key 1 and the name Meier. Each insert below repeats just one of
    // them, so it is clear which constraint has to be named.
    Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (1, 'Meier')");
    // Neither code is enough alone: the first two cases share an ISC code and differ in the SQL
    // code, while the two constraint violations share both and differ only in the constraint. It
    // stays empty for errors that are no violation.
    struct {
        const char *Sql;
        qint64 Code;
        int SqlCode;
        const char *Constraint;
    } const cases[] = {
        {"selec 1 from RDB$DATABASE", 335544569, -104, ""},
        {"select * from GIBTSNICHT", 335544569, -204, ""},
        {"insert into ADRESSEN (LFDNR, NAME) values (1, 'Anders')", 335544665, -803, "ADRESSEN_PK"},
        {"insert into ADRESSEN (LFDNR, NAME) values (2, 'Meier')", 335544665, -803, "ADRESSEN_NAME_UK"},
        {"update ADRESSEN set LFDNR = 'x'", 335544334, -413, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Sql);
        try {
            Factory->ExecSQL(c.Sql);
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError &e) {
            EXPECT_TRUE(e.Message().startsWith("Fehler beim Ausführen der SQL-Anweisung: ")) << e.Message().toStdString();
            EXPECT_EQ(e.IscCode(), c.Code);
            EXPECT_EQ(e.SqlCode(), c.SqlCode);
            EXPECT_EQ(e.ConstraintName(), c.Constraint);
        }
    }
    try {
        Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (1, 'Anders')");
    } catch (const EDatabaseError &e) {
        // Primary key and unique violations carry the same codes, so the two helpers must tell
        // them apart by something else.
        EXPECT_TRUE(IsPrimaryKeyException(e));
        EXPECT_FALSE(IsUniqueException(e));
        // HasCode also finds codes besides the main one: IscCode for this error is 335544665, as
        // the table above expects.
        EXPECT_TRUE(e.HasCode(335545072)); // "Problematic key value is ..."
    }
    // Only the first insert counts; none of the refused ones left a row.
    EXPECT_EQ(CountAdressen(*Connection), 1);
}

TEST_F(DbxTest, ADeadConnectionRaisesAndDDLReconnects)
{
    // The number has to be read on the connection that is about to be cut, as current_connection
    // names the one asking.
    const int attachment = Scalar("select current_connection from RDB$DATABASE").toInt();
    std::unique_ptr<TSQLConnection> other = SecondConnection();
    // In Firebird, deleting a row of MON$ATTACHMENTS ends that attachment. The client side is not
    // told and finds out with its next statement.
    other->ExecuteDirect(QString("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = %1").arg(attachment));

    try {
        Factory->ExecSQL("insert into ADRESSEN (LFDNR, NAME) values (1, 'Eins')");
        // FAIL leaves the test at once, because the steps after it make sense only on a dead
        // connection.
        FAIL() << "the connection is dead";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(IsConnectionLostException(e)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().startsWith("Die Verbindung zur Datenbank " + Path + " ist unterbrochen"))
            << e.Message().toStdString();
    }
    TSQLDataSet dataSet(Connection.get());
    dataSet.SetCommandText("select * from ADRESSEN");
    // A select does not reconnect by itself either; it raises like the insert before it.
    EXPECT_THROW(dataSet.Open(), EDatabaseError);

    // DDL reconnects once and succeeds.
    Factory->ExecDDLSQL("create table NACH_DEM_TOD (A integer)");
    // The new connection stays in use after the DDL, so the ordinary insert that follows works
    // again.
    EXPECT_TRUE(Factory->Get_Connected());
    EXPECT_EQ(Factory->ExecSQL("insert into NACH_DEM_TOD values (1)"), 1);
}
