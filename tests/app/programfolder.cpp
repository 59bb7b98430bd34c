#include "programfolder.h"

#include "common/testsupport.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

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
    // Each folder stands for a machine of its own, its engine's lock files
    // included: a machine that stops takes its /tmp with it, and the
    // programs killed here must not leave shared locks behind for the other
    // starts (or the other tests) to wait on.
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), FDir->path() + QStringLiteral("/lock"));
    for (const auto &[name, value] : more)
        environment.insert(name, value);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    if (ChildSetup)
        process->setChildProcessModifier(ChildSetup);
    process->start(TestBuildDir() + QStringLiteral("/app/Tessaro"), arguments);
    EXPECT_TRUE(process->waitForStarted());
    return process;
}

QString TProgramFolder::Run(const QStringList &arguments) const
{
    auto process = Start(arguments);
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
    return process->exitStatus() == QProcess::CrashExit;
}
