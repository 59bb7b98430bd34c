#include "base/codepage.h"

#include "base/exceptions.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <iconv.h>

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

bool IsAnsiText(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return AnsiCode(c) >= 0; });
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

QStringList CharactersOutside(QStringView text, bool (*holds)(QStringView character))
{
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.mid(i, length);
        if (!holds(character) && !found.contains(character))
            found << character.toString();
        i += length - 1;
    }
    return found;
}

bool IsUtf8BeyondAscii(const QByteArray &bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !text.isEmpty() && !decoder.hasError();
}

QByteArray FirstWordBeyondAscii(const QByteArray &bytes)
{
    const auto wordByte = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || std::isalnum(byte) || c == '-';
    };
    const auto found = std::find_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (found == bytes.end())
        return {};
    qsizetype begin = found - bytes.begin(), end = begin;
    while (begin > 0 && wordByte(bytes[begin - 1]))
        --begin;
    while (end < bytes.size() && wordByte(bytes[end]))
        ++end;
    return bytes.mid(begin, end - begin);
}

// ---- other code pages -------------------------------------------------------

namespace {

struct TCodepageName {
    int Codepage;
    const char *Iconv;
    bool SingleByte;
};

// Windows' numbers of the code pages and the names the C library's iconv
// gives them.
constexpr TCodepageName kCodepages[] = {
    {437, "CP437", true},         {737, "CP737", true},         {775, "CP775", true},
    {850, "CP850", true},         {852, "CP852", true},         {855, "CP855", true},
    {857, "CP857", true},         {860, "CP860", true},         {861, "CP861", true},
    {862, "CP862", true},         {863, "CP863", true},         {864, "CP864", true},
    {865, "CP865", true},         {866, "CP866", true},         {869, "CP869", true},
    {874, "CP874", true},         {1250, "CP1250", true},       {1251, "CP1251", true},
    {1253, "CP1253", true},       {1254, "CP1254", true},       {1255, "CP1255", true},
    {1256, "CP1256", true},       {1257, "CP1257", true},       {1258, "CP1258", true},
    {20866, "KOI8-R", true},      {21866, "KOI8-U", true},      {28592, "ISO-8859-2", true},
    {28593, "ISO-8859-3", true},  {28594, "ISO-8859-4", true},  {28595, "ISO-8859-5", true},
    {28596, "ISO-8859-6", true},  {28597, "ISO-8859-7", true},  {28598, "ISO-8859-8", true},
    {28599, "ISO-8859-9", true},  {28603, "ISO-8859-13", true}, {28605, "ISO-8859-15", true},
    {932, "CP932", false},        {936, "CP936", false},        {949, "CP949", false},
    {950, "CP950", false},        {51932, "EUC-JP", false},     {51949, "EUC-KR", false},
    {54936, "GB18030", false},    {50220, "ISO-2022-JP", false}, {1200, "UTF-16LE", false},
    {1201, "UTF-16BE", false},    {65000, "UTF-7", false},      {65001, "UTF-8", false},
};

// Windows-1252 and the code pages that are its subsets read through FromAnsi
// or Qt's Latin-1.
constexpr int kLatin1 = 28591, kAscii = 20127;

const TCodepageName *FindCodepage(int codepage)
{
    for (const TCodepageName &entry : kCodepages)
        if (entry.Codepage == codepage)
            return &entry;
    return nullptr;
}

// Converts with iconv into UTF-16; a sequence the code page does not define
// gives U+FFFD and the conversion goes on behind its first byte.
QString IconvDecode(const char *codepage, const QByteArray &bytes)
{
    iconv_t cd = iconv_open("UTF-16LE", codepage);
    if (cd == iconv_t(-1))
        throw EConvertError(QStringLiteral("Die Codepage %1 ist nicht verfügbar.").arg(QLatin1String(codepage)));
    QString text;
    std::array<char16_t, 512> buffer{};
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char *out = reinterpret_cast<char *>(buffer.data());
        size_t outLeft = sizeof(buffer);
        const size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
        const int error = done == size_t(-1) ? errno : 0;
        text.append(reinterpret_cast<const QChar *>(buffer.data()),
                    qsizetype((sizeof(buffer) - outLeft) / sizeof(char16_t)));
        if (error == EILSEQ || error == EINVAL) {
            text.append(QChar::ReplacementCharacter);
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return text;
}

// The character of each byte of every single-byte code page, read once from
// iconv: a text then widens byte by byte without a converter.
struct TByteTable {
    std::array<char16_t, 256> Chars{};
    bool AsciiAsIs = true; // the bytes below 0x80 are ASCII (not so in every DOS code page)
};

const QHash<int, TByteTable> &ByteTables()
{
    static const QHash<int, TByteTable> tables = [] {
        QHash<int, TByteTable> all;
        for (const TCodepageName &entry : kCodepages) {
            if (!entry.SingleByte)
                continue;
            TByteTable table;
            for (int byte = 0; byte < 256; ++byte) {
                const QString one = IconvDecode(entry.Iconv, QByteArray(1, char(byte)));
                const char16_t c = one.size() == 1 ? one.at(0).unicode() : char16_t(QChar::ReplacementCharacter);
                table.Chars[size_t(byte)] = c;
                table.AsciiAsIs = table.AsciiAsIs && (byte >= 0x80 || c == char16_t(byte));
            }
            all.insert(entry.Codepage, table);
        }
        return all;
    }();
    return tables;
}

bool AllAscii(const QByteArray &bytes)
{
    bool high = false;
    for (const char c : bytes)
        high |= static_cast<unsigned char>(c) >= 0x80;
    return !high;
}

} // namespace

bool CodepageKnown(int codepage)
{
    return codepage == 1252 || codepage == kLatin1 || codepage == kAscii || FindCodepage(codepage);
}

QString DecodeCodepage(const QByteArray &bytes, int codepage)
{
    if (codepage == 1252)
        return FromAnsi(bytes);
    if (codepage == kLatin1 || codepage == kAscii)
        return QString::fromLatin1(bytes);
    const TCodepageName *entry = FindCodepage(codepage);
    if (!entry)
        throw EConvertError(QStringLiteral("Die Codepage %1 ist unbekannt.").arg(codepage));
    if (!entry->SingleByte)
        return IconvDecode(entry->Iconv, bytes);
    const TByteTable &table = *ByteTables().find(codepage);
    // Most texts of an old table hold no letter beyond ASCII.
    if (table.AsciiAsIs && AllAscii(bytes))
        return QString::fromLatin1(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *to = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        to[i] = QChar(table.Chars[static_cast<unsigned char>(bytes[i])]);
    return text;
}
