// The script that starts the tests' own Firebird server writes the SYSDBA
// password to <folder>/env: nobody else may read that file, not even while
// it is being written.

#include "common/testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

QString Script()
{
    return TestSourceDir() + QStringLiteral("/scripts/firebird-test-server");
}

// Runs the script as a user whose files are readable by others by default
// (umask 022), with the given folder first on the PATH.
bool RunScript(const QStringList &arguments, const QString &path, const QString &log, QString &output)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", path + u':' + environment.value("PATH"));
    environment.insert("WRITE_LOG", log);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("bash", QStringList{"-c", "umask 022; exec \"$0\" \"$@\"", Script()} + arguments);
    const bool ok = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
                    && process.exitCode() == 0;
    output = QString::fromLocal8Bit(process.readAll());
    return ok;
}

} // namespace

TEST(FirebirdTestServer, EnvFileIsPrivateFromItsFirstByte)
{
    const auto dir = MakeTestDir();
    const QString server = dir->filePath("server");
    const QString log = dir->filePath("writes.log");
    // A "cat" in front of the system's notes the rights of the file it writes
    // to, at the moment it writes, before it hands over to the real one.
    const QString shims = dir->filePath("shims");
    ASSERT_TRUE(QDir().mkpath(shims));
    QFile cat(shims + "/cat");
    ASSERT_TRUE(cat.open(QIODevice::WriteOnly));
    cat.write("#!/bin/sh\n"
              "printf '%s %s\\n' \"$(stat -L -c %a /proc/$$/fd/1)\" \"$(readlink /proc/$$/fd/1)\" >> \"$WRITE_LOG\"\n"
              "exec /bin/cat \"$@\"\n");
    cat.close();
    ASSERT_TRUE(cat.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QString output;
    const auto stop = qScopeGuard([&] { RunScript({"stop", server}, shims, log, output); });
    ASSERT_TRUE(RunScript({"start", server}, shims, log, output)) << output.toStdString();

    QFile writes(log);
    ASSERT_TRUE(writes.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(writes.readAll()).split(u'\n');
    const QStringList envWrites = lines.filter(QRegularExpression("/env$"));
    ASSERT_EQ(envWrites.size(), 1) << "the env file is written once, through cat";
    EXPECT_EQ(envWrites[0], "600 " + QFileInfo(server + "/env").canonicalFilePath());
    EXPECT_EQ(QFile::permissions(server + "/env") & (QFile::ReadGroup | QFile::ReadOther), 0);
}
