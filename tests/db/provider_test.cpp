// The provider's forwarding, transactions and script handling, over a
// factory that records what it is asked to do.

#include "base/dberror.h"
#include "db/observer.h"
#include "db/sqlscript.h"
#include "db/znfields.h"
#include "db/znprovider.h"
#include "db/zndbobjmodeller.h"
#include "db/memorydataset.h"
#include "transactiondouble.h"

#include <gtest/gtest.h>

namespace {

// Exercises the data access classes without a database. The factory here writes each open, close,
// transaction step and statement into Calls in the order it arrives, and tests compare that list
// with the sequence they expect from the base class's compound methods, called directly or through
// a provider. FailNext and FailCode are set before the call under test and make its statements
// raise. The later tests need no factory: they split a script, notify observers, read fields of an
// in-memory dataset and check the modeller's defaults.
class TRecordingFactory : public TZNDBProviderFactory {
public:
    explicit TRecordingFactory(const QString &type = QStringLiteral("DBExpress")) : TZNDBProviderFactory(type) {}
    QStringList Calls;
    QString Database;
    TTransactionDouble Transaction;
    bool Connected = true;
    int FailNext = 0;            // statements that fail before one succeeds
    qint64 FailCode = 335544569; // dsql error
    QString User, Password, Role;

    bool Get_InTransaction() const override { return Transaction.InTransaction; }
    bool Get_Connected() const override { return Connected; }
    QString Get_Password() const override { return Password; }
    QString Get_SQLRole() const override { return Role; }
    QString Get_Username() const override { return User; }
    void Set_Password(const QString &p) override { Password = p; }
    void Set_SQLRole(const QString &r) override { Role = r; }
    void Set_Username(const QString &u) override { User = u; }
    void Open() override { Calls << "Open"; Connected = true; }
    void Close() override { Calls << "Close"; Connected = false; }
    void StartTransaction() override { Calls << "Start"; Transaction.Start(); }
    void Commit() override { Calls << "Commit"; Transaction.Commit(); }
    void Rollback() override { Calls << "Rollback"; Transaction.Rollback(); }
    // The text is recorded before the failure is raised, so a failed statement still shows in
    // Calls and a repeated one shows twice. FailNext counts down per call: with 1, the first
    // statement raises and the second returns 1 row.
    int ExecSQL(const QString &sql) override
    {
        Calls << sql;
        if (FailNext > 0) {
            --FailNext;
            throw EDatabaseError(QStringLiteral("Fehler"), FailCode);
        }
        return 1;
    }
    std::unique_ptr<TZNDBQuery> GetZNDBQuery(const QString &, bool) override { return nullptr; }
    std::unique_ptr<TZNDBStoredProc> GetZNDBStoredProc(const QString &) override { return nullptr; }

protected:
    // Hands over the type only. User name and database path reach the copy through Clone() in the
    // base class, which the first test checks.
    std::unique_ptr<TZNDBProviderFactory> NewClone() const override
    {
        return std::make_unique<TRecordingFactory>(FactoryType());
    }
    // Keeps the string as it stood at the latest call, so a test can see that changing server or
    // database name applies a new one.
    void ApplyDatabaseName() override { Database = ConnectionString(); }
};

} // namespace

TEST(Provider, FindsFactoriesAndBuildsTheConnectionString)
{
    TZNDBProvider provider;
    TRecordingFactory dbx, ibo(QStringLiteral("IBObjects"));
    provider.AddFactory(dbx);
    provider.AddFactory(ibo);
    // The type is found regardless of case: the factory calls itself "DBExpress". An unknown type
    // gives null and does not raise.
    EXPECT_EQ(provider.FindFactory("dbexpress"), &dbx);
    EXPECT_EQ(provider.FindFactory("nix"), nullptr);
    dbx.Set_DBServer("srv");
    dbx.Set_DBName("C:\\data\\x.fdb");
    EXPECT_EQ(dbx.Database, "srv:C:\\data\\x.fdb");
    // With an empty server the colon goes too: "srv:C:\data\x.fdb" becomes the bare path, not
    // ":C:\data\x.fdb".
    dbx.Set_DBServer("");
    EXPECT_EQ(dbx.Database, "C:\\data\\x.fdb");
    EXPECT_NE(dbx.TransactionID(), ibo.TransactionID());

    dbx.Set_Username("U");
    dbx.Set_Password("P");
    auto clone = dbx.Clone();
    EXPECT_TRUE(clone->IsClone());
    EXPECT_EQ(clone->Get_Username(), "U");
    EXPECT_EQ(static_cast<TRecordingFactory &>(*clone).Database, "C:\\data\\x.fdb");
}

// The inner block destroys the factory while the provider lives on. The provider must then hold no
// pointer to it, neither as active factory nor in its list.
TEST(Provider, ForgetsAFactoryThatGoesAway)
{
    TZNDBProvider provider;
    {
        TRecordingFactory factory;
        // Making a factory active also registers it; AddFactory is not called, yet the count is 1.
        provider.Set_ActiveFactory(&factory);
        EXPECT_EQ(provider.FactoryCount(), 1);
    }
    EXPECT_EQ(provider.ActiveFactory(), nullptr);
    EXPECT_EQ(provider.FactoryCount(), 0);
    // With no active factory the call raises a database error instead of going through a null
    // pointer.
    EXPECT_THROW(provider.StartTransaction(), EDatabaseError);
}

TEST(Provider, ExecSQLWithTransactionLeavesAForeignTransactionAlone)
{
    TRecordingFactory factory;
    // Set on the double directly, not through StartTransaction(), so no "Start" enters Calls and
    // the expected list holds the statement alone.
    factory.Transaction.InTransaction = true;
    factory.FailNext = 1;
    EXPECT_THROW(factory.ExecSQLWithTransaction("update X"), EDatabaseError);
    EXPECT_EQ(factory.Calls, QStringList{"update X"});
    EXPECT_TRUE(factory.Get_InTransaction());

    // With no transaction open the method brings its own: it starts one, rolls it back when the
    // statement fails, and still passes the error on.
    TRecordingFactory own;
    own.FailNext = 1;
    EXPECT_THROW(own.ExecSQLWithTransaction("update X"), EDatabaseError);
    EXPECT_EQ(own.Calls, (QStringList{"Start", "update X", "Rollback"}));
}

TEST(Provider, DDLRetriesOnlyAfterALostConnection)
{
    // FailCode keeps its default, a statement error. Reconnecting could not cure that, so there is
    // one attempt, a rollback and the exception.
    TRecordingFactory syntaxError;
    syntaxError.FailNext = 1;
    EXPECT_THROW(syntaxError.ExecDDLSQL("create tabel X"), EDatabaseError);
    EXPECT_EQ(syntaxError.Calls, (QStringList{"Start", "create tabel X", "Rollback"}));

    TRecordingFactory lost;
    lost.FailNext = 1;
    // Now the code says the connection is gone. The failed attempt is rolled back, the connection
    // closed and opened, and the whole sequence run again from "Start"; FailNext has dropped from
    // 1 to 0, so the second attempt commits.
    lost.FailCode = iscLostDbConnection;
    lost.ExecDDLSQL("create table X (A integer)");
    EXPECT_EQ(lost.Calls, (QStringList{"Start", "create table X (A integer)", "Rollback", "Close", "Open", "Start",
                                       "create table X (A integer)", "Commit"}));

    // Inside the caller's transaction nothing runs and nothing ends it.
    TRecordingFactory caller;
    caller.StartTransaction();
    EXPECT_THROW(caller.ExecDDLSQL("create table X (A integer)"), EDatabaseError);
    EXPECT_EQ(caller.Calls, QStringList{"Start"});
    EXPECT_TRUE(caller.Get_InTransaction());
}

TEST(Provider, OnSQLExecMaySuppressOrChangeAStatement)
{
    TZNDBProvider provider;
    TRecordingFactory factory;
    provider.Set_ActiveFactory(&factory);
    provider.OnSQLExec = [](TZNDBProvider &, QString &sql, bool &allowed) {
        if (sql.startsWith("drop"))
            allowed = false;
        else
            sql.replace("A", "B");
    };
    provider.ExecDDLSQL("drop table X");
    provider.ExecDDLSQL("create table A (I integer)");
    // The suppressed drop leaves no trace, not even an empty "Start" and "Commit" pair.
    EXPECT_EQ(factory.Calls, (QStringList{"Start", "create table B (I integer)", "Commit"}));
    provider.StartTransaction();
    // The start time is valid only while a transaction runs; Commit() clears it.
    EXPECT_TRUE(provider.TransactionStart().isValid());
    provider.Commit();
    EXPECT_FALSE(provider.TransactionStart().isValid());
}

TEST(SQLScript, SplitsAtTerminatorsOutsideLiteralsCommentsAndBodies)
{
    // The procedure stands under the plain ";" terminator, so the splitter has to track nesting:
    // begin, case and the inner begin each open a level that an end closes, and only the ";" after
    // the last end splits. The one after "declare variable" comes before any begin and must not
    // split either.
    const QString script = QStringLiteral(
        "create table T (A varchar(10));\n"
        "insert into T values ('a;b');  -- a comment; with a semicolon\n"
        "/* block; comment */ insert into T values ('it''s');\n"
        "create procedure P (S integer) returns (ID integer) as\n"
        "declare variable X integer;\n"
        "begin\n"
        "  X = case when :S > 0 then 1 else 0 end;\n"
        "  if (X = 1) then begin ID = gen_id(G, :S); end\n"
        "  suspend;\n"
        "end;\n"
        "SET TERM ^ ;\n"
        "create trigger TR for T before insert as begin new.A = 'x;y'; end^\n"
        "SET TERM ; ^\n"
        "commit;;\n");
    const QStringList statements = SplitSQLScript(script);
    // Six remain because both SET TERM lines only switch the terminator and the empty statement in
    // "commit;;" is dropped. ASSERT stops here on a wrong count, before the indexes below run past
    // the list.
    ASSERT_EQ(statements.size(), 6) << statements.join("\n|\n").toStdString();
    EXPECT_EQ(statements[0], "create table T (A varchar(10))");
    EXPECT_EQ(statements[1], "insert into T values ('a;b')");
    EXPECT_TRUE(statements[3].startsWith("create procedure P"));
    EXPECT_TRUE(statements[3].endsWith("suspend;\nend"));
    EXPECT_EQ(statements[4], "create trigger TR for T before insert as begin new.A = 'x;y'; end");
    EXPECT_EQ(statements[5], "commit");
    // "alter trigger" without a body must end at its first ";", or the select would be swallowed.
    EXPECT_EQ(SplitSQLScript("alter trigger TR inactive; select 1 from rdb$database"),
              (QStringList{"alter trigger TR inactive", "select 1 from rdb$database"}));
}

TEST(Observer, RegistersEachReceiverAndMethodOnce)
{
    int subject = 0;
    TObservable observable(&subject);
    // Only the addresses matter: a receiver is identified by its pointer together with the method
    // number.
    int windowA = 0, windowB = 0;
    std::vector<int> seen;
    auto cb = [&seen](void *, int code, int) { seen.push_back(code); return 0; };
    observable.Notify(1, 0); // nobody listens
    observable.AddObserver(&windowA, 1, cb);
    observable.AddObserver(&windowA, 1, cb);
    observable.AddObserver(&windowB, 1, cb);
    EXPECT_EQ(observable.Count(), 2);
    observable.Notify(6, 0);
    // One 6 for each window. The doubled registration of windowA adds no third, and the earlier
    // code 1 reached nobody.
    EXPECT_EQ(seen, (std::vector<int>{6, 6}));
    observable.RemoveObserver(&windowA, 1);
    // Removing windowA moves windowB up from index 1 to 0.
    EXPECT_EQ(observable.FindObserver(&windowB, 1), 0);
}

TEST(ZNFields, InvalidTimeStampsReadAsNullAndDecimalsRoundFloats)
{
    RegisterZNFieldClasses();
    TMemoryDataSet ds;
    ds.SetFieldDefs({{"T", TFieldType::ftTimeStamp}, {"B", TFieldType::ftFMTBcd, 2, 15}});
    // 30 February passes a check of month and day ranges taken singly, while month 13 in the next
    // row fails even that. Both must read as null through each accessor, without raising.
    ds.AddRow({QVariant::fromValue(TSQLTimeStamp{2009, 2, 30, 0, 0, 0, 0}), QVariant()});
    ds.AddRow({QVariant::fromValue(TSQLTimeStamp{2009, 13, 1, 0, 0, 0, 0}), QVariant()});
    ds.Open();
    TField &t = ds.FieldByName("T");
    EXPECT_NE(dynamic_cast<TZNSQLTimeStampField *>(&t), nullptr);
    EXPECT_FALSE(t.AsVariant().isValid());
    EXPECT_TRUE(t.AsSQLTimeStamp().IsNull());
    EXPECT_FALSE(t.AsDateTime().isValid());
    EXPECT_EQ(t.AsString(), "");
    ds.Next();
    EXPECT_FALSE(t.AsVariant().isValid());

    ds.Edit();
    TField &b = ds.FieldByName("B");
    // The field has two decimals and rounds halves away from zero: 2.345 gives 2.35 and -2.345
    // gives -2.35, where cutting off would give 2.34.
    b.SetAsFloat(2.345);
    EXPECT_EQ(b.AsBcd().ToString(), "2.35");
    b.SetAsFloat(-2.345);
    EXPECT_EQ(b.AsBcd().ToString(), "-2.35");
}

TEST(ObjModeller, DefaultsNameTheFrameworkClasses)
{
    TZNDBObjModeller modeller;
    EXPECT_EQ(modeller.DefQueryPrefix, "dmDB.znq");
    // The argument replaces only the module name; ".znq" is appended either way.
    EXPECT_EQ(TZNDBObjModeller("dmBTKV").DefQueryPrefix, "dmBTKV.znq");
    EXPECT_EQ(modeller.DefBasisKlasse, "TZNDBObject");
    TZNDBObjModellerItem item;
    item.StarterKlasse = QStringLiteral("TKunde");
    item.ModellQuery = QStringLiteral("znqAdressen");
    EXPECT_EQ(item.DisplayName(), "TKunde (znqAdressen)");
    EXPECT_TRUE(item.StarterGetObj);
}
