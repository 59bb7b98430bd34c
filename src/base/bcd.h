#pragma once
// TBcd: the one exact decimal type for money and quantities.
//
// A value is an integer mantissa and a decimal scale (value = mantissa / 10^scale),
// held in 128 bits: 38 significant digits, at most 18 decimals kept after a
// multiplication or division. Results are exact wherever the decimals fit;
// rounding is always half away from zero. No operation goes through double.

#include "base/exceptions.h"

#include <QChar>
#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>

TESSARO_EXCEPTION(EStBCDError, Exception)

class TBcd {
public:
    static constexpr int kMaxScale = 18;

    constexpr TBcd() = default;
    TBcd(int value) { SetMantissa(value); }        // NOLINT: implicit by design
    TBcd(qint64 value) { SetMantissa(value); }     // NOLINT
    TBcd(long value) { SetMantissa(value); }       // NOLINT
    static TBcd FromScaled(__int128 mantissa, int scale);

    // Reads "-1234.5", "1e3", "+0,25": an optional sign, digits with one decimal
    // separator, an optional exponent. Blanks around are allowed; anything else
    // raises EStBCDError. An empty text raises as well.
    static TBcd Parse(const QString &text, QChar decimalSeparator = u'.');
    static bool TryParse(const QString &text, TBcd &value, QChar decimalSeparator = u'.');
    // A double rounded to `significant` significant digits (a database driver
    // that hands NUMERIC values over as double is exact to 15 digits).
    static TBcd FromDouble(double value, int significant = 15);

    // Fixed number of decimals (rounded half away from zero), no thousands
    // separators; decimals < 0 prints all decimals without trailing zeros.
    QString ToString(int decimals = -1, QChar decimalSeparator = u'.') const;
    // As ToString, with a thousands separator every three integer digits.
    QString ToFormatted(int decimals, QChar decimalSeparator, QChar thousandSeparator) const;

    TBcd Round(int decimals) const;     // half away from zero
    TBcd Trunc() const;                 // integer part, toward zero
    TBcd Abs() const;
    int Sign() const { return FHigh < 0 ? -1 : ((FHigh | qint64(FLow)) != 0 ? 1 : 0); }
    bool IsZero() const { return FHigh == 0 && FLow == 0; }
    int Scale() const { return FScale; }
    __int128 Mantissa() const { return (__int128(FHigh) << 64) | __int128(FLow); }
    // Integer part; raises EStBCDError when it does not fit.
    qint64 ToInt64() const;
    // For drawing and statistics only; never for stored money.
    double ToDouble() const;

    TBcd operator-() const;
    TBcd operator+(const TBcd &other) const;
    TBcd operator-(const TBcd &other) const;
    TBcd operator*(const TBcd &other) const;
    // Division keeps kMaxScale decimals (rounded); division by zero raises.
    TBcd operator/(const TBcd &other) const;
    TBcd &operator+=(const TBcd &other) { return *this = *this + other; }
    TBcd &operator-=(const TBcd &other) { return *this = *this - other; }
    TBcd &operator*=(const TBcd &other) { return *this = *this * other; }
    TBcd &operator/=(const TBcd &other) { return *this = *this / other; }

    int Compare(const TBcd &other) const;
    bool operator==(const TBcd &other) const { return Compare(other) == 0; }
    std::strong_ordering operator<=>(const TBcd &other) const
    {
        const int c = Compare(other);
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

private:
    TBcd(__int128 mantissa, int scale) : FScale(qint8(scale)) { SetMantissa(mantissa); }
    void SetMantissa(__int128 mantissa)
    {
        FLow = quint64(mantissa);
        FHigh = qint64(mantissa >> 64);
    }
    static TBcd Normalized(__int128 mantissa, int scale);

    // Two 64-bit halves instead of one __int128: 8-byte alignment and 24 bytes
    // let a QVariant hold the value without a heap allocation.
    quint64 FLow = 0;
    qint64 FHigh = 0;
    qint8 FScale = 0;
};

Q_DECLARE_METATYPE(TBcd)

static_assert(sizeof(TBcd) <= 24 && alignof(TBcd) <= alignof(double) && std::is_trivially_copyable_v<TBcd>,
              "TBcd must fit a QVariant's own storage");
