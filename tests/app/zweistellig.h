#pragma once
// A year as a user types it with two digits: "26" for 2026, "07" for 2007,
// and back: the year a one- or two-digit year stands for.

#include <QDate>
#include <QString>

inline QString ZweiStellen(int jahr)
{
    return QString::number(jahr % 100).rightJustified(2, u'0');
}

// The year with these last two digits within fifty years of today, as the
// program reads a year of one or two digits.
inline int JahrMitEndung(int endung)
{
    const int jahr = QDate::currentDate().year();
    for (int j = jahr - 50; j < jahr + 50; ++j)
        if (j % 100 == endung)
            return j;
    return 0;
}
