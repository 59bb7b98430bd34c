#pragma once
// TTaschenrechner: the arithmetic of the calculator dialog, a pocket
// calculator with the four basic operations working left to right
// ("2+3*4=" is 20). Numbers are exact decimals throughout; a division keeps
// TBcd's 18 decimals. A division by zero or a result too large shows
// "Fehler" until the next key.
//
// Keys, as Press takes them: the digits, ',' or '.' (the decimal
// separator), '+', '-', '*', '/', '=', '\b' (the last typed digit), 'C'
// (all anew), 'E' (the typed number anew) and 'N' (sign).

#include "base/bcd.h"

#include <QChar>
#include <QString>

class TTaschenrechner {
public:
    // The number shown: the typed one, or the last result.
    TBcd Value() const { return FValue; }
    // Starts anew with value shown.
    void SetValue(const TBcd &value);
    // Unknown keys do nothing.
    void Press(QChar key);
    // The display in the program's number format; "Fehler" after an error.
    QString DisplayText() const;
    bool HasError() const { return FError; }

private:
    void Digit(QChar digit);
    void DecimalPoint();
    void Operator(QChar op);
    void Equals();
    void Negate();
    void Backspace();
    void TakeEntry();
    void Calculate();

    TBcd FValue;
    TBcd FAccumulator;
    QChar FPending;
    // The number being typed with '.' as separator; empty while a result
    // is shown.
    QString FEntry;
    bool FError = false;
};
