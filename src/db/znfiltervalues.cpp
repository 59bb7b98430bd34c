/*
 * Converts the dates, numbers and integers of saved filters to text and back without using the
 * user's locale. Reading a date tries the ISO form, the German form and the old day number in
 * turn, and the first two share one check of the calendar and the time. Day numbers go through the
 * same decimal reader as ordinary numbers. The public readers trim the text first and report
 * failure by their result; the date and integer readers then leave the caller's value alone.
 */
#include "db/znfiltervalues.h"

#include <QRegularExpression>

namespace {

constexpr qint64 kMsPerDay = 86400000;

const QDate &OldDayZero()
{
    static const QDate day(1899, 12, 30);
    return day;
}

// A group that did not take part in the match is captured as an empty text, so a date without a
// time gets 0 for hour, minute and second.
int Digits(const QString &text, int defaultValue = 0) { return text.isEmpty() ? defaultValue : text.toInt(); }

// "5" -> 500 ms, "05" -> 50 ms, "005" -> 5 ms.
int Milliseconds(const QString &fraction)
{
    return fraction.isEmpty() ? 0 : QString(fraction + QStringLiteral("00")).left(3).toInt();
}

// QDate refuses days that do not exist, such as 30 February, and the time must lie between 00:00
// and 23:59:59, so 24:00 is refused. The patterns let through digits only, so no part can be
// negative.
bool MakeDateTime(int year, int month, int day, int hour, int minute, int second, int ms, QDateTime &value)
{
    const QDate date(year, month, day);
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return false;
    value = QDateTime(date, QTime(hour, minute, second, ms));
    return value.isValid();
}

bool ReadIsoDateTime(const QString &text, QDateTime &value)
{
    // The optional parts are nested: seconds need minutes, and a fraction needs seconds.
    // "2026-12-13 14" is therefore not a date.
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.(\\d{1,3}))?)?)?$"));
    const QRegularExpressionMatch m = iso.match(text);
    return m.hasMatch() &&
           MakeDateTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), Digits(m.captured(4)),
                        Digits(m.captured(5)), Digits(m.captured(6)), Milliseconds(m.captured(7)), value);
}

// The German locale's text, as the old versions wrote it: "13.12.2026",
// "13.12.2026 14:05" or "13.12.2026 14:05:09".
bool ReadGermanDateTime(const QString &text, QDateTime &value)
{
    static const QRegularExpression german(QStringLiteral(
        "^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d{1,3}))?)?)?$"));
    const QRegularExpressionMatch m = german.match(text);
    return m.hasMatch() &&
           MakeDateTime(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt(), Digits(m.captured(4)),
                        Digits(m.captured(5)), Digits(m.captured(6)), Milliseconds(m.captured(7)), value);
}

// A day number of the old floating-point form: whole days since 30.12.1899,
// the fraction (taken without sign, as the old run-time did) the time of day.
bool ReadDayNumber(const QString &text, QDateTime &value)
{
    // Narrower than FilterTextToNumber: no exponent and no thousands separators. "46000,5" and
    // "46000.5" both match.
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+(?:[.,]\\d+)?$"));
    TBcd days;
    if (!number.match(text).hasMatch() || !FilterTextToNumber(text, days))
        return false;
    const TBcd whole = days.Trunc();
    // Keeps the conversion to an integer and the date arithmetic in range. It also refuses a date
    // run together, such as "20261213", instead of reading it as a day number.
    if (whole.Abs() > TBcd(3000000))
        return false;
    qint64 day = whole.ToInt64();
    // For "46000,5" the whole part is 46000, which is 09.12.2025, and 0.5 * 86400000 gives
    // 43200000 ms, which is 12:00. For "-1,25" the day is 29.12.1899 and the time 06:00, since the
    // fraction counts forward there too.
    qint64 ms = ((days - whole).Abs() * TBcd(kMsPerDay)).Round(0).ToInt64();
    if (ms >= kMsPerDay) { // a fraction that rounds up to the next midnight
        ms -= kMsPerDay;
        ++day;
    }
    const QDate date = OldDayZero().addDays(day);
    value = QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
    return date.isValid() && value.isValid();
}

} // namespace

// The time of day plays no part: a time on day 0, as read from "0,5", is no date either.
bool IsNoFilterDate(const QDateTime &value) { return !value.isValid() || value.date() == OldDayZero(); }

// Writes the shortest form that keeps the value. Midnight needs no time, because the reader fills
// in 0, and 50 ms are written as ".050", which Milliseconds reads as 50 again.
QString FilterDateTimeToText(const QDateTime &value)
{
    if (IsNoFilterDate(value))
        return QString();
    const QTime time = value.time();
    if (time == QTime(0, 0))
        return value.toString(QStringLiteral("yyyy-MM-dd"));
    if (time.msec() == 0)
        return value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    return value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// No text fits more than one of the three patterns, so the order of the attempts does not affect
// the result. They work on a local value because an attempt may write to it and still fail.
bool FilterTextToDateTime(const QString &text, QDateTime &value)
{
    const QString trimmed = text.trimmed();
    QDateTime result;
    if (!ReadIsoDateTime(trimmed, result) && !ReadGermanDateTime(trimmed, result) && !ReadDayNumber(trimmed, result))
        return false;
    value = result;
    return true;
}

QString FilterNumberToText(const TBcd &value) { return value.ToString(-1, u'.'); }

bool FilterTextToNumber(const QString &text, TBcd &value)
{
    const QString trimmed = text.trimmed();
    // Without a comma the point is the decimal separator: "1.234" is a little over one, while
    // "1.234,5" is read as 1234.5.
    if (!trimmed.contains(u','))
        return TBcd::TryParse(trimmed, value, u'.');
    // The German form: "," as decimal separator, "." only as thousands separator.
    static const QRegularExpression german(
        QStringLiteral("^[+-]?(?:\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,\\d+)?(?:[eE][+-]?\\d+)?$"));
    if (!german.match(trimmed).hasMatch())
        return false;
    QString plain = trimmed;
    // The pattern has made sure that the points stand between groups of three digits, so removing
    // them cannot change the number; "12.34,5" was refused above.
    plain.remove(u'.');
    return TBcd::TryParse(plain, value, u',');
}

bool FilterTextToInt64(const QString &text, qint64 &value)
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?\\d+$"));
    const QString trimmed = text.trimmed();
    if (!integer.match(trimmed).hasMatch())
        return false;
    // The pattern does not limit the length; ok becomes false for a number beyond 64 bits, such as
    // 9223372036854775808, and value then stays as it was.
    bool ok = false;
    const qint64 result = trimmed.toLongLong(&ok);
    if (ok)
        value = result;
    return ok;
}
