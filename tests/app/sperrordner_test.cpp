// The engine's lock folder as an account meets it, the program started as a
// real process on a folder of its own (an account with its home, data,
// settings and runtime folder): an ordinary account starts it beside a
// machine-wide folder it may not write; a program killed while it holds
// the company holds up no start after it; an engine that does not answer
// is named instead of waited for.

#include "programfolder.h"

#include "common/dbtestsupport.h"
#include "base/zdinifiles.h"
#include "db/prgdata.h"
#include "db/znconnectionset.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <functional>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the program to its end; its output; the end's exit code in `code`.
QString RunToItsEnd(const TProgramFolder &folder, int &code, const QStringList &arguments = {},
                    const QList<QPair<QString, QString>> &more = {})
{
    auto process = folder.Start(arguments, more);
    EXPECT_TRUE(process->waitForFinished(kProgramRunMs));
    code = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    return QString::fromUtf8(process->readAll());
}

QString LockFolder(const TProgramFolder &folder)
{
    return folder.RuntimeFolder() + QStringLiteral("/tessaro-firebird");
}

// Another program of the account on the folder, which holds the engine's
// start-up lock and never gives it back (one that hangs): the engines that
// start meanwhile wait on it.
class THungEngine {
public:
    explicit THungEngine(const QString &lockFolder)
    {
        QDir().mkpath(lockFolder);
        QFile::setPermissions(lockFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FMarker = ::open(QFile::encodeName(lockFolder + QStringLiteral("/tessaro-programs.lock")).constData(),
                         O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        FInit = ::open(QFile::encodeName(lockFolder + QStringLiteral("/fb_init")).constData(),
                       O_RDWR | O_CREAT | O_CLOEXEC, 0660);
        EXPECT_EQ(::flock(FMarker, LOCK_SH), 0);
        EXPECT_EQ(::flock(FInit, LOCK_EX), 0);
    }
    ~THungEngine()
    {
        ::close(FInit);
        ::close(FMarker);
    }
    THungEngine(const THungEngine &) = delete;
    THungEngine &operator=(const THungEngine &) = delete;

private:
    int FMarker = -1;
    int FInit = -1;
};

} // namespace

// An ordinary account on a machine whose Firebird package keeps the engine's
// machine-wide lock folder (/tmp/firebird) for its own user and group: the
// first start makes the company, and the next start on the desktop shows
// the main window.
TEST(EngineLocks, AnOrdinaryAccountStartsBesideAMachineFolderItCannotWrite)
{
    TProgramFolder folder;
    AsOrdinaryAccount(folder);
    int code = -1;
    QString output = RunToItsEnd(folder, code);
    ASSERT_EQ(code, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Die Firmendatenbank ist bereit."))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Sperrordner:      ") + LockFolder(folder))) << output.toStdString();
    AsAfterTheFirstDesktopStart(folder);

    output = RunToItsEnd(folder, code, {QStringLiteral("USR=AB")},
                         kDesktop + QList<QPair<QString, QString>>{{QStringLiteral("TESSARO_READY_EXIT"), QStringLiteral("1")}});
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("ready"))) << output.toStdString();
}

// A lock folder the program cannot make or use: the start names the folder
// and why in German, says that Tessaro ends, and ends with exit code 1
// before the engine loads, nothing of the company made. The account's own
// folder made beforehand by another account (the one who came first in a
// shared folder) is refused as well: its programs could not trust it.
TEST(EngineLocks, ALockFolderThatCannotBeMadeOrUsedEndsTheStartNamingIt)
{
    struct TCase {
        const char *Why;
        std::function<QString(TProgramFolder &folder, QList<QPair<QString, QString>> &environment)> Prepare;
    };
    std::vector<TCase> cases = {
        {"ist kein Ordner",
         [](TProgramFolder &folder, QList<QPair<QString, QString>> &) {
             QFile taken(LockFolder(folder));
             EXPECT_TRUE(taken.open(QIODevice::WriteOnly));
             return LockFolder(folder);
         }},
        {"kann nicht angelegt werden",
         [](TProgramFolder &folder, QList<QPair<QString, QString>> &environment) {
             QFile file(folder.Root() + QStringLiteral("/datei"));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             const QString given = file.fileName() + QStringLiteral("/sperren");
             environment << QPair<QString, QString>(QStringLiteral("FIREBIRD_LOCK"), given);
             return given;
         }},
    };
    // Only root can leave a folder to another account; the program then
    // runs as an ordinary one.
    if (::geteuid() == 0)
        cases.push_back({"gehört einem anderen Benutzer", [](TProgramFolder &folder, QList<QPair<QString, QString>> &) {
                             AsOrdinaryAccount(folder);
                             EXPECT_TRUE(QDir().mkdir(LockFolder(folder)));
                             EXPECT_EQ(::chown(QFile::encodeName(LockFolder(folder)).constData(), 0, 0), 0);
                             return LockFolder(folder);
                         }});
    for (const TCase &each : cases) {
        SCOPED_TRACE(each.Why);
        TProgramFolder folder;
        QList<QPair<QString, QString>> environment;
        const QString lockFolder = each.Prepare(folder, environment);
        int code = -1;
        const QString output = RunToItsEnd(folder, code, {}, environment);
        EXPECT_EQ(code, 1) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("Der Ordner für die Sperrdateien der Datenbank-Engine, %1, %2")
                                        .arg(lockFolder, QString::fromUtf8(each.Why))))
            << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("Tessaro wird beendet."))) << output.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.Company()));
    }
}

// The program on the desktop, holding the company, killed (SIGKILL): the
// next start opens the company at once and says that the last one did not
// end by itself, instead of waiting on what it left in the lock folder.
TEST(EngineLocks, AProgramKilledWhileItHoldsTheCompanyHoldsUpNoStartAfterIt)
{
    TProgramFolder folder;
    int code = -1;
    ASSERT_EQ((RunToItsEnd(folder, code), code), 0);
    AsAfterTheFirstDesktopStart(folder);
    auto holding = folder.Start({QStringLiteral("USR=AB")},
                                kDesktop + QList<QPair<QString, QString>>{{QStringLiteral("TESSARO_READY"), QStringLiteral("1")}});
    QString output;
    const QDeadlineTimer ready(kProgramRunMs);
    while (!output.contains(QStringLiteral("ready")) && holding->state() == QProcess::Running && !ready.hasExpired()) {
        holding->waitForReadyRead(50);
        output += QString::fromUtf8(holding->readAll());
    }
    ASSERT_TRUE(output.contains(QStringLiteral("ready"))) << output.toStdString();
    holding->kill();
    holding->waitForFinished(kProgramRunMs);
    ASSERT_FALSE(QDir(LockFolder(folder)).entryList({QStringLiteral("tessaro-*.running")}, QDir::Files).isEmpty());

    QElapsedTimer took;
    took.start();
    output = RunToItsEnd(folder, code);
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("wurde zuletzt nicht ordnungsgemäß beendet"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Die Firmendatenbank ist bereit."))) << output.toStdString();
    EXPECT_LT(took.elapsed(), 60 * 1000);
    // A start after one that ended by itself says nothing of the kind.
    output = RunToItsEnd(folder, code);
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("nicht ordnungsgemäß beendet"))) << output.toStdString();
}

// Another program of the account holds the engine's lock and hangs: the
// start waits as long as the engine's limit (here 2 seconds), then says in
// German what it waited for and where the lock lies, and ends (exit code
// 1), whether it opens the company or makes it on the first start.
TEST(EngineLocks, AnEngineThatDoesNotAnswerIsNamedInsteadOfWaitedFor)
{
    const struct {
        bool CompanyMade;
        const char *WaitedFor;
    } cases[] = {{true, "das Öffnen der Datenbank "}, {false, "das Anlegen der Datenbank "}};
    for (const auto &each : cases) {
        SCOPED_TRACE(each.WaitedFor);
        TProgramFolder folder;
        int code = -1;
        if (each.CompanyMade) {
            ASSERT_EQ((RunToItsEnd(folder, code), code), 0);
        }
        THungEngine hung(LockFolder(folder));
        QElapsedTimer took;
        took.start();
        const QString output =
            RunToItsEnd(folder, code, {}, {{QStringLiteral("TESSARO_ENGINE_WAIT"), QStringLiteral("2")}});
        EXPECT_EQ(code, 1) << output.toStdString();
        EXPECT_LT(took.elapsed(), 60 * 1000);
        EXPECT_TRUE(output.contains(QStringLiteral("Die Datenbank-Engine antwortet nicht: Seit 2 Sekunden wartet das "
                                                   "Programm auf ")
                                    + QString::fromUtf8(each.WaitedFor) + folder.Company()))
            << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("ihre Sperren im Ordner ") + LockFolder(folder)))
            << output.toStdString();
    }
}
