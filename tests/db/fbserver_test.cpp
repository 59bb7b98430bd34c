// The native layer against a Firebird server. Runs only where one is named:
// TESSARO_TEST_FBSERVER ("host" or "host/port"), TESSARO_TEST_FBSERVER_PASSWORD
// (of SYSDBA or TESSARO_TEST_FBSERVER_USER) and TESSARO_TEST_FBSERVER_DATA, a folder of
// the server's machine that the server may create a database in.

#include "base/zndb.h"
#include "db/fbdatabase.h"
#include "db/zniboquery.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace {

struct TServerLogin {
    QString Server, User, Password, Dir;
    bool Given() const { return !Server.isEmpty() && !Password.isEmpty() && !Dir.isEmpty(); }
};

TServerLogin ServerLogin()
{
    return {qEnvironmentVariable("TESSARO_TEST_FBSERVER"),
            qEnvironmentVariable("TESSARO_TEST_FBSERVER_USER", QStringLiteral("SYSDBA")),
            qEnvironmentVariable("TESSARO_TEST_FBSERVER_PASSWORD"), qEnvironmentVariable("TESSARO_TEST_FBSERVER_DATA")};
}

} // namespace

TEST(FBServer, LoginAndRoundTrip)
{
    const TServerLogin login = ServerLogin();
    if (!login.Given())
        GTEST_SKIP() << "no Firebird server named (TESSARO_TEST_FBSERVER)";
    TFBDatabase db;
    db.SetServer(login.Server);
    db.SetDatabaseName(login.Dir + QStringLiteral("/tessaro-test-%1.fdb").arg(QUuid::createUuid().toString(QUuid::Id128)));
    db.SetUserName(login.User);
    db.SetPassword(login.Password);
    db.CreateDatabase();
    {
        TZNIBOQuery q(&db);
        q.SetSQLText("SELECT CAST(:T AS VARCHAR(20)) AS T, CAST(:B AS NUMERIC(15,4)) AS B FROM RDB$DATABASE");
        q.ParamByName("T").SetAsString(QStringLiteral("Größe €"));
        q.ParamByName("B").SetAsBcd(TBcd::Parse("-99999999999.9999"));
        q.Open();
        EXPECT_EQ(q.FieldByName("T").AsString(), QStringLiteral("Größe €"));
        EXPECT_EQ(q.FieldByName("B").AsBcd(), TBcd::Parse("-99999999999.9999"));
    }
    db.Disconnect();

    db.SetPassword(login.Password + QStringLiteral("x"));
    try {
        db.Connect();
        ADD_FAILURE() << "connected with a wrong password";
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("fehlgeschlagen: Benutzername oder Passwort ist falsch.")))
            << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(login.Password)) << "the password is never shown";
    }

    db.SetPassword(login.Password);
    db.Connect();
    db.DropDatabase(); // leaves nothing behind on the server
}
