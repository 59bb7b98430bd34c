#pragma once
// What a number edit takes: no more digits before and after the decimal
// separator than the column it is written to holds. A key that would add a
// digit beyond that is not taken (as a text edit stops at its width); other
// characters pass, so a text that is no number ("5x") is named when it is
// read. A text shown longer than that (stored before) can still be shortened.
//
//   LimitNumberDigits(*edtEKPreis, [this] { return TNumberDigits{9, 6}; });

#include <QString>
#include <functional>

class QLineEdit;

struct TNumberDigits {
    int Integer = 0;  // before the separator; 0: no limit
    int Decimals = 0; // after it
};

// The digits of a typed text before and after the decimal separator.
TNumberDigits TypedDigits(const QString &text);

// digits is asked at every key (the field behind the edit may change).
void LimitNumberDigits(QLineEdit &edit, std::function<TNumberDigits()> digits);
