#include "base/codepage.h"

#include <array>

namespace {

// Unicode code points of the bytes 0x80..0x9F; the rest of the code page
// equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t AnsiUnit(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char16_t(byte);
}

// Each byte's character followed by a terminating zero: the one-character
// texts (the J/N flags, the kinds of a line) share these instead of
// allocating, as a row of a table holds many of them.
constexpr std::array<char16_t, 512> kSingleChars = [] {
    std::array<char16_t, 512> units{};
    for (int byte = 0; byte < 256; ++byte)
        units[size_t(2 * byte)] = AnsiUnit(static_cast<unsigned char>(byte));
    return units;
}();

} // namespace

QChar AnsiChar(unsigned char byte)
{
    return QChar(AnsiUnit(byte));
}

int AnsiCode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(kHighControls.size()); ++i)
        if (kHighControls[i] == u)
            return 0x80 + i;
    return -1;
}

// Both directions write through the raw buffer: every text of every row
// read or written passes here.
void AppendAnsi(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *to = out.data() + start;
    const QChar *from = text.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = AnsiCode(from[i]);
        to[i] = char(code < 0 ? '?' : code);
    }
}

QByteArray ToAnsi(const QString &text)
{
    QByteArray out;
    AppendAnsi(out, text);
    return out;
}

QString FromAnsi(const char *bytes, qsizetype length)
{
    if (length == 1) {
        const char16_t *unit = &kSingleChars[size_t(2 * static_cast<unsigned char>(bytes[0]))];
        return QString::fromRawData(reinterpret_cast<const QChar *>(unit), 1);
    }
    // Latin-1 widens in bulk; only the bytes 0x80..0x9F, which most texts
    // lack, need the table. The check for them is a plain loop the compiler
    // vectorises (a padded CHAR(63) name is mostly blanks).
    if (length <= 0)
        return QString(length, Qt::Uninitialized); // empty, not null
    QString out = QString::fromLatin1(bytes, length);
    bool highControls = false;
    for (qsizetype i = 0; i < length; ++i)
        highControls |= static_cast<unsigned char>(bytes[i] - 0x80) < 0x20;
    if (highControls) {
        QChar *to = out.data();
        for (qsizetype i = 0; i < length; ++i)
            to[i] = AnsiChar(static_cast<unsigned char>(bytes[i]));
    }
    return out;
}

QString FromAnsi(const QByteArray &bytes)
{
    return FromAnsi(bytes.constData(), bytes.size());
}

QByteArray ToAnsiFileText(const QString &text)
{
    QString normalized;
    normalized.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            normalized += u"\r\n";
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            normalized += u"\r\n";
        } else {
            normalized += c;
        }
    }
    return ToAnsi(normalized);
}
