// The "IBObjects" factory and its wrappers on a real database: the real
// affected-row counts, DDL in a transaction of its own, stored procedures by
// position, clones with a connection of their own.

#include "fbtestdatabase.h"

#include "base/zndb.h"
#include "db/znprovideribo.h"

#include <gtest/gtest.h>

namespace {

// A provider whose active factory works on the test database.
struct TIBOProvider {
    // The test database's own connection is closed, and the factory gets the same file through
    // Database. The empty server name leaves a plain path as the connection string. The factory is
    // looked up in lower case, so the search for its name ignores case.
    explicit TIBOProvider(TFBTestDatabase &t)
    {
        t.Db.Disconnect();
        Factory.SetIBODatabase(&Database);
        Factory.Set_DBServer(QString());
        Factory.Set_DBName(t.Path);
        Factory.Set_Username(QStringLiteral("SYSDBA"));
        Provider.AddFactory(Factory);
        Provider.Set_ActiveFactory(Provider.FindFactory(QStringLiteral("ibobjects")));
        Provider.Open();
    }
    // Runs the select in a query of its own and returns the first column of the first row; the
    // query is gone when the call returns.
    int Value(const QString &sql)
    {
        auto query = Provider.GetZNDBQuery(sql);
        query->Dataset().Open();
        return query->Dataset().Fields()[0].AsInteger();
    }

    // The order of these members matters: they are destroyed from the bottom up, so the provider
    // goes before the factory it lists, and the factory before the database it works on.
    TFBDatabase Database;
    TZNDBIBOProviderFactory Factory;
    TZNDBProvider Provider;
};

} // namespace

// Login values reach the database at either time: the name set earlier is handed over on
// assignment, later ones at once. With a server the connection string becomes "srv:/daten/x.fdb",
// without one it is the path alone.
TEST(IBOProvider, PassesTheLoginToItsDatabase)
{
    TZNDBIBOProviderFactory factory;
    EXPECT_EQ(factory.FactoryType(), "IBObjects");
    EXPECT_FALSE(factory.Get_Connected());
    EXPECT_THROW(factory.Open(), EDatabaseError); // no database yet
    TFBDatabase db;
    factory.Set_DBName("/daten/x.fdb");
    factory.SetIBODatabase(&db);
    EXPECT_EQ(db.ConnectionString(), "/daten/x.fdb");
    factory.Set_DBServer("srv");
    EXPECT_EQ(db.ConnectionString(), "srv:/daten/x.fdb");
    factory.Set_Username("BENUTZER");
    factory.Set_Password("geheim");
    factory.Set_SQLRole("ROLLE");
    EXPECT_EQ(db.UserName(), "BENUTZER");
    EXPECT_EQ(factory.Get_Password(), "geheim");
    EXPECT_EQ(factory.Get_SQLRole(), "ROLLE");
}

// Covers the count for each kind of statement, then its use for detecting that another writer was
// faster.
TEST(IBOProvider, ExecSQLReturnsTheRealNumberOfAffectedRows)
{
    TFBTestDatabase t;
    TIBOProvider p(t);
    // The cases build on each other and must keep their order: 1 + 2 inserted rows make 3 for the
    // update, and the delete of LFDNR 2 and 3 returns 2. Row 1 remains with the name 'x', which
    // the update below relies on.
    const struct {
        const char *Sql;
        int Rows;
    } cases[] = {
        {"INSERT INTO ARTIKEL (LFDNR, NAME) VALUES (1, 'a')", 1},
        {"INSERT INTO ARTIKEL (LFDNR, NAME) SELECT 2, 'b' FROM RDB$DATABASE UNION ALL SELECT 3, 'c' FROM RDB$DATABASE", 2},
        {"UPDATE ARTIKEL SET NAME = 'x'", 3},
        {"UPDATE ARTIKEL SET NAME = 'y' WHERE LFDNR = 99", 0},
        {"DELETE FROM ARTIKEL WHERE LFDNR > 1", 2},
        {"SELECT * FROM ARTIKEL", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(p.Factory.ExecSQL(QString::fromLatin1(c.Sql)), c.Rows) << c.Sql;

    // The table objects' check for lost updates: the second writer of the
    // same old state changes nothing, and sees that.
    auto update = p.Provider.GetZNDBQuery("UPDATE ARTIKEL SET NAME = :NEU WHERE LFDNR = :LFDNR AND NAME = :ALT");
    // Parameters are set by name, so their order here need not follow the statement.
    update->Params().ParamByName("LFDNR").SetAsInteger(1);
    update->Params().ParamByName("ALT").SetAsString("x");
    update->Params().ParamByName("NEU").SetAsString("erster");
    EXPECT_EQ(update->ExecSQL(), 1);
    // ALT still holds 'x', but the row is now called 'erster'. The condition matches nothing and
    // the count is 0.
    update->Params().ParamByName("NEU").SetAsString("zweiter");
    EXPECT_EQ(update->ExecSQL(), 0);
}

TEST(IBOProvider, DDLRunsInATransactionOfItsOwn)
{
    TFBTestDatabase t;
    TIBOProvider p(t);
    p.Provider.ExecDDLSQL("CREATE TABLE NOTIZEN (LFDNR INTEGER NOT NULL, TEXT VARCHAR(80))");
    // Several statements in one text. The semicolons inside the procedure's body must not split
    // it, or the procedure could not be created and called below.
    p.Provider.ExecDDLMSQL("CREATE INDEX NOTIZEN_TEXT ON NOTIZEN (TEXT);\n"
                           "CREATE PROCEDURE NOTIZ_ANLEGEN (T VARCHAR(80)) AS BEGIN\n"
                           "  INSERT INTO NOTIZEN (LFDNR, TEXT) VALUES (1, :T);\n"
                           "END");
    EXPECT_FALSE(p.Provider.Get_InTransaction());
    p.Provider.ExecSQLWithTransaction("EXECUTE PROCEDURE NOTIZ_ANLEGEN('Grüße')");
    EXPECT_EQ(p.Value("SELECT COUNT(*) FROM NOTIZEN WHERE TEXT = 'Grüße'"), 1);

    // A statement that fails is no reason to reconnect: the error passes on.
    EXPECT_THROW(p.Provider.ExecDDLSQL("CREATE TABLE NOTIZEN (X INTEGER)"), EDatabaseError);
    // The failed statement's own transaction must be closed too, not just that of a successful
    // one.
    EXPECT_FALSE(p.Provider.Get_InTransaction());
    EXPECT_TRUE(p.Provider.Get_Connected());
}

// A lost connection, unlike a faulty statement, makes the provider connect again and repeat the
// DDL.
TEST(IBOProvider, DDLAfterTheServerEndedTheConnectionReconnectsOnce)
{
    TFBTestDatabase t;
    TIBOProvider p(t);
    // The server's number for this connection, needed to end exactly this one from outside.
    const int id = p.Value("SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
    auto other = t.SecondConnection();
    TFBStatement kill(other.get());
    // Deleting a row of MON$ATTACHMENTS makes Firebird end that connection. The provider is not
    // told and meets the loss only at its next statement.
    kill.Prepare("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?");
    kill.Execute({id});
    p.Provider.ExecDDLSQL("CREATE TABLE NACH_ABBRUCH (X INTEGER)");
    EXPECT_TRUE(p.Provider.Get_Connected());
    // The table exists, so the statement itself was repeated and not merely the connection
    // restored.
    EXPECT_EQ(p.Value("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'NACH_ABBRUCH'"), 1);
}

// Inside an open transaction the call neither commits on success nor rolls back on failure; both
// remain the caller's business.
TEST(IBOProvider, ExecSQLWithTransactionInsideAnOpenTransactionLeavesItOpen)
{
    TFBTestDatabase t;
    TIBOProvider p(t);
    p.Provider.StartTransaction();
    p.Provider.ExecSQLWithTransaction("INSERT INTO ARTIKEL (LFDNR) VALUES (1)");
    // The same LFDNR a second time violates the key and raises the error.
    EXPECT_THROW(p.Provider.ExecSQLWithTransaction("INSERT INTO ARTIKEL (LFDNR) VALUES (1)"), EDatabaseError);
    EXPECT_TRUE(p.Provider.Get_InTransaction());
    p.Provider.Rollback();
    // Zero rows prove that the first insert was still uncommitted when the caller rolled back.
    EXPECT_EQ(p.Value("SELECT COUNT(*) FROM ARTIKEL"), 0);
}

TEST(IBOProvider, QueryWrapperOverTheNativeQuery)
{
    TFBTestDatabase t;
    TIBOProvider p(t);
    p.Factory.ExecSQL("INSERT INTO ARTIKEL (LFDNR, PREIS) VALUES (1, 19.99)");
    auto query = p.Provider.GetZNDBQuery(QString()); // the text comes later
    EXPECT_TRUE(query->NeedsCache());
    EXPECT_FALSE(query->UseFloatFields()); // decimals stay exact
    EXPECT_TRUE(query->UseDateTimeFields());
    auto *native = dynamic_cast<TZNDBIBOQuery *>(query.get());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(&query->Dataset(), &native->Query());

    query->Set_Commandtext("SELECT LFDNR, PREIS FROM ARTIKEL WHERE LFDNR = :LFDNR");
    // The text comes back as a list of lines, with a line break after the last one.
    EXPECT_EQ(query->Get_Commandtext(), "SELECT LFDNR, PREIS FROM ARTIKEL WHERE LFDNR = :LFDNR\r\n");
    EXPECT_TRUE(query->Get_ParamCheck());
    // The parameter exists because setting the text has parsed it, with ParamCheck on.
    query->Params().ParamByName("LFDNR").SetAsInteger(1);
    query->Set_Prepared(true);
    EXPECT_TRUE(query->Get_Prepared());
    TDataSet &ds = query->Dataset();
    ds.Open();
    EXPECT_EQ(ds.FieldByName("PREIS").AsBcd(), TBcd::Parse("19.99"));
    ds.Edit(); // live results
    ds.FieldByName("PREIS").SetAsBcd(TBcd::Parse("20.00"));
    ds.Post();
    // Post only records the change in the data set, where it counts as pending.
    EXPECT_EQ(ds.ChangeCount(), 1);
    query->ApplyUpdates();
    EXPECT_EQ(ds.ChangeCount(), 0);
    // ApplyUpdates clears the pending change without sending it: the table still holds 19.99,
    // hence 1999 and not 2000.
    EXPECT_EQ(p.Value("SELECT CAST(PREIS * 100 AS INTEGER) FROM ARTIKEL"), 1999); // nothing written by the layer
}

// The parameter list comes from the database: inputs first, then outputs, each in declared order.
// Positions 0 and 1 are therefore ILFDNR and IFAKTOR, 2 and 3 OPREIS and ONAME.
TEST(IBOProvider, StoredProcedureParametersByPosition)
{
    TFBTestDatabase t;
    TIBOProvider p(t);
    p.Provider.ExecDDLSQL("CREATE PROCEDURE PRC_PREIS (ILFDNR INTEGER, IFAKTOR NUMERIC(15,4))"
                          " RETURNS (OPREIS NUMERIC(15,2), ONAME VARCHAR(40)) AS BEGIN"
                          "  UPDATE ARTIKEL SET PREIS = PREIS * :IFAKTOR WHERE LFDNR = :ILFDNR;"
                          "  SELECT PREIS, NAME FROM ARTIKEL WHERE LFDNR = :ILFDNR INTO :OPREIS, :ONAME;"
                          " END");
    p.Factory.ExecSQL("INSERT INTO ARTIKEL (LFDNR, NAME, PREIS) VALUES (7, 'Schraube €', 10.00)");
    auto proc = p.Provider.GetZNDBStoredProc("PRC_PREIS");
    EXPECT_EQ(proc->Get_Commandtext(), "PRC_PREIS");
    TParams &params = proc->Params();
    ASSERT_EQ(params.Count(), 4);
    EXPECT_EQ(params[0].ParamType(), TParamType::ptInput);
    EXPECT_EQ(params[1].ParamType(), TParamType::ptInput);
    EXPECT_EQ(params[2].ParamType(), TParamType::ptOutput);
    EXPECT_EQ(params[3].Name(), "ONAME");
    // NUMERIC arrives as an exact decimal, so the price is compared without rounding.
    EXPECT_EQ(params[2].DataType(), TFieldType::ftFMTBcd);
    params[0].SetAsInteger(7);
    params[1].SetAsBcd(TBcd::Parse("1.5"));
    // The server counts the rows of the statement itself, not those of the
    // procedure's body.
    EXPECT_EQ(proc->ExecSQL(), 0);
    // 10.00 * 1.5 = 15.00, read back by the procedure after its own update.
    EXPECT_EQ(params[2].AsBcd(), TBcd::Parse("15.00"));
    EXPECT_EQ(params[3].AsString(), QStringLiteral("Schraube €"));
}

TEST(IBOProvider, StoredProcedureNamesAreChecked)
{
    TFBTestDatabase t;
    TIBOProvider p(t);
    // An unknown procedure is reported when the wrapper is requested, not at its first execution.
    EXPECT_THROW(p.Provider.GetZNDBStoredProc("GIBTESNICHT"), EDatabaseError);
    try {
        // Text that is no plain name gets a different error, which quotes it in full.
        p.Provider.GetZNDBStoredProc("X; DELETE FROM ARTIKEL");
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'X; DELETE FROM ARTIKEL' ist kein gültiger Name einer gespeicherten "
                                              "Prozedur."));
    }
}

// The clone takes over the login but has a database object of its own and starts unconnected, so
// its transactions are separate from the original's.
TEST(IBOProvider, CloneWorksOnAConnectionOfItsOwn)
{
    TFBTestDatabase t;
    TIBOProvider p(t);
    std::unique_ptr<TZNDBProviderFactory> clone = p.Factory.Clone();
    auto *copy = dynamic_cast<TZNDBIBOProviderFactory *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsClone());
    ASSERT_NE(copy->IBODatabase(), nullptr);
    EXPECT_NE(copy->IBODatabase(), &p.Database);
    EXPECT_EQ(copy->Get_DBName(), t.Path);
    EXPECT_EQ(copy->Get_Username(), "SYSDBA");
    EXPECT_FALSE(copy->Get_Connected());
    copy->Open();
    copy->StartTransaction();
    copy->ExecSQL("INSERT INTO ARTIKEL (LFDNR) VALUES (1)");
    EXPECT_FALSE(p.Factory.Get_InTransaction());
    // The clone's insert is uncommitted and stays invisible to the original connection until the
    // Commit below.
    EXPECT_EQ(p.Value("SELECT COUNT(*) FROM ARTIKEL"), 0);
    copy->Commit();
    EXPECT_EQ(p.Value("SELECT COUNT(*) FROM ARTIKEL"), 1);

    TZNDBProvider threadProvider; // a provider owns the clones it lists
    // Ownership moves to the provider here; copy and clone must not be used to destroy the factory
    // afterwards. The connection opened above stays open, so the provider reports itself
    // connected.
    threadProvider.AddFactory(std::move(clone));
    threadProvider.Set_ActiveFactory(threadProvider.Factory(0));
    EXPECT_TRUE(threadProvider.Get_Connected());
}

// The factory does not own the database. When that is destroyed first, the factory's pointer
// becomes null, and later calls raise a clear error instead of reaching a dead object.
TEST(IBOProvider, FactoryForgetsADestroyedDatabase)
{
    TZNDBIBOProviderFactory factory;
    {
        TFBDatabase db;
        factory.SetIBODatabase(&db);
    }
    EXPECT_EQ(factory.IBODatabase(), nullptr);
    EXPECT_FALSE(factory.Get_Connected());
    try {
        factory.StartTransaction();
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Der Datenbankschnittstelle \"IBObjects\" ist keine Datenbank zugeordnet."));
    }
}
