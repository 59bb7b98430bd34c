#pragma once
// A year as a user types it in two digits: its last two ("26" for 2026,
// "05" for 2005).

#include <QString>

inline QString ZweiStellen(int jahr)
{
    return QString::number(jahr % 100).rightJustified(2, u'0');
}
