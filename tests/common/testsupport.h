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

// Everything written to the file so far, read from its start (UTF-8).
QString ReadWholeFile(FILE *file);
