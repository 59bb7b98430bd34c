#pragma once
// Helpers shared by all test programs.

#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

// A fresh folder for one test, removed afterwards.
std::unique_ptr<QTemporaryDir> MakeTestDir();

// The Firebird root that the test programs use (prepared once per run).
QString TestFirebirdRoot();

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
