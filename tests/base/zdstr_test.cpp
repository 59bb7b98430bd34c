// Comparison, case mapping, trimming, integer conversions and hashes.

#include "base/exceptions.h"
#include "base/zdstr.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

TEST(ZdStrCompare, IgnoresCaseWithGermanUmlauts)
{
    // Case folding covers the umlauts too, not just A to Z.
    EXPECT_TRUE(AnsiSameText(u"müller"_s, u"MÜLLER"_s));
    EXPECT_TRUE(SameText(u"Straße"_s, u"STRAßE"_s));
    EXPECT_FALSE(SameText(u"abc"_s, u"abd"_s));
    // The last argument decides: true compares case exactly, false ignores it.
    EXPECT_FALSE(SameString(u"abc"_s, u"ABC"_s, true));
    EXPECT_TRUE(SameString(u"abc"_s, u"ABC"_s, false));
    // German collation: umlauts sort with their base letter, not behind 'z'.
    EXPECT_LT(CompareText(u"Äpfel"_s, u"Birnen"_s), 0);
    // By plain character codes 'Ä' would come after 'z', so a comparison by code would turn this
    // result round.
    EXPECT_GT(AnsiCompareText(u"zebra"_s, u"Äpfel"_s), 0);
    EXPECT_EQ(CompareString(u"a"_s, u"a"_s, true), 0);
}

TEST(ZdStrCompare, UpCaseStaysInsideTheCodePage)
{
    EXPECT_EQ(UpCaseChar(u'ä'), QChar(u'Ä'));
    // 'ß' has no single upper-case letter in Windows-1252 and therefore maps to itself.
    EXPECT_EQ(UpCaseChar(u'ß'), QChar(u'ß'));
    // The result lies outside Latin-1 but inside Windows-1252, so a mapping limited to Latin-1
    // would miss it.
    EXPECT_EQ(UpCaseChar(u'ÿ'), QChar(u'Ÿ'));
    EXPECT_EQ(UpCaseChar(u'š'), QChar(u'Š'));
    // Its upper case (Greek capital mu) has no code page byte.
    EXPECT_EQ(UpCaseChar(u'µ'), QChar(u'µ'));
    // Mapping goes character by character and keeps the length: 'ß' stays and does not become
    // "SS".
    EXPECT_EQ(AnsiUpperCase(u"größe"_s), u"GRÖßE"_s);
}

TEST(ZdStrTrim, BlanksAreCodesUpTo32AndNoBreakSpace)
{
    EXPECT_EQ(Trim(u"\u00A0 abc \t"_s), u"abc"_s);
    EXPECT_EQ(Trim(u"  \u00A0 \u00A0"_s), QString());
    // The outer characters 0x7F and 0xFF are not blanks, so trimming stops at them and the blanks
    // inside stay.
    EXPECT_EQ(Trim(u"\x7F a \u00FF"_s), u"\x7F a \u00FF"_s);
    EXPECT_EQ(Trim(u"\0x\u2003"_s), u"x\u2003"_s); // only 0..32 and 160 count
    EXPECT_EQ(TrimLeft(u" a "_s), u"a "_s);
    EXPECT_EQ(TrimRight(u" a "_s), u" a"_s);
    // Counts what Trim would leave: "ab c" has 4 characters, the inner blank included.
    EXPECT_EQ(TrimLength(u"\t ab c \r\n"_s), 4);
    EXPECT_EQ(TrimLength(QString()), 0);
}

TEST(ZdStrTrim, NullCharAndDirSeparator)
{
    EXPECT_EQ(TrimNullChar(u"abc\0\0"_s), u"abc"_s);
    // The text is cut at the first null character, not just stripped of trailing ones, so a
    // leading null leaves nothing.
    EXPECT_EQ(TrimNullChar(u"\0abc"_s), QString());
    EXPECT_EQ(TrimNullChar(u"abc"_s), u"abc"_s);
    // Outer blanks go first; otherwise the separator would not be the last character. Both "/" and
    // "\" count as separators.
    EXPECT_EQ(CutLastDirSeparator(u" /home/daten/ "_s), u"/home/daten"_s);
    EXPECT_EQ(CutLastDirSeparator(u"C:\\Daten\\"_s), u"C:\\Daten"_s);
    EXPECT_EQ(CutLastDirSeparator(u"/a//"_s), u"/a/"_s); // only one
    EXPECT_EQ(CutLastDirSeparator(u"/a"_s), u"/a"_s);
}

TEST(ZdStrInt, ConvertsTrimmedDecimalAndHex)
{
    struct Case { QString text; qint64 expected; };
    // Hex digits are read as a 32-bit pattern, so $FFFFFFFF is -1 rather than an overflow. Leading
    // zeros do not count towards the range.
    for (const Case &c : {Case{u" 0x10 "_s, 16}, Case{u"0X1f"_s, 31}, Case{u"$FF"_s, 255},
                          Case{u"-42"_s, -42}, Case{u"+7"_s, 7}, Case{u"\u00A012\t"_s, 12},
                          Case{u"2147483647"_s, 2147483647}, Case{u"-2147483648"_s, -2147483647 - 1},
                          Case{u"$FFFFFFFF"_s, -1}, Case{u"000000000000000000000000001"_s, 1}}) {
        EXPECT_EQ(StrToIntDef(c.text, 99), c.expected) << c.text.toStdString();
        EXPECT_EQ(StrToInt(c.text), c.expected) << c.text.toStdString();
    }
    EXPECT_EQ(StrToInt64(u"9223372036854775807"_s), Q_INT64_C(9223372036854775807));
    EXPECT_EQ(StrToInt64Def(u"-9223372036854775808"_s, 0), std::numeric_limits<qint64>::min());
    EXPECT_EQ(StrToInt64Def(u"0x7FFFFFFFFFFFFFFF"_s, 0), std::numeric_limits<qint64>::max());
    EXPECT_EQ(StrToInt64Def(u"$FFFFFFFFFFFFFFFF"_s, 0), -1);
    // $8000000000000000 is already the smallest value as a bit pattern, and negating it gives the
    // same value again.
    EXPECT_EQ(StrToInt64Def(u"-$8000000000000000"_s, 0), std::numeric_limits<qint64>::min());
    EXPECT_EQ(StrToInt64Def(u"4294967296"_s, 0), Q_INT64_C(4294967296));
}

// Malformed input gives the default (or EConvertError), never a crash or a hang.
TEST(ZdStrInt, MalformedInputGivesDefault)
{
    // The very long texts would show a conversion that overflows, recurses or takes far too long.
    const QString longDigits = QString(100000, u'9');
    const QString longGarbage = QString(100000, u'x');
    // The rows cover signs and prefixes without digits, a sign behind the prefix, a minus before
    // 0x, values one past either 32-bit end, and digits of other scripts, which Unicode also
    // classes as digits.
    for (const QString &bad :
         {QString(), u"   "_s, u"\u00A0\t"_s, u"-"_s, u"+"_s, u"$"_s, u"-$"_s, u"0x"_s, u"0X"_s,
          u"-0x10"_s, u"12a"_s, u"1 2"_s, u"--1"_s, u"1.5"_s, u"1,5"_s, u"0x1G"_s, u"$-1"_s,
          u"2147483648"_s, u"-2147483649"_s, u"$100000000"_s, u"99999999999999999999"_s,
          u"١٢٣"_s /* Arabic-Indic digits */, u"１２"_s /* full-width digits */, u"zwölf"_s,
          u"12\u20AC"_s, longDigits, longGarbage}) {
        // None of the rows reads as -7, so this result can only be the default. The shortened text
        // keeps failure output readable for the long inputs.
        EXPECT_EQ(StrToIntDef(bad, -7), -7) << bad.left(30).toStdString();
        EXPECT_THROW(StrToInt(bad), EConvertError) << bad.left(30).toStdString();
        EXPECT_FALSE(IsInteger(bad)) << bad.left(30).toStdString();
    }
    // The 64-bit conversions fail just past their own limits: one above the largest value, one
    // below the smallest, and a hex number of 17 digits.
    for (const QString &bad : {QString(), u" "_s, u"-"_s, u"0x"_s, u"9223372036854775808"_s,
                               u"-9223372036854775809"_s, u"$10000000000000000"_s, u"1e5"_s,
                               u"٣"_s, longDigits}) {
        EXPECT_EQ(StrToInt64Def(bad, -7), -7) << bad.left(30).toStdString();
        EXPECT_THROW(StrToInt64(bad), EConvertError) << bad.left(30).toStdString();
        EXPECT_FALSE(IsInt64(bad)) << bad.left(30).toStdString();
    }
}

TEST(ZdStrInt, ErrorMessageNamesTheText)
{
    try {
        StrToInt(u"abc"_s);
        FAIL();
    } catch (const EConvertError &e) {
        // The message quotes the text as it was given, so the user can see which entry was wrong.
        EXPECT_EQ(e.Message(), u"'abc' ist kein gültiger Integerwert"_s);
    }
}

TEST(ZdStrInt, IsIntegerTakesTheTextUntrimmed)
{
    // Unlike StrToInt, which trims first, IsInteger judges the text as it stands. A text ending in
    // a blank can therefore convert although IsInteger refuses it.
    EXPECT_TRUE(IsInteger(u"0x1F"_s));
    EXPECT_TRUE(IsInteger(u" 12"_s)); // a leading blank is accepted ...
    EXPECT_FALSE(IsInteger(u"12 "_s)); // ... a trailing one is not
    // This is 2 to the power of 32, too large for 32 bits but well within the 64-bit check that
    // follows.
    EXPECT_FALSE(IsInteger(u"4294967296"_s));
    EXPECT_TRUE(IsInt64(u"4294967296"_s));
    EXPECT_TRUE(IsInt64(u"0x7fffffffffffffff"_s));
}

TEST(ZdStrHash, RotatesAndXorsTheCodePageBytes)
{
    EXPECT_EQ(HashOf(QString()), 0u);
    EXPECT_EQ(HashOf(u"A"_s), 65u);
    // The value so far is rotated left by 2 bits and then xored with the next byte: 'A' gives 65,
    // rotated 260, and 260 xor 66 is 326.
    EXPECT_EQ(HashOf(u"AB"_s), 326u);
    // The hash takes the Windows-1252 byte of the euro sign, 0x80, not its Unicode value 0x20AC.
    EXPECT_EQ(HashOf(u"€"_s), 0x80u);
    // Numbers are hashed as their upper-case hex text, filled with zeros to 8 digits, or 16 for
    // the 64-bit variant.
    EXPECT_EQ(HashOfInt(255), HashOf(u"000000FF"_s));
    EXPECT_EQ(HashOfInt(-1), HashOf(u"FFFFFFFF"_s));
    EXPECT_EQ(HashOfInt64(-1), HashOf(u"FFFFFFFFFFFFFFFF"_s));
}
