#pragma once
// Errors of the Firebird client library as EDatabaseError: a German text
// saying what failed, a German explanation for the errors a user meets
// (wrong login, missing file, locked row, duplicate key ...), the server's
// own text, and the codes in machine form (first code, all codes, SQL code,
// the constraint named by a key or check violation).

#include "base/dberror.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// `status` is the client library's status vector (ISC_STATUS is intptr_t);
// `context` says what failed ("Verbindung zur Datenbank x fehlgeschlagen").
EDatabaseError FBError(const intptr_t *status, const QString &context);
[[noreturn]] void RaiseFBError(const intptr_t *status, const QString &context);

// True when the status vector holds an error.
bool FBFailed(const intptr_t *status);

// True when `code` (an isc_... error code) is among the status vector's codes.
bool FBHasCode(const intptr_t *status, intptr_t code);

// The server's own text of the status vector, one entry per message.
QStringList FBServerLines(const intptr_t *status);
