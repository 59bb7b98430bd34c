/*
 * Keeps a running calculation in four pieces of state: FEntry is the text being typed, FValue the
 * number shown, FAccumulator the left operand and FPending the operator waiting for its right one.
 * Typing keys edit FEntry, and TakeEntry parses it into FValue. An operator or '=' lets Calculate
 * combine the operands and put the result into both numbers. An error is only flagged there; the
 * next Press clears it.
 */
#include "mainwindow/taschenrechner.h"

#include "base/formatsettings.h"

#include <algorithm>

namespace {

// More digits than a TBcd holds are not taken.
constexpr int kRechnerMaxDigits = 30;

} // namespace

// The reset comes first, so value must not refer to a number inside this object.
void TTaschenrechner::SetValue(const TBcd &value)
{
    *this = TTaschenrechner();
    FValue = value;
}

void TTaschenrechner::Press(QChar key)
{
    if (FError) {
        const TBcd zero;
        SetValue(zero);
        // For these keys the reset was all there is to do. Another key goes on from zero: '7'
        // after "Fehler" shows 7.
        if (key == u'C' || key == u'E' || key == u'=')
            return;
    }
    if (key.isDigit())
        Digit(key);
    else if (key == u',' || key == u'.')
        DecimalPoint();
    else if (key == u'+' || key == u'-' || key == u'*' || key == u'/')
        Operator(key);
    else if (key == u'=')
        Equals();
    else if (key == u'N')
        Negate();
    else if (key == u'\b')
        Backspace();
    else if (key == u'C')
        SetValue(TBcd());
    else if (key == u'E') {
        // The pending operator and left operand stay: 5 + 3, 'E', 4 = gives 9.
        FEntry.clear();
        FValue = TBcd();
    }
}

QString TTaschenrechner::DisplayText() const
{
    if (FError)
        return QStringLiteral("Fehler");
    const QChar separator = FormatSettings().DecimalSeparator;
    if (!FEntry.isEmpty())
        return QString(FEntry).replace(u'.', separator);
    return FValue.ToString(-1, separator);
}

void TTaschenrechner::Digit(QChar digit)
{
    // Drops a leading zero but keeps the sign, so "-0" and 5 become "-5"; "0." is not touched.
    if (FEntry == QLatin1String("0") || FEntry == QLatin1String("-0"))
        FEntry.chop(1);
    if (std::count_if(FEntry.cbegin(), FEntry.cend(), [](QChar c) { return c.isDigit(); }) >= kRechnerMaxDigits)
        return;
    FEntry += digit;
    TakeEntry();
}

void TTaschenrechner::DecimalPoint()
{
    if (FEntry.isEmpty())
        FEntry = QStringLiteral("0");
    if (!FEntry.contains(u'.'))
        FEntry += u'.';
    TakeEntry();
}

void TTaschenrechner::Operator(QChar op)
{
    // A second operator in a row only replaces the first.
    if (FPending.isNull() || !FEntry.isEmpty())
        Calculate();
    FPending = op;
    FEntry.clear();
}

void TTaschenrechner::Equals()
{
    // The number shown serves as right operand even if none was typed: "2+=" gives 4.
    if (FPending.isNull())
        FAccumulator = FValue;
    else
        Calculate();
    FPending = QChar();
    FEntry.clear();
}

void TTaschenrechner::Negate()
{
    FValue = -FValue;
    if (!FEntry.isEmpty())
        FEntry = FEntry.startsWith(u'-') ? FEntry.mid(1) : u'-' + FEntry;
}

void TTaschenrechner::Backspace()
{
    if (FEntry.isEmpty())
        return;
    FEntry.chop(1);
    // Falls back to "0" because an empty FEntry would mean that a result is shown.
    if (FEntry.isEmpty() || FEntry == QLatin1String("-"))
        FEntry = QStringLiteral("0");
    TakeEntry();
}

void TTaschenrechner::TakeEntry()
{
    // "12." is parsed as 12, while FEntry keeps the point for the display.
    QString digits = FEntry;
    if (digits.endsWith(u'.'))
        digits.chop(1);
    FValue = TBcd::Parse(digits);
}

void TTaschenrechner::Calculate()
{
    try {
        if (FPending == u'+')
            FAccumulator += FValue;
        else if (FPending == u'-')
            FAccumulator -= FValue;
        else if (FPending == u'*')
            FAccumulator *= FValue;
        else if (FPending == u'/')
            FAccumulator /= FValue;
        else
            FAccumulator = FValue;
        FValue = FAccumulator;
    } catch (const EStBCDError &) {
        // Division by zero or a result beyond the decimal's range.
        FError = true;
        FValue = TBcd();
    }
}
