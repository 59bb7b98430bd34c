#include "base/bcd.h"

#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <limits>

namespace {

using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    512, 512, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked, void>>;

const __int128 kMaxMantissa = ~(__int128(1) << 127); // largest positive 128-bit value

const Wide &Pow10Wide(int n)
{
    static const std::vector<Wide> table = [] {
        std::vector<Wide> t(120);
        t[0] = 1;
        for (size_t i = 1; i < t.size(); ++i)
            t[i] = t[i - 1] * 10;
        return t;
    }();
    if (n < 0 || n >= int(table.size()))
        throw EStBCDError(QStringLiteral("Dezimalzahl außerhalb des gültigen Bereichs"));
    return table[size_t(n)];
}

// n / d rounded half away from zero.
Wide DivRound(const Wide &n, const Wide &d)
{
    Wide q = n / d;
    const Wide r = n % d;
    if (r != 0 && 2 * abs(r) >= abs(d))
        q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

// ---- 128-bit fast paths ----------------------------------------------------------------
// Nearly every amount the program computes fits 128 bits on the way: these
// compute there and say when they cannot, and the caller then takes the wide
// path above, which gives the same result (rounding included) for the rest.

const __int128 kMinMantissa = -kMaxMantissa - 1; // the wide path gives up a decimal for it

const std::array<__int128, 39> kPow10 = [] {
    std::array<__int128, 39> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i)
        t[i] = t[i - 1] * 10;
    return t;
}();

bool ScaleUp(__int128 m, int by, __int128 &out)
{
    return by >= 0 && by < int(kPow10.size()) && !__builtin_mul_overflow(m, kPow10[size_t(by)], &out);
}

// The same in 64 bits, where most amounts are: there the overflow checks
// of the scaling and of a sum are single instructions, in 128 bits calls.
bool ScaleUp64(__int128 m, int by, qint64 &out)
{
    return m == __int128(qint64(m)) && by >= 0 && by <= 18
           && !__builtin_mul_overflow(qint64(m), qint64(kPow10[size_t(by)]), &out);
}

// n / d rounded half away from zero, d > 0 and at most 10^37.
__int128 DivRound128(__int128 n, __int128 d)
{
    // Most amounts and divisors fit 64 bits, whose division is a processor
    // instruction; the 128-bit one is a library call. 2 * |r| < 2 * 10^18
    // stays in range.
    constexpr __int128 kMin64 = std::numeric_limits<qint64>::min(), kMax64 = std::numeric_limits<qint64>::max();
    constexpr __int128 kMaxDivisor = 1000000000000000000; // 10^18
    if (n >= kMin64 && n <= kMax64 && d <= kMaxDivisor) {
        const qint64 n64 = qint64(n), d64 = qint64(d);
        qint64 q = n64 / d64;
        const qint64 r = n64 % d64;
        if (r != 0 && 2 * (r < 0 ? -r : r) >= d64)
            q += n64 < 0 ? -1 : 1;
        return q;
    }
    __int128 q = n / d;
    const __int128 r = n % d;
    if (r != 0 && 2 * (r < 0 ? -r : r) >= d)
        q += n < 0 ? -1 : 1;
    return q;
}

QString Overflow()
{
    return QStringLiteral("Überlauf bei Dezimalzahl-Berechnung");
}

// Brings a wide mantissa into 128 bits with at most kMaxScale decimals,
// giving up decimals (rounded) where the integer digits need the room.
TBcd FromWide(Wide m, int scale)
{
    if (scale < 0) {
        m *= Pow10Wide(-scale);
        scale = 0;
    }
    if (scale > TBcd::kMaxScale) {
        m = DivRound(m, Pow10Wide(scale - TBcd::kMaxScale));
        scale = TBcd::kMaxScale;
    }
    const Wide limit = Wide(kMaxMantissa);
    while (abs(m) > limit && scale > 0) {
        m = DivRound(m, 10);
        --scale;
    }
    if (abs(m) > limit)
        throw EStBCDError(Overflow());
    return TBcd::FromScaled(static_cast<__int128>(m), scale);
}

// The digits of the absolute value.
QString DigitsOf(__int128 value)
{
    if (value == 0)
        return QStringLiteral("0");
    QString digits;
    unsigned __int128 v = value < 0 ? (unsigned __int128)(-(value + 1)) + 1 : (unsigned __int128)value;
    while (v != 0) {
        digits.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    }
    return digits;
}

bool ParseInto(const QString &text, QChar decimalSeparator, TBcd &out)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        negative = t[i++] == u'-';
    Wide mantissa = 0;
    int scale = 0;
    int digits = 0;
    bool inFraction = false;
    bool sawDigit = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            sawDigit = true;
            if (mantissa != 0 || c != u'0')
                ++digits;
            if (digits > 60)
                return false;
            mantissa = mantissa * 10 + (c.unicode() - u'0');
            if (inFraction)
                ++scale;
        } else if (c == decimalSeparator && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    if (!sawDigit)
        return false;
    if (i < t.size()) {
        if (t[i] != u'e' && t[i] != u'E')
            return false;
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            expNegative = t[i++] == u'-';
        if (i >= t.size())
            return false;
        int exponent = 0;
        for (; i < t.size(); ++i) {
            if (t[i] < u'0' || t[i] > u'9' || exponent > 1000)
                return false;
            exponent = exponent * 10 + (t[i].unicode() - u'0');
        }
        scale += expNegative ? exponent : -exponent;
    }
    if (negative)
        mantissa = -mantissa;
    if (scale > 100 || scale < -60)
        return false;
    try {
        out = FromWide(mantissa, scale);
    } catch (const EStBCDError &) {
        return false;
    }
    return true;
}

} // namespace

TBcd TBcd::FromScaled(__int128 mantissa, int scale)
{
    return Normalized(mantissa, scale);
}

TBcd TBcd::Normalized(__int128 mantissa, int scale)
{
    if (scale >= 0 && scale <= kMaxScale)
        return TBcd(mantissa, scale);
    return FromWide(Wide(mantissa), scale);
}

TBcd TBcd::Parse(const QString &text, QChar decimalSeparator)
{
    TBcd value;
    if (!ParseInto(text, decimalSeparator, value))
        throw EStBCDError(QStringLiteral("'%1' ist keine gültige Dezimalzahl").arg(text));
    return value;
}

bool TBcd::TryParse(const QString &text, TBcd &value, QChar decimalSeparator)
{
    return ParseInto(text, decimalSeparator, value);
}

namespace {

using BcdUnsigned = unsigned __int128;

constexpr std::array<quint64, 19> kBcdPow10 = [] {
    std::array<quint64, 19> table{};
    table[0] = 1;
    for (size_t i = 1; i < table.size(); ++i)
        table[i] = table[i - 1] * 10;
    return table;
}();

// The decimal that QString::number(value, 'g', significant) writes, worked
// out from the double's binary value without the text: the digits are the
// exact value rounded half up to `significant` digits, trailing zeros of
// the fraction dropped. Only for the values that text shows without an
// exponent; false leaves the rest to the text.
bool DoubleAsDecimal(double value, int significant, __int128 &mantissa, int &scale)
{
    if (value == 0) {
        mantissa = 0;
        scale = 0;
        return true;
    }
    if (significant < 1 || significant > 15)
        return false;
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    // |value| = whole / 2^shift exactly, whole of 53 bits.
    const auto whole = quint64(std::ldexp(fraction, 53));
    const int shift = 53 - binaryExponent;
    if (shift < 1 || shift > 100)
        return false;
    // 2^(binaryExponent - 1) <= |value|: the decimal exponent or one below,
    // checked against the exact value below.
    int exponent = int(std::floor((binaryExponent - 1) * 0.30102999566398120));
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (exponent < -4 || exponent >= significant)
            return false; // written with an exponent
        const int decimals = significant - 1 - exponent; // at most 18
        const BcdUnsigned scaled = BcdUnsigned(whole) * kBcdPow10[size_t(decimals)]; // below 2^113
        const BcdUnsigned digits = scaled >> shift;
        if (digits < kBcdPow10[size_t(significant - 1)]) {
            --exponent;
            continue;
        }
        if (digits >= kBcdPow10[size_t(significant)]) {
            ++exponent;
            continue;
        }
        const BcdUnsigned rest = scaled - (digits << shift);
        quint64 rounded = quint64(digits) + ((rest << 1) >= (BcdUnsigned(1) << shift) ? 1 : 0);
        if (rounded == kBcdPow10[size_t(significant)])
            return false; // rounding carried into the next power of ten
        int kept = decimals;
        while (kept > 0 && rounded % 10 == 0) {
            rounded /= 10;
            --kept;
        }
        mantissa = value < 0 ? -__int128(rounded) : __int128(rounded);
        scale = kept;
        return true;
    }
    return false;
}

} // namespace

TBcd TBcd::FromDouble(double value, int significant)
{
    if (!std::isfinite(value))
        throw EStBCDError(QStringLiteral("Ungültiger Gleitkommawert"));
    // Every amount the Qt driver reads arrives here: the way through the
    // text is the definition, this one the same digits at a fraction of
    // the cost.
    __int128 mantissa = 0;
    int scale = 0;
    if (DoubleAsDecimal(value, significant, mantissa, scale))
        return FromScaled(mantissa, scale);
    return Parse(QString::number(value, 'g', significant));
}

QString TBcd::ToString(int decimals, QChar decimalSeparator) const
{
    return ToFormatted(decimals, decimalSeparator, QChar());
}

QString TBcd::ToFormatted(int decimals, QChar decimalSeparator, QChar thousandSeparator) const
{
    const TBcd v = decimals >= 0 ? Round(decimals) : *this;
    QString digits = DigitsOf(v.Mantissa());
    const bool negative = v.Mantissa() < 0;
    int scale = v.FScale;
    if (decimals < 0) {
        while (scale > 0 && digits.endsWith(u'0') && digits.size() > 1) {
            digits.chop(1);
            --scale;
        }
        if (digits == u"0")
            scale = 0;
    } else {
        while (scale < decimals) {
            digits += u'0';
            ++scale;
        }
    }
    while (digits.size() <= scale)
        digits.prepend(u'0');
    QString integerPart = digits.left(digits.size() - scale);
    const QString fraction = digits.right(scale);
    if (!thousandSeparator.isNull())
        for (qsizetype pos = integerPart.size() - 3; pos > 0; pos -= 3)
            integerPart.insert(pos, thousandSeparator);
    QString out = integerPart;
    if (scale > 0)
        out += decimalSeparator + fraction;
    const bool allZero = v.Mantissa() == 0;
    return (negative && !allZero) ? u'-' + out : out;
}

TBcd TBcd::Round(int decimals) const
{
    if (decimals < 0)
        decimals = 0;
    if (decimals >= FScale)
        return *this;
    return TBcd(DivRound128(Mantissa(), kPow10[size_t(FScale - decimals)]), decimals);
}

TBcd TBcd::Trunc() const
{
    if (FScale == 0)
        return *this;
    return TBcd(Mantissa() / kPow10[size_t(FScale)], 0);
}

TBcd TBcd::Abs() const
{
    return Mantissa() < 0 ? -*this : *this;
}

qint64 TBcd::ToInt64() const
{
    const __int128 m = Trunc().Mantissa();
    if (m > std::numeric_limits<qint64>::max() || m < std::numeric_limits<qint64>::min())
        throw EStBCDError(Overflow());
    return qint64(m);
}

double TBcd::ToDouble() const
{
    return ToString().toDouble();
}

TBcd TBcd::operator-() const
{
    if (Mantissa() == -kMaxMantissa - 1)
        throw EStBCDError(Overflow());
    return TBcd(-Mantissa(), FScale);
}

TBcd TBcd::operator+(const TBcd &other) const
{
    const int scale = std::max(FScale, other.FScale);
    qint64 a64, b64, fast64;
    if (ScaleUp64(Mantissa(), scale - FScale, a64) && ScaleUp64(other.Mantissa(), scale - other.FScale, b64)
        && !__builtin_add_overflow(a64, b64, &fast64))
        return TBcd(__int128(fast64), scale);
    __int128 a, b, fast;
    if (ScaleUp(Mantissa(), scale - FScale, a) && ScaleUp(other.Mantissa(), scale - other.FScale, b)
        && !__builtin_add_overflow(a, b, &fast) && fast != kMinMantissa)
        return TBcd(fast, scale);
    const Wide sum = Wide(Mantissa()) * Pow10Wide(scale - FScale)
                   + Wide(other.Mantissa()) * Pow10Wide(scale - other.FScale);
    return FromWide(sum, scale);
}

TBcd TBcd::operator-(const TBcd &other) const
{
    const int scale = std::max(FScale, other.FScale);
    qint64 a64, b64, fast64;
    if (ScaleUp64(Mantissa(), scale - FScale, a64) && ScaleUp64(other.Mantissa(), scale - other.FScale, b64)
        && !__builtin_sub_overflow(a64, b64, &fast64))
        return TBcd(__int128(fast64), scale);
    __int128 a, b, fast;
    if (ScaleUp(Mantissa(), scale - FScale, a) && ScaleUp(other.Mantissa(), scale - other.FScale, b)
        && !__builtin_sub_overflow(a, b, &fast) && fast != kMinMantissa)
        return TBcd(fast, scale);
    const Wide diff = Wide(Mantissa()) * Pow10Wide(scale - FScale)
                    - Wide(other.Mantissa()) * Pow10Wide(scale - other.FScale);
    return FromWide(diff, scale);
}

TBcd TBcd::operator*(const TBcd &other) const
{
    const int scale = FScale + other.FScale;
    __int128 fast;
    if (!__builtin_mul_overflow(Mantissa(), other.Mantissa(), &fast) && fast != kMinMantissa) {
        if (scale <= kMaxScale)
            return TBcd(fast, scale);
        // A quotient (18 decimals) times an amount: the decimals past 18
        // rounded off in 128 bits, as the wide way rounds them.
        return TBcd(DivRound128(fast, kPow10[size_t(scale - kMaxScale)]), kMaxScale);
    }
    return FromWide(Wide(Mantissa()) * Wide(other.Mantissa()), scale);
}

TBcd TBcd::operator/(const TBcd &other) const
{
    if (other.Mantissa() == 0)
        throw EStBCDError(QStringLiteral("Division durch Null"));
    // value = (a / 10^sa) / (b / 10^sb); scale the dividend so the quotient
    // carries kMaxScale decimals, then round the last one.
    const int shift = kMaxScale + other.FScale - FScale;
    __int128 dividend128, divisor128 = other.Mantissa() < 0 ? -other.Mantissa() : other.Mantissa();
    if (shift >= 0 && other.Mantissa() != kMinMantissa && divisor128 <= kPow10[37]
        && ScaleUp(Mantissa(), shift, dividend128)) {
        const __int128 q = DivRound128(dividend128, divisor128);
        if (q != kMinMantissa)
            return TBcd(other.Mantissa() < 0 ? -q : q, kMaxScale);
    }
    Wide dividend = Wide(Mantissa());
    Wide divisor = Wide(other.Mantissa());
    if (shift >= 0)
        dividend *= Pow10Wide(shift);
    else
        divisor *= Pow10Wide(-shift);
    return FromWide(DivRound(dividend, divisor), kMaxScale);
}

int TBcd::Compare(const TBcd &other) const
{
    const int scale = std::max(FScale, other.FScale);
    qint64 a64, b64;
    if (ScaleUp64(Mantissa(), scale - FScale, a64) && ScaleUp64(other.Mantissa(), scale - other.FScale, b64))
        return a64 < b64 ? -1 : (a64 > b64 ? 1 : 0);
    __int128 a128, b128;
    if (ScaleUp(Mantissa(), scale - FScale, a128) && ScaleUp(other.Mantissa(), scale - other.FScale, b128))
        return a128 < b128 ? -1 : (a128 > b128 ? 1 : 0);
    const Wide a = Wide(Mantissa()) * Pow10Wide(scale - FScale);
    const Wide b = Wide(other.Mantissa()) * Pow10Wide(scale - other.FScale);
    return a < b ? -1 : (a > b ? 1 : 0);
}
