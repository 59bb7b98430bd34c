#include "importtool/mail/zdcodepage.h"
#include "importtool/mail/zdheadercoder.h"
#include "importtool/mail/zdmailcoder.h"

#include "base/codepage.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

QByteArray Decode(TzdDecoder &decoder, const char *line)
{
    return decoder.DecodeToString(QString::fromLatin1(line));
}

QString Encode(const TzdEncoder &encoder, const QByteArray &bytes, qint64 count = TzdEncoder::EncodeAll)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return encoder.Encode(buffer, count);
}

} // namespace

TEST(ZdCodepage, CharsetsAndTranslation)
{
    const struct {
        const char *Charset;
        int CodePage;
    } charsets[] = {
        {"", 1252},          {"unknown-8bit", 1252}, {"X-UNKNOWN", 1252}, {"ISO-8859-1", 28591},
        {"latin1", 28591},   {"utf-8", 65001},       {"UTF-7", 65000},    {"iso-2022-jp", 50220},
        {"Windows-1252", 1252}, {"x-sjis", 932},     {"klingonisch", 0},
    };
    for (const auto &c : charsets)
        EXPECT_EQ(CharsetToCodepage(QString::fromLatin1(c.Charset)), c.CodePage) << c.Charset;

    EXPECT_EQ(TranslateString("M\xfcller", 28591), QStringLiteral("Müller"));
    EXPECT_EQ(TranslateString("\x80", 0), QStringLiteral("€"));
    // Each charset by its own table (python3's bytes.decode of the same bytes).
    const struct {
        const char *Charset, *Bytes, *Text;
    } tables[] = {
        {"iso-8859-15", "\xa4uro \xbd\xbe", "€uro œŸ"},
        {"ISO-8859-2", "\xa3\xf3" "d\xbc", "Łódź"},
        {"koi8-r", "\xf0\xd2\xc9\xd7\xc5\xd4", "Привет"},
        {"windows-1252", "\x80 \x9e", "€ ž"},
        {"cp850", "\x81\xe1", "üß"},
    };
    for (const auto &t : tables)
        EXPECT_EQ(TranslateString(t.Bytes, CharsetToCodepage(QString::fromLatin1(t.Charset))), QString::fromUtf8(t.Text))
            << t.Charset;
    // Four-byte UTF-8 is read as a surrogate pair; only invalid bytes fall
    // back to Windows-1252, the whole text alike.
    EXPECT_EQ(TranslateString("\xf0\x9f\x98\x80 \xc3\xa4", CpUtf8), QString::fromUtf8("\xf0\x9f\x98\x80 ä"));
    EXPECT_EQ(TranslateString("\xc3\xa4 M\xfcller", CpUtf8), QString::fromLatin1("\xc3\xa4 M\xfcller"));
    EXPECT_EQ(UTF8Decode(UTF8Encode(QString::fromUtf8("\xf0\x9f\x98\x80€"))), QString::fromUtf8("\xf0\x9f\x98\x80€"));
    EXPECT_EQ(UTF8Encode(QString::fromUtf8("\xf0\x9f\x98\x80")), QByteArray("\xf0\x9f\x98\x80"));
    // RFC 2152's example, and back.
    EXPECT_EQ(TranslateString("Hi Mom -+Jjo--!", CpUtf7), QString::fromUtf8("Hi Mom -\xe2\x98\xba-!"));
    // python3's "Grüße € +1".encode("utf-7") leaves out the optional "-" after +IKw
    EXPECT_EQ(Utf7Decode("Gr+APwA3w-e +IKw +-1"), QStringLiteral("Grüße € +1"));
    EXPECT_EQ(Utf7Encode(QStringLiteral("Grüße € +1")), QByteArray("Gr+APwA3w-e +IKw- +-1"));
    EXPECT_EQ(Utf7Decode(Utf7Encode(QStringLiteral("Grüße € +1"))), QStringLiteral("Grüße € +1"));
    // ISO-2022-JP reaches Unicode, not Windows-1252 bytes of its Shift_JIS form.
    EXPECT_EQ(TranslateString("\x1b$B$3$s$K$A$O\x1b(B!", CpIso2022Jp), QString::fromUtf8("こんにちは!"));
}

TEST(ZdCodepage, ShiftJISDecodeByFormula)
{
    // j1 odd / j2 <= 0x5F, j1 odd / j2 > 0x5F, j1 even, j1 above 0x5E; other
    // escapes are skipped, single bytes copied.
    EXPECT_EQ(ShiftJISDecode("a\x1b$B\x24\x33\x24\x73\x30\x21\x60\x7e\x1b(Bz\x1b$@b"),
              QByteArray("a\x82\xb1\x82\xf1\x88\x9f\xe0\xfcz" "b"));
    // An odd byte left in two-byte mode is copied, not read past the end.
    EXPECT_EQ(ShiftJISDecode("\x1b$B\x24"), QByteArray("\x24"));
    EXPECT_EQ(ShiftJISDecode("\x1b"), QByteArray());
}

TEST(DecodeHeader, EncodedWords)
{
    const struct {
        const char *Header;
        QString Decoded;
    } cases[] = {
        {"=?iso-8859-1?Q?M=FCller?=", QStringLiteral("Müller")},
        // python3: email.header.decode_header of the same words
        {"=?iso-8859-1?Q?M=FCller?= =?iso-8859-1?Q?_und_S=F6hne?=", QStringLiteral("Müller und Söhne")},
        {"Re: =?ISO-8859-1?q?Gr=fc=DFe?=  aus Bonn", QStringLiteral("Re: Grüße  aus Bonn")},
        {"=?utf-8?B?w6TDtsO8w58=?=", QStringLiteral("äöüß")},
        {"=?UTF-8?b?4oKs?=", QStringLiteral("€")},
        {"=?unknown-8bit?Q?=80?=", QStringLiteral("€")},
        // every charset by its own table, not as Windows-1252
        {"=?iso-8859-15?Q?=A4uro?=", QStringLiteral("€uro")},
        {"=?iso-8859-2?Q?=A3=F3d=BC?=", QStringLiteral("?ód?")},
        {"=?koi8-r?B?8NLJ18XU?=", QStringLiteral("??????")},
        // outside Windows-1252: the reading of the database's character set
        {"=?iso-2022-jp?B?GyRCJDMkcyRLJEEkTxsoQg==?=", QStringLiteral("?????")},
        // broken words stay as they are
        {"=?iso-8859-1?Q?M=FCller", QStringLiteral("=?iso-8859-1?Q?M=FCller")},
        {"=?iso-8859-1?q?a=3?= x", QStringLiteral("a=3 x")},
        {"=?iso-8859-1?Q?a=ZZb?=", QStringLiteral("a=ZZb")},
        {"=?iso-8859-1?B?QQ?=", QStringLiteral("A")},
        {"=?iso-8859-1?B?Q?=", QString()},
        {"Preis =? 5 ?=", QStringLiteral("Preis =? 5 ?=")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodeHeader(QString::fromLatin1(c.Header)), c.Decoded) << c.Header;
    EXPECT_EQ(B64(u'/'), 63);
    EXPECT_EQ(B64(u'='), 0);
    EXPECT_EQ(B64(QChar(0xe4)), 0);
}

TEST(ZdQPDecoder, Lines)
{
    const struct {
        const char *Line;
        QByteArray Bytes;
    } cases[] = {
        {"abc=\r\n", "abc"},
        {"a=3Db\r\n", "a=b\r\n"},
        {"100=%\r\n", "100=%\r\n"},
        {"a=%41", "a=%41"},
        {"x=\n", "x"},
        {"ende=", "ende="},
        {"ende=4", "ende=4"},
        {"tr   \t\r\n", "tr\r\n"},
        {"x=20\r\n", "x \r\n"},
        {"x=20\n", "x \r\n"},
        {"=e4=C4", "\xe4\xc4"},
        {"", ""},
        // python3 quopri.decodestring of the same line
        {"Gr=FC=DFe aus M=FCnchen=\r\n", "Gr\xfc\xdf" "e aus M\xfcnchen"},
    };
    TzdQPDecoder decoder;
    for (const auto &c : cases)
        EXPECT_EQ(Decode(decoder, c.Line), c.Bytes) << c.Line;
}

TEST(ZdQPEncoder, LinesAndEscapes)
{
    const TzdQPEncoder encoder;
    EXPECT_EQ(Encode(encoder, QByteArray(100, 'a')), QString(72, u'a') + QStringLiteral("=\r\n") + QString(28, u'a'));
    EXPECT_EQ(Encode(encoder, "ab \r\ncd\t\nef"), QStringLiteral("ab=20\r\ncd=09\r\nef"));
    // python3's quopri.decodestring reads this back to the bytes encoded.
    EXPECT_EQ(Encode(encoder, "Gr\xfc\xdf" "e aus M\xfcnchen.\r\nZeile 2 \r\n"),
              QStringLiteral("Gr=FC=DFe aus M=FCnchen=2E\r\nZeile 2=20"));
    EXPECT_EQ(Encode(encoder, "a=b?@\\^_`{~\x7f\x01\x0b"),
              QStringLiteral("a=3Db=3F=40=5C=5E=5F=60=7B=7E=7F=01=0B"));
    // A blank at the very end is escaped too: the reader strips bare ones.
    EXPECT_EQ(Encode(encoder, "Ende "), QStringLiteral("Ende=20"));
    EXPECT_EQ(Encode(encoder, "abcdef", 3), QStringLiteral("abc"));
    EXPECT_EQ(Encode(encoder, ""), QString());

    TzdQPDecoder decoder;
    const QByteArray text = QByteArray(150, 'x') + "=\xe4 \r\n" + QByteArray(80, '.');
    QByteArray back;
    for (const QString &line : Encode(encoder, text).split(QStringLiteral("\r\n")))
        back += decoder.DecodeToString(line + QStringLiteral("\r\n"));
    EXPECT_EQ(back, text + "\r\n");
}

TEST(ZdUUE, LinesOfBothAlphabets)
{
    TzdUUEDecoder uue;
    TzdXXEDecoder xxe;
    const struct {
        TzdDecoder *Decoder;
        const char *Line;
        QByteArray Bytes;
    } cases[] = {
        // sharutils' uuencode and python3's binascii.b2a_uu (blanks for zero)
        {&uue, "11W+\\WV4@875S($W\\;F-H96X`", "Gr\xfc\xdf" "e aus M\xfcnchen"},
        {&uue, "#86)C", "abc"},
        {&uue, "+2&%L;&\\@5V5L=\"$ ", "Hallo Welt!"},
        {&uue, "+2&%L;&\\@5V5L=\"$`\r\n", "Hallo Welt!"},
        {&uue, "!>```", "x"},
        {&uue, "`", ""},
        {&uue, "", ""},
        // trailing zero characters stripped on the way: read as zeros
        {&uue, "#86)", "ab@"},
        {&uue, "M", QByteArray(45, '\0')},
        // a group with a character outside the alphabet is skipped
        {&uue, "&86)C~~~~", "abc"},
        {&uue, "~86)C", ""},
        {&xxe, "1MK7X", "abc"},
        {&xxe, "+", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.Decoder->DecodeToString(QString::fromLatin1(c.Line)), c.Bytes) << c.Line;

    const TzdUUEEncoder encoder;
    EXPECT_EQ(Encode(encoder, QByteArray(46, 'x'), 45),
              QStringLiteral("M>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX>'AX"));
    EXPECT_EQ(Encode(encoder, "x", 45), QStringLiteral("!>```"));
    EXPECT_EQ(Encode(encoder, QByteArray(100, 'x'), 100).size(), 1 + 84);
}

TEST(Zd8bitDecoder, BytesAsTheyAre)
{
    Tzd8bitDecoder decoder;
    EXPECT_EQ(decoder.DecodeToString(QStringLiteral("Grüße €")), QByteArray("Gr\xfc\xdf" "e \x80"));
}
