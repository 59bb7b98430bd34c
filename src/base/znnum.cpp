/*
 * Prints doubles through Format and reads them back in the locale's form. The named MyPrint
 * variants take their decimals from DecimalPlaces and use width 1, so they add no padding. Both
 * readers end in ParseNumber, which sets its result only on success.
 */
#include "base/znnum.h"

#include "base/decimalplaces.h"
#include "base/format.h"
#include "base/formatsettings.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// The number with the locale's decimal separator, or nothing.
bool ParseNumber(const QString &text, double &value)
{
    static const QRegularExpression plain(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    const QChar separator = FormatSettings().DecimalSeparator;
    // With a decimal comma, "1.234" is refused here; otherwise the point would be taken for the
    // decimal separator.
    if (separator != u'.' && text.contains(u'.'))
        return false;
    QString c = text;
    c.replace(separator, u'.');
    if (!plain.match(c).hasMatch())
        return false;
    bool ok = false;
    const double d = c.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    value = d;
    return true;
}

} // namespace

QString MyPrint(int decimals, int width, double value)
{
    const QString format = u'%' + QString::number(width) + u'.' + QString::number(decimals) + u'n';
    return Format(format, value);
}

QString MyPrintMenge(double value)
{
    return MyPrint(DecimalPlaces().DezStMenge, 1, value);
}

QString MyPrintPreis(double value)
{
    return MyPrint(DecimalPlaces().DezStPreis, 1, value);
}

QString MyPrintGPreis(double value)
{
    return MyPrint(DecimalPlaces().DezStGPreis, 1, value);
}

double StrToNumDef(const QString &text, double defaultValue)
{
    if (text.isEmpty())
        return 0;
    double value = defaultValue;
    return ParseNumber(text, value) ? value : defaultValue;
}

double FmtStrToNumDef(const QString &text, double defaultValue)
{
    QString plain = text;
    plain.remove(FormatSettings().ThousandSeparator);
    // Must be tested before the call, because StrToNumDef turns an empty text into 0.
    if (plain.isEmpty())
        return defaultValue;
    return StrToNumDef(plain, defaultValue);
}
