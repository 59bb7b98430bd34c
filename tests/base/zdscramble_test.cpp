// The reversible password scrambler.

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/zdstr.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each group is five digits. The count is half the length, rounded down, plus one, but at least
// five: 9 gives 5, 10 gives 6, 255 gives 128.
TEST(Scrambler, GroupCountFollowsTheLength)
{
    struct Case { int length; int groups; };
    for (const Case &c : {Case{1, 5}, Case{8, 5}, Case{9, 5}, Case{10, 6}, Case{11, 6}, Case{12, 7},
                          Case{254, 128}, Case{255, 128}}) {
        const QString scrambled = Encrypt(QString(c.length, u'x'));
        EXPECT_EQ(scrambled.size(), c.groups * 5) << c.length;
        EXPECT_TRUE(IsNumeric(scrambled)) << c.length;
    }
}

TEST(Scrambler, EveryTextReadsBack)
{
    QString everyCharacter; // all code page characters, so code 255 also lands in a high byte
    for (int code = 255; code >= 1; --code)
        everyCharacter += AnsiChar(static_cast<unsigned char>(code));
    const QStringList texts{u"a"_s, u"geheim"_s, u"Pa$$wört €"_s, u"123456789"_s, u"0123456789"_s,
                            u"ÿÿÿÿÿÿÿÿÿÿÿ"_s, QString(255, QChar(0xFF)), everyCharacter};
    for (const QString &text : texts) {
        // 27 is no multiple of five and can leave part of a group at the end, and 1000 digits go
        // beyond the 128 groups that are read. Neither may change the text or its length.
        for (int totalLength : {0, 27, 40, 1000}) {
            const QString scrambled = Encrypt(text, totalLength);
            ASSERT_TRUE(IsNumeric(scrambled));
            EXPECT_EQ(Decrypt(scrambled), text) << text.toStdString() << " filled to " << totalLength;
            EXPECT_EQ(LengthDecrypted(scrambled), text.size());
        }
    }
}

// One character gives 25 digits, so filling to 40 adds 15 zeros, while a total of 10 is below the
// needed length and has no effect.
TEST(Scrambler, FillsWithZerosButNeverCuts)
{
    const QString plain = Encrypt(u"k"_s);
    EXPECT_EQ(Encrypt(u"k"_s, 40), plain + QString(15, u'0'));
    EXPECT_EQ(Encrypt(u"k"_s, 10), plain);
    EXPECT_EQ(Decrypt(Encrypt(u"k"_s, 40)), u"k"_s);
}

TEST(Scrambler, LongTextsAreCutTo255Characters)
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QChar(char16_t(u'a' + i % 26));
    // Equal digits for both calls also show that a text that is not empty scrambles the same way
    // each time.
    EXPECT_EQ(Encrypt(text), Encrypt(text.left(255)));
    EXPECT_EQ(Decrypt(Encrypt(text)), text.left(255));
}

TEST(Scrambler, EmptyTextGivesChangingDigits)
{
    const QString first = Encrypt(QString());
    EXPECT_EQ(first.size(), 25);
    EXPECT_TRUE(IsNumeric(first));
    EXPECT_EQ(Decrypt(first), QString());
    // Different digits are demanded after a pause, not for two calls in direct succession.
    QThread::msleep(3);
    const QString second = Encrypt(QString());
    EXPECT_NE(first, second);
    EXPECT_EQ(Decrypt(second), QString());
}

// Covers letters, blanks, signs, digits outside ASCII, fewer than five digits, and a first group
// of zeros even when another group follows.
TEST(Scrambler, TextsThatAreNoScrambledFormComeBackUnchanged)
{
    for (const QString &text : {QString(), u"geheim"_s, u"12345a"_s, u" 12345"_s, u"-12345"_s, u"١٢٣٤٥"_s,
                                u"1234"_s, u"00000"_s, u"0000012345"_s})
        EXPECT_EQ(Decrypt(text), text) << text.toStdString();
}

TEST(Scrambler, GroupOutOfRangeRaisesRangeError)
{
    // Nines alone pass as digits, but the value 99999 is too large for a group, so this raises
    // instead of coming back unchanged.
    EXPECT_THROW(Decrypt(QString(25, u'9')), ERangeError);
    try {
        Decrypt(QString(25, u'9'));
    } catch (const ERangeError &e) {
        EXPECT_EQ(e.Message(), u"Fehler bei Bereichsprüfung"_s);
    }
}

TEST(Scrambler, ReadsAtMost128Groups)
{
    // Groups behind the buffer are ignored; one that would be out of range proves it.
    const QString text(255, u'z');
    // 255 characters fill all 128 groups, 640 digits, so the added nines start at group 129.
    EXPECT_EQ(Decrypt(Encrypt(text) + u"99999"_s), text);
    EXPECT_EQ(Decrypt(Encrypt(text) + QString(100000, u'9')), text);
}

TEST(Scrambler, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // The replacement is one for one, so the length stays five, but the original character cannot
    // be recovered.
    EXPECT_EQ(Decrypt(Encrypt(u"Ωmega"_s)), u"?mega"_s);
}
