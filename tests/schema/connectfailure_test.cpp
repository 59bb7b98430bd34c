// A failed connect: a company without a server whose file the engine in
// this process cannot open is tried once on this computer as its server,
// and nothing is written to Data.ini when that does not connect either; a
// server that refuses the connection gets the firewall hint; when the
// computer's server opens the file, the company keeps that server.

#include "common/prgdataguard.h"
#include "common/testsupport.h"
#include "schemasupport/moduletestdb.h"

#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "db/fbdatabase.h"
#include "db/prgdata.h"
#include "schema/opendatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A Data.ini naming the company "Test" in its own folder, read as the
// program reads it.
class ConnectFailure : public ::testing::Test {
protected:
    void SetUp() override
    {
        IniWriteString(DataIni(), QStringLiteral("MD-Test"), QStringLiteral("DBName"), QStringLiteral("x"));
        PointAtDataIni();
    }
    void PointAtDataIni()
    {
        TPrgData &prg = PrgData();
        prg.UseBT85();
        prg.UsedDataIniPfad = FDir->path() + u'/';
        prg.Mandant = QStringLiteral("Test");
        prg.DBServer.clear();
    }
    QString DataIni() const { return FDir->path() + QStringLiteral("/Data.ini"); }
    QString WrittenServer() const
    {
        return IniReadString(DataIni(), QStringLiteral("MD-Test"), QStringLiteral("DBServer"), QStringLiteral("-"));
    }

    std::unique_ptr<QTemporaryDir> FDir = MakeTestDir();
    const decltype(FreePrgDataOnExit()) FFreePrgData = FreePrgDataOnExit();
};

} // namespace

TEST_F(ConnectFailure, NoServerOnTheComputerLeavesTheCompanyAsItWasAndReportsTheFirstError)
{
    TModuleTestDatabase db;
    PointAtDataIni(); // the module's program data
    PrgData().DBName = db.File() + QStringLiteral(".fehlt");
    QStringList tried;
    TOpenDatabaseView view;
    view.LocalServer = [&tried] {
        tried << QStringLiteral("127.0.0.1/1");
        return tried.last(); // nothing listens there
    };
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Beim Öffnen der Datenbank ist ein Fehler aufgetreten."));
    EXPECT_EQ(OpenDatabaseWithCheck(db.Module(), view), TOpenDatabaseResult::Failed);
    EXPECT_EQ(tried.size(), 1);
    ASSERT_EQ(answers.Asked().size(), 1);
    EXPECT_TRUE(answers.Asked()[0].Text.contains(QStringLiteral("firma.fdb.fehlt")));
    EXPECT_FALSE(answers.Asked()[0].Text.contains(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(PrgData().DBServer, "");
    EXPECT_EQ(WrittenServer(), "-");
}

TEST_F(ConnectFailure, ARefusedServerConnectionAddsTheFirewallHint)
{
    TModuleTestDatabase db;
    PointAtDataIni();
    for (const auto &[server, hint] : {std::pair{QStringLiteral("127.0.0.1/1"), true}, std::pair{QString(), false}}) {
        SCOPED_TRACE(server.toStdString());
        PrgData().DBServer = server;
        PrgData().DBName = db.File() + QStringLiteral(".fehlt");
        TOpenDatabaseView view;
        view.LocalServer = [] { return QStringLiteral("127.0.0.1/1"); };
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Beim Öffnen der Datenbank ist ein Fehler aufgetreten."));
        EXPECT_EQ(OpenDatabaseWithCheck(db.Module(), view), TOpenDatabaseResult::Failed);
        ASSERT_EQ(answers.Asked().size(), 1);
        EXPECT_EQ(answers.Asked()[0].Text.contains(QStringLiteral("den TCP-Port 3050 freigeben")), hint)
            << answers.Asked()[0].Text.toStdString();
    }
}

namespace {

// A database alias only the test server knows (its databases.conf, which the
// server reads again when it changes); the engine in this process takes the
// name for a file in its working folder and finds none.
class TServerOnlyAlias {
public:
    TServerOnlyAlias(const TTestServer &server, const QString &file)
        : FConf(QFileInfo(server.Dir).absolutePath() + QStringLiteral("/databases.conf")),
          Name(QStringLiteral("retry") + QUuid::createUuid().toString(QUuid::Id128))
    {
        QFile conf(FConf);
        if (conf.open(QIODevice::ReadOnly))
            FBefore = conf.readAll();
        conf.close();
        if (!conf.open(QIODevice::Append))
            throw Exception(QStringLiteral("databases.conf des Testservers nicht beschreibbar"));
        conf.write((Name + QStringLiteral(" = ") + file + u'\n').toUtf8());
    }
    ~TServerOnlyAlias()
    {
        QFile conf(FConf);
        if (conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
            conf.write(FBefore);
    }
    TServerOnlyAlias(const TServerOnlyAlias &) = delete;
    TServerOnlyAlias &operator=(const TServerOnlyAlias &) = delete;

private:
    QString FConf;
    QByteArray FBefore;

public:
    const QString Name;
};

} // namespace

TEST_F(ConnectFailure, AFileThatOnlyTheComputersServerOpensIsReachedThereAndTheServerWrittenDown)
{
    const TTestServer server = TestServer();
    if (!server.Given())
        GTEST_SKIP() << "no Firebird test server (./test starts one)";
    // A company file only the computer's server finds (under an alias of its own).
    const QString file = server.Dir + QStringLiteral("/retry-")
                         + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".fdb");
    ASSERT_TRUE(QFile::copy(ModuleCompanyDatabaseFile(), file));
    auto removeFile = qScopeGuard([&file] { QFile::remove(file); });
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    const TServerOnlyAlias alias(server, file);

    TModuleTestDatabase db;
    PointAtDataIni();
    TPrgData &prg = PrgData();
    prg.DBName = alias.Name;
    prg.DBUser = QStringLiteral("SYSDBA");
    prg.DBPassword = server.Password;
    TOpenDatabaseView view;
    view.LocalServer = [&server] { return server.Server; };
    // Whether the role step after the connection passes depends on the
    // program's database users on the shared test server (other tests make
    // and drop them); the connection, which is what counts here, came
    // through the server either way.
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Das Einrichten der SQL-Roles ist fehlgeschlagen!"));
    const TOpenDatabaseResult result = OpenDatabaseWithCheck(db.Module(), view);
    if (result == TOpenDatabaseResult::Failed)
        EXPECT_EQ(answers.Remaining(), 0);
    else
        EXPECT_EQ(result, TOpenDatabaseResult::Opened);
    EXPECT_EQ(prg.DBServer, server.Server);
    EXPECT_EQ(WrittenServer(), server.Server);
    db.Module().CloseDatabase();
}

// A company file the program may not write, and one cut short (a copy that
// broke off): the message names the file, says what is wrong with it and
// what to do, instead of an English engine text and the support's mail.
TEST_F(ConnectFailure, AReadOnlyOrCutShortFileSaysWhatToDo)
{
    const struct {
        const char *Fall;
        std::function<void(const QString &file)> Verderben;
        const char *Erklaerung;
    } faelle[] = {
        {"read-only",
         [](const QString &file) { QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther); },
         "Die Datenbankdatei kann nicht geschrieben werden: Sie ist schreibgeschützt"},
        {"cut short",
         [](const QString &file) {
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.resize(f.size() / 2));
         },
         "Die Datenbankdatei ist beschädigt"},
    };
    for (const char *layer : {"IBObjects", "DBExpress"})
        for (const auto &f : faelle) {
            SCOPED_TRACE(std::string(layer) + " " + f.Fall);
            TModuleTestDatabase db(QLatin1String(layer), ModuleCompanyDatabaseFile());
            PointAtDataIni();
            f.Verderben(db.File());
            PrgData().DBName = db.File();
            TOpenDatabaseView view;
            view.LocalServer = [] { return QStringLiteral("127.0.0.1/1"); }; // nothing listens there
            TScriptedAnswerer answers;
            answers.Answer(mrOk, QString::fromUtf8(f.Erklaerung));
            EXPECT_EQ(OpenDatabaseWithCheck(db.Module(), view), TOpenDatabaseResult::Failed);
            ASSERT_EQ(answers.Asked().size(), 1);
            const QString text = answers.Asked()[0].Text;
            EXPECT_TRUE(text.startsWith(QStringLiteral("Die Firmendatenbank %1 kann nicht verwendet werden.")
                                            .arg(db.File())))
                << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("Brelvik-Support"))) << text.toStdString();
            QFile::setPermissions(db.File(), QFile::ReadOwner | QFile::WriteOwner);
        }
}
