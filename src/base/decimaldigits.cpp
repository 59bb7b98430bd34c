/*
 * Reduces a number to a sign, a string of significant digits and an exponent, then rounds and
 * prints from that string, so no later step goes back to binary arithmetic. Every way in ends in
 * Normalized, which gives equal values the same form, and a carried rounding passes through it
 * again. The printing methods round first and then put back the zeros that Normalized stripped. No
 * method changes the object it is called on.
 */
#include "base/decimaldigits.h"

#include "base/exceptions.h"

#include <cmath>

namespace {

[[noreturn]] void NotANumber(const QString &text)
{
    throw EConvertError(QStringLiteral("'%1' ist keine gültige Zahl").arg(text));
}

// Accepts ASCII digits only, and also an empty text, so OfPlainText has to test for missing parts
// itself.
bool OnlyDigits(const QString &text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

TDecimalDigits TDecimalDigits::Of(const TBcd &value)
{
    return OfPlainText(value.ToString(-1));
}

TDecimalDigits TDecimalDigits::Of(double value, int significant)
{
    if (!std::isfinite(value))
        NotANumber(QString::number(value));
    // "d.ddde+xx": the value is 0.dddd x 10^(xx + 1).
    const QString text = QString::number(std::fabs(value), 'e', std::max(significant, 1) - 1);
    const qsizetype e = text.indexOf(u'e');
    QString digits = text.left(e);
    digits.remove(u'.');
    // 12.5 at 15 digits prints as "1.25000000000000e+01": the exponent becomes 1 + 1 = 2, and
    // Normalized cuts the digits to "125".
    return Normalized(std::signbit(value), digits, text.mid(e + 1).toInt() + 1);
}

TDecimalDigits TDecimalDigits::OfPlainText(const QString &text)
{
    const bool negative = text.startsWith(u'-');
    const QString unsignedText = negative ? text.mid(1) : text;
    const qsizetype dot = unsignedText.indexOf(u'.');
    const QString integerPart = dot < 0 ? unsignedText : unsignedText.left(dot);
    const QString fraction = dot < 0 ? QString() : unsignedText.mid(dot + 1);
    // Both sides of a point need a digit: "5.", ".5" and a lone "-" all raise.
    if (integerPart.isEmpty() || !OnlyDigits(integerPart) || !OnlyDigits(fraction)
        || (dot >= 0 && fraction.isEmpty()))
        NotANumber(text);
    return Normalized(negative, integerPart + fraction, int(integerPart.size()));
}

// "004.50" arrives as "00450" with exponent 3; two leading zeros and one trailing zero go, leaving
// "45" with exponent 1, that is 0.45 x 10^1.
TDecimalDigits TDecimalDigits::Normalized(bool negative, QString digits, int exponent)
{
    qsizetype lead = 0;
    while (lead < digits.size() && digits[lead] == u'0')
        ++lead;
    qsizetype end = digits.size();
    while (end > lead && digits[end - 1] == u'0')
        --end;
    TDecimalDigits result;
    // Nothing but zeros: the default object drops sign and exponent, so "-0.00" equals plain zero.
    if (end == lead)
        return result;
    result.FNegative = negative;
    result.FDigits = digits.mid(lead, end - lead);
    result.FExponent = exponent - int(lead);
    return result;
}

int TDecimalDigits::Decimals() const
{
    return std::max(0, int(FDigits.size()) - FExponent);
}

TDecimalDigits TDecimalDigits::RoundedAt(int kept) const
{
    if (kept >= FDigits.size())
        return *this;
    // Even the first digit lies below the deciding place: 0.004 at one decimal gives kept = -1 and
    // becomes zero.
    if (kept < 0)
        return {};
    QString digits = FDigits.left(kept);
    int exponent = FExponent;
    if (FDigits[kept] >= u'5') {
        // The carry turns trailing nines into zeros until a digit can take it. With kept = 0 there
        // is none, so 0.06 at one decimal gets its "1" from the branch below: exponent -1 + 1 = 0,
        // value 0.1.
        qsizetype i = kept - 1;
        for (; i >= 0 && digits[i] == u'9'; --i)
            digits[i] = u'0';
        if (i >= 0) {
            digits[i] = QChar(digits[i].unicode() + 1);
        } else {
            digits.prepend(u'1'); // 9.99 -> 10.0: one more integer digit
            ++exponent;
        }
    }
    return Normalized(FNegative, digits, exponent);
}

TDecimalDigits TDecimalDigits::RoundedToDecimals(int decimals) const
{
    // The exponent counts the integer digits, so 12.345 at two decimals keeps 2 + 2 = 4 digits and
    // the 5 rounds it to 12.35.
    return RoundedAt(FExponent + decimals);
}

TDecimalDigits TDecimalDigits::RoundedToSignificant(int digits) const
{
    return RoundedAt(digits);
}

QString TDecimalDigits::Fixed(int decimals, QChar decimalSeparator, QChar thousandSeparator) const
{
    decimals = std::max(decimals, 0);
    // Rounding before the sign is read keeps "-0,00" from appearing: -0.004 at two decimals is
    // already an unsigned zero.
    const TDecimalDigits r = RoundedToDecimals(decimals);
    QString integerPart = QStringLiteral("0");
    if (r.FExponent > 0)
        integerPart = r.FDigits.left(r.FExponent).leftJustified(r.FExponent, u'0');
    // Works from the right, so an insertion never shifts the positions still to come: 1234567 gets
    // separators at 4, then at 1.
    if (!thousandSeparator.isNull())
        for (qsizetype pos = integerPart.size() - 3; pos > 0; pos -= 3)
            integerPart.insert(pos, thousandSeparator);
    QString fraction(decimals, u'0');
    // Places outside the stored digits stay '0': 0.05 has digits "5" and exponent -1, so k = 0
    // gives index -1 and k = 1 gives the 5.
    for (int k = 0; k < decimals; ++k)
        if (const int index = r.FExponent + k; index >= 0 && index < r.FDigits.size())
            fraction[k] = r.FDigits[index];
    QString text = r.FNegative ? u'-' + integerPart : integerPart;
    return decimals > 0 ? text + decimalSeparator + fraction : text;
}

QString TDecimalDigits::Scientific(int precision, QChar decimalSeparator) const
{
    precision = std::max(precision, 1);
    const TDecimalDigits r = RoundedToSignificant(precision);
    const QString mantissa = r.FDigits.leftJustified(precision, u'0');
    // One digit stands before the separator here, none in the stored form, hence the minus one.
    const int exponent = r.IsZero() ? 0 : r.FExponent - 1;
    QString text = r.FNegative ? QStringLiteral("-") : QString();
    text += mantissa[0];
    if (precision > 1)
        text += decimalSeparator + mantissa.mid(1);
    return text + u'E' + (exponent < 0 ? u'-' : u'+') + QString::number(std::abs(exponent)).rightJustified(3, u'0');
}
