#pragma once
// A year as a user types it with two digits: "26" for 2026, "07" for 2007.

#include <QString>

inline QString ZweiStellen(int jahr)
{
    return QString::number(jahr % 100).rightJustified(2, u'0');
}
