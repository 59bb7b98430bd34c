#pragma once
// Small helpers for writing SQL text and for telling database errors apart.
//
// SQL text: names (tables, fields, parameters) are the program's own and go
// in as they are; a value that comes from data or from the user goes in only
// as a parameter or as a literal made here (dbstr, dbeq with a number), never
// as raw text.

#include "base/bcd.h"

#include <QString>
#include <QStringList>
#include <exception>

// name=value; value is SQL text already (a literal of dbstr, a number, a parameter).
QString dbeq(const QString &name, const QString &value);
// name=<number>; numbers are written with "." whatever the locale says.
QString dbeq(const QString &name, qint64 value);
QString dbeq(const QString &name, const TBcd &value);
// field=:parameter, the field's name standing in for an empty parameter name.
QString dbpeq(const QString &field, const QString &parameter = QString());
// table.field
QString dbTbFld(const QString &table, const QString &field);
// An SQL string literal: in single quotes, inner single quotes doubled.
QString dbstr(const QString &text);
// Joined by "," without blanks or quoting.
QString dbkomma(const QStringList &values);

// The major version of an installed Borland Database Engine. That engine
// exists only on Windows: here the answer is always 0 ("not installed").
int GetBDEVersion();

// Classification of the errors a database provider raises (EDatabaseError);
// every other exception answers false. The schema names its keys "<...>_PK",
// "<...>_UK" and "<...>_FK".
// A unique violation (constraint or unique index) of a key named "..._PK".
bool IsPrimaryKeyException(const std::exception &e);
// A unique violation of a key named "..._UK".
bool IsUniqueException(const std::exception &e);
// A foreign key violation.
bool IsForeignKeyException(const std::exception &e);
// Another transaction holds the row: lock conflict, lock time-out, deadlock or
// update conflict.
bool IsLockException(const std::exception &e);
// A lock exception whose other transaction still runs (a lock conflict of a
// transaction that does not wait, or a wait that timed out). An update
// conflict alone comes after a wait: the other transaction has ended, and
// what it changed can be read now.
bool IsLockHeldException(const std::exception &e);
// The connection to the server is gone (network failure, server or
// database shut down): worth one reconnect.
bool IsConnectionLostException(const std::exception &e);
