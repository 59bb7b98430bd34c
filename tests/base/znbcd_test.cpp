/*
 * Checks the decimal helpers: rounding, comparing, reading and printing of TBcd values, and the
 * matching forms for double. Rounding takes its decimal counts from DecimalPlaces(), and text
 * conversion takes its separators from FormatSettings(). Both are global and can be changed by a
 * test, so the fixture resets them after each one.
 */
#include "base/decimalplaces.h"
#include "base/formatsettings.h"
#include "base/znbcd.h"
#include "base/znnum.h"

#include <gtest/gtest.h>

namespace {

// Takes the number as text with a point, whatever separator the locale uses. A double could not
// hold a value such as 2.345 exactly, and the tests at the half would lose their meaning.
TBcd D(const char *text)
{
    return TBcd::Parse(QString::fromLatin1(text));
}

// Restores the decimal counts and the locale a test may change.
class DecimalHelpers : public ::testing::Test {
protected:
    // Runs after a failed test too, so changed counts or separators do not reach the next one.
    void TearDown() override
    {
        ResetDecimalPlaces();
        ResetFormatSettings();
    }
};

} // namespace

TEST_F(DecimalHelpers, RoundingFollowsTheDecimalCounts)
{
    struct Case { const char *value; int decimals; const char *expected; };
    // A half is rounded away from zero, for negative values too. A negative count rounds before
    // the point: 1235 with -1 is 123.5 tens, becomes 124 and gives 1240. Rounding is done in one
    // step: 149.99 with -2 gives 100, while going through 150 would give 200.
    for (const Case &c : {Case{"2.345", 2, "2.35"}, Case{"-2.345", 2, "-2.35"}, Case{"0.5", 0, "1"},
                          Case{"-0.005", 2, "-0.01"}, Case{"0.004", 2, "0"}, Case{"-0.5", 0, "-1"},
                          Case{"1234.56", -1, "1230"}, Case{"1235", -1, "1240"}, Case{"-1235", -1, "-1240"},
                          Case{"149.99", -2, "100"}}) {
        EXPECT_EQ(MyRound(D(c.value), c.decimals), D(c.expected)) << c.value;
    }
    EXPECT_EQ(MyRoundPreis(D("1.23456")), D("1.23"));
    EXPECT_EQ(MyRoundGPreis(D("1.23456")), D("1.2346"));
    EXPECT_EQ(MyRoundMenge(D("-1.005")), D("-1.01"));

    // The count is read at each call, so the change takes effect at once: 1.0005 now keeps three
    // decimals and becomes 1.001.
    DecimalPlaces().DezStMenge = 3;
    EXPECT_EQ(MyRoundMenge(D("1.0005")), D("1.001"));
}

TEST_F(DecimalHelpers, RappenRoundsToFiveHundredths)
{
    struct Case { const char *value; const char *expected; };
    // The result is the nearest multiple of 0.05, with halves away from zero. 1.025 is 20.5 steps,
    // goes to 21 and gives 1.05; -0.125 is -2.5 steps, goes to -3 and gives -0.15.
    for (const Case &c : {Case{"1.02", "1.00"}, Case{"1.025", "1.05"}, Case{"1.074", "1.05"},
                          Case{"-1.074", "-1.05"}, Case{"0.024", "0"}, Case{"0.025", "0.05"},
                          Case{"-0.12", "-0.10"}, Case{"-0.125", "-0.15"}}) {
        EXPECT_EQ(MyRoundRappen(D(c.value)), D(c.expected)) << c.value;
    }
}

TEST_F(DecimalHelpers, ZeroAndSameValueLookAtSixDecimals)
{
    // Anything that vanishes at six decimals counts as zero, and SameValue allows the same slack
    // between two values.
    EXPECT_TRUE(IsZero(D("0.0000004")));
    EXPECT_TRUE(IsZero(D("-0.0000004")));
    EXPECT_FALSE(IsZero(D("0.000001")));
    EXPECT_TRUE(SameValue(D("1.0000001"), TBcd(1)));
    EXPECT_FALSE(SameValue(D("1.000001"), TBcd(1)));
    EXPECT_EQ(iif(true, D("1.5"), TBcd(2)), D("1.5"));
    EXPECT_EQ(iif(false, D("1.5"), TBcd(2)), TBcd(2));
}

TEST_F(DecimalHelpers, FieldStringsUseTheLocaleSeparator)
{
    // Zero is written without decimals, and so is a value that rounds to zero; other values get
    // six. The seventh digit is rounded, not cut: 0.1234567 ends in 457.
    EXPECT_EQ(BcdToFieldStr(TBcd()), "0");
    EXPECT_EQ(BcdToFieldStr(D("0.0000004")), "0");
    EXPECT_EQ(BcdToFieldStr(D("12.5")), "12,500000");
    EXPECT_EQ(BcdToFieldStr(D("-0.1234567")), "-0,123457");
    // Empty text means zero here, whereas TryStrToBcd refuses it.
    EXPECT_EQ(FieldStrToBcd(""), TBcd());
    EXPECT_EQ(FieldStrToBcd("-1234,5"), D("-1234.5"));
    EXPECT_EQ(FieldStrToBcd(BcdToFieldStr(D("99999999999.9999"))), D("99999999999.9999"));
    EXPECT_THROW(FieldStrToBcd("1.234,5"), EStBCDError);
    EXPECT_THROW(FieldStrToBcd("abc"), EStBCDError);
}

TEST_F(DecimalHelpers, TolerantConversionsAnswerTheDefault)
{
    TBcd value(7);
    EXPECT_FALSE(TryStrToBcd("", value));
    EXPECT_FALSE(TryStrToBcd("1x", value));
    // A failed conversion leaves the variable as it was, so a caller can set its default
    // beforehand.
    EXPECT_EQ(value, TBcd(7));
    EXPECT_TRUE(TryStrToBcd("0,25", value));
    EXPECT_EQ(value, D("0.25"));

    EXPECT_EQ(StrToBcdDef("", TBcd(3)), TBcd(3));
    // The thousand separator makes the plain form give up and return the default; only the Fmt
    // form accepts it.
    EXPECT_EQ(StrToBcdDef("1.234,5", TBcd(3)), TBcd(3));
    EXPECT_EQ(FmtStrToBcdDef("1.234,50", TBcd(3)), D("1234.5"));
    EXPECT_EQ(FmtStrToBcdDef("-1.234.567,891", TBcd(3)), D("-1234567.891"));
    EXPECT_EQ(FmtStrToBcdDef("abc", TBcd(3)), TBcd(3));
    EXPECT_EQ(FmtStrToBcdDef("", TBcd(3)), TBcd(3));
}

TEST_F(DecimalHelpers, PrintingIsExact)
{
    EXPECT_EQ(MyPrintPreis(D("1234.5")), "1.234,50");
    EXPECT_EQ(MyPrintGPreis(D("1234.5")), "1.234,5000");
    EXPECT_EQ(MyPrintMenge(D("-2.345")), "-2,35");
    // The last argument is a minimum width: "1.234,50" has 8 characters and gets 2 blanks in
    // front. A longer result is not cut, as the next case with width 1 shows.
    EXPECT_EQ(MyPrint(D("1234.5"), 2, 10), "  1.234,50");
    // Beyond the 15 digits that a double would carry.
    EXPECT_EQ(MyPrint(D("12345678901234567.89"), 2, 1), "12.345.678.901.234.567,89");
    EXPECT_EQ(MyPrint(D("0.125"), 0, 1), "0");
    EXPECT_EQ(MyPrint(D("0.5"), 0, 1), "1");

    // The two separators are swapped and the next print already uses them.
    FormatSettings().DecimalSeparator = u'.';
    FormatSettings().ThousandSeparator = u',';
    EXPECT_EQ(MyPrintPreis(D("1234.5")), "1,234.50");
}

TEST_F(DecimalHelpers, FloatingPointForms)
{
    EXPECT_EQ(MyPrintPreis(1234.5), "1.234,50");
    // For double the order is decimals, width, value, while the TBcd form takes the value first.
    // Mixing them up could still compile, since the numbers convert.
    EXPECT_EQ(MyPrint(3, 8, -0.5), "  -0,500");
    EXPECT_EQ(MyPrint(2, 1, 1e-300), "0,00");
    // Very large values are written out without an exponent, and digits beyond the precision of a
    // double appear as zeros.
    EXPECT_EQ(MyPrint(2, 1, 1e39), "1.000.000.000.000.000.000.000.000.000.000.000.000.000,00");
    // Empty text gives 0 and not the default, unlike FmtStrToNumDef, which returns its default for
    // it.
    EXPECT_EQ(StrToNumDef("", 1), 0);
    EXPECT_EQ(StrToNumDef("2,5", 1), 2.5);
    EXPECT_EQ(StrToNumDef("-1,5e3", 1), -1500);
    // The point is the thousand separator here, so even "1.5" is refused. Words for infinity and
    // for no number, and an exponent too large for a double, also lead to the default.
    for (const char *bad : {"1.5", "1.234,5", "abc", "1,2,3", "inf", "nan", "1e999"})
        EXPECT_EQ(StrToNumDef(QString::fromLatin1(bad), 9), 9) << bad;
    EXPECT_EQ(FmtStrToNumDef("", 9), 9);
    EXPECT_EQ(FmtStrToNumDef("1.234,5", 9), 1234.5);
    EXPECT_EQ(FmtStrToNumDef("x", 9), 9);
}
