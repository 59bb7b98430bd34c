/*
 * Checks the decimal type TBcd and the text formatters Format and SFormat, first with fixed
 * examples and then with seeded random values. Two references decide what is right: the text of
 * QString::number for FromDouble, and Boost's unbounded integers for arithmetic and rounding. For
 * the second, a TBcd is taken as mantissa and scale, so 1.25 is 125 at scale 2. ExactMantissa
 * lifts the mantissa into an Exact, Pow10 and RoundedDiv work out the expected integer, and
 * SameValue compares both at a common scale. The expected texts of Format use a decimal comma and
 * a point for thousands.
 */
#include "base/bcd.h"
#include "base/format.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>
#include <limits>
#include <random>

TEST(Bcd, RoundsHalfAwayFromZero)
{
    struct Case { const char *value; int decimals; const char *expected; };
    // The negative cases tell half away from zero from half up: -2.345 must give -2.35, where half
    // up would give -2.34. The last case shows that ToString pads with zeros up to the decimals
    // asked for.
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
    // A quotient carries 18 decimals and the last one is rounded: 1/3 ends in 3, but 2/3 ends in
    // 7.
    EXPECT_EQ((TBcd(1) / TBcd(3)).ToString(), "0.333333333333333333");
    EXPECT_EQ((TBcd(2) / TBcd(3)).ToString(), "0.666666666666666667");
    EXPECT_EQ((TBcd::Parse("-7.5")).Trunc().ToString(), "-7");
    EXPECT_EQ(TBcd::Parse("1e3").ToString(), "1000");
    EXPECT_EQ(TBcd::Parse("12,5", u',').ToString(2, u','), "12,50");
    // Equality goes by value, not by the number of decimals in the text.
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
    // With a comma as the decimal separator the point does not turn into a thousands separator; it
    // stays an error.
    EXPECT_THROW(TBcd::Parse("1.234,5", u','), EStBCDError);
}

TEST(Bcd, DoubleFromDriverIsRoundedBackToFifteenDigits)
{
    // Eleven integer digits leave four decimals of the fifteen, so the stray 1 in the fifth
    // decimal drops out.
    EXPECT_EQ(TBcd::FromDouble(99999999999.99991).ToString(4), "99999999999.9999");
    EXPECT_EQ(TBcd::FromDouble(0.1).ToString(), "0.1");
    EXPECT_EQ(TBcd::FromDouble(-0.30000000000000004).ToString(), "-0.3");
}

TEST(Format, RunTimeSpecifiers)
{
    EXPECT_EQ(Format("%5.5d", 42), "00042");
    // The precision of an integer is a minimum number of digits, and the sign is not counted among
    // them.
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

// A double prints at its 15 significant digits whatever its magnitude: far
// below the last decimal it is zero, far above it keeps all integer digits.
TEST(Format, SFormatTakesEveryArgumentAsText)
{
    EXPECT_EQ(SFormat("%s von %s", {"3", "7"}), "3 von 7");
    EXPECT_EQ(SFormat("%1:s, %0:s", {"Muster", "Erika"}), "Erika, Muster");
    // The arguments are texts, so %d throws even where the text reads as a number.
    EXPECT_THROW(SFormat("%d Stück", {"3"}), EConvertError);
    EXPECT_THROW(SFormat("%s und %s", {"eins"}), EConvertError);
}

TEST(Format, DoublesOfAnySize)
{
    struct Case { const char *format; double value; const char *expected; };
    for (const Case &c : {
             // Both tiny values print as plain zero, and the negative one loses its sign. 1e39
             // lies beyond a signed 128-bit mantissa, which ends near 1.7e38, yet its integer
             // digits must all appear. In %.3e the precision counts significant digits, not
             // decimals: 9.9999 rounds up to 10.0 and so prints as 1,00E+001.
             Case{"%.2n", 1e-300, "0,00"},
             Case{"%.2f", -1e-300, "0,00"},
             Case{"%.2n", 1e39, "1.000.000.000.000.000.000.000.000.000.000.000.000.000,00"},
             Case{"%.2f", -1.5e39, "-1500000000000000000000000000000000000000,00"},
             Case{"%.2m", 1e39, "1.000.000.000.000.000.000.000.000.000.000.000.000.000,00 €"},
             Case{"%.2n", 2.675, "2,68"}, // 2.67499999999999982... is 2.675 at 15 digits
             Case{"%.0n", -0.4, "0"},
             Case{"%.20f", 1.23456789012345e-10, "0,00000000012345678901"},
             Case{"%e", 1e-300, "1,00000000000000E-300"},
             Case{"%.3e", -1e39, "-1,00E+039"},
             Case{"%.3e", 9.9999, "1,00E+001"},
             Case{"%g", 1e39, "1,00000000000000E+039"},
             Case{"%g", 1e-300, "1,00000000000000E-300"},
             Case{"%g", 0.00001, "0,00001"},
             Case{"%g", 1234.5, "1234,5"},
         }) {
        EXPECT_EQ(Format(QString::fromLatin1(c.format), c.value), QString::fromUtf8(c.expected))
            << c.format << " " << c.value;
    }
    // The largest double has 309 integer digits; the first fifteen are 179769313486232, and zeros
    // fill the rest.
    const QString largest = Format("%.0f", 1.7976931348623157e308);
    EXPECT_EQ(largest.size(), 309);
    EXPECT_TRUE(largest.startsWith("179769313486232000")) << largest.toStdString();
    EXPECT_THROW(Format("%f", std::numeric_limits<double>::infinity()), EConvertError);
}

// Width and precision are bounded, so a number in a format cannot make it
// build a string of gigabytes.
TEST(Format, WidthAndPrecisionAreCapped)
{
    for (const char *format : {"%99999999999d", "%-99999999999d", "%.99999999999d", "%99999999999.2n"})
        EXPECT_EQ(Format(QString::fromLatin1(format), 5).size(), 4096) << format;
    // The cap counts the decimals here, so the "1," in front of them brings 4096 to 4098.
    EXPECT_EQ(Format("%.99999999999f", 1.5).size(), 4098);
    EXPECT_EQ(Format("%*d", qint64(99999999999), 5).size(), 4096);
    EXPECT_THROW(Format("%99999999999:s", "x"), EConvertError);
    // The precision of %s only shortens a text.
    EXPECT_EQ(Format("%.99999999999s", "abc"), "abc");
}

// FromDouble works the digits out without text; they must be exactly what
// the text of QString::number(v, 'g', n) gives, ties and boundaries included.
TEST(Bcd, FromDoubleGivesTheDigitsOfTheText)
{
    // Compares FromDouble with the parsed text of the same double at the same number of digits.
    // Where that text does not parse into a TBcd, FromDouble must throw as well.
    const auto check = [](double value, int significant) {
        TBcd expected;
        if (!TBcd::TryParse(QString::number(value, 'g', significant), expected)) {
            EXPECT_THROW(TBcd::FromDouble(value, significant), EStBCDError) << value;
            return;
        }
        const TBcd got = TBcd::FromDouble(value, significant);
        // Mantissa and scale are compared one by one because == would also accept 1.50 for 1.5. A
        // failed ASSERT leaves only this lambda, so the loops below go on with the next value.
        ASSERT_TRUE(got.Mantissa() == expected.Mantissa() && got.Scale() == expected.Scale())
            << QString::number(value, 'g', 17).toStdString() << " at " << significant << " digits: "
            << got.ToString().toStdString() << " / " << expected.ToString().toStdString();
    };
    // Among these are exact ties, such as 2.5 at one digit or 123456789012345.5 at fifteen, and
    // values that may carry into a new digit, such as 999999999999999.5, which lies halfway to
    // 1e15.
    for (const double value : {0.0, -0.0, 0.125, 2.5, -2.5, 0.5, 1.005, 1.995, 0.0001, 0.00012345, 0.00001, 1e-5,
                               99999999999.99991, 999999999999999.0, 999999999999999.5, 1e15, 1e14, 123456789012345.5,
                               12345678901234.25, -0.30000000000000004, 0.1, 9.9999999999999995, 100.0,
                               4503599627370497.0, 1e300, 1e-300, 5e-324})
        for (const int significant : {1, 2, 3, 6, 14, 15})
            check(value, significant);
    // The fixed seed makes a failure repeatable with the same build.
    std::mt19937_64 random(16);
    std::uniform_int_distribution<qint64> cents(-Q_INT64_C(99999999999999), Q_INT64_C(99999999999999));
    std::uniform_int_distribution<int> scales(0, 8);
    std::uniform_real_distribution<double> any(-1.0, 1.0);
    std::uniform_int_distribution<int> powers(-8, 16);
    for (int i = 0; i < 200000; ++i) {
        // What a NUMERIC column holds, as the driver divides it; then any double.
        check(double(cents(random)) / std::pow(10.0, scales(random)), 15);
        // The number of digits cycles through 1 to 15 along with i.
        check(any(random) * std::pow(10.0, powers(random)), 1 + i % 15);
    }
}

namespace {

using Exact = boost::multiprecision::cpp_int;

Exact ExactMantissa(const TBcd &v)
{
    const __int128 m = v.Mantissa();
    const bool negative = m < 0;
    // Negating the smallest mantissa, -2^127, would overflow. Adding 1 first avoids that: -(m + 1)
    // is 2^127 - 1, and the last 1 is added back in the unsigned type. For m = -5 this gives 4 + 1
    // = 5.
    unsigned __int128 u = negative ? (unsigned __int128)(-(m + 1)) + 1 : (unsigned __int128)m;
    // The magnitude goes over in two halves of 64 bits, the upper one multiplied by 2^64.
    Exact e = Exact(quint64(u >> 64)) * (Exact(1) << 64) + Exact(quint64(u));
    return negative ? Exact(-e) : e;
}

Exact Pow10(int n)
{
    Exact p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

Exact RoundedDiv(const Exact &n, const Exact &d)
{
    Exact q = n / d;
    const Exact r = n % d;
    // Integer division truncates toward zero, so a remainder of at least half the divisor moves q
    // one step away from zero. The direction comes from the signs of n and d, not from q, which
    // may be 0: -1/2 gives q = 0 and r = -1, and the result is -1. The divisor must not be zero.
    if (r != 0 && 2 * abs(r) >= abs(d))
        q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

// `value` at `scale`, exactly, as the mantissa/scale pair of `got`.
::testing::AssertionResult SameValue(const TBcd &got, const Exact &value, int scale)
{
    // Both sides are raised to the larger scale, so trailing zeros make no difference: 15 at scale
    // 1 equals 150 at scale 2. The exponents passed to Pow10 are therefore not negative.
    const int s = std::max(got.Scale(), scale);
    if (ExactMantissa(got) * Pow10(s - got.Scale()) == value * Pow10(s - scale))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got.ToString().toStdString() << " != " << value.str() << "e-" << scale;
}

} // namespace

// Sums, differences, products, quotients, roundings and comparisons of
// values of every size, against exact integer arithmetic: the results that
// fit 128 bits with their decimals are exact, the quotient and the rounding
// are rounded half away from zero.
TEST(Bcd, ArithmeticAgreesWithExactIntegersAtEverySize)
{
    std::mt19937_64 random(20261215);
    // The largest signed 128-bit mantissa; results beyond it are left out of the exact checks in
    // the loop.
    const Exact limit = (Exact(1) << 127) - 1;
    const auto value = [&random] {
        // One to 38 digits: the largest such number, 10^38 - 1, is still below 2^127, so building
        // m cannot overflow.
        const int digits = int(random() % 38) + 1;
        __int128 m = 0;
        for (int i = 0; i < digits; ++i)
            m = m * 10 + __int128(random() % 10);
        return TBcd::FromScaled(random() % 2 ? -m : m, int(random() % 19));
    };
    for (int i = 0; i < 20000; ++i) {
        const TBcd a = value(), b = value();
        const Exact ma = ExactMantissa(a), mb = ExactMantissa(b);
        // Sums, differences and comparisons need a common scale: 1.5 and 0.25 become 150 and 25 at
        // scale 2.
        const int s = std::max(a.Scale(), b.Scale());
        const Exact sa = ma * Pow10(s - a.Scale()), sb = mb * Pow10(s - b.Scale());
        EXPECT_EQ(a.Compare(b), sa < sb ? -1 : (sa > sb ? 1 : 0));
        if (abs(sa + sb) <= limit) {
            EXPECT_TRUE(SameValue(a + b, sa + sb, s));
        }
        if (abs(sa - sb) <= limit) {
            EXPECT_TRUE(SameValue(a - b, sa - sb, s));
        }
        if (a.Scale() + b.Scale() <= TBcd::kMaxScale && abs(ma * mb) <= limit) {
            EXPECT_TRUE(SameValue(a * b, ma * mb, a.Scale() + b.Scale()));
        } else if (abs(ma * mb) <= limit) {
            // More than 18 decimals: rounded half away from zero to 18.
            EXPECT_TRUE(SameValue(a * b, RoundedDiv(ma * mb, Pow10(a.Scale() + b.Scale() - TBcd::kMaxScale)),
                                  TBcd::kMaxScale));
        }
        // The quotient at 18 decimals is ma * 10^shift / mb. For 1/3 with both scales 0 the shift
        // is 18, and 10^18 / 3 gives 333333333333333333.
        const int shift = TBcd::kMaxScale + b.Scale() - a.Scale();
        if (mb != 0 && shift >= 0) {
            const Exact q = RoundedDiv(ma * Pow10(shift), mb);
            if (abs(q) <= limit) {
                EXPECT_TRUE(SameValue(a / b, q, TBcd::kMaxScale));
            }
        }
        const int decimals = int(random() % 19);
        if (decimals < a.Scale()) {
            EXPECT_TRUE(SameValue(a.Round(decimals), RoundedDiv(ma, Pow10(a.Scale() - decimals)), decimals));
        }
        // The division cuts toward zero, as Trunc must: -7.5 is -75 at scale 1, and -75 / 10 is
        // -7.
        EXPECT_TRUE(SameValue(a.Trunc(), ma / Pow10(a.Scale()), 0));
    }
    // Past 128 bits a sum gives up decimals, rounded, and keeps its integer digits.
    const TBcd groesste = TBcd::FromScaled(~(__int128(1) << 127), 18);
    // Here the mantissa is already the largest possible. Adding 1, which is 10^18 at scale 18, no
    // longer fits, so the expected sum is divided by 10 and compared at scale 17.
    EXPECT_TRUE(SameValue(groesste + TBcd(1), RoundedDiv(ExactMantissa(groesste) + Pow10(18), 10), 17));
    // 1 at scale 9 times 15 at scale 10 is 15 at scale 19; rounding to 18 decimals makes it 2.
    EXPECT_TRUE(SameValue(TBcd::Parse("0.000000001") * TBcd::Parse("0.0000000015"), 2, 18));
}

// Rounding takes a 64-bit way while mantissa and divisor fit it: the values
// at its edges round as the exact integers do, on both sides of the edge.
TEST(Bcd, RoundingAgreesWithExactIntegersAtTheEdgeOfSixtyFourBits)
{
    // Held as 128-bit values, so max64 + 1 and min64 - 1 do not overflow.
    const __int128 max64 = std::numeric_limits<qint64>::max(), min64 = std::numeric_limits<qint64>::min();
    const __int128 halfUp = 5 * __int128(100000000000000000); // 0.5 at 18 decimals
    // At 0 decimals halfUp must round to 1 and halfUp - 1 to 0, and likewise below zero, so an
    // error of one unit at the tie shows.
    for (const __int128 m : {max64, max64 + 1, min64, min64 - 1, halfUp, -halfUp, halfUp - 1, -(halfUp - 1)}) {
        const TBcd value = TBcd::FromScaled(m, 18);
        for (int decimals : {0, 1, 17}) {
            EXPECT_TRUE(SameValue(value.Round(decimals), RoundedDiv(ExactMantissa(value), Pow10(18 - decimals)),
                                  decimals))
                << value.ToString().toStdString() << " to " << decimals;
        }
    }
}
