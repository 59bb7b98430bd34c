#include "base/codepage.h"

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
