/*
 * Compares, changes case, trims, parses integers and hashes text. Comparisons without regard to
 * case first pass both sides through the code page's upper casing and then through one German
 * collator per thread. The integer conversions share a single parser and differ in width, in
 * whether they trim, and in how they report failure: by exception, default value or false. The
 * hashes all end in one loop over bytes, with text turned into code page bytes and integers into
 * hexadecimal digits beforehand.
 */
#include "base/zdstr.h"

#include "base/codepage.h"
#include "base/exceptions.h"

#include <QCollator>
#include <array>
#include <QLocale>

// ---- comparison -----------------------------------------------------------

namespace {

QCollator &Collator()
{
    // Each thread builds its own collator at first use, so none is shared between threads and no
    // lock is needed.
    thread_local QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator;
}

bool IsBlank(QChar c)
{
    return c.unicode() <= 32 || c.unicode() == 160;
}

} // namespace

namespace {

// The upper case of one character as the Windows-1252 code page knows it:
// a character of the code page whose upper case lies outside it (like 'µ')
// stays, just as 'ß' stays because its upper case is not one character.
QChar CodePageUpper(QChar c)
{
    const QChar upper = c.toUpper();
    // 'ÿ' does change, to 'Ÿ', because the code page holds that capital although it lies above
    // U+00FF. Characters that are not in the code page themselves take Qt's upper case.
    if (AnsiCode(c) >= 0 && AnsiCode(upper) < 0)
        return c;
    return upper;
}

// The searches map every character through here; the first 256 codes come
// from a table filled once.
const std::array<char16_t, 256> &UpcaseTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = CodePageUpper(QChar(char16_t(i))).unicode();
        return t;
    }();
    return table;
}

} // namespace

QChar UpCaseChar(QChar c)
{
    if (c.unicode() < 256)
        return QChar(UpcaseTable()[c.unicode()]);
    return CodePageUpper(c);
}

QString AnsiUpperCase(const QString &text)
{
    QString out(text);
    for (QChar &c : out)
        c = UpCaseChar(c);
    return out;
}

QString Latin1Upper(const QString &text)
{
    QString result(text);
    for (QChar &c : result) {
        const char16_t code = c.unicode();
        // Capitals lie 0x20 below their small letters: 'à' 0xE0 becomes 'À' 0xC0. 0xF7 is left out
        // because '÷' would turn into '×' (0xD7).
        if ((code >= u'a' && code <= u'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7))
            c = QChar(char16_t(code - 0x20));
    }
    return result;
}

QString AnsiLowerCase(const QString &text)
{
    QString out(text);
    for (QChar &c : out)
        c = c.toLower();
    return out;
}

int CompareString(const QString &s1, const QString &s2, bool caseSensitive)
{
    // The collator stays case-sensitive in both branches; ignoring case comes from upper-casing
    // the two texts alone.
    const int c = caseSensitive ? Collator().compare(s1, s2)
                                : Collator().compare(AnsiUpperCase(s1), AnsiUpperCase(s2));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool SameString(const QString &s1, const QString &s2, bool caseSensitive)
{
    return CompareString(s1, s2, caseSensitive) == 0;
}

int AnsiCompareText(const QString &s1, const QString &s2) { return CompareString(s1, s2, false); }
int CompareText(const QString &s1, const QString &s2) { return CompareString(s1, s2, false); }
bool AnsiSameText(const QString &s1, const QString &s2) { return CompareString(s1, s2, false) == 0; }
bool SameText(const QString &s1, const QString &s2) { return CompareString(s1, s2, false) == 0; }

// ---- trimming ---------------------------------------------------------------

QString Trim(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    while (first <= last && IsBlank(text[first]))
        ++first;
    while (last >= first && IsBlank(text[last]))
        --last;
    // For a text of blanks only, first has run to size() and last is still size() - 1, so the
    // length is 0 and the result empty.
    return text.mid(first, last - first + 1);
}

QString TrimLeft(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && IsBlank(text[first]))
        ++first;
    return text.mid(first);
}

QString TrimRight(const QString &text)
{
    qsizetype last = text.size() - 1;
    while (last >= 0 && IsBlank(text[last]))
        --last;
    return text.left(last + 1);
}

int TrimLength(const QString &text)
{
    return int(Trim(text).size());
}

QString TrimNullChar(const QString &text)
{
    // Texts from fixed-size buffers end at their first NUL.
    const qsizetype end = text.indexOf(QChar(u'\0'));
    return end < 0 ? text : text.left(end);
}

QString CutLastDirSeparator(const QString &path)
{
    const QString trimmed = Trim(path);
    // One separator goes at most: "dir//" keeps a slash, and "/" alone becomes empty.
    if (trimmed.endsWith(u'/') || trimmed.endsWith(u'\\'))
        return trimmed.left(trimmed.size() - 1);
    return trimmed;
}

// ---- integer conversions ------------------------------------------------------

namespace {

// The run-time's integer parser: leading blanks, an optional sign, then decimal
// digits or "$" and hexadecimal digits, nothing behind. Hexadecimal values wrap
// into the signed range as the run-time does ($FFFFFFFF is -1 for 32 bits).
bool ValInteger(const QString &text, int bits, qint64 &value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const bool hex = i < n && text[i] == u'$';
    if (hex)
        ++i;
    // A text that is empty or ends after the sign or "$" has no digits and is no number.
    if (i >= n)
        return false;
    const quint64 unsignedLimit = bits == 32 ? 0xFFFFFFFFull : ~0ull;
    quint64 acc = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return false;
        const quint64 base = hex ? 16 : 10;
        // Tested before multiplying, so acc cannot wrap. With 32 bits and acc = 429496729, the
        // decimal digit 5 passes (4294967290 / 10 = 429496729), while 6 fails (4294967289 / 10 =
        // 429496728).
        if (acc > (unsignedLimit - quint64(digit)) / base)
            return false;
        acc = acc * base + quint64(digit);
    }
    if (hex) {
        // Negated in unsigned arithmetic, so "-$8000000000000000" wraps instead
        // of overflowing.
        const quint64 bitsValue = negative ? 0 - acc : acc;
        // Cut to the low 32 bits first and then read as signed: "-$1" gives 0 - 1, whose low half
        // $FFFFFFFF is -1.
        value = bits == 32 ? qint64(qint32(quint32(bitsValue))) : qint64(bitsValue);
        return true;
    }
    // Decimal values do not wrap; they must fit the signed range, which reaches one further below
    // zero: "-2147483648" is accepted for 32 bits, "2147483648" is not.
    const quint64 signedLimit = bits == 32 ? (negative ? 0x80000000ull : 0x7FFFFFFFull)
                                           : (negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull);
    if (acc > signedLimit)
        return false;
    value = negative ? qint64(0 - acc) : qint64(acc);
    return true;
}

QString HexPrefixToDollar(const QString &text)
{
    // The prefix counts only at the very start: "0x1F" becomes "$1F", but "-0x10" stays and later
    // fails at the 'x', whereas "-$10" is read as -16. "0x" alone becomes "$" and fails for lack
    // of digits.
    if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X'))
        return u'$' + text.mid(2);
    return text;
}

bool ConvertInteger(const QString &text, int bits, qint64 &value)
{
    return ValInteger(HexPrefixToDollar(Trim(text)), bits, value);
}

} // namespace

int StrToInt(const QString &text)
{
    qint64 v = 0;
    if (!ConvertInteger(text, 32, v))
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    return int(v);
}

qint64 StrToInt64(const QString &text)
{
    qint64 v = 0;
    if (!ConvertInteger(text, 64, v))
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
    return v;
}

int StrToIntDef(const QString &text, int defaultValue)
{
    qint64 v = 0;
    // The default also covers values out of range: "3000000000" gives defaultValue, not a
    // truncated number.
    return ConvertInteger(text, 32, v) ? int(v) : defaultValue;
}

qint64 StrToInt64Def(const QString &text, qint64 defaultValue)
{
    qint64 v = 0;
    return ConvertInteger(text, 64, v) ? v : defaultValue;
}

bool IsInteger(const QString &text)
{
    qint64 v = 0;
    // Checked without trimming: "5 " is false here though StrToInt accepts it, while leading
    // spaces pass because ValInteger skips them.
    return ValInteger(HexPrefixToDollar(text), 32, v);
}

bool IsInt64(const QString &text)
{
    qint64 v = 0;
    return ValInteger(HexPrefixToDollar(text), 64, v);
}

// ---- hashes -------------------------------------------------------------------

quint32 HashOf(const QByteArray &bytes)
{
    quint32 h = 0;
    // "AB" gives 0x41, then 0x104 xor 0x42 = 0x146; no bytes give 0. The cast to unsigned char
    // keeps bytes above 0x7F from being sign-extended into the upper bits.
    for (const char c : bytes)
        h = ((h << 2) | (h >> 30)) ^ quint32(static_cast<unsigned char>(c));
    return h;
}

quint32 HashOf(const QString &text)
{
    return HashOf(ToAnsi(text));
}

quint32 HashOfInt(qint32 value)
{
    // Hashes the eight upper-case hexadecimal digits, not the raw bytes: 255 as "000000FF", -1 as
    // "FFFFFFFF". Padding and letter case are part of the result, so changing either changes the
    // hashes.
    return HashOf(QByteArray::number(quint32(value), 16).toUpper().rightJustified(8, '0'));
}

quint32 HashOfInt64(qint64 value)
{
    return HashOf(QByteArray::number(quint64(value), 16).toUpper().rightJustified(16, '0'));
}
