#pragma once

#include <QString>

// The SQL of a column (or expression) with its leading and trailing blanks
// removed, by the engine's own trim: the trim functions of the UDF library
// cost a call into the library with a 32 KB buffer per row and value, which
// made a full-text search over a few columns take seconds per thousand rows.
// Like those functions always did, NULL trims to the empty text, so every
// search, saved filter and comparison finds the rows it found before.
QString TrimmedSQL(const QString &expression);

// A text parameter compared as a text of the given length: a value longer
// than the column (or a trimmed column) would not fit the parameter the
// engine describes after it.
QString CastTextParam(const QString &paramName, qsizetype length);
