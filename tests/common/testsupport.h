#pragma once
// Helpers shared by all test programs.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <cstdio>
#include <memory>

// A fresh folder for one test, removed afterwards.
std::unique_ptr<QTemporaryDir> MakeTestDir();

// A file that takes long to make (a template database the tests copy), made
// once: make(path) leaves it complete at path. Where TESSARO_TEST_SHARED names
// a folder (CTest runs each test suite in a process of its own and sets it),
// the processes of one run share the file there: the first that needs it
// makes it while the others wait.
QString SharedTestFile(const QString &name, const std::function<void(const QString &path)> &make);

// Moves a file, for a make() of SharedTestFile that made it elsewhere.
void MoveTestFile(const QString &from, const QString &to);

// The bytes of a file; empty when it cannot be read.
QByteArray ReadAll(const QString &fileName);
// Replaces the file's content; a file that cannot be written fails the test.
void WriteAll(const QString &fileName, const QByteArray &bytes);
// The same for a shell script, which its owner may then run.
void WriteScript(const QString &fileName, const QByteArray &text);

// The build folder the running test program belongs to (the first folder
// above it with a CMakeCache.txt), and the checkout it was configured from.
// Found at run time: a path compiled in would differ in every clone and make
// a second clone miss the compiler cache.
QString TestBuildDir();
QString TestSourceDir();

// The Firebird root that the test programs use (prepared once per run).
QString TestFirebirdRoot();

// How a test that only root can run (a program run as another user) begins
// its skip message. ./test forbids skips, as they hide a missing package;
// this one it lets pass where an ordinary account runs it.
inline constexpr char kOnlyRootSkip[] = "only root can ";

// The private Firebird server that ./test starts on loopback: the name for
// "server:path", SYSDBA's password and a folder the server may create
// databases in. Not given when a test program runs without it.
struct TTestServer {
    QString Server, Password, Dir;
    bool Given() const { return !Server.isEmpty() && !Password.isEmpty() && !Dir.isEmpty(); }
};
TTestServer TestServer();
// Everything written to the file so far, read from its start (UTF-8).
QString ReadWholeFile(FILE *file);
