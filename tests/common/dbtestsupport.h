#pragma once
// Short reads for tests that look into a database through a provider.

#include <QStringList>
#include <QVariant>
#include <vector>

class TDataSet;
class TZNConnectionSet;
class TZNDBProvider;

// The first column of the first row; an invalid value without rows.
QVariant QueryValue(TZNDBProvider &provider, const QString &sql);
// The first column of every row, trimmed.
QStringList QueryColumn(TZNDBProvider &provider, const QString &sql);
// The LFDNR of every row, from the first.
std::vector<int> Keys(TDataSet &ds);

// Opens the set on a local database file through the access layer
// ("IBObjects" or "DBExpress"), as SYSDBA.
void OpenDatabaseFile(TZNConnectionSet &set, const QString &file, const QString &layer = QStringLiteral("IBObjects"));
