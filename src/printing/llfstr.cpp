/*
 * Builds the text from the rounded absolute value: the mask only supplies counts and a grouping
 * flag, then the whole digits are padded, grouped and joined to the decimals and sign.
 */
#include "printing/llfstr.h"

namespace {

bool IsDigitPlaceholder(QChar c)
{
    return c == u'#' || c == u'&' || c == u'-';
}

} // namespace

QString LLFormatNumber(const TBcd &number, const QString &mask)
{
    const qsizetype point = mask.indexOf(u'.');
    const QString integerMask = point < 0 ? mask : mask.left(point);
    const QString decimalMask = point < 0 ? QString() : mask.mid(point + 1);
    const int decimals = int(std::count_if(decimalMask.begin(), decimalMask.end(), IsDigitPlaceholder));
    const int minDigits = int(integerMask.count(u'&'));
    const bool grouped = integerMask.contains(u',');

    const TBcd rounded = number.Round(decimals);
    const QString plain = rounded.Abs().ToString(decimals, u',');
    const qsizetype comma = plain.indexOf(u',');
    QString digits = comma < 0 ? plain : plain.left(comma);
    // A mask without "&" drops a lone zero before decimals: 0,5 with "#.##" gives ",50". Without
    // decimals the zero stays.
    if (digits == QLatin1String("0") && minDigits == 0 && decimals > 0)
        digits.clear();
    while (digits.size() < minDigits)
        digits.prepend(u'0');
    // Works from the right, so open positions stay valid: 1234567 becomes 1234.567, then
    // 1.234.567.
    if (grouped)
        for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
            digits.insert(i, u'.');
    QString result = digits;
    if (comma >= 0)
        result += plain.mid(comma);
    if (rounded.Sign() < 0)
        result.prepend(u'-');
    return result;
}
