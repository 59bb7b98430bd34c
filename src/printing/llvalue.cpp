/*
 * Converts values between text, number and yes/no. FromDefinition picks the kind from the type,
 * and the To functions switch on the stored kind, with text falling through to be parsed after the
 * switch.
 */
#include "printing/llvalue.h"

#include "printing/llconsts.h"

bool LLParseNumber(const QString &text, TBcd &number)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // The comma reading goes first; the point is tried only on text it rejects.
    return TBcd::TryParse(trimmed, number, u',') || TBcd::TryParse(trimmed, number, u'.');
}

QString LLNumberText(const TBcd &number)
{
    return number.ToString(-1, u',');
}

TLLValue TLLValue::FromDefinition(const QString &text, qint32 type)
{
    // The table part bits are masked out, so that a type carrying them still compares equal to the
    // plain kind.
    const qint32 kind = type & ~LL_TABLE_PARTMASK;
    if (kind == LL_NUMERIC) {
        TBcd number;
        if (LLParseNumber(text, number))
            return FromNumber(number);
    } else if (kind == LL_BOOLEAN) {
        return FromBool(FromText(text).ToBool());
    }
    // A numeric definition whose text doesn't parse, an empty one included, stays a text.
    return FromText(text);
}

QString TLLValue::ToText() const
{
    switch (Kind) {
    case Number: return LLNumberText(NumberValue);
    case Bool: return BoolValue ? QStringLiteral("True") : QStringLiteral("False");
    case Picture:
    case Error: return {};
    case Text: break;
    }
    return TextValue;
}

bool TLLValue::ToNumber(TBcd &number) const
{
    switch (Kind) {
    case Number: number = NumberValue; return true;
    case Bool: number = TBcd(BoolValue ? 1 : 0); return true;
    case Picture:
    case Error: return false;
    case Text: break;
    }
    return LLParseNumber(TextValue, number);
}

bool TLLValue::ToBool() const
{
    switch (Kind) {
    case Bool: return BoolValue;
    case Number: return !NumberValue.IsZero();
    case Picture: return !PictureValue.isNull();
    case Error: return false;
    case Text: break;
    }
    // Only "True" ignores case: " true " counts as yes, "j" as no.
    const QString t = TextValue.trimmed();
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == QLatin1String("J") ||
           t == QLatin1String("1");
}
