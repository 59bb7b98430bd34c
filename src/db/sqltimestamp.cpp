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
    return QDateTime(date, QTime(Hour, Minute, Second, Fractions));
}

bool TSQLTimeStamp::IsValid() const
{
    if (Year > 9999)
        return false;
    const bool anyDate = Year != 0 || Month != 0 || Day != 0;
    const bool anyTime = Hour != 0 || Minute != 0 || Second != 0;
    if (anyDate) {
        if (Year == 0 || Month == 0 || Day == 0 || Month < 1 || Month > 12 || Day < 1)
            return false;
        if (Day > QDate(Year, Month, 1).daysInMonth())
            return false;
    }
    if (anyTime && (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59 || Second < 0 || Second > 59))
        return false;
    return true;
}
