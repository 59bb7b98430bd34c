/*
 * Bytes become text in groups of three to four characters, and text becomes bytes the other way
 * round. Encoding reads the wanted bytes in one go and pads the last group. Decoding joins the
 * characters carried from the previous chunk with the new ones, decodes the complete groups into a
 * buffer and writes it once they have proved valid. A decoder thus keeps state between calls, and
 * whoever ends a text must look at CarriedText, as B64Decode does.
 */
#include "base/zdcoder.h"

#include <QBuffer>
#include <QIODevice>
#include <algorithm>

// ---- encoding ------------------------------------------------------------------

QString TzdEncoder::Encode(const QByteArray &bytes) const
{
    QBuffer view; // shares the bytes, copies nothing
    view.setData(bytes);
    view.open(QIODevice::ReadOnly);
    return Encode(view, EncodeAll);
}

TzdEncoder3to4::TzdEncoder3to4(const QString &alphabet, QChar fillChar) : FAlphabet(alphabet), FFillChar(fillChar)
{
    // EncodeUnit indexes the alphabet with six-bit values (0 to 63) unchecked, which this length
    // makes valid.
    if (FAlphabet.size() != 64)
        throw EzdCoderError(QStringLiteral("Das Alphabet eines Kodierers muss 64 Zeichen haben."));
}

QString TzdEncoder3to4::Encode(QIODevice &stream, qint64 count) const
{
    // EncodeAll is itself no multiple of three, so it cannot be confused with a permitted count.
    if (count != EncodeAll && count % 3 != 0)
        throw EzdCoderError(QStringLiteral("Ungleichmäßige Größe in Encode."));
    if (!stream.isReadable())
        throw EReadError(QStringLiteral("Der Datenstrom kann nicht gelesen werden."));
    // A negative multiple of three passes the check above and reads nothing, which gives an empty
    // text.
    return EncodeBytes(count == EncodeAll ? stream.readAll() : stream.read(std::max<qint64>(count, 0)));
}

// The masks drop the bits that the previous character already holds. For "abc" (97, 98, 99) the
// positions are 24, 22, 9 and 35, in Base64 "YWJj".
void TzdEncoder3to4::EncodeUnit(quint8 b1, quint8 b2, quint8 b3, QChar *four) const
{
    four[0] = FAlphabet[b1 >> 2];
    four[1] = FAlphabet[((b1 << 4) & 63) | (b2 >> 4)];
    four[2] = FAlphabet[((b2 << 2) & 63) | (b3 >> 6)];
    four[3] = FAlphabet[b3 & 63];
}

QString TzdEncoder3to4::EncodeBytes(const QByteArray &bytes) const
{
    const qsizetype n = bytes.size();
    // Rounded up to whole groups: four bytes need eight characters. The loop has to write each of
    // them, as the text starts uninitialized.
    QString out((n + 2) / 3 * 4, Qt::Uninitialized);
    QChar *four = out.data();
    auto byteAt = [&](qsizetype i) { return i < n ? quint8(bytes[i]) : quint8(0); };
    for (qsizetype i = 0; i < n; i += 3, four += 4) {
        EncodeUnit(byteAt(i), byteAt(i + 1), byteAt(i + 2), four);
        // Missing bytes were encoded as zero; their characters now give way to fill. A lone "a"
        // ends up as "YQ==".
        if (i + 1 >= n)
            four[2] = FFillChar;
        if (i + 2 >= n)
            four[3] = FFillChar;
    }
    return out;
}

TzdB64Encoder::TzdB64Encoder() : TzdEncoder3to4(QString::fromLatin1(B64Alphabet), u'=') {}

QString B64Encode(const QByteArray &bytes)
{
    static const TzdB64Encoder encoder; // no state: safe to share
    return encoder.Encode(bytes);
}

// ---- decoding ------------------------------------------------------------------

QByteArray TzdDecoder::DecodeToString(const QString &chunk)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    DecodeToStream(chunk, buffer);
    return bytes;
}

TzdDecoder4to3Ex::TzdDecoder4to3Ex(const TzdDecodeTable &table, QChar fillChar, const QString &dataName)
    : FDecodeTable(table), FDataName(dataName)
{
    FFillChar = fillChar;
}

quint8 TzdDecoder4to3Ex::ValueOf(QChar c) const
{
    const char16_t code = c.unicode();
    // The table starts at code 1. NUL and codes above 127 have no entry and count as outside the
    // alphabet.
    return code >= 1 && code <= 127 ? FDecodeTable[code - 1] : quint8(255);
}

bool TzdDecoder4to3Ex::IsSkippedBlank(QChar c) const
{
    const char16_t code = c.unicode();
    return (code == u' ' || code == u'\t' || code == u'\r' || code == u'\n') && ValueOf(c) == 255;
}

int TzdDecoder4to3Ex::DecodeUnit(const QChar *four, quint8 *three) const
{
    // Without this test a NUL in the text would pass for fill when the alphabet has none.
    const bool hasFill = !FFillChar.isNull();
    const int bytes = hasFill && four[2] == FFillChar ? 1 : hasFill && four[3] == FFillChar ? 2 : 3;
    // "xx=y" is no valid group: after a fill character only fill may follow.
    if (bytes == 1 && four[3] != FFillChar)
        return 0;
    quint32 bits = 0;
    for (int i = 0; i < 4; ++i) {
        // One byte needs two characters, two bytes need three; places after those count as zero
        // bits. "YQ==" gives 24 and 16, whose upper eight bits are 97, "a".
        const quint8 value = i <= bytes ? ValueOf(four[i]) : 0;
        if (value > 63)
            return 0;
        bits = (bits << 6) | value;
    }
    three[0] = quint8(bits >> 16);
    three[1] = quint8(bits >> 8);
    three[2] = quint8(bits);
    return bytes;
}

void TzdDecoder4to3Ex::InvalidData()
{
    FCarried.clear();
    throw EzdCoderError(QStringLiteral("Ungültiges Zeichen in %1").arg(FDataName));
}

void TzdDecoder4to3Ex::DecodeToStream(const QString &chunk, QIODevice &stream)
{
    // The carried characters always come first, whatever the chunk's length.
    QString text = FCarried;
    text.reserve(text.size() + chunk.size());
    for (const QChar c : chunk)
        if (!IsSkippedBlank(c))
            text += c;
    // Complete groups are decoded now; only an incomplete rest waits.
    const qsizetype complete = text.size() / 4 * 4;
    // Collected first, so an invalid group late in the chunk leaves the stream untouched.
    QByteArray out;
    out.reserve(complete / 4 * 3);
    quint8 three[3];
    for (qsizetype i = 0; i < complete; i += 4) {
        const int n = DecodeUnit(text.constData() + i, three);
        if (n == 0)
            InvalidData();
        out.append(reinterpret_cast<const char *>(three), n);
    }
    FCarried = text.mid(complete);
    // A chunk that completes no group never touches the stream; a partial write counts as failure.
    if (!out.isEmpty() && (!stream.isWritable() || stream.write(out) != out.size()))
        throw EWriteError(QStringLiteral("Der Datenstrom kann nicht geschrieben werden."));
}

TzdB64Decoder::TzdB64Decoder() : TzdDecoder4to3Ex(B64DecodeTable, u'=', QStringLiteral("Base64-Daten")) {}

QByteArray B64Decode(const QString &text)
{
    TzdB64Decoder decoder;
    const QByteArray bytes = decoder.DecodeToString(text);
    // Three characters such as "YWJ" raise no error in the decoder, which would wait for a fourth.
    if (!decoder.CarriedText().isEmpty())
        throw EzdCoderError(QStringLiteral("Unvollständige Base64-Daten"));
    return bytes;
}
