/*
 * Prepares what the test programs need on disk and finds where they were built. Environment
 * variables choose the places: TESSARO_TEST_TMP the parent of the temporary folders,
 * TESSARO_TEST_SHARED the folder of files shared between processes. SharedTestFile builds on
 * MakeTestDir and MoveTestFile, while the source folder and the Firebird root are both derived
 * from TestBuildDir, which needs the application object to exist first. Failed preparation throws
 * std::runtime_error; WriteAll instead records a failure of the running test.
 */
#include "common/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <gtest/gtest.h>
#include <vector>

std::unique_ptr<QTemporaryDir> MakeTestDir()
{
    const QString base = qEnvironmentVariable("TESSARO_TEST_TMP", QDir::tempPath());
    // QTemporaryDir creates only the last folder of its path, so the parent must exist first.
    QDir().mkpath(base);
    auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tessaro-XXXXXX"));
    if (!dir->isValid())
        throw std::runtime_error("cannot create a temporary test folder");
    return dir;
}

QString SharedTestFile(const QString &name, const std::function<void(const QString &path)> &make)
{
    const QString shared = qEnvironmentVariable("TESSARO_TEST_SHARED");
    if (shared.isEmpty()) {
        // Without a shared folder each call makes the file anew in its own folder, even for a name
        // used before.
        static std::vector<std::unique_ptr<QTemporaryDir>> folders; // live as long as the process
        folders.push_back(MakeTestDir());
        const QString path = folders.back()->filePath(name);
        make(path);
        return path;
    }
    if (!QDir().mkpath(shared))
        throw std::runtime_error("cannot create the shared test folder");
    const QString path = QDir(shared).filePath(name);
    // Held until the function returns, so the check for the file below and the making of it are
    // one step to other processes. One that waited here then finds the file and skips make().
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0); // making may take long: only a lock of a process that is gone is stale
    if (!lock.lock())
        throw std::runtime_error("cannot lock a shared test file");
    if (!QFile::exists(path)) {
        // Made in a folder of its own and moved in when complete, so that a
        // file under the shared name is always whole.
        const auto work = MakeTestDir();
        const QString made = work->filePath(name);
        make(made);
        MoveTestFile(made, path);
    }
    return path;
}

void MoveTestFile(const QString &from, const QString &to)
{
    // QFile::rename refuses an existing target, so a file already in place is not overwritten but
    // ends in the exception.
    if (!QFile::rename(from, to))
        throw std::runtime_error("cannot move a test file into place");
}

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // A failed ASSERT leaves only this function: the caller runs on, with the failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void WriteScript(const QString &fileName, const QByteArray &text)
{
    WriteAll(fileName, text);
    QFile::setPermissions(fileName, QFile::permissions(fileName) | QFileDevice::ExeOwner);
}

QString TestBuildDir()
{
    // Searched once, then kept. From build/tests/controls the search climbs through build/tests to
    // build; at the root cdUp() fails and the search throws, and a later call then searches again.
    static const QString found = [] {
        for (QDir dir(QCoreApplication::applicationDirPath());; ) {
            if (dir.exists(QStringLiteral("CMakeCache.txt")))
                return dir.absolutePath();
            if (!dir.cdUp())
                throw std::runtime_error("the test program lies in no build folder");
        }
    }();
    return found;
}

QString TestSourceDir()
{
    static const QString found = [] {
        QFile cache(TestBuildDir() + QStringLiteral("/CMakeCache.txt"));
        if (cache.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
            while (!cache.atEnd()) {
                // trimmed() takes off the line end, which would otherwise become part of the path.
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith(key))
                    return QFile::decodeName(line.mid(key.size()));
            }
        }
        throw std::runtime_error("the build folder names no source folder");
    }();
    return found;
}

QString TestFirebirdRoot()
{
    return TestBuildDir() + QStringLiteral("/firebird-root");
}

TTestServer TestServer()
{
    // The order is that of the struct's members: server, password, folder. An unset variable gives
    // an empty string, which makes Given() false.
    return {qEnvironmentVariable("TESSARO_TEST_FBSERVER"), qEnvironmentVariable("TESSARO_TEST_FBSERVER_PASSWORD"),
            qEnvironmentVariable("TESSARO_TEST_FBSERVER_DATA")};
}

QString ReadWholeFile(FILE *file)
{
    // Rewinding also allows the change from writing to reading on a stream opened for both.
    std::rewind(file);
    QByteArray written;
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        written.append(buffer, qsizetype(n));
    return QString::fromUtf8(written);
}
