#pragma once
// Values between the program and Qt's Firebird driver (Qt 6.4, QIBASE).
//
// What the driver does, measured against values read back as text by the
// server:
// - Text: the driver always attaches with the character set UTF8 (it ignores
//   ISC_DPB_LC_CTYPE) and converts with toUtf8/fromUtf8. The database stores
//   ISO8859_1, whose bytes the program treats as Windows-1252. So text goes in
//   as the Latin-1 characters of its Windows-1252 bytes (the euro sign as
//   U+0080, stored as byte 0x80) and comes back the same way. Text blobs are
//   converted by the server as well: they cross as UTF-8 bytes.
// - CHAR(n) arrives padded to 4*n characters (the UTF8 byte length); it is cut
//   back to n.
// - NUMERIC/DECIMAL out: the scaled integer times pow(10, -scale) as a double
//   (also with QSql::HighPrecision, which only prints that double). With 15
//   digits a double is exact once rounded back to 15 significant digits and
//   the column's scale.
// - NUMERIC/DECIMAL in: the driver takes QVariant::toDouble() of whatever it is
//   given and stores floor(0.5 + value * 10^scale). A string goes through
//   QString::toDouble ("1,5" silently becomes 0), a qint64 counts as a whole
//   number, a double as itself; a value with more decimals than the column
//   rounds by the double's accident (1.005 -> 1.00, 2.345 -> 2.35), and a
//   value beyond the 64-bit range wraps to garbage. The exact form: the
//   decimal rounded here to the parameter's scale (half away from zero) and
//   handed over as the double nearest to it (unscaled / 10^scale, the same
//   double the driver would read from the text "-123.45"): exact for every
//   unscaled value below 2^53.
//   Values of more than 15 digits are refused, since they would not read
//   back exactly; every declared column has 15. The same holds when reading:
//   a value of more than 15 digits (a computed sum or product) raises
//   instead of coming back rounded.
// - Integers in: toInt()/toLongLong() with silent truncation; ranges are
//   checked here.
// - Time stamps: ISC_TIMESTAMP taken from QDateTime::date()/time(); handed over
//   in UTC so that no daylight-saving gap voids the wall-clock value. Read
//   back they are local QDateTime values with milliseconds (the tenth of a
//   millisecond that Firebird stores is cut by the driver), invalid inside a
//   gap (02:30 on the day summer time starts) but with date() and time()
//   intact, which is all that is taken from them.

#include "db/field.h"
#include "db/sqldescribe.h"

#include <QVariant>

// Text of the program as the UTF8 attachment must see it, and back.
QString ToDriverText(const QString &text);
QString FromDriverText(const QString &text);

// The column as a field description. `precision` 0 takes the largest of the
// column's integer type.
TFieldDef FieldDefOf(const TSQLVarDesc &column, int precision = 0);

// A value as the driver delivered it, in the field type's canonical type;
// raises EDatabaseError for a decimal that a double does not carry exactly.
QVariant FromDriverValue(const QVariant &value, const TSQLVarDesc &column);

// The same conversion for one column, chosen once for a result that is read
// row by row: the value (not NULL) is taken over, so that a text or number
// already in its type passes without a copy.
using TDriverValueReader = QVariant (*)(QVariant &&value, const TSQLVarDesc &column);
TDriverValueReader DriverValueReader(const TSQLVarDesc &column);

// A parameter value in the form the driver binds exactly for `param`; raises
// EDatabaseError (naming `name`) when it does not fit.
QVariant ToDriverValue(const QVariant &value, const TSQLVarDesc &param, const QString &name);
