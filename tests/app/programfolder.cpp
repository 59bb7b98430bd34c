#include "programfolder.h"

#include "common/testsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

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
