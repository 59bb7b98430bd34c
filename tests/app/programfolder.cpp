/*
 * Runs the program as a child process on a temporary folder and prepares that folder for different
 * kinds of start. Start points home, data, settings, cache and runtime folder below the root; Run
 * and KillAt build on it and wait for a clean end or force one. AsOrdinaryAccount replaces the
 * program path and the child setup that Start reads, so it must precede the first start.
 * AsAfterTheFirstDesktopStart edits the company database directly and therefore needs a run that
 * has created it.
 */
#include "programfolder.h"

#include "common/dbtestsupport.h"
#include "common/testsupport.h"
#include "base/zdinifiles.h"
#include "db/prgdata.h"
#include "db/znconnectionset.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A user id no account of this machine has.
uid_t ThrowawayUid()
{
    // The number must be free as a user and as a group, because it serves as both. 0 means that
    // none was found; as this is root's own id, the caller refuses it.
    for (uid_t uid = 61000; uid < 65000; ++uid)
        if (!::getpwuid(uid) && !::getgrgid(gid_t(uid)))
            return uid;
    return 0;
}

void GiveTo(const QString &folder, uid_t uid)
{
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), uid, gid_t(uid)), 0);
    // Hidden and System also bring in dot files, sockets and broken links, which would otherwise
    // keep their old owner.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    // lchown changes a link itself, never the target it points to.
    while (entries.hasNext())
        ASSERT_EQ(::lchown(QFile::encodeName(entries.next()).constData(), uid, gid_t(uid)), 0);
}

} // namespace

// Passed to Start as extra variables, it replaces the "offscreen" platform set there.
const QList<QPair<QString, QString>> kDesktop = {{QStringLiteral("QT_QPA_PLATFORM"),
                                                  QStringLiteral("minimal:enable_fonts")}};

void AsOrdinaryAccount(TProgramFolder &folder)
{
    // Without root there is no id to switch to: the build's program then runs under the test's own
    // account.
    if (::geteuid() != 0)
        return;
    const uid_t uid = ThrowawayUid();
    ASSERT_NE(uid, 0u);
    const QString program = folder.Root() + QStringLiteral("/programm");
    ASSERT_TRUE(QDir().mkpath(program));
    for (const char *file : {"Tessaro", "leer.fdb"})
        ASSERT_TRUE(QFile::copy(TestBuildDir() + QStringLiteral("/app/") + QLatin1String(file),
                                program + u'/' + QLatin1String(file)));
    const QString plugins = program + QStringLiteral("/plugins/generic");
    ASSERT_TRUE(QDir().mkpath(plugins));
    ASSERT_TRUE(QFile::copy(TestBuildDir() + QStringLiteral("/tests/plugins/generic/programuser.so"),
                            plugins + QStringLiteral("/programuser.so")));
    folder.Program = program + QStringLiteral("/Tessaro");
    // Called for its effect: the folder must exist before GiveTo, or Start would create it as
    // root, closed to the account.
    folder.RuntimeFolder();
    GiveTo(folder.Root(), uid);
    // Must follow GiveTo, which would overwrite it. Only the directory goes back to root; the
    // files in it stay with the account.
    ASSERT_EQ(::chown(QFile::encodeName(program).constData(), 0, 0), 0);
    // Mode 0701: other accounts can pass through to known paths below but cannot list the folder.
    QFile::setPermissions(folder.Root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther);
    // The order is fixed: setgroups and setgid need root's rights, which setuid gives up. If one
    // fails, the child ends with 97 rather than running the program as root. The id is captured by
    // value because the function outlives this call.
    folder.ChildSetup = [uid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(uid)) != 0 || ::setuid(uid) != 0)
            ::_exit(97);
    };
}

void AsAfterTheFirstDesktopStart(const TProgramFolder &folder)
{
    TZNConnectionSet set;
    OpenDatabaseFile(set, folder.Company());
    set.Provider().ExecDDLMSQL(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, "
                                              "AKTIV) values (gen_id(GEN_LFDNR, 1), 'AB', 'Anna', 'Berg', 1, 'J', 'J')"));
    for (const char *key : {"BackupIntervall", "GFixIntervall"}) {
        // Deleting first leaves exactly one row per key, whether or not the company already had
        // one.
        set.Provider().ExecDDLMSQL(
            QStringLiteral("delete from SETUP where BENUTZERKUERZEL = 'SYS' and SCHLUESSEL = '%1'").arg(key));
        set.Provider().ExecDDLMSQL(QStringLiteral("insert into SETUP(LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) values "
                                                  "(gen_id(GEN_LFDNR, 1), 'SYS', '%1', '0')")
                                       .arg(key));
    }
    // Closed here so that the test holds no connection to the file when the program starts.
    set.Provider().Close();
    set.SQLConnection().Close();
    // The program INI an installation leaves once its first start is over,
    // its folder the account's.
    const QString config = folder.Root() + QStringLiteral("/config");
    ASSERT_TRUE(QDir().mkpath(ConfigFolder(folder)));
    {
        // The inner block ends the INI object before its folder is handed over. The section is
        // this computer's name, and the database path is the folder with a trailing slash, not the
        // file.
        TzdIniFile ini(ConfigFolder(folder) + QStringLiteral("Tessaro.ini"));
        ini.WriteString(PrgComputerName(), QStringLiteral("Mandant"), QStringLiteral("MD-Firma"));
        ini.WriteString(PrgComputerName(), QStringLiteral("PfadzurServerDB"), QFileInfo(folder.Company()).path() + u'/');
    }
    // Handed over from "config" down, since mkpath may have created the folders in between as
    // well.
    GiveToTheAccount(folder, config);
}

void GiveToTheAccount(const TProgramFolder &folder, const QString &path)
{
    // The root folder's owner tells which account is meant: the throwaway id after
    // AsOrdinaryAccount, otherwise usually the test's own, and then nothing is changed.
    struct stat owner {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.Root()).constData(), &owner), 0);
    if (owner.st_uid != ::geteuid())
        GiveTo(path, owner.st_uid);
}

QString ConfigFolder(const TProgramFolder &folder)
{
    return folder.Root() + QStringLiteral("/config/Brelvik/Tessaro/");
}

QString TProgramFolder::RuntimeFolder() const
{
    const QString folder = Root() + QStringLiteral("/run");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

std::unique_ptr<QProcess> TProgramFolder::Start(const QStringList &arguments,
                                                const QList<QPair<QString, QString>> &more) const
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), FDir->path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), FDir->path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), FDir->path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), FDir->path() + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Each folder stands for an account of its own, with its runtime folder
    // and there the engine's lock folder the program makes itself: the
    // programs killed here leave their locks to the next start on the
    // folder, never to the other tests.
    environment.remove(QStringLiteral("FIREBIRD_LOCK"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
    // Inserted last, so a caller's value wins over the ones above.
    for (const auto &[name, value] : more)
        environment.insert(name, value);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    if (ChildSetup)
        process->setChildProcessModifier(ChildSetup);
    process->start(Program, arguments);
    EXPECT_TRUE(process->waitForStarted());
    return process;
}

QString TProgramFolder::Run(const QStringList &arguments) const
{
    auto process = Start(arguments);
    // Waiting also drains the child's output into the process object, so a full pipe cannot block
    // it.
    EXPECT_TRUE(process->waitForFinished(kProgramRunMs));
    const QString output = QString::fromUtf8(process->readAll());
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0) << output.toStdString();
    return output;
}

bool TProgramFolder::KillAt(const QString &marker, int pauseMs) const
{
    auto process = Start();
    QString output;
    const QDeadlineTimer deadline(kProgramRunMs);
    // The output is collected across reads, because the marker may arrive in two pieces. The loop
    // gives up when the program has ended or the time limit is over.
    while (!output.contains(marker)) {
        if (process->state() == QProcess::NotRunning || deadline.hasExpired()) {
            ADD_FAILURE() << "no \"" << marker.toStdString() << "\" in " << output.toStdString();
            return false;
        }
        process->waitForReadyRead(20);
        output += QString::fromUtf8(process->readAll());
    }
    QThread::msleep(unsigned(pauseMs));
    process->kill();
    process->waitForFinished(kProgramRunMs);
    // A killed process reports CrashExit. One that ended by itself during the pause reports
    // NormalExit, which gives false.
    return process->exitStatus() == QProcess::CrashExit;
}
