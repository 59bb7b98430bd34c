// Conversions between text and rectangles, points and versions, the
// character-sum checksum, and building strings: repeating, filling, brackets,
// quoting and integers with thousands separators.

#include "base/zdstr.h"

#include "base/codepage.h"
#include "base/format.h"
#include "base/formatsettings.h"

#include <algorithm>

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

const QString kPartSeparator = QStringLiteral(";");

} // namespace

bool IsNumeric(const QString &text)
{
    // ASCII digits only, so a sign, a blank or an empty text gives false. Length is not limited:
    // "99999999999" is numeric, yet StrToInt raises for it.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

bool IsAlphaNum(const QString &text)
{
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar c) { return IsAsciiDigit(c) || IsAsciiLetter(c); });
}

// ---- rectangles, points, versions -------------------------------------------

QString RectToStr(const TRect &rect)
{
    return QStringLiteral("%1;%2;%3;%4").arg(rect.Left).arg(rect.Top).arg(rect.Right).arg(rect.Bottom);
}

TRect StrToRectDef(const QString &text, const TRect &defaultRect)
{
    TRect result = defaultRect;
    const QString trimmed = Trim(text);
    if (trimmed.isEmpty())
        return result;
    // Same order as RectToStr writes, so its output reads back into the same fields.
    int *const parts[] = {&result.Left, &result.Top, &result.Right, &result.Bottom};
    int position = 1;
    for (int *part : parts) {
        // StrGetToken moves position along, and -1 means the text is used up; the remaining fields
        // then keep the default. With the default 1;2;3;4 the text "10;x;30" gives 10;2;30;4.
        if (position == -1)
            break;
        *part = StrToIntDef(StrGetToken(trimmed, kPartSeparator, position), *part);
    }
    return result;
}

TPoint StrToPointDef(const QString &text, const TPoint &defaultPoint)
{
    // Missing or unreadable parts take the default's value, as for rectangles.
    TPoint result = defaultPoint;
    const QString trimmed = Trim(text);
    if (trimmed.isEmpty())
        return result;
    int position = 1;
    // Both reads share position, so X has to be taken before Y.
    result.X = StrToIntDef(StrGetToken(trimmed, kPartSeparator, position), defaultPoint.X);
    if (position != -1)
        result.Y = StrToIntDef(StrGetToken(trimmed, kPartSeparator, position), defaultPoint.Y);
    return result;
}

TVersion Version(quint16 major, quint16 minor, quint16 release, quint16 build)
{
    return TVersion{major, minor, release, build};
}

int CompareVersion(const TVersion &a, const TVersion &b)
{
    const quint16 partsA[] = {a.Major, a.Minor, a.Release, a.Build};
    const quint16 partsB[] = {b.Major, b.Minor, b.Release, b.Build};
    for (int i = 0; i < 4; ++i) {
        if (partsA[i] != partsB[i])
            return partsB[i] > partsA[i] ? 1 : -1;
    }
    return 0;
}

// ---- checksum ---------------------------------------------------------------

qint64 StrToOrd(const QString &text)
{
    // Over the code page bytes, as the checksum lines of the SQL scripts were made.
    const QByteArray bytes = ToAnsi(text);
    qint64 sum = 0;
    // "AB" gives 1 x 65 + 2 x 66 = 197 and "BA" 196, so swapped characters show in the sum.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        sum += qint64(i + 1) * static_cast<unsigned char>(bytes[i]);
    return sum;
}

// ---- building strings -------------------------------------------------------

QString MkStr(const QString &text, int count)
{
    if (count <= 0 || text.isEmpty())
        return QString();
    if (text.size() == 1)
        return QString(count, text[0]);
    return text.repeated(count);
}

QString StrFillToLeft(const QString &text, QChar fill, quint16 length)
{
    // Longer texts come back uncut. The fill goes behind the text: "ab" with '.' and length 5
    // becomes "ab...".
    if (text.size() >= length)
        return text;
    return text + QString(length - text.size(), fill);
}

// The position in this table is the index callers pass to BracketString and UnBrackString, so the
// order must stay; both also have the table's size written into their range checks.
const TBracket Brackets[6] = {
    {u"(", u")"}, {u"[", u"]"}, {u"{", u"}"}, {u"<", u">"}, {u"/*", u"*/"}, {u"(*", u"*)"},
};

QString BracketString(const QString &text, unsigned index)
{
    if (text.isEmpty())
        return QString();
    // An index out of range falls back to round brackets; a negative number passed by a caller
    // turns into a large unsigned one and ends there too.
    const TBracket &pair = Brackets[index < 6 ? index : 0];
    return QString::fromUtf16(pair.Open) + text + QString::fromUtf16(pair.Close);
}

namespace {

QString RemoveBracketPair(const QString &text, const TBracket &pair)
{
    // Removes every occurrence, not just a pair around the text: "(a)(b)" becomes "ab".
    const QString withoutOpen = StringReplace(text, QString::fromUtf16(pair.Open), QString(), rfReplaceAll);
    return StringReplace(withoutOpen, QString::fromUtf16(pair.Close), QString(), rfReplaceAll);
}

} // namespace

QString UnBrackString(const QString &text, int index)
{
    if (text.isEmpty())
        return QString();
    if (index > 5)
        return text;
    // An index from 0 to 5 removes that one kind; a negative index goes on to the loop below,
    // which takes out all kinds in table order.
    if (index >= 0)
        return RemoveBracketPair(text, Brackets[index]);
    QString result = text;
    for (const TBracket &pair : Brackets)
        result = RemoveBracketPair(result, pair);
    return result;
}

QString QuotedStr(const QString &text, QChar quote)
{
    if (quote.isNull())
        return text;
    QString doubled = text;
    // Inner quotes are doubled before the outer ones are added, so that only the inner ones
    // double: it's becomes 'it''s'.
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

QString FormatInt(qint64 value)
{
    // The magnitude as unsigned, so the smallest 64-bit value prints too.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    const QString digits = QString::number(magnitude);
    const QChar separator = FormatSettings().ThousandSeparator;
    QString result;
    result.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0)
        result += u'-';
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes where a multiple of three digits is left: in 1234567 before i = 1 (6
        // left) and i = 4 (3 left). The test i > 0 keeps "123" from starting with one; a null
        // separator means no grouping.
        if (i > 0 && (digits.size() - i) % 3 == 0 && !separator.isNull())
            result += separator;
        result += digits[i];
    }
    return result;
}

QString Format_RES(const QString &resourceString, const QVariantList &args)
{
    return Format(resourceString, args);
}
