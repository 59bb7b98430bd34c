#pragma once
// Helpers shared by all test programs.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh folder for one test, removed afterwards.
std::unique_ptr<QTemporaryDir> MakeTestDir();

// The bytes of a file; empty when it cannot be read.
QByteArray ReadAll(const QString &fileName);
// Replaces the file's content; a file that cannot be written fails the test.
void WriteAll(const QString &fileName, const QByteArray &bytes);

// The Firebird root that the test programs use (prepared once per run).
QString TestFirebirdRoot();
