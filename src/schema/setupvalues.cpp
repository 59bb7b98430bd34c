#include "schema/setupvalues.h"

#include "base/zdstr.h"

#include <QTime>
#include <array>

namespace {

const QString kYes = QStringLiteral("J");
const QString kNo = QStringLiteral("N");
const QString kZeroDateTime = QStringLiteral("0");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// The day the old date-time numbers counted from: their date-time 0.
const QDate kZeroDay(1899, 12, 30);

QDateTime ParseDateTime(const QString &text)
{
    static const std::array<QString, 6> dateTimeFormats = {
        QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("yyyy-MM-dd hh:mm"),
        QStringLiteral("dd.MM.yyyy hh:mm:ss"), QStringLiteral("dd.MM.yyyy hh:mm"),
        QStringLiteral("d.M.yyyy hh:mm:ss"),   QStringLiteral("d.M.yyyy hh:mm"),
    };
    for (const QString &format : dateTimeFormats) {
        const QDateTime value = QDateTime::fromString(text, format);
        if (value.isValid())
            return value;
    }
    static const std::array<QString, 3> dateFormats = {
        QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy")};
    for (const QString &format : dateFormats) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    // A time of day without a date was written for values on the zero day.
    static const std::array<QString, 2> timeFormats = {QStringLiteral("hh:mm:ss"), QStringLiteral("hh:mm")};
    for (const QString &format : timeFormats) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid())
            return QDateTime(kZeroDay, time);
    }
    return QDateTime();
}

} // namespace

QString SetupBoolToStr(bool value)
{
    return value ? kYes : kNo;
}

bool SetupStrToBool(const QString &text)
{
    return text == kYes;
}

QString SetupDateTimeToStr(const QDateTime &value)
{
    if (!value.isValid())
        return kZeroDateTime;
    const QTime time = value.time();
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return value.date().toString(kDateFormat);
    return value.toString(kDateTimeFormat);
}

QDateTime SetupStrToDateTime(const QString &text)
{
    const QString trimmed = Trim(text);
    if (trimmed.isEmpty() || trimmed == kZeroDateTime)
        return QDateTime();
    const QDateTime value = ParseDateTime(trimmed);
    if (value.isValid() && value == QDateTime(kZeroDay, QTime(0, 0)))
        return QDateTime();
    return value;
}

QString SetupBcdToStr(const TBcd &value)
{
    return value.ToString(-1, u'.');
}

bool TrySetupStrToBcd(const QString &text, TBcd &value)
{
    // The stored form has a point, the old locale form a comma; no text of
    // either form has both, so a text with both is no number.
    const bool comma = text.contains(u',');
    if (comma && text.contains(u'.'))
        return false;
    return TBcd::TryParse(text, value, comma ? u',' : u'.');
}

TBcd SetupStrToBcdDef(const QString &text, const TBcd &defaultValue)
{
    TBcd value;
    return TrySetupStrToBcd(text, value) ? value : defaultValue;
}

QString SetupBcdToEditText(const TBcd &value)
{
    return value.ToString(-1, u',');
}

bool TrySetupEditTextToBcd(const QString &text, TBcd &value)
{
    if (text.contains(u'.'))
        return false; // a thousands separator or a foreign decimal point: ambiguous
    return TBcd::TryParse(text, value, u',');
}
