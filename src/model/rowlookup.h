#pragma once
// What several address-domain objects share: finding a row among the rows
// already read, the walk that writes built-in default rows, and the record
// number of a master object's current row.

#include <QVariant>
#include <functional>

class TField;
class TZNDBObject;

// Posts a pending edit first; false when the object holds no rows or the
// column is missing. Searches only the rows the object has read (no query);
// a found row becomes current, else the current row stays.
bool FindInRows(TZNDBObject &object, const TField *field, const QVariant &value, bool caseInsensitive);

// The built-in rows of a table (countries, groups, salutations): opens the
// whole table, stops when onlyWhenEmpty and it holds a row; else for each
// row i leaves a found row alone unless replace, edits it when replace,
// inserts it when missing, then writes it and posts it on its own.
void WriteDefaultRows(TZNDBObject &object, bool onlyWhenEmpty, bool replace, int count,
                      const std::function<bool(int)> &find, const std::function<void(int)> &write);

// LFDNR of the master's current row; 0 without a master or a row.
qint64 MasterLfdnr(const TZNDBObject *master);

// Sets the named parameter when the statement has it.
class TParams;
void SetParamIfAny(TParams &params, const QString &name, const QVariant &value);
// The same as a time stamp.
void SetTimeStampParamIfAny(TParams &params, const QString &name, const QDateTime &value);
