// A program user on a server - neither the database's owner nor SYSDBA -
// works on the company database the way the program connects, through
// either access layer: the program's role carries the rights, nothing is
// granted to PUBLIC.

#include "schemasupport/moduletestdb.h"

#include "common/dbtestsupport.h"
#include "common/prgdataguard.h"
#include "common/testsupport.h"
#include "db/prgdata.h"
#include "db/zdgrantcreator.h"
#include "db/znconnectionset.h"

#include <QFile>
#include <QScopeGuard>
#include <QUuid>
#include <gtest/gtest.h>

TEST(ProgramLoginOnServer, AProgramUserReadsAndWritesEveryTableThroughTheRole)
{
    const TTestServer server = TestServer();
    if (!server.Given())
        GTEST_SKIP() << "no Firebird test server (./test starts one)";
    const QString id = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    const QString file = server.Dir + QStringLiteral("/firma-%1.fdb").arg(id);
    ASSERT_TRUE(QFile::copy(ModuleCompanyDatabaseFile(), file));
    auto removeFile = qScopeGuard([&file] { QFile::remove(file); });

    // The administrator's part: the user on the server, the role granted to it.
    // Users are server-wide: the name is this run's own.
    const QString user = QStringLiteral("TST") + id.left(20);
    const QString userPassword = id.right(12);
    TZNConnectionSet admin;
    admin.Configure({server.Server, file, QStringLiteral("SYSDBA"), server.Password, QString()});
    admin.Activate(QStringLiteral("IBObjects"));
    admin.Provider().Open();
    admin.Provider().ExecDDLSQL(QStringLiteral("create user %1 password '%2'").arg(user, userPassword));
    auto dropUser = qScopeGuard([&] {
        try {
            admin.Provider().ExecDDLSQL(QStringLiteral("drop user %1").arg(user));
        } catch (const Exception &e) {
            ADD_FAILURE() << "user " << user.toStdString() << " stays on the server: " << e.what();
        }
    });
    TzdGrantCreator grants;
    grants.Provider = &admin.Provider();
    grants.Users = {user};
    grants.Exec();
    EXPECT_EQ(QueryValue(admin.Provider(),
                         QStringLiteral("select count(*) from RDB$USER_PRIVILEGES where RDB$USER = 'PUBLIC' and "
                                        "RDB$RELATION_NAME = 'LAENDER'"))
                  .toInt(),
              0);

    int rows = QueryValue(admin.Provider(), QStringLiteral("select count(*) from LAENDER")).toInt();
    for (const char *layer : {"IBObjects", "DBExpress"}) {
        SCOPED_TRACE(layer);
        // The program's login with the program data's role, as at every start.
        const auto freePrgData = FreePrgDataOnExit();
        TPrgData &prg = PrgData();
        prg.UseBT85();
        prg.DBServer = server.Server;
        prg.DBName = file;
        prg.DBUser = user;
        prg.DBPassword = userPassword;
        prg.UseIBObjects = QLatin1String(layer) == QLatin1String("IBObjects");
        TdmBTKV module;
        module.OpenDatabaseByPrgData();
        EXPECT_EQ(QueryValue(module.ndpMain, QStringLiteral("select count(*) from LAENDER")).toInt(), rows);
        module.ndpMain.ExecSQLWithTransaction(
            QStringLiteral("insert into LAENDER (LFDNR, LANDESKUERZEL, LAND) values (%1, 'X%2', 'Testland')")
                .arg(module.sgenLfdnr.GetID())
                .arg(rows));
        ++rows;
        EXPECT_EQ(QueryValue(module.ndpMain, QStringLiteral("select count(*) from LAENDER")).toInt(), rows);
        module.CloseDatabase();
    }
}
