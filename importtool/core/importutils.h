#pragma once
// Copying a row of an old product's table into a row of the target.

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <functional>

class TDataSet;
class TPdxTable;

// Told of each column that could not be written: "Tabelle T, Spalte C,
// Schlüssel K: <error>". The run's log gets these lines.
using TTransferLog = std::function<void(const QString &line)>;

struct TTransferResult {
    int WriteErrors = 0;      // target columns that refused their value
    bool ReadFailed = false;  // a source column could not be read
};

// A date or moment of an old table as its wall clock: date and time as
// the table holds them, in UTC, which has no clock change (a local time
// in the hour skipped in spring is no time at all). A date is its
// midnight, a text is read as a date and time of the program's formats;
// invalid for anything else.
QDateTime WallClock(const QVariant &value);

// Copies the current source row into the current target row, column by
// column by name (without regard to case; source columns without target are
// skipped). A date, date-time or time stamp column takes the value only when
// the source, read as text, is a date and time whose year lies in 1900 to
// 2500; otherwise it keeps its value. A column that refuses its value is
// counted and logged with `key`, and the next column follows.
TTransferResult TransferFields(const TPdxTable &source, TDataSet &target, const QString &key = QString(),
                               const TTransferLog &log = {});
