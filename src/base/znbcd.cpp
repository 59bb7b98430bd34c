/*
 * Rounds, compares, parses and prints decimal numbers by the program's settings. The rounding and
 * printing variants differ only in which configured number of places they pass to MyRound or
 * MyPrint; parsing and field text share the configured decimal separator. Comparison and field
 * text both work to six places.
 */
#include "base/znbcd.h"

#include "base/decimalplaces.h"
#include "base/format.h"
#include "base/formatsettings.h"

namespace {

const int kCompareDecimals = 6;

QChar DecimalSeparator()
{
    return FormatSettings().DecimalSeparator;
}

} // namespace

TBcd MyRound(const TBcd &value, int decimals)
{
    if (decimals >= 0)
        return value.Round(decimals);
    // Negative places round to tens, hundreds ...: 1235 to -1 places is 1240.
    TBcd step(1);
    for (int i = decimals; i < 0; ++i)
        step = step * TBcd(10);
    // With -2 places the step is 100: 1235 becomes 12.35, then 12, then 1200.
    return (value / step).Round(0) * step;
}

TBcd MyRoundMenge(const TBcd &value)
{
    return MyRound(value, DecimalPlaces().DezStMenge);
}

TBcd MyRoundPreis(const TBcd &value)
{
    return MyRound(value, DecimalPlaces().DezStPreis);
}

TBcd MyRoundGPreis(const TBcd &value)
{
    return MyRound(value, DecimalPlaces().DezStGPreis);
}

TBcd MyRoundRappen(const TBcd &value)
{
    // Twenty steps of 0.05 per unit: round the number of steps, then divide back.
    static const TBcd twenty(20);
    // 1.23 makes 24.6 steps, rounded to 25, which gives 1.25; 1.22 makes 24.4, so 24 and 1.20.
    const TBcd steps = (MyRound(value, 2) * twenty).Round(0);
    return (steps / twenty).Round(2);
}

bool IsZero(const TBcd &value)
{
    return value.Round(kCompareDecimals).IsZero();
}

bool SameValue(const TBcd &a, const TBcd &b)
{
    // Each side is rounded by itself, so closeness is not enough: 0.0000004 and 0.0000006 become 0
    // and 0.000001 and differ.
    return a.Round(kCompareDecimals) == b.Round(kCompareDecimals);
}

TBcd FieldStrToBcd(const QString &text)
{
    if (text.isEmpty())
        return TBcd();
    return TBcd::Parse(text, DecimalSeparator());
}

QString BcdToFieldStr(const TBcd &value)
{
    // A remainder such as -0.0000002 counts as zero and is written as a plain 0.
    if (IsZero(value))
        return QStringLiteral("0");
    return value.ToString(kCompareDecimals, DecimalSeparator());
}

bool TryStrToBcd(const QString &text, TBcd &value)
{
    // Parsed into a local so that value stays untouched on failure; StrToBcdDef relies on this to
    // keep its default.
    TBcd parsed;
    if (text.isEmpty() || !TBcd::TryParse(text, parsed, DecimalSeparator()))
        return false;
    value = parsed;
    return true;
}

TBcd StrToBcdDef(const QString &text, const TBcd &defaultValue)
{
    TBcd value = defaultValue;
    TryStrToBcd(text, value);
    return value;
}

TBcd FmtStrToBcdDef(const QString &text, const TBcd &defaultValue)
{
    QString plain = text;
    // With a point for thousands and a decimal comma, 1.234,50 becomes 1234,50. The separators are
    // removed wherever they stand; their grouping is not checked.
    plain.remove(FormatSettings().ThousandSeparator);
    return StrToBcdDef(plain, defaultValue);
}

QString MyPrint(const TBcd &value, int decimals, int width)
{
    // Width 1 and 2 decimals build the format %1.2n.
    const QString format = u'%' + QString::number(width) + u'.' + QString::number(decimals) + u'n';
    return Format(format, value);
}

QString MyPrintMenge(const TBcd &value)
{
    return MyPrint(value, DecimalPlaces().DezStMenge, 1);
}

QString MyPrintPreis(const TBcd &value)
{
    return MyPrint(value, DecimalPlaces().DezStPreis, 1);
}

QString MyPrintGPreis(const TBcd &value)
{
    return MyPrint(value, DecimalPlaces().DezStGPreis, 1);
}
