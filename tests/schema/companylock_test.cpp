// The lock beside a company that is being built: what no running copy of the
// program holds is taken over after a short wait, with a line in the log;
// what another running copy holds ends the wait with a message naming the
// file and the process.

#include "common/testsupport.h"

#include "base/exceptions.h"
#include "schema/companydatabase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr TCompanyLockWait kShortWait{200, 400};

// A lock file as QLockFile writes it, for the process and program named.
QByteArray LockLines(qint64 pid, const QString &program)
{
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
           + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

// The id of a process that has ended.
qint64 EndedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    EXPECT_TRUE(process.waitForFinished());
    return process.processId() ? process.processId() : 999999;
}

} // namespace

TEST(CompanyLock, ALockNoRunningCopyHoldsIsTakenOverAfterAShortWait)
{
    QProcess other; // a running process of another program
    other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());
    const auto stop = qScopeGuard([&other] {
        other.kill();
        other.waitForFinished();
    });
    const struct {
        const char *Case;
        QByteArray Content;
        const char *Why;
    } cases[] = {
        {"empty, as a power loss leaves it", QByteArray(), "sie ist leer"},
        {"no process in it", "Tessaro\n", "sie nennt keinen Prozess"},
        {"a process that ended", LockLines(EndedProcess(), QStringLiteral("Tessaro")), "läuft nicht mehr"},
        {"another program's process", LockLines(other.processId(), QStringLiteral("Tessaro")),
         "ist kein Tessaro-Programm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        const auto dir = MakeTestDir();
        const QString file = dir->filePath(QStringLiteral("tessaro.fdb.lock"));
        WriteAll(file, c.Content);
        QStringList log;
        QLockFile lock(file);
        QElapsedTimer waited;
        waited.start();
        LockCompanyBuild(lock, kShortWait, [&log](const QString &line) { log << line; });
        EXPECT_TRUE(lock.isLocked());
        EXPECT_LT(waited.elapsed(), 5000);
        ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
        EXPECT_TRUE(log[0].startsWith(QStringLiteral("Die Sperrdatei %1 wird übernommen: ").arg(file)));
        EXPECT_TRUE(log[0].contains(QString::fromUtf8(c.Why))) << log[0].toStdString();
        // The lock is this process's now.
        EXPECT_TRUE(ReadAll(file).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    }
}

TEST(CompanyLock, ALockAnotherRunningCopyHoldsEndsTheWaitNamingFileAndProcess)
{
    // Here the test program plays the running copy: its lock names it by
    // the name its process runs under.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const auto restore = qScopeGuard([&name] { QCoreApplication::setApplicationName(name); });
    const auto dir = MakeTestDir();
    const QString file = dir->filePath(QStringLiteral("tessaro.fdb.lock"));
    QLockFile held(file);
    ASSERT_TRUE(held.tryLock(0));

    QStringList log;
    QLockFile lock(file);
    QElapsedTimer waited;
    waited.start();
    try {
        LockCompanyBuild(lock, kShortWait, [&log](const QString &line) { log << line; });
        ADD_FAILURE() << "taken although held";
    } catch (const EFCreateError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Die Firmendatenbank wird gerade von einem anderen Tessaro-Programm "
                                              "angelegt (Prozess %1, Sperrdatei %2).\r\nBitte starten Sie Tessaro "
                                              "erneut, sobald es fertig ist.")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(file));
    }
    EXPECT_GE(waited.elapsed(), kShortWait.LiveMs);
    EXPECT_LT(waited.elapsed(), 5000);
    EXPECT_FALSE(lock.isLocked());
    EXPECT_EQ(log.size(), 1); // the wait was said to begin
    EXPECT_TRUE(held.isLocked());

    // Released while the other start waits: it takes the lock without a word of a takeover.
    log.clear();
    std::thread release([&held] {
        QThread::msleep(100);
        held.unlock();
    });
    LockCompanyBuild(lock, {200, 5000}, [&log](const QString &line) { log << line; });
    release.join();
    EXPECT_TRUE(lock.isLocked());
    EXPECT_TRUE(log.filter(QStringLiteral("übernommen")).isEmpty()) << log.join(u'\n').toStdString();
}
