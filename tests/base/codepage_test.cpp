#include "base/codepage.h"
#include "base/exceptions.h"

#include <gtest/gtest.h>

// A one-character text shares a constant instead of its own buffer: every
// byte must still give its own character, and a change must not reach the
// next text of the same byte.
TEST(CodePage, OneByteTextsDecodeEveryByteAndStayIndependent)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        const QString text = FromAnsi(&c, 1);
        ASSERT_EQ(text.size(), 1) << byte;
        EXPECT_EQ(text.at(0), AnsiChar(static_cast<unsigned char>(byte))) << byte;
        EXPECT_EQ(text.utf16()[1], 0) << byte;
    }
    EXPECT_EQ(FromAnsi("\x80", 1), QString(QChar(0x20AC)));

    QString flag = FromAnsi("J", 1);
    flag += u'N';
    flag[0] = u'X';
    EXPECT_EQ(flag, QStringLiteral("XN"));
    EXPECT_EQ(FromAnsi("J", 1), QStringLiteral("J"));
    EXPECT_EQ(FromAnsi("Ja\x80", 3), QStringLiteral("Ja") + QChar(0x20AC));
    EXPECT_TRUE(FromAnsi("", 0).isEmpty());
}

// Longer texts widen in bulk and look up only the bytes where the code page
// departs from Latin-1: every byte in one text, and a text without them.
TEST(CodePage, LongerTextsDecodeEveryByte)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += char(byte);
    const QString text = FromAnsi(all.constData(), all.size());
    ASSERT_EQ(text.size(), 256);
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(text.at(byte), AnsiChar(static_cast<unsigned char>(byte))) << byte;
    EXPECT_EQ(FromAnsi("Gr\xFC\xDF" "e ", 6), QStringLiteral("Grüße "));
}

// The other code pages by their own tables (python3's bytes.decode of the
// same bytes), a byte a code page leaves undefined as U+FFFD, Windows-1252
// as FromAnsi reads it, and no guess for a code page we do not know.
TEST(CodePage, OtherCodePagesDecodeByTheirOwnTables)
{
    const struct {
        int Codepage;
        const char *Bytes;
        const char *Text;
    } cases[] = {
        {437, "M\x81ller H\x84ndler \xe1\xab", "Müller Händler ß½"},
        {850, "M\x81ller \x9d \xe1", "Müller Ø ß"},
        {852, "\x9d\xa2\x64\xab", "Łódź"},
        {1252, "\x80uro \x81", "€uro \u0081"},
        {28605, "\xa4uro", "€uro"},
        {20866, "\xf0\xd2\xc9\xd7\xc5\xd4", "Привет"},
        {932, "\x82\xa0\x82\xa2", "あい"},
        {1253, "\xaa", "\uFFFD"},
        {437, "plain ASCII", "plain ASCII"},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(CodepageKnown(c.Codepage)) << c.Codepage;
        EXPECT_EQ(DecodeCodepage(QByteArray(c.Bytes), c.Codepage), QString::fromUtf8(c.Text)) << c.Codepage;
    }
    for (const int unknown : {0, 999, 65002}) {
        EXPECT_FALSE(CodepageKnown(unknown)) << unknown;
        EXPECT_THROW(DecodeCodepage("x", unknown), EConvertError) << unknown;
    }
    EXPECT_TRUE(IsAnsiText(QStringLiteral("Grüße € Œ")));
    EXPECT_FALSE(IsAnsiText(QStringLiteral("info@пример.com")));
}
