// Cutting texts into tokens and fields, joining parts and small caption helpers.

#include "base/zdstr.h"

#include <algorithm>

namespace {

// The separator's position in rest, ignoring separators inside the first pair
// of double quotes when skipQuoted is set.
int FindSeparator(const QString &separator, const QString &rest, bool caseSensitive, bool skipQuoted)
{
    int p = Pos(separator, rest, caseSensitive, 1, true);
    while (skipQuoted && p > 0 && PosInQuotes(p, rest, u'"'))
        p = Pos(separator, rest, caseSensitive, p + 1, true);
    return p;
}

} // namespace

QString StrGetToken(const QString &text, const QString &separator, bool caseSensitive, bool skipQuoted,
                    int &position)
{
    if (position <= 0)
        return QString();
    if (position > text.size()) {
        position = -1;
        return QString();
    }
    const QString rest = text.mid(position - 1);
    const int p = FindSeparator(separator, rest, caseSensitive, skipQuoted);
    if (p == 0) {
        position = -1;
        return rest;
    }
    position += p + int(separator.size()) - 1;
    if (position > text.size())
        position = -1;
    return rest.left(p - 1);
}

QString StrGetToken(const QString &text, const QString &separator, int &position)
{
    return StrGetToken(text, separator, true, false, position);
}

QString Fetch(QString &text, const QString &separator, bool doDelete, bool caseSensitive)
{
    const int p = Pos(separator, text, caseSensitive, 1, true);
    if (p == 0) {
        const QString result = text;
        if (doDelete)
            text.clear();
        return result;
    }
    const QString result = text.left(p - 1);
    if (doDelete)
        text.remove(0, p - 1 + separator.size());
    return result;
}

QString FetchConst(const QString &text, const QString &separator, bool caseSensitive)
{
    QString copy = text;
    return Fetch(copy, separator, false, caseSensitive);
}

void Devide(const QString &text, QString &left, QString &right, const QString &separator)
{
    const int p = Pos(separator, text, true, 1, true);
    if (p == 0) {
        left = text;
        right.clear();
        return;
    }
    left = text.left(p - 1);
    // The right part starts behind the whole separator, also a long one.
    right = text.mid(p - 1 + separator.size());
}

QString SubStr(const QString &text, int index, const QString &separator)
{
    if (index < 0 || text.isEmpty())
        return QString();
    const int n = int(text.size());
    const int sepLength = int(separator.size());
    int start = 1;
    for (int i = 0; i < index; ++i) {
        const int p = Pos(separator, text, true, start, true);
        if (p == 0)
            return QString();
        start = p + sepLength;
        if (start > n)
            return QString();
    }
    const int end = Pos(separator, text, true, start + 1, true);
    const QString field = end == 0 ? text.mid(start - 1) : text.mid(start - 1, end - start);
    // A field that begins with the separator is an empty field.
    if (!separator.isEmpty() && field.size() >= sepLength
        && SameString(field.left(sepLength), separator, false))
        return QString();
    return field;
}

QString ConcatStr(const QStringList &texts, const QString &separator, QChar quote)
{
    QString result;
    for (const QString &text : texts) {
        if (text.isEmpty())
            continue;
        QString part = TrimNullChar(text);
        if (!quote.isNull())
            part = QuotedStr(part, quote);
        result = AddLastChar(result, separator, false) + part;
    }
    return TrimRight(result);
}

QString CalcNames(const QStringList &parts)
{
    return ConcatStr(parts, QStringLiteral(" "), QChar());
}

QString CalcNames(const QString &part1, const QString &part2)
{
    return Trim(part1 + u' ' + part2);
}

QString AddLastChar(const QString &text, const QString &suffix, bool caseSensitive)
{
    if (text.isEmpty())
        return text;
    if (SameString(text.right(suffix.size()), suffix, caseSensitive))
        return text;
    return text + suffix;
}

QString UpperFirstChar(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    result[0] = UpCaseChar(result[0]);
    return result;
}

QString LabelWithoutHotKey(const QString &caption)
{
    QString result;
    result.reserve(caption.size());
    const qsizetype n = caption.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = caption[i];
        if (c != u'&' || i + 1 == n) {
            result += c;
        } else if (caption[i + 1] == u'&') {
            result += u"&&"; // a doubled ampersand is a real one
            ++i;
        }
        // a single ampersand marks the hot key and is dropped
    }
    return result;
}

int MaxLength(const QString &text)
{
    // Lines end at CR, LF or CR LF. Texts of this program carry LF alone as
    // well, so both count as a line break.
    int longest = 0;
    int current = 0;
    for (const QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            current = 0;
            continue;
        }
        longest = std::max(longest, ++current);
    }
    return longest;
}
