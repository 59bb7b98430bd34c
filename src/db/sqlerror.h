#pragma once
// The program's database error from what Qt's Firebird driver reports.

#include "base/dberror.h"

class QSqlError;

// `context` is the German sentence of what failed ("Fehler beim Ausführen der
// SQL-Anweisung"); the server's text follows it. The driver's SQL code, the
// status codes read back from the server's text and the violated constraint
// go with the error.
EDatabaseError DatabaseErrorOf(const QSqlError &error, const QString &context);
