#pragma once
// Printing and reading of floating-point numbers in the same forms as the
// decimal helpers of znbcd.h. For measures, percentages and statistics only:
// money and quantities are TBcd and use znbcd.h.

#include <QString>

// "%<width>.<decimals>n": thousands separators, right-aligned in width.
// Mind the argument order, which differs from the TBcd form.
QString MyPrint(int decimals, int width, double value);
QString MyPrintMenge(double value);
QString MyPrintPreis(double value);
QString MyPrintGPreis(double value);

// The number in the locale's form (no thousands separators); an empty text
// gives 0 (not the default), an invalid one the default.
double StrToNumDef(const QString &text, double defaultValue);
// As StrToNumDef after removing every thousands separator; an empty text
// gives the default.
double FmtStrToNumDef(const QString &text, double defaultValue);
