#pragma once
// TDecimalDigits: a number as its significant decimal digits and the place of
// the decimal point, for printing numbers of any size:
//
//   value = -0.Digits x 10^Exponent when Negative, else 0.Digits x 10^Exponent
//   12.5   -> Digits "125", Exponent 2
//   0.004  -> Digits "4",   Exponent -2
//   1e39   -> Digits "1",   Exponent 40
//   0      -> Digits "",    Exponent 0 (zero is never negative)
//
// A TBcd or an integer gives its digits exactly; a double gives the
// significant digits it carries reliably (15), so 1e-300 prints as "0,00" at
// two decimals and 1e308 with all its integer digits instead of overflowing a
// fixed-size decimal. Rounding is half away from zero, as everywhere in the
// program. Digits and exponent stay small: a double has at most 309 integer
// digits, and callers bound the decimals they ask for.

#include "base/bcd.h"

#include <QString>

class TDecimalDigits {
public:
    static TDecimalDigits Of(const TBcd &value);
    // The value at `significant` significant digits; raises EConvertError for
    // an infinite value or NaN.
    static TDecimalDigits Of(double value, int significant = 15);
    // "-123", "0.5": an optional minus, digits and an optional "." with
    // digits; raises EConvertError for anything else.
    static TDecimalDigits OfPlainText(const QString &text);

    bool IsZero() const { return FDigits.isEmpty(); }
    bool Negative() const { return FNegative; }
    const QString &Digits() const { return FDigits; }
    int Exponent() const { return FExponent; }
    // Places after the decimal point needed to show every digit.
    int Decimals() const;

    TDecimalDigits RoundedToDecimals(int decimals) const;
    TDecimalDigits RoundedToSignificant(int digits) const;

    // "-1.234,50": exactly `decimals` places, a thousands separator every three
    // integer digits unless it is null.
    QString Fixed(int decimals, QChar decimalSeparator, QChar thousandSeparator = QChar()) const;
    // "1,2345E+003": `precision` significant digits, a signed exponent of at
    // least three digits.
    QString Scientific(int precision, QChar decimalSeparator) const;

private:
    // Strips the leading zeros (moving the point) and the trailing zeros.
    static TDecimalDigits Normalized(bool negative, QString digits, int exponent);
    // The first `kept` digits, the next one rounding half away from zero.
    TDecimalDigits RoundedAt(int kept) const;

    bool FNegative = false;
    QString FDigits;
    int FExponent = 0;
};
