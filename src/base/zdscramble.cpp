// The reversible scrambler for stored passwords. The scrambled form is made of
// decimal digits only, so it survives any text field, INI file or registry
// value. It hides a password from casual reading; it is not encryption.
//
// Layout: a 256-byte work buffer like a length-prefixed short string (byte 0
// the length, bytes 1..255 the Windows-1252 characters), read as little-endian
// 16-bit words; each word plus the offset is written as five digits.

#include "base/zdstr.h"

#include "base/codepage.h"
#include "base/exceptions.h"

#include <array>
#include <chrono>

namespace {

// Word + offset stays at most 99999 for every 16-bit word, so every group has
// five digits and every text reads back. Being positive, it makes the "0"
// groups of the filling decode to negative values, which are skipped.
// Changing it makes all stored values unreadable.
constexpr int kScrambleOffset = 30011;
constexpr int kGroupDigits = 5;
constexpr int kMaxTextLength = 255;
constexpr int kMinBytes = 10;

using TWorkBuffer = std::array<unsigned char, 256>;

int Word(const TWorkBuffer &buffer, int k)
{
    return buffer[size_t(2 * k)] | (buffer[size_t(2 * k + 1)] << 8);
}

void SetWord(TWorkBuffer &buffer, int k, int word)
{
    buffer[size_t(2 * k)] = static_cast<unsigned char>(word & 0xFF);
    buffer[size_t(2 * k + 1)] = static_cast<unsigned char>(word >> 8);
}

// The digits of a millisecond tick count, so that an empty password does not
// always give the same digits. Its low digits change fastest; nine of them fit
// in front of the tenth byte.
QByteArray TickDigits()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    return QByteArray::number(qint64(ms % 1000000000));
}

// Bytes 1.. hold the text, repeated until the first ten bytes are covered.
void FillText(TWorkBuffer &buffer, const QByteArray &text)
{
    QByteArray filled = text.isEmpty() ? TickDigits() : text;
    while (!text.isEmpty() && filled.size() < kMinBytes)
        filled += filled;
    filled.truncate(kMaxTextLength);
    std::copy(filled.begin(), filled.end(), buffer.begin() + 1);
}

} // namespace

QString Encrypt(const QString &text, int totalLength)
{
    const QByteArray bytes = ToAnsi(text).left(kMaxTextLength);
    const int length = int(bytes.size());
    TWorkBuffer buffer{};
    FillText(buffer, bytes);
    buffer[0] = static_cast<unsigned char>(length);

    int byteCount = length + 1;
    byteCount += byteCount % 2;
    byteCount = std::max(byteCount, kMinBytes);

    QString result;
    result.reserve(std::max(byteCount / 2 * kGroupDigits, totalLength));
    for (int k = 0; k < byteCount / 2; ++k)
        result += QString::number(Word(buffer, k) + kScrambleOffset).rightJustified(kGroupDigits, u'0');
    if (result.size() < totalLength)
        result += QString(totalLength - result.size(), u'0');
    return result;
}

QString Decrypt(const QString &text)
{
    // Plain passwords stored without scrambling come back as they are.
    if (!IsNumeric(text))
        return text;
    // The first group carries the length. A digit text without it is no
    // scrambled form (a plain number, say) and comes back as it is as well.
    if (StrToIntDef(text.left(kGroupDigits), 0) < kScrambleOffset)
        return text;

    TWorkBuffer buffer{};
    const int groupCount = std::min(int((text.size() + kGroupDigits - 1) / kGroupDigits), 128);
    for (int k = 0; k < groupCount; ++k) {
        const int word = StrToIntDef(text.mid(k * kGroupDigits, kGroupDigits), 0) - kScrambleOffset;
        if (word > 0xFFFF)
            throw ERangeError(QStringLiteral("Fehler bei Bereichsprüfung"));
        if (word >= 0)
            SetWord(buffer, k, word); // the "0" groups of the filling leave the word alone
    }
    return FromAnsi(reinterpret_cast<const char *>(buffer.data()) + 1, buffer[0]);
}

int LengthDecrypted(const QString &text)
{
    return int(Decrypt(text).size());
}
