/*
 * Runs the program as a child process and judges the run by what it prints. Start writes the
 * user's steps to a file and hands its path to a Qt plugin through the environment. The waiting
 * methods all go through WaitFor, which keeps adding the process's output to FOutput, and the
 * queries read what has arrived since then before they look. Start has to come first: only the
 * destructor checks whether there is a process at all.
 */
#include "programuser.h"

#include "common/testsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

const QString kWindow = QStringLiteral("[Benutzer] Fenster ");

} // namespace

TProgramUser::~TProgramUser()
{
    if (FProcess && FProcess->state() != QProcess::NotRunning) {
        FProcess->kill();
        FProcess->waitForFinished(kProgramRunMs);
    }
}

void TProgramUser::Start(const QStringList &steps, const QStringList &arguments,
                         const QList<QPair<QString, QString>> &more)
{
    const QString stepsFile = FFolder.Root() + QStringLiteral("/schritte.txt");
    WriteAll(stepsFile, steps.join(u'\n').toUtf8());
    // The copy of an ordinary account's program brings its plugin along.
    QString plugins = QFileInfo(FFolder.Program).path() + QStringLiteral("/plugins");
    if (!QFileInfo(plugins).isDir())
        plugins = TestBuildDir() + QStringLiteral("/tests/plugins");
    QList<QPair<QString, QString>> environment = kDesktop;
    // Qt takes an entry here as plugin name, colon, parameter, so the plugin programuser gets the
    // path of the steps file.
    environment << QPair<QString, QString>(QStringLiteral("QT_PLUGIN_PATH"), plugins)
                << QPair<QString, QString>(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                                           QStringLiteral("programuser:") + stepsFile)
                << more;
    // After a second Start, Saw and Windows must not find windows of the run before.
    FOutput.clear();
    FProcess = FFolder.Start(arguments, environment);
}

bool TProgramUser::WaitFor(const std::function<bool()> &done, int ms)
{
    const QDeadlineTimer deadline(ms);
    for (;;) {
        // Read first, then ask done(), and only then look at the process: a condition met by the
        // last lines of a program that has just ended still counts, and it is asked once even with
        // ms at 0.
        FOutput += QString::fromUtf8(FProcess->readAll());
        if (done())
            return true;
        if (FProcess->state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        // At most 50 ms, so that the deadline is noticed while the program prints nothing.
        FProcess->waitForReadyRead(50);
    }
}

bool TProgramUser::Ends(int ms)
{
    // A crash gives false, an orderly end true whatever its exit code; ExitCode tells that one.
    if (WaitFor([this] { return FProcess->state() == QProcess::NotRunning; }, ms))
        return FProcess->exitStatus() == QProcess::NormalExit;
    FProcess->kill();
    FProcess->waitForFinished(kProgramRunMs);
    FOutput += QString::fromUtf8(FProcess->readAll());
    return false;
}

bool TProgramUser::Shows(const QString &text, int ms)
{
    return WaitFor([this, &text] { return Saw(text); }, ms);
}

bool TProgramUser::DidAllSteps(int ms)
{
    return WaitFor([this] { return FOutput.contains(QStringLiteral("[Benutzer] fertig\n")); }, ms);
}

void TProgramUser::EndsAsTheUserEndsIt()
{
    QFile steps(FFolder.Root() + QStringLiteral("/schritte.txt"));
    ASSERT_TRUE(steps.open(QIODevice::Append));
    // Start joins the steps without a final newline; the leading one here keeps "menu" from
    // running into the last step.
    steps.write("\nmenu Stammdaten > Beenden\nwait wirklich beenden\nclick Ja\n");
    steps.close();
    EXPECT_TRUE(Ends(kProgramRunMs)) << Output().toStdString();
    EXPECT_EQ(ExitCode(), 0);
}

bool TProgramUser::Saw(const QString &text)
{
    // Looks through the whole run, so a window closed long ago still matches, and Shows then
    // returns at once.
    const QStringList windows = Windows();
    return std::any_of(windows.cbegin(), windows.cend(), [&text](const QString &window) { return window.contains(text); });
}

QStringList TProgramUser::Windows()
{
    FOutput += QString::fromUtf8(FProcess->readAll());
    QStringList windows;
    for (const QString &line : FOutput.split(u'\n'))
        if (line.startsWith(kWindow))
            windows << line.mid(kWindow.size());
    return windows;
}

QString TProgramUser::Output()
{
    FOutput += QString::fromUtf8(FProcess->readAll());
    return FOutput;
}

int TProgramUser::ExitCode() const
{
    return FProcess->exitCode();
}

QStringList TProgramUser::OpenDatabases() const
{
    QStringList files;
    // On Linux each entry in this folder links to a file the process has open. The process id is 0
    // once the program has ended, so the list is then empty.
    const QString fds = QStringLiteral("/proc/%1/fd").arg(FProcess->processId());
    for (const QFileInfo &fd : QDir(fds).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (const QString target = fd.symLinkTarget(); target.endsWith(QLatin1String(".fdb")))
            files << target;
    return files;
}
