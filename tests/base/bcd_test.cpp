#include "base/bcd.h"
#include "base/format.h"

#include <gtest/gtest.h>

TEST(Bcd, RoundsHalfAwayFromZero)
{
    struct Case { const char *value; int decimals; const char *expected; };
    for (const Case &c : {Case{"2.345", 2, "2.35"}, Case{"-2.345", 2, "-2.35"}, Case{"0.5", 0, "1"},
                          Case{"-0.005", 2, "-0.01"}, Case{"0.004", 2, "0.00"}, Case{"1.2", 4, "1.2000"}}) {
        EXPECT_EQ(TBcd::Parse(QString::fromLatin1(c.value)).Round(c.decimals).ToString(c.decimals),
                  QString::fromLatin1(c.expected)) << c.value;
    }
}

TEST(Bcd, ArithmeticIsExact)
{
    EXPECT_EQ((TBcd::Parse("0.1") + TBcd::Parse("0.2")).ToString(), "0.3");
    EXPECT_EQ((TBcd::Parse("99999999999.9999") * TBcd(3)).ToString(), "299999999999.9997");
    EXPECT_EQ((TBcd(1) / TBcd(3)).ToString(), "0.333333333333333333");
    EXPECT_EQ((TBcd(2) / TBcd(3)).ToString(), "0.666666666666666667");
    EXPECT_EQ((TBcd::Parse("-7.5")).Trunc().ToString(), "-7");
    EXPECT_EQ(TBcd::Parse("1e3").ToString(), "1000");
    EXPECT_EQ(TBcd::Parse("12,5", u',').ToString(2, u','), "12,50");
    EXPECT_TRUE(TBcd::Parse("1.50") == TBcd::Parse("1.5"));
    EXPECT_LT(TBcd::Parse("-0.01"), TBcd(0));
    EXPECT_THROW(TBcd(1) / TBcd(0), EStBCDError);
}

TEST(Bcd, RejectsMalformedText)
{
    for (const char *bad : {"", " ", "-", "1.2.3", "1,234.5", "abc", "1e", "--1", "1 2", "0x10"}) {
        TBcd v;
        EXPECT_FALSE(TBcd::TryParse(QString::fromLatin1(bad), v)) << bad;
    }
    EXPECT_THROW(TBcd::Parse("1.234,5", u','), EStBCDError);
}

TEST(Bcd, DoubleFromDriverIsRoundedBackToFifteenDigits)
{
    EXPECT_EQ(TBcd::FromDouble(99999999999.99991).ToString(4), "99999999999.9999");
    EXPECT_EQ(TBcd::FromDouble(0.1).ToString(), "0.1");
    EXPECT_EQ(TBcd::FromDouble(-0.30000000000000004).ToString(), "-0.3");
}

TEST(Format, RunTimeSpecifiers)
{
    EXPECT_EQ(Format("%5.5d", 42), "00042");
    EXPECT_EQ(Format("%.2d", -5), "-05");
    EXPECT_EQ(Format("%1.2n", TBcd::Parse("1234.5")), "1.234,50");
    EXPECT_EQ(Format("%1.2n", 1234.5), "1.234,50");
    EXPECT_EQ(Format("%.0n", 1234567), "1.234.567");
    EXPECT_EQ(Format("%15.0n", -1234), "         -1.234");
    EXPECT_EQ(Format("%0:s-%0:s", "a"), "a-a");
    EXPECT_EQ(Format("%-4s|", "ab"), "ab  |");
    EXPECT_EQ(Format("%x", 255), "FF");
    EXPECT_EQ(Format("%.8x", -1), "FFFFFFFF");
    EXPECT_EQ(Format("%.2f", TBcd::Parse("-2.345")), "-2,35");
    EXPECT_EQ(Format("100%%"), "100%");
    EXPECT_THROW(Format("%d", "x"), EConvertError);
    EXPECT_THROW(Format("%s %s", "x"), EConvertError);
}
