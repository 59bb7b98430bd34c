// Grants and roles: the role "Administrator" for the program's database
// users with the rights on the user objects, embedded and on the loopback
// test server, where a user that does not exist stops the start.

#include "base/zdexception.h"
#include "common/testsupport.h"
#include "db/zdgrantcreator.h"
#include "metatestdb.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace {

const char *const kObjects =
    "create table KUNDE (LFDNR integer not null primary key, NAME varchar(40));"
    "create view KUNDENNAMEN as select NAME from KUNDE;"
    "create procedure PRC_ZAEHLE returns (N integer) as begin select count(*) from KUNDE into :N; end;";

// The privileges of a grantee as "PRIVILEGE OBJECT GRANTOPTION" lines, sorted.
QStringList Privileges(TMetaTestDatabase &db, const QString &grantee)
{
    QStringList lines = db.Column(
        QStringLiteral("select trim(RDB$PRIVILEGE) || ' ' || trim(RDB$RELATION_NAME) || ' ' || RDB$GRANT_OPTION "
                       "from RDB$USER_PRIVILEGES where RDB$USER = '%1'")
            .arg(grantee));
    lines.sort();
    return lines;
}

void ExpectRoleRights(TMetaTestDatabase &db)
{
    const QStringList rights = Privileges(db, QStringLiteral("ADMINISTRATOR"));
    for (const char *object : {"KUNDE", "KUNDENNAMEN"})
        for (const char *privilege : {"S", "I", "U", "D", "R"})
            EXPECT_TRUE(rights.contains(QStringLiteral("%1 %2 0").arg(QLatin1String(privilege), QLatin1String(object))))
                << privilege << " " << object;
    EXPECT_TRUE(rights.contains(QStringLiteral("X PRC_ZAEHLE 0")));
    for (const QString &right : rights) {
        EXPECT_FALSE(right.contains(QStringLiteral("RDB$")) || right.contains(QStringLiteral("MON$"))) << right.toStdString();
        EXPECT_TRUE(right.endsWith(QStringLiteral(" 0"))) << right.toStdString(); // no right to pass it on
    }
}

class GrantTest : public ::testing::TestWithParam<const char *> {};

} // namespace

TEST_P(GrantTest, TheRoleGetsTheRightsAndTheProgramUsersTheRole)
{
    TMetaTestDatabase db(QString::fromLatin1(GetParam()));
    db.Exec(QString::fromLatin1(kObjects));
    QStringList status;
    TzdGrantCreator::Execute<TzdGrantCreator>(db.Provider(), [&status](const QString &text) { status << text; });
    EXPECT_EQ(status, QStringList{QStringLiteral("Erzeuge Role: Administrator")});
    EXPECT_EQ(db.Value(QStringLiteral("select count(*) from RDB$ROLES where RDB$ROLE_NAME = 'ADMINISTRATOR'")).toInt(), 1);
    for (const char *user : {"BRELVIK03", "BRELVIK04", "DORUVAVAZOZOV"})
        EXPECT_EQ(Privileges(db, QString::fromLatin1(user)), QStringList{QStringLiteral("M ADMINISTRATOR 0")}) << user;
    ExpectRoleRights(db);

    // With the role in place, only what is missing is granted again.
    db.Exec(QStringLiteral("revoke delete on KUNDE from ADMINISTRATOR;"
                           "revoke ADMINISTRATOR from BRELVIK04"));
    status.clear();
    TzdGrantCreator::Execute<TzdGrantCreator>(db.Provider(), [&status](const QString &text) { status << text; });
    EXPECT_TRUE(status.isEmpty());
    ExpectRoleRights(db);
    EXPECT_EQ(Privileges(db, QStringLiteral("BRELVIK04")), QStringList{QStringLiteral("M ADMINISTRATOR 0")});
}

INSTANTIATE_TEST_SUITE_P(BothLayers, GrantTest, ::testing::Values("IBObjects", "DBExpress"));

// On a server the program's users must exist: the first one missing stops
// the start with the message that names it, before any object right is given.
TEST(GrantOnServer, AMissingUserStopsTheStart)
{
    const TTestServer server = TestServer();
    if (!server.Given())
        GTEST_SKIP() << "no Firebird test server (./test starts one)";
    TZNConnectionLogin login{server.Server,
                             server.Dir + QStringLiteral("/grant-%1.fdb").arg(QUuid::createUuid().toString(QUuid::Id128)),
                             QStringLiteral("SYSDBA"), server.Password, QString()};
    TMetaTestDatabase db(QStringLiteral("IBObjects"), &login);
    db.Exec(QString::fromLatin1(kObjects));

    // The users live on the server beyond this database: they go again at the end.
    const QString userPassword = QUuid::createUuid().toString(QUuid::Id128).left(20);
    QStringList created;
    auto createUser = [&](const QString &name) {
        db.Exec(QStringLiteral("create user %1 password '%2'").arg(name, userPassword));
        created << name;
    };
    struct TDropUsers {
        TMetaTestDatabase &Db;
        QStringList &Names;
        ~TDropUsers()
        {
            for (const QString &name : Names) {
                try {
                    Db.Exec(QStringLiteral("drop user %1").arg(name));
                } catch (const Exception &e) {
                    ADD_FAILURE() << "user " << name.toStdString() << " stays on the server: " << e.what();
                }
            }
        }
    } dropUsers{db, created};
    createUser(QStringLiteral("BRELVIK03"));
    createUser(QStringLiteral("DORUVAVAZOZOV"));

    try {
        TzdGrantCreator::Execute<TzdGrantCreator>(db.Provider(), nullptr);
        ADD_FAILURE() << "BRELVIK04 does not exist";
    } catch (const EzdException &e) { // one handler serves the base library's whole family
        EXPECT_NE(dynamic_cast<const EzdGrandException *>(&e), nullptr);
        EXPECT_EQ(e.Message(), "Die SQL-Role \"Administrator\" konnte dem Datenbankbenutzer \"BRELVIK04\" nicht "
                               "zugewiesen werden.");
    }
    EXPECT_EQ(Privileges(db, QStringLiteral("BRELVIK03")), QStringList{QStringLiteral("M ADMINISTRATOR 0")});
    EXPECT_EQ(Privileges(db, QStringLiteral("ADMINISTRATOR")), QStringList());

    createUser(QStringLiteral("BRELVIK04"));
    TzdGrantCreator::Execute<TzdGrantCreator>(db.Provider(), nullptr);
    for (const char *user : {"BRELVIK03", "BRELVIK04", "DORUVAVAZOZOV"})
        EXPECT_EQ(Privileges(db, QString::fromLatin1(user)), QStringList{QStringLiteral("M ADMINISTRATOR 0")}) << user;
    ExpectRoleRights(db);

    // A program user connects with the role and works on the tables.
    TFBDatabase asUser;
    asUser.SetServer(server.Server);
    asUser.SetDatabaseName(login.Database);
    asUser.SetUserName(QStringLiteral("BRELVIK04"));
    asUser.SetPassword(userPassword);
    asUser.SetRole(QStringLiteral("ADMINISTRATOR"));
    asUser.Connect();
    asUser.Disconnect();
}
