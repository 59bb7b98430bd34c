#pragma once
// FormatFloat: the run-time's picture formats for numbers, as used for the
// display formats of decimal fields (",0.00", "#,##0.###", "0.00;-0.00;''").
// Sections for positive;negative;zero values, "0" a digit always shown, "#" a
// digit shown when significant, the first "." the decimal point, any ","
// switches on thousands separators, "E+000" scientific, quoted text literal.
// Separators come from FormatSettings(); the value is formatted exactly.

#include "base/bcd.h"

#include <QString>

QString FormatFloat(const QString &format, const TBcd &value);
