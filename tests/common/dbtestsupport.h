#pragma once
// Short reads for tests that look into a database through a provider.

#include <QStringList>
#include <QVariant>
#include <vector>

class TDataSet;
class TZNDBProvider;

// The first column of the first row; an invalid value without rows.
QVariant QueryValue(TZNDBProvider &provider, const QString &sql);
// The first column of every row, trimmed.
QStringList QueryColumn(TZNDBProvider &provider, const QString &sql);
// The LFDNR of every row, from the first.
std::vector<int> Keys(TDataSet &ds);
