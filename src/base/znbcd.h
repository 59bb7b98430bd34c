#pragma once
// One way for the whole program to round, compare, convert and print money and
// quantity values. Everything works on TBcd and stays exact: no value passes
// through double on its way to text.

#include "base/bcd.h"

#include <QString>

// ---- rounding (half away from zero: 2.345 -> 2.35, -2.345 -> -2.35) --------
TBcd MyRound(const TBcd &value, int decimals);
TBcd MyRoundMenge(const TBcd &value);   // to DecimalPlaces().DezStMenge
TBcd MyRoundPreis(const TBcd &value);   // to DecimalPlaces().DezStPreis
TBcd MyRoundGPreis(const TBcd &value);  // to DecimalPlaces().DezStGPreis
// To 2 decimals, then to the nearest multiple of 0.05 (ties away from zero).
TBcd MyRoundRappen(const TBcd &value);

// ---- comparison and choice (6 decimal places count) ------------------------
bool IsZero(const TBcd &value);
bool SameValue(const TBcd &a, const TBcd &b);
inline TBcd iif(bool flag, const TBcd &ifTrue, const TBcd &ifFalse) { return flag ? ifTrue : ifFalse; }

// ---- conversion (the locale's decimal separator) ----------------------------
// The text form of a decimal column: an empty text is zero; anything that is
// not a plain number (thousands separators included) raises EStBCDError.
TBcd FieldStrToBcd(const QString &text);
// Exactly 6 decimals; a value that IsZero calls zero gives "0".
QString BcdToFieldStr(const TBcd &value);
// False for an empty or invalid text; value is then left untouched.
bool TryStrToBcd(const QString &text, TBcd &value);
TBcd StrToBcdDef(const QString &text, const TBcd &defaultValue);
// As StrToBcdDef after removing every thousands separator ("1.234,50").
TBcd FmtStrToBcdDef(const QString &text, const TBcd &defaultValue);

// ---- printing ("%<width>.<decimals>n": thousands separators, right-aligned) --
// Exact for every digit the value has (no rounding through floating point).
QString MyPrint(const TBcd &value, int decimals, int width);
QString MyPrintMenge(const TBcd &value);
QString MyPrintPreis(const TBcd &value);
QString MyPrintGPreis(const TBcd &value);
