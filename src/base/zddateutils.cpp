#include "base/zddateutils.h"

#include "base/formatsettings.h"

#include <QRegularExpression>

namespace {

// The short time format is the long one without its seconds ("hh:mm:ss"
// -> "hh:mm"), as the locale's two formats always pair.
QString ShortTimeFormat()
{
    static const QRegularExpression seconds(QStringLiteral("[^hHmMapA]?s+(\\.z+)?"));
    QString format = FormatSettings().LongTimeFormat;
    format.remove(seconds);
    return format;
}

QString TimeFormat(bool longFormat)
{
    return longFormat ? FormatSettings().LongTimeFormat : ShortTimeFormat();
}

} // namespace

QString TimeToStr(bool longFormat, const QTime &time)
{
    return time.isValid() ? time.toString(TimeFormat(longFormat)) : QString();
}

QString DateTimeToStr(bool longTime, const QDateTime &value)
{
    if (!value.isValid())
        return QString();
    return value.date().toString(FormatSettings().ShortDateFormat) + u' ' + value.time().toString(TimeFormat(longTime));
}

QString DateToIsoStr(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString DateTimeToIsoStr(const QDateTime &value)
{
    return value.isValid() ? value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
}
