// Rectangles, points, versions, the checksum and building strings.

#include "base/formatsettings.h"
#include "base/zdstr.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

TEST(ZdStrConv, IsNumericAndIsAlphaNum)
{
    // At least one character is required and only 0 to 9 count, so signs, blanks, prefixes and
    // digits of other scripts are refused.
    EXPECT_TRUE(IsNumeric(u"0123456789"_s));
    for (const QString &text : {QString(), u"-1"_s, u"1 "_s, u"1.0"_s, u"١"_s, u"１"_s, u"0x1"_s})
        EXPECT_FALSE(IsNumeric(text)) << text.toStdString();
    EXPECT_TRUE(IsAlphaNum(u"abcXYZ019"_s));
    for (const QString &text : {QString(), u"ä"_s, u"a b"_s, u"a_b"_s, u"a-1"_s})
        EXPECT_FALSE(IsAlphaNum(text)) << text.toStdString();
}

TEST(ZdStrConv, RectangleRoundTrip)
{
    // The smallest int is written as a subtraction because 2147483648 on its own does not fit into
    // an int.
    const TRect rect{-10, 20, 2147483647, -2147483647 - 1};
    EXPECT_EQ(RectToStr(rect), u"-10;20;2147483647;-2147483648"_s);
    EXPECT_EQ(StrToRectDef(RectToStr(rect), TRect{}), rect);
}

// Every unreadable or missing part takes the default's value.
TEST(ZdStrConv, RectangleFromMalformedText)
{
    // Four different values, so that a result shows which part fell back to its default.
    const TRect d{10, 20, 30, 40};
    struct Case { QString text; TRect expected; };
    // Parts are judged one by one: " 0x10 ; 5 ;;7" gives 16 and 5, the default 30 for the empty
    // third part, and 7. An overflowing part loses only itself, parts after the fourth are
    // ignored, and a comma does not separate.
    for (const Case &c : {Case{u"1;2"_s, {1, 2, 30, 40}}, Case{u"x;2;3;4"_s, {10, 2, 3, 4}},
                          Case{u" 0x10 ; 5 ;;7"_s, {16, 5, 30, 7}}, Case{u"1;2;3;4;5;6"_s, {1, 2, 3, 4}},
                          Case{QString(), d}, Case{u"   "_s, d}, Case{u"\u00A0"_s, d}, Case{u";;;"_s, d},
                          Case{u"-;+;$;0x"_s, d}, Case{u"1,2,3,4"_s, d}, Case{u"99999999999;2"_s, {10, 2, 30, 40}},
                          Case{u"ä;ö;ü;ß"_s, d}, Case{u"١;٢;٣;٤"_s, d}, Case{QString(100000, u';'), d},
                          Case{QString(100000, u'7'), d}}) {
        EXPECT_EQ(StrToRectDef(c.text, d), c.expected) << c.text.left(30).toStdString();
    }
}

TEST(ZdStrConv, PointFromText)
{
    const TPoint d{7, 8};
    struct Case { QString text; TPoint expected; };
    // Each part follows the rules of the integer conversion: $80000000 becomes the smallest int,
    // while -0x1 and 4294967296 are refused and leave the default 7 for the first part.
    for (const Case &c : {Case{u"5;6"_s, {5, 6}}, Case{u"5"_s, {5, 8}}, Case{u"5;"_s, {5, 8}}, Case{u";6"_s, {7, 6}},
                          Case{u"a;b"_s, d}, Case{QString(), d}, Case{u"  "_s, d}, Case{u"-"_s, d},
                          Case{u"0x;0x"_s, d}, Case{u"4294967296;1"_s, {7, 1}}, Case{u"-0x1;2"_s, {7, 2}},
                          Case{u"$7FFFFFFF;$80000000"_s, {2147483647, -2147483647 - 1}},
                          Case{u"Ω;Ж"_s, d}, Case{QString(100000, u'x'), d}}) {
        EXPECT_EQ(StrToPointDef(c.text, d), c.expected) << c.text.left(30).toStdString();
    }
}

TEST(ZdStrConv, CompareVersionSaysWhetherTheSecondIsNewer)
{
    // The sign is the reverse of a usual comparison: 1 means that the second version is the newer
    // one. Parts compare as numbers, so 2 is below 10, although as text "2" sorts behind "10".
    EXPECT_EQ(CompareVersion(Version(1, 2, 0, 0), Version(1, 10, 0, 0)), 1);
    EXPECT_EQ(CompareVersion(Version(1, 10, 0, 0), Version(1, 2, 0, 0)), -1);
    EXPECT_EQ(CompareVersion(Version(1, 2, 3, 4), Version(1, 2, 3, 4)), 0);
    EXPECT_EQ(CompareVersion(Version(1, 2, 3, 4), Version(1, 2, 3, 5)), 1);
    // The first differing part decides, however large the later ones are.
    EXPECT_EQ(CompareVersion(Version(2, 0, 0, 0), Version(1, 65535, 65535, 65535)), -1);
    EXPECT_EQ(CompareVersion(Version(0, 0, 0, 0), Version(65535, 0, 0, 0)), 1); // unsigned parts
}

TEST(ZdStrConv, StrToOrdWeighsCodePageBytesByPosition)
{
    // Each byte is multiplied by its position, counted from 1, and the products are added: 65 +
    // 132 = 197.
    EXPECT_EQ(StrToOrd(u"AB"_s), 1 * 65 + 2 * 66);
    EXPECT_EQ(StrToOrd(QString()), 0);
    EXPECT_EQ(StrToOrd(u"€ä"_s), 1 * 0x80 + 2 * 0xE4);
    // The sum is about 1.275 * 10^12, which no longer fits into 32 bits, so the result has to be
    // 64 bits wide.
    EXPECT_EQ(StrToOrd(QString(100000, QChar(0xFF))), qint64(255) * 100000 * 100001 / 2);
}

TEST(ZdStrConv, RepeatingAndFilling)
{
    EXPECT_EQ(MkStr(u"-"_s, 3), u"---"_s);
    EXPECT_EQ(MkStr(u"ab"_s, 2), u"abab"_s);
    EXPECT_EQ(MkStr(u"ab"_s, 0), QString());
    // Zero and negative counts give an empty text instead of an error.
    EXPECT_EQ(MkStr(u"ab"_s, -1), QString());
    // The fill characters go behind the text, which keeps it at the left edge; a text longer than
    // the width is not shortened.
    EXPECT_EQ(StrFillToLeft(u"ab"_s, u'.', 5), u"ab..."_s);
    EXPECT_EQ(StrFillToLeft(u"abcdef"_s, u'.', 5), u"abcdef"_s);
    EXPECT_EQ(StrFillToLeft(QString(), u' ', 2), u"  "_s);
}

TEST(ZdStrConv, BracketsAndQuotes)
{
    // Kind 4 is the comment pair. Unknown kinds fall back to round brackets, and an empty text
    // stays empty without any brackets.
    EXPECT_EQ(BracketString(u"x"_s, 4), u"/*x*/"_s);
    EXPECT_EQ(BracketString(u"x"_s, 9), u"(x)"_s);
    EXPECT_EQ(BracketString(u"x"_s, unsigned(-1)), u"(x)"_s);
    EXPECT_EQ(BracketString(QString(), 1), QString());
    // Only the bracket characters go; the blanks inside them stay.
    EXPECT_EQ(UnBrackString(u"/* 1A2B */"_s, 4), u" 1A2B "_s);
    EXPECT_EQ(UnBrackString(u"(*x*)"_s, -1), u"*x*"_s);
    EXPECT_EQ(UnBrackString(u"a[b]c[d]"_s, 1), u"abcd"_s); // everywhere, not only at the ends
    // Unlike BracketString, removing with an unknown kind leaves the text alone; just -1 stands
    // for round brackets here.
    EXPECT_EQ(UnBrackString(u"(x)"_s, 6), u"(x)"_s);
    EXPECT_EQ(UnBrackString(QString(), -1), QString());
    // A quote inside the text is doubled, so that the end of the quoted text stays recognisable.
    EXPECT_EQ(QuotedStr(u"O'Neil"_s), u"'O''Neil'"_s);
    EXPECT_EQ(QuotedStr(u"a\"b"_s, u'"'), u"\"a\"\"b\""_s);
    EXPECT_EQ(QuotedStr(QString()), u"''"_s);
    // A null quote character switches quoting off, and the quote inside is not doubled either.
    EXPECT_EQ(QuotedStr(u"x'y"_s, QChar()), u"x'y"_s);
}

TEST(ZdStrConv, FormatIntGroupsThousands)
{
    struct Case { qint64 value; QString expected; };
    // Grouping counts digits without the sign, so -123456 does not get a separator right behind
    // the minus. The smallest qint64 has no positive counterpart and cannot simply be negated
    // first.
    for (const Case &c : {Case{1234567, u"1.234.567"_s}, Case{-123456, u"-123.456"_s}, Case{999, u"999"_s},
                          Case{1000, u"1.000"_s}, Case{0, u"0"_s}, Case{-1, u"-1"_s},
                          Case{std::numeric_limits<qint64>::min(), u"-9.223.372.036.854.775.808"_s}}) {
        EXPECT_EQ(FormatInt(c.value), c.expected) << c.value;
    }
    // The settings are shared by the whole process. The check below is an EXPECT, so a failure
    // still reaches the reset and later tests find the usual separator again.
    FormatSettings().ThousandSeparator = u'\'';
    EXPECT_EQ(FormatInt(1234567), u"1'234'567"_s);
    ResetFormatSettings();
}

TEST(ZdStrConv, FormatResFillsTheLoadedText)
{
    // The values fill the placeholders from left to right, a text for %s and a number for %d.
    EXPECT_EQ(Format_RES(u"%s hat %d Positionen"_s, {u"Auftrag"_s, 3}), u"Auftrag hat 3 Positionen"_s);
}
