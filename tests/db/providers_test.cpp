// Both access layers behind one provider: the same database file opened by
// each in turn, generators drawn through each, transactions in the diagnosis
// log, and the network road to a real Firebird server on loopback.

#include "base/dberror.h"
#include "base/zdfilectrl.h"
#include "common/testsupport.h"
#include "db/sqlgenerator.h"
#include "db/vavoraror.h"
#include "db/znconnectionset.h"

#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// Runs both real access layers against Firebird databases made afresh for the tests. A database is
// created over a connection of its own, which is dropped again, and then a connection set is
// configured with the login, switched to a layer by name and opened, in that order. The
// parameterised tests run once per layer on a new file, so generators and tables start from
// nothing each time. The plain tests take the layers in turn, compare their error messages, or
// hold both open on one server database.
void CreateDatabaseFile(const TZNConnectionLogin &login)
{
    TFBDatabase db;
    db.SetServer(login.Server);
    db.SetDatabaseName(login.Database);
    db.SetUserName(login.User);
    db.SetPassword(login.Password);
    db.CreateDatabase();
    db.Disconnect();
}

// For queries that yield a row, such as a count: gives the first column of the first row. The
// value is taken before Close(), while the result is still there to read.
QVariant Scalar(TZNDBProvider &provider, const QString &sql)
{
    std::unique_ptr<TZNDBQuery> query = provider.GetZNDBQuery(sql, false);
    query->Dataset().Open();
    const QVariant value = query->Dataset().Fields()[0].AsVariant();
    query->Dataset().Close();
    return value;
}

class ProvidersTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        Dir = MakeTestDir();
        Login.Database = Dir->filePath(QStringLiteral("firma.fdb"));
        // The file has to exist before Open() below, which connects to a database and does not
        // make one.
        CreateDatabaseFile(Login);
        Set.Configure(Login);
        Set.Activate(QString::fromLatin1(GetParam()));
        Set.Provider().Open();
    }

    // Members are destroyed in reverse order, so Set goes before the temporary folder that holds
    // its database file is deleted. Keep Dir first.
    std::unique_ptr<QTemporaryDir> Dir;
    TZNConnectionLogin Login;
    TZNConnectionSet Set;
};

} // namespace

TEST_P(ProvidersTest, GeneratorsAreCreatedOnFirstUseAndCanBeReset)
{
    // The name is given in lower case and kept in upper case, so the second component below, which
    // spells it in capitals, meets the same generator.
    TSQLGenerator generator(&Set.Provider(), QStringLiteral("gen_kunnr"));
    EXPECT_EQ(generator.Generatorname(), "GEN_KUNNR");
    int created = 0;
    generator.AfterCreateGen = [&created](TSQLGenerator &) { ++created; };
    // The first draw finds no generator and creates it, which fires the hook once.
    // GeneratorExisted() stays false for this object, because it had to make the generator itself.
    EXPECT_EQ(generator.GetID(), 1);
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(generator.GeneratorExisted());
    EXPECT_EQ(generator.GetID(), 2);
    // GetFreezeID() looks at the next number without using it up, so the GetID() that follows
    // returns the same 3.
    EXPECT_EQ(generator.GetFreezeID(), 3);
    EXPECT_EQ(generator.GetID(), 3);

    try {
        generator.SetID(1000);
        // Reached only if SetID() did not raise. The catch below then has nothing to compare, so
        // the failure must be recorded here.
        ADD_FAILURE() << "SetID without CanChange";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "Der Generator darf nicht geändert werden!");
    }
    generator.CanChange = true;
    // The value set is the next number to be handed out, not the last one used: both the look
    // ahead and the draw give 1000, not 1001.
    generator.SetID(1000);
    EXPECT_EQ(generator.GetFreezeID(), 1000);
    EXPECT_EQ(generator.GetID(), 1000);

    // A second component finds generator and procedure and uses them as they are.
    TSQLGenerator again(&Set.Provider(), QStringLiteral("GEN_KUNNR"));
    EXPECT_EQ(again.GetID(), 1001);
    EXPECT_TRUE(again.GeneratorExisted());
    EXPECT_TRUE(again.ProcedureExisted());
    // A block of numbers in one draw: the next single number follows it.
    EXPECT_EQ(again.GetIDs(100), 1002);
    // The block drawn by the other object covers 1002 to 1101, so this one continues with 1102.
    // The count lives in the database, not in either object.
    EXPECT_EQ(generator.GetID(), 1102);
    // An empty block is refused, since there would be no first number to return.
    EXPECT_THROW(again.GetIDs(0), Exception);
    // The constructor already raises for a name that is no plain identifier, before any statement
    // is run with it.
    EXPECT_THROW(TSQLGenerator(&Set.Provider(), QStringLiteral("GEN; drop table X")), Exception);
}

TEST_P(ProvidersTest, StatementsProceduresAndDDL)
{
    TZNDBProvider &provider = Set.Provider();
    // Two statements in one string: the semicolons inside the procedure body must not split it, or
    // the server would get half a procedure.
    provider.ExecDDLMSQL(QStringLiteral(
        "create table ORT (LFDNR integer not null primary key, NAME varchar(40), BETRAG numeric(15,2));"
        "create procedure VERDOPPELT (A integer, B numeric(15,2)) returns (X integer, Y numeric(15,2)) as "
        "begin X = :A * 2; Y = :B * 2; end"));
    provider.StartTransaction();
    std::unique_ptr<TZNDBQuery> insert =
        provider.GetZNDBQuery(QStringLiteral("insert into ORT values (:LFDNR, :NAME, :BETRAG)"), false);
    insert->Params().ParamByName("LFDNR").SetAsInteger(1);
    // The euro sign exists in Windows-1252 but not in Latin-1, so the text comes back whole only
    // if the character set is right on the way in and out.
    insert->Params().ParamByName("NAME").SetAsString(QStringLiteral("Köln €"));
    insert->Params().ParamByName("BETRAG").SetAsBcd(TBcd::Parse("-1234.56"));
    EXPECT_EQ(insert->ExecSQL(), 1);
    provider.Commit();
    EXPECT_EQ(Scalar(provider, QStringLiteral("select NAME from ORT")).toString(), "Köln €");

    // Parameters are numbered with inputs first and outputs after them: 0 and 1 are A and B, 2 and
    // 3 are X and Y. So 21 returns as 42 and 0.35 as 0.70, the decimals exact because they travel
    // as BCD.
    std::unique_ptr<TZNDBStoredProc> proc = provider.GetZNDBStoredProc(QStringLiteral("VERDOPPELT"));
    proc->Params()[0].SetAsInteger(21);
    proc->Params()[1].SetAsBcd(TBcd::Parse("0.35"));
    proc->ExecSQL();
    EXPECT_EQ(proc->Params()[2].AsInteger(), 42);
    EXPECT_EQ(proc->Params()[3].AsBcd().ToString(2), "0.70");

    std::unique_ptr<TZNDBQuery> update =
        provider.GetZNDBQuery(QStringLiteral("update ORT set NAME = 'x' where LFDNR > :K"), false);
    // The table holds only the row with LFDNR 1, so nothing is greater than 5.
    update->Params()[0].SetAsInteger(5);
    EXPECT_EQ(update->ExecSQL(), 0); // the real count, not 1
}

// A structure change or a generator's first use inside the caller's
// transaction is refused and leaves that transaction and its rows as they
// are; a commit after the transaction was lost raises instead of passing.
TEST_P(ProvidersTest, StructureChangesNeverEndTheCallersTransaction)
{
    TZNDBProvider &provider = Set.Provider();
    // Runs before StartTransaction(), so it is allowed and commits by itself.
    provider.ExecDDLSQL(QStringLiteral("create table ORT (LFDNR integer not null primary key)"));
    TSQLGenerator generator(&provider, QStringLiteral("GEN_NEU"));
    provider.StartTransaction();
    // Joins the transaction already open and leaves it open, so this row is still uncommitted when
    // the two refusals come.
    provider.ExecSQLWithTransaction(QStringLiteral("insert into ORT values (1)"));
    EXPECT_THROW(provider.ExecDDLSQL(QStringLiteral("create table LAND (LFDNR integer)")), EDatabaseError);
    EXPECT_THROW(generator.GetID(), EDatabaseError);
    // ASSERT, because the insert and commit below mean nothing once the transaction is gone.
    ASSERT_TRUE(provider.Get_InTransaction());
    provider.ExecSQLWithTransaction(QStringLiteral("insert into ORT values (2)"));
    provider.Commit();
    // Two rows: the one inserted before the refusals survived along with the one inserted after
    // them.
    EXPECT_EQ(Scalar(provider, QStringLiteral("select count(*) from ORT")).toInt(), 2);
    // The system tables show that the refused calls left nothing half made, neither the table nor
    // the generator.
    EXPECT_EQ(Scalar(provider, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'LAND'"))
                  .toInt(),
              0);
    EXPECT_EQ(Scalar(provider, QStringLiteral("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = "
                                              "'GEN_NEU'"))
                  .toInt(),
              0);
    EXPECT_EQ(generator.GetID(), 1); // outside a transaction it is made

    // No transaction is open by now, so there is nothing to commit, and that must not pass
    // silently.
    EXPECT_THROW(provider.Commit(), EDatabaseError);
}

TEST_P(ProvidersTest, TransactionsAreLoggedWithTheirDuration)
{
    const auto logDir = MakeTestDir();
    SetApplicationLogPath(logDir->path() + QStringLiteral("/Log/"));
    // Drops the current log object, so that the next DGS() call makes a new one after the path has
    // changed.
    FreeDGS();
    DGS().dbgDBTransaction = true;
    Set.Provider().StartTransaction();
    Set.Provider().Commit();
    // The name has to be fetched before FreeDGS(), as a later DGS() would be another object. The
    // file is read only after the log object is gone.
    const QString fileName = DGS().LogFileName();
    FreeDGS();
    // The folder vanishes with logDir at the end of this test, so the path must not stay set for
    // the tests that follow.
    SetApplicationLogPath(QString());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    const QString log = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(log.contains(QStringLiteral("<Transaction PID=\"%1\"").arg(Set.Provider().PID()))) << log.toStdString();
    // The text breaks off after the tens digit of the seconds, so any duration under ten seconds
    // matches.
    EXPECT_TRUE(log.contains(QStringLiteral("<Commit PID=\"%1\" After=\"00:00:0").arg(Set.Provider().PID())));
    EXPECT_TRUE(log.contains(QStringLiteral("</Transaction>")));
}

// These strings reach Activate() through GetParam(), so they must be the layer names the
// connection set knows.
INSTANTIATE_TEST_SUITE_P(BothLayers, ProvidersTest, ::testing::Values("IBObjects", "DBExpress"));

TEST(Providers, BothLayersOpenTheSameFileOneAfterTheOther)
{
    const auto dir = MakeTestDir();
    TZNConnectionLogin login;
    login.Database = dir->filePath(QStringLiteral("firma.fdb"));
    CreateDatabaseFile(login);
    // The first layer comes round again to show that it can still open the file after the other
    // has worked on it. Each round draws one number, the first also creating the generator: 1, 2
    // and 3.
    for (const char *layer : {"IBObjects", "DBExpress", "IBObjects"}) {
        TZNConnectionSet set;
        set.Configure(login);
        set.Activate(QString::fromLatin1(layer));
        set.Provider().Open();
        TSQLGenerator generator(&set.Provider(), QStringLiteral("GEN_LFDNR"));
        generator.GetID();
        set.Provider().Close();
    }
    TZNConnectionSet set;
    set.Configure(login);
    set.Activate(QStringLiteral("DBExpress"));
    set.Provider().Open();
    // Three draws were made in three separate connections, so the next free number is 4.
    EXPECT_EQ(TSQLGenerator(&set.Provider(), QStringLiteral("GEN_LFDNR")).GetFreezeID(), 4);
}

// A refused connect reads the same through both layers, by the Firebird
// error code: what failed, the German reason, then the server's own text.
TEST(Providers, AFailedConnectGivesTheSameGermanReasonOnBothLayers)
{
    const auto dir = MakeTestDir();
    struct TCase {
        TZNConnectionLogin Login;
        qint64 Code;
        const char *Reason;
    };
    // The folder exists but the file in it was never created, and with an empty server the path is
    // opened directly.
    std::vector<TCase> cases{{{QString(), dir->filePath(QStringLiteral("fehlt.fdb")), QStringLiteral("SYSDBA"),
                               QString(), QString()},
                              335544734, // isc_io_open_err
                              "Die Datenbankdatei fehlt oder kann nicht geöffnet werden."}};
    // A login is checked only by a server (./test starts one on loopback).
    const TTestServer server = TestServer();
    // Without a server only the missing file is checked, and the test still passes.
    if (server.Given())
        cases.push_back({{server.Server, server.Dir + QStringLiteral("/firma.fdb"), QStringLiteral("SYSDBA"),
                          QStringLiteral("falsch"), QString()},
                         335544472, // isc_login
                         "Benutzername oder Passwort ist falsch."});
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Reason);
        // Built the way the message names the database: the bare path for a local file,
        // "server:path" for a remote one.
        const QString connection = c.Login.Server.isEmpty() ? c.Login.Database : c.Login.Server + u':' + c.Login.Database;
        for (const char *layer : {"IBObjects", "DBExpress"}) {
            SCOPED_TRACE(layer);
            TZNConnectionSet set;
            set.Configure(c.Login);
            set.Activate(QString::fromLatin1(layer));
            try {
                set.Provider().Open();
                ADD_FAILURE() << "connected";
            } catch (const EDatabaseError &e) {
                EXPECT_TRUE(e.HasCode(c.Code)) << e.Message().toStdString();
                // Only the first line is compared, because the server's own text follows on
                // further lines.
                EXPECT_EQ(e.Message().section(u'\n', 0, 0),
                          QStringLiteral("Verbindung zur Datenbank %1 fehlgeschlagen: %2")
                              .arg(connection, QString::fromUtf8(c.Reason)));
            }
        }
    }
}

// The network road: a database on a real Firebird server reached as
// "localhost:path", used through both layers at once.
TEST(ProvidersOnServer, BothLayersShareADatabaseOnTheServer)
{
    const TTestServer server = TestServer();
    // Ends the test as skipped, before anything is created.
    if (!server.Given())
        GTEST_SKIP() << "no Firebird test server (./test starts one)";
    // The random part of the name keeps runs that share the server's folder from meeting each
    // other's database.
    TZNConnectionLogin login{server.Server,
                             server.Dir + QStringLiteral("/firma-%1.fdb").arg(QUuid::createUuid().toString(QUuid::Id128)),
                             QStringLiteral("SYSDBA"), server.Password, QString()};
    CreateDatabaseFile(login);

    TZNConnectionSet native, qt;
    for (auto [set, layer] : {std::pair{&native, "IBObjects"}, std::pair{&qt, "DBExpress"}}) {
        set->Configure(login);
        set->Activate(QString::fromLatin1(layer));
        set->Provider().Open();
    }
    // Shows that the connection names the server and does not open the file by its path alone.
    EXPECT_TRUE(native.IBODatabase().ConnectionString().startsWith(server.Server + u':'));
    native.Provider().ExecDDLSQL(QStringLiteral("create table T (LFDNR integer not null primary key, NAME varchar(20))"));

    TSQLGenerator nativeGen(&native.Provider(), QStringLiteral("GEN_LFDNR"));
    TSQLGenerator qtGen(&qt.Provider(), QStringLiteral("GEN_LFDNR"));
    // The first draw creates the generator through one layer; the other then finds it and
    // continues the same count, so the numbers alternate as 1, 2, 3 without gap or repeat.
    EXPECT_EQ(nativeGen.GetID(), 1);
    EXPECT_EQ(qtGen.GetID(), 2);
    EXPECT_EQ(nativeGen.GetID(), 3);

    native.Provider().StartTransaction();
    native.Provider().ExecSQLWithTransaction(QStringLiteral("insert into T values (1, 'eins')"));
    // Read through the second connection, the open transaction's row is invisible; after the
    // commit the same query counts 1. The block below tests the opposite direction.
    EXPECT_EQ(Scalar(qt.Provider(), QStringLiteral("select count(*) from T")).toInt(), 0); // not yet committed
    native.Provider().Commit();
    EXPECT_EQ(Scalar(qt.Provider(), QStringLiteral("select count(*) from T")).toInt(), 1);

    qt.Provider().StartTransaction();
    qt.Provider().ExecSQLWithTransaction(QStringLiteral("insert into T values (2, 'zwei')"));
    qt.Provider().Commit();
    EXPECT_EQ(Scalar(native.Provider(), QStringLiteral("select count(*) from T")).toInt(), 2);

    // The other connection has to leave first, as Firebird does not drop a database that is still
    // in use elsewhere.
    qt.Provider().Close();
    TFBDatabase &db = native.IBODatabase();
    // The provider lets go of its factory before the database beneath it disappears. The reference
    // db was taken beforehand and comes from the connection set, not from the provider.
    native.Provider().Set_ActiveFactory(nullptr);
    db.DropDatabase(); // nothing stays behind on the server
}
