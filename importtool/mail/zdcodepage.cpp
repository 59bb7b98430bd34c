/*
 * Turns mail bytes of a named charset into text and holds the matching UTF-8, UTF-7 and Japanese
 * byte conversions. A charset name is first mapped to a code page number, which then selects the
 * decoder. The Unicode and ISO-2022-JP decoders go through Qt and fall back to FromAnsi for the
 * whole text when Qt reports an error, so decoding does not fail towards the caller. The UTF-7
 * encoder and the Shift_JIS conversion work on the bits and bytes themselves.
 */
#include "importtool/mail/zdcodepage.h"

#include "base/codepage.h"

#include <QHash>
#include <QStringDecoder>

namespace {

// Charset name (lower case) to code page, with the usual aliases.
const QHash<QString, int> &CharsetTable()
{
    // The table is built once, at the first call.
    static const QHash<QString, int> table = [] {
        struct Entry {
            int CodePage;
            const char *Names;
        };
        // Aliases are split at single blanks, so none may contain one, and they must be lower case
        // because the lookup lowers the name it is given.
        static const Entry entries[] = {
            {20127, "us-ascii ascii ansi_x3.4-1968 iso646-us us cp367 ibm367"},
            {28591, "iso-8859-1 iso8859-1 iso_8859-1 latin1 l1 cp819 ibm819 iso-ir-100"},
            {28592, "iso-8859-2 iso8859-2 iso_8859-2 latin2 l2"},
            {28593, "iso-8859-3 iso8859-3 iso_8859-3 latin3 l3"},
            {28594, "iso-8859-4 iso8859-4 iso_8859-4 latin4 l4"},
            {28595, "iso-8859-5 iso8859-5 iso_8859-5 cyrillic"},
            {28596, "iso-8859-6 iso8859-6 iso_8859-6 arabic"},
            {28597, "iso-8859-7 iso8859-7 iso_8859-7 greek"},
            {28598, "iso-8859-8 iso8859-8 iso_8859-8 hebrew"},
            {28599, "iso-8859-9 iso8859-9 iso_8859-9 latin5 l5"},
            {28603, "iso-8859-13 iso8859-13"},
            {28605, "iso-8859-15 iso8859-15 iso_8859-15 latin-9 latin9"},
            {1250, "windows-1250 cp1250 x-cp1250"},
            {1251, "windows-1251 cp1251 x-cp1251"},
            {1252, "windows-1252 cp1252 x-cp1252"},
            {1253, "windows-1253 cp1253"},
            {1254, "windows-1254 cp1254"},
            {1255, "windows-1255 cp1255"},
            {1256, "windows-1256 cp1256"},
            {1257, "windows-1257 cp1257"},
            {1258, "windows-1258 cp1258"},
            {437, "ibm437 cp437 437"},
            {850, "ibm850 cp850 850"},
            {852, "ibm852 cp852 852"},
            {866, "ibm866 cp866 866"},
            {20866, "koi8-r koi8 cskoi8r"},
            {21866, "koi8-u"},
            {932, "shift_jis shift-jis sjis x-sjis ms_kanji csshiftjis windows-31j cp932"},
            {CpIso2022Jp, "iso-2022-jp csiso2022jp"},
            {51932, "euc-jp x-euc-jp cseucpkdfmtjapanese"},
            {936, "gb2312 gbk cp936 x-gbk csgb2312 chinese"},
            {54936, "gb18030"},
            {950, "big5 cn-big5 x-x-big5 csbig5"},
            {949, "ks_c_5601-1987 ks_c_5601 korean csksc56011987 cp949"},
            {51949, "euc-kr cseuckr"},
            {50225, "iso-2022-kr csiso2022kr"},
            {874, "windows-874 tis-620 cp874"},
            {1200, "utf-16 utf-16le unicode"},
            {1201, "utf-16be unicodefffe"},
            {CpUtf7, "utf-7 utf7 unicode-1-1-utf-7 csunicode11utf7 x-unicode-2-0-utf-7"},
            {CpUtf8, "utf-8 utf8 unicode-1-1-utf-8 unicode-2-0-utf-8 x-unicode-2-0-utf-8"},
        };
        QHash<QString, int> map;
        for (const Entry &entry : entries)
            for (const QString &name : QString::fromLatin1(entry.Names).split(u' '))
                map.insert(name, entry.CodePage);
        return map;
    }();
    return table;
}

// The text of a converter's encoding, or an empty one when it fails.
QString DecodeWith(const char *encoding, const QByteArray &bytes, bool &ok)
{
    // Stateless makes a sequence cut off at the end of the bytes an error rather than something
    // kept for a next call.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    // The decoder's call gives a lazy object; the QString around it does the decoding here, before
    // hasError is asked below.
    const QString text = decoder.isValid() ? QString(decoder(bytes)) : QString();
    ok = decoder.isValid() && !decoder.hasError();
    return text;
}

} // namespace

int CharsetToCodepage(const QString &charset)
{
    const QString name = charset.trimmed().toLower();
    // A missing or "unknown" charset gives the ANSI code page, while a name that is merely not in
    // the table gives 0: "x-unknown" falls under the first, "foo" under the second.
    if (name.isEmpty() || name.contains(u"unknown"))
        return CpAnsi;
    return CharsetTable().value(name, 0);
}

QString TranslateString(const QByteArray &text, int codePage)
{
    switch (codePage) {
    case CpIso2022Jp: {
        // Decoded as what it is: reading its Shift_JIS form as Windows-1252
        // bytes would give nothing a reader could use.
        bool ok = false;
        const QString unicode = DecodeWith("ISO-2022-JP", text, ok);
        return ok ? unicode : FromAnsi(text);
    }
    case CpUtf7:
        return Utf7Decode(text);
    case CpUtf8:
        return UTF8Decode(text);
    default:
        // A charset we know no table of reads as the database's own.
        return CodepageKnown(codePage) ? DecodeCodepage(text, codePage) : FromAnsi(text);
    }
}

QByteArray UTF8Encode(const QString &text)
{
    return text.toUtf8();
}

QString UTF8Decode(const QByteArray &bytes)
{
    bool ok = false;
    const QString text = DecodeWith("UTF-8", bytes, ok);
    // One invalid sequence, such as a lone byte FC, discards the UTF-8 reading of the whole text,
    // so Qt's replacement characters are not passed on.
    return ok ? text : FromAnsi(bytes);
}

QString Utf7Decode(const QByteArray &bytes)
{
    bool ok = false;
    const QString text = DecodeWith("UTF-7", bytes, ok);
    return ok ? text : FromAnsi(bytes);
}

QByteArray Utf7Encode(const QString &text)
{
    // Written here: Qt's converter keeps the last bits of a shifted run back
    // and never writes them.
    static const char base64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Characters that stand for themselves. The backslash, "~" and everything beyond ASCII are not
    // among them and go into a shifted run.
    auto direct = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
               || QStringView(u"'(),-./:? \t\r\n!\"#$%&*;<=>@[]^_`{|}").contains(QChar(c));
    };
    QByteArray out;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        // A plus sign opens a shifted run, so a literal one is written as "+-".
        if (c == u'+') {
            out += "+-";
            ++i;
        } else if (direct(c)) {
            out += char(c);
            ++i;
        } else {
            out += '+';
            quint32 bits = 0;
            int bitCount = 0;
            // A run takes UTF-16 units 16 bits at a time and writes 6 at a time; at most 4 bits
            // wait between units, so the 32-bit buffer is wide enough. For U+00FC the loop writes
            // "AP" and leaves the bits 1100.
            for (; i < text.size() && text[i] != u'+' && !direct(text[i].unicode()); ++i) {
                bits = (bits << 16) | text[i].unicode();
                bitCount += 16;
                for (; bitCount >= 6; bitCount -= 6)
                    out += base64[(bits >> (bitCount - 6)) & 63];
            }
            // The leftover bits are filled up with zeros on the right: 1100 becomes 110000, which
            // is "w", so U+00FC is written as "+APw-".
            if (bitCount > 0)
                out += base64[(bits << (6 - bitCount)) & 63];
            // Closing the run explicitly keeps a following letter, digit or "-" from being read as
            // part of it.
            out += '-';
        }
    }
    return out;
}

// Takes text that switches by escape sequences between single bytes and two-byte JIS codes, and
// returns Shift_JIS bytes without the escapes.
QByteArray ShiftJISDecode(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    bool twoBytes = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const quint8 c = quint8(text[i]);
        if (c == 0x1B) {
            // ESC $ B starts the two-byte codes, ESC ( B ends them. The length tests keep the
            // lookahead inside the text, and an escape cut off at the end moves i past n, which
            // ends the loop.
            if (i + 2 < n && text[i + 1] == '$' && text[i + 2] == 'B')
                twoBytes = true;
            else if (i + 2 < n && text[i + 1] == '(' && text[i + 2] == 'B')
                twoBytes = false;
            i += 3;
            continue;
        }
        // A single byte left at the end in two-byte mode has no partner and is copied as it is.
        if (!twoBytes || i + 1 >= n) {
            out += char(c);
            ++i;
            continue;
        }
        const int j1 = c;
        const int j2 = quint8(text[i + 1]);
        // Two JIS rows share one lead byte: 23 and 24 both give 82. From 5F on the larger offset
        // jumps over A0 to DF, so 5E gives 9F and 5F gives E0.
        const int s1 = (j1 + 1) / 2 + (j1 <= 0x5E ? 0x70 : 0xB0);
        // Odd rows take the lower half of the trail bytes, with a step that leaves out 7F, and
        // even rows the upper half: 25 22 becomes 83 41, 24 22 becomes 82 A0.
        const int s2 = j2 + ((j1 & 1) != 0 ? (j2 <= 0x5F ? 0x1F : 0x20) : 0x7E);
        out += char(quint8(s1));
        out += char(quint8(s2));
        i += 2;
    }
    return out;
}
