#pragma once
// Copying a row of an old product's table into a row of the target.

#include <QStringList>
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

// Copies the current source row into the current target row, column by
// column by name (without regard to case; source columns without target are
// skipped). A date, date-time or time stamp column takes the value only when
// the source, read as text, is a date and time whose year lies in 1900 to
// 2500; otherwise it keeps its value. A column that refuses its value is
// counted and logged with `key`, and the next column follows.
TTransferResult TransferFields(const TPdxTable &source, TDataSet &target, const QString &key = QString(),
                               const TTransferLog &log = {});
