/*
 * Converts a time stamp's separate parts from and to QDateTime and checks their ranges. Only
 * wall-clock parts are kept: the zone of the source is dropped, and ToDateTime answers in local
 * time.
 */
#include "db/sqltimestamp.h"

#include <QDate>

TSQLTimeStamp TSQLTimeStamp::FromDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    const QDate d = value.date();
    const QTime t = value.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

QDateTime TSQLTimeStamp::ToDateTime() const
{
    const QDate date(Year, Month, Day);
    if (!date.isValid())
        return {};
    // QDateTime turns an invalid time beside a valid date into midnight, so an hour of 25 does not
    // void the result.
    return QDateTime(date, QTime(Hour, Minute, Second, Fractions));
}

namespace {

// The Gregorian month's days without a date object: every time-stamp value
// read is checked here.
int SqlTimeStampDaysInMonth(int year, int month)
{
    // The month indexes the table, so the caller must have checked it for 1 to 12 first.
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && QDate::isLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

bool TSQLTimeStamp::IsValid() const
{
    if (Year > 9999)
        return false;
    const bool anyDate = Year != 0 || Month != 0 || Day != 0;
    const bool anyTime = Hour != 0 || Minute != 0 || Second != 0;
    if (anyDate) {
        // A date is whole or absent: 2024-05-00 fails, while a time with an all-zero date passes.
        if (Year == 0 || Month == 0 || Day == 0 || Month < 1 || Month > 12 || Day < 1)
            return false;
        if (Day > SqlTimeStampDaysInMonth(Year, Month))
            return false;
    }
    if (anyTime && (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59 || Second < 0 || Second > 59))
        return false;
    return true;
}
