/*
 * Turns encoded mail lines into bytes and bytes back into encoded text. Each decoder takes one
 * line, builds its result in memory and hands it to WriteBytes, which throws when the stream does
 * not take it whole. UUE and XXE share one decoding path and differ in their table, their zero
 * character and the Prepared step that runs before the length character is read. The encoders read
 * a device and return text; the UUE one puts the byte count in front of the groups made by its
 * base class.
 */
#include "importtool/mail/zdmailcoder.h"

#include "base/codepage.h"

#include <QBuffer>
#include <QIODevice>
#include <algorithm>

namespace {

// No bytes means no access to the stream, so a line that decodes to nothing cannot raise an error
// here.
void WriteBytes(QIODevice &stream, const QByteArray &bytes)
{
    if (!bytes.isEmpty() && (!stream.isWritable() || stream.write(bytes) != bytes.size()))
        throw EWriteError(QStringLiteral("Der Datenstrom kann nicht geschrieben werden."));
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Trailing blanks, tabs and line-end characters go; the line-end characters
// among them come back in their order.
QByteArray TrimRightWhiteSpace(const QByteArray &line)
{
    qsizetype end = line.size();
    QByteArray lineEnd;
    // The scan runs backwards, so prepend restores the order: "ab \t\r\n" becomes "ab\r\n".
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t' || IsLineEnd(line[end - 1]))) {
        --end;
        if (IsLineEnd(line[end]))
            lineEnd.prepend(line[end]);
    }
    return line.left(end) + lineEnd;
}

// Drops up to two CR or LF characters at i.
qsizetype SkipLineEnd(const QByteArray &line, qsizetype i)
{
    // Two characters at most, so a CR LF pair counts as one line end and a second pair stays in
    // place.
    for (int k = 0; k < 2 && i < line.size() && IsLineEnd(line[i]); ++k)
        ++i;
    return i;
}

// Bytes written as "=XX". Tab, LF, CR and blank are absent because the encoder deals with them
// before it asks here. As "." is escaped, no encoded line can be the lone dot that ends a message.
bool QPEscaped(quint8 b)
{
    return b <= 8 || b == 11 || b == 12 || (b >= 14 && b <= 31) || (b >= 33 && b <= 36) || b == '.' || b == '='
           || b == '?' || b == '@' || b == '\\' || (b >= 94 && b <= 96) || b >= 123;
}

} // namespace

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void Tzd8bitDecoder::DecodeToStream(const QString &chunk, QIODevice &stream)
{
    WriteBytes(stream, ToAnsi(chunk));
}

void TzdQPDecoder::DecodeToStream(const QString &chunk, QIODevice &stream)
{
    // Literal blanks before the line end are padding from the transport and go; an escaped "=20"
    // survives, since it still ends in a digit here.
    QByteArray line = TrimRightWhiteSpace(ToAnsi(chunk));
    if (line.endsWith("=\r\n"))
        line.chop(3); // soft line break
    QByteArray out;
    out.reserve(line.size());
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n;) {
        const char c = line[i];
        if (c != '=') {
            out += c;
            ++i;
            continue;
        }
        // A digit beyond the end of the line counts as -1, so a cut-off escape such as "=4" falls
        // through to the copying branch below.
        const int high = i + 1 < n ? HexDigitValue(line[i + 1]) : -1;
        const int low = i + 2 < n ? HexDigitValue(line[i + 2]) : -1;
        if (high >= 0 && low >= 0) {
            const char byte = char(high * 16 + low);
            i += 3;
            // A decoded blank before a line end is written together with a full CR LF, whichever
            // line-end characters the source had.
            if (byte == ' ' && i < n && IsLineEnd(line[i])) {
                out += " \r\n";
                i = SkipLineEnd(line, i);
            } else {
                out += byte;
            }
        } else if (i + 1 < n && IsLineEnd(line[i + 1])) {
            // "=" before a bare line end: a soft break all the same.
            i = SkipLineEnd(line, i + 1);
        } else {
            // No escape: "=" and what follows are copied as they stand.
            const qsizetype copied = std::min<qsizetype>(3, n - i);
            out += line.mid(i, copied);
            i += copied;
        }
    }
    WriteBytes(stream, out);
}

TzdUUEBaseDecoder::TzdUUEBaseDecoder(const TzdDecodeTable &table, char zeroChar, const QString &dataName)
    : TzdDecoder4to3Ex(table, u'~', dataName), FZeroChar(QLatin1Char(zeroChar))
{
}

void TzdUUEBaseDecoder::DecodeToStream(const QString &chunk, QIODevice &stream)
{
    QString line = Prepared(chunk);
    while (!line.isEmpty() && (line.back() == u'\r' || line.back() == u'\n'))
        line.chop(1);
    // A length character followed by three zeros decodes to a first byte of value * 4, so shifting
    // right by 2 gives the value back: "#" is 3, the byte is 12, and 12 >> 2 is 3.
    if (line.isEmpty())
        return;
    // The length character is read like a group's character: value 0 to 63.
    QChar lengthGroup[4] = {line[0], FZeroChar, FZeroChar, FZeroChar};
    quint8 three[3];
    if (DecodeUnit(lengthGroup, three) == 0)
        return;
    const int n = three[0] >> 2;
    QString groups = line.mid(1);
    // Characters needed for n bytes: 3 need 4, 4 need 8, 45 need 60. Whatever follows them, such
    // as a checksum character, is cut off.
    const qsizetype wanted = 4 * (n / 3) + (n % 3 != 0 ? 4 : 0);
    if (groups.size() < wanted)
        groups += QString(wanted - groups.size(), FZeroChar);
    groups.truncate(wanted);
    // The last group carries one or two bytes when n is no multiple of 3. Fill characters take the
    // unused places: for n = 4 the last two of the 8 characters are replaced.
    if (n % 3 != 0) {
        groups[wanted - 1] = FFillChar;
        if (n % 3 == 1)
            groups[wanted - 2] = FFillChar;
    }
    QByteArray out;
    for (qsizetype i = 0; i < wanted; i += 4) {
        const int count = DecodeUnit(groups.constData() + i, three);
        out.append(reinterpret_cast<const char *>(three), count);
    }
    WriteBytes(stream, out);
}

TzdUUEDecoder::TzdUUEDecoder()
    : TzdUUEBaseDecoder(UUDecodeTable, UUAlphabet[0], QStringLiteral("UUE-Daten"))
{
}

// Blank and backquote both stand for zero in UUE. The base class calls this before it looks at the
// length character, so a blank there is covered too.
QString TzdUUEDecoder::Prepared(const QString &line) const
{
    QString prepared = line;
    return prepared.replace(u' ', u'`');
}

TzdXXEDecoder::TzdXXEDecoder()
    : TzdUUEBaseDecoder(XXDecodeTable, XXAlphabet[0], QStringLiteral("XXE-Daten"))
{
}

QString TzdQPEncoder::Encode(QIODevice &stream, qint64 count) const
{
    if (!stream.isReadable())
        throw EReadError(QStringLiteral("Der Datenstrom kann nicht gelesen werden."));
    const QByteArray bytes = stream.read(std::max<qint64>(count, 0));
    static const char hex[] = "0123456789ABCDEF";
    QString result;
    QString line;
    auto endLine = [&] {
        result += line;
        result += QStringLiteral("\r\n");
        line.clear();
    };
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const quint8 b = quint8(bytes[i]);
        if (b == '\t' || b == ' ') {
            // A blank before a line end, or at the very end, would be taken
            // for padding and stripped by the reader: it is escaped.
            if (i + 1 >= n || IsLineEnd(bytes[i + 1]))
                line += b == ' ' ? QStringLiteral("=20") : QStringLiteral("=09");
            else
                line += QChar(b);
        } else if (b == '\n') {
            // LF, CR and CR LF each end one line; the CR branch steps over a following LF so that
            // the pair is not counted twice.
            endLine();
        } else if (b == '\r') {
            endLine();
            if (i + 1 < n && bytes[i + 1] == '\n')
                ++i;
        } else if (QPEscaped(b)) {
            line += u'=';
            line += QLatin1Char(hex[b >> 4]);
            line += QLatin1Char(hex[b & 15]);
        } else {
            line += QChar(b);
        }
        // A line has at most 71 characters before a byte adds up to three, so with the "=" it
        // reaches at most 75, within the 76 that quoted-printable allows. Testing after the whole
        // escape keeps "=XX" in one piece.
        if (line.size() > 71) {
            line += u'=';
            endLine();
        }
    }
    if (!line.isEmpty())
        endLine();
    // The final line end is taken off, so "abc" and "abc\r\n" both give "abc"; whoever writes the
    // text adds its own.
    if (result.size() > 2)
        result.chop(2);
    return result;
}

TzdUUEBaseEncoder::TzdUUEBaseEncoder(const QString &alphabet, QChar fillChar)
    : TzdEncoder3to4(alphabet, fillChar), FTable(alphabet)
{
}

QString TzdUUEBaseEncoder::Encode(QIODevice &stream, qint64 count) const
{
    if (!stream.isReadable())
        throw EReadError(QStringLiteral("Der Datenstrom kann nicht gelesen werden."));
    // The length character can say at most 63.
    const QByteArray bytes = stream.read(std::clamp<qint64>(count, 0, 63));
    // The length character needs the number of bytes really read, which may be below count, so
    // they are fetched first and encoded from this buffer.
    QBuffer view;
    view.setData(bytes);
    view.open(QIODevice::ReadOnly);
    // An empty rest has size 0 and picks the alphabet's first character; the message encoder takes
    // a line of one character as the end of its source.
    return FTable[bytes.size()] + TzdEncoder3to4::Encode(view, EncodeAll);
}

TzdUUEEncoder::TzdUUEEncoder() : TzdUUEBaseEncoder(QString::fromLatin1(UUAlphabet), u'`') {}
