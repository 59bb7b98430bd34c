/*
 * Decodes the encoded words of a header and copies the text around them. DecodeHeader first joins
 * neighbouring words, then goes from one "=?" to the next, has DecodeQ or DecodeB turn the word's
 * text into bytes, and reads these in the word's charset. The NUL bytes that DecodeB makes of
 * padding are removed only at the very end, from the whole result.
 */
#include "importtool/mail/zdheadercoder.h"

#include "importtool/mail/zdcodepage.h"
#include "importtool/mail/zdmailcoder.h"

#include "base/codepage.h"
#include "base/zdcoder.h"

namespace {

// "_" is a blank, "=XX" a byte; a broken escape is copied as it stands.
QByteArray DecodeQ(const QByteArray &text)
{
    QByteArray out;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '_') {
            out += ' ';
        } else if (c == '=' && i + 2 < n && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
            // "=FC" gives 15 * 16 + 12 = 252, which is "ü" in ISO-8859-1.
            out += char(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Groups of four characters, each character outside the alphabet (the fill
// "=" included) counting 0, so padding gives NUL bytes that are removed at the
// end; a rest of fewer than four characters is dropped.
QByteArray DecodeB(const QByteArray &text)
{
    QByteArray out;
    for (qsizetype i = 0; i + 4 <= text.size(); i += 4) {
        const quint32 bits = quint32(B64(QChar(uchar(text[i])))) << 18 | quint32(B64(QChar(uchar(text[i + 1])))) << 12
                             | quint32(B64(QChar(uchar(text[i + 2])))) << 6 | quint32(B64(QChar(uchar(text[i + 3]))));
        // "w6Q=" has the values 48, 58, 16 and 0, which make the bytes C3 A4 00: "ä" in UTF-8 and
        // one NUL.
        out += char(bits >> 16);
        out += char(bits >> 8);
        out += char(bits);
    }
    return out;
}

// Removes the blanks between two encoded words, so that they join.
QString JoinAdjacentWords(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype end = text.indexOf(QStringLiteral("?="), i);
        if (end < 0) {
            out += text.mid(i);
            break;
        }
        out += text.mid(i, end + 2 - i);
        qsizetype j = end + 2;
        // Blanks go only when another "=?" follows them; before plain text they stay.
        while (j < text.size() && (text[j] == u' ' || text[j] == u'\t'))
            ++j;
        if (j > end + 2 && text.mid(j, 2) == QStringLiteral("=?"))
            i = j;
        else
            i = end + 2;
    }
    return out;
}

} // namespace

int B64(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 1 || code > 127)
        return 0;
    // The table begins with character 1, hence the code less one; entries above 63 stand for
    // characters outside the alphabet.
    const quint8 value = B64DecodeTable[code - 1];
    return value > 63 ? 0 : value;
}

QString DecodeHeader(const QString &text)
{
    if (!text.contains(QStringLiteral("=?")))
        return text;
    const QString joined = JoinAdjacentWords(text);
    QString out;
    qsizetype i = 0;
    while (true) {
        const qsizetype start = joined.indexOf(QStringLiteral("=?"), i);
        if (start < 0)
            break;
        // =?charset?E?text?=
        const qsizetype q1 = joined.indexOf(u'?', start + 2);
        const qsizetype q2 = q1 < 0 ? -1 : joined.indexOf(u'?', q1 + 1);
        // The search starts behind the second "?", or in "?Q?=FC?=" that "?" and the "=" after it
        // would pass for the end. The encoding must be exactly one character.
        const qsizetype close = q2 < 0 || q2 != q1 + 2 ? -1 : joined.indexOf(QStringLiteral("?="), q2 + 1);
        if (close < 0) {
            out += joined.mid(i, start + 2 - i);
            // Going on behind the "=?" keeps the loop moving and lets a later word still be found.
            i = start + 2;
            continue;
        }
        out += joined.mid(i, start - i);
        const QString charset = joined.mid(start + 2, q1 - start - 2);
        const QChar encoding = joined[q1 + 1];
        QByteArray bytes;
        // Any letter but Q is read as Base64. That text is passed with its closing "?=", which
        // counts 0, so "w6Q" without its fill still makes a full group, "w6Q?".
        if (encoding == u'Q' || encoding == u'q')
            bytes = DecodeQ(ToAnsi(joined.mid(q2 + 1, close - q2 - 1)));
        else
            bytes = DecodeB(ToAnsi(joined.mid(q2 + 1, close + 2 - q2 - 1)));
        out += FromAnsi(ToAnsi(TranslateString(bytes, CharsetToCodepage(charset))));
        i = close + 2;
    }
    out += joined.mid(i);
    out.remove(QChar(0));
    return out;
}
