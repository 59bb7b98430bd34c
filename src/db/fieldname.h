#pragma once
// How datasets compare the names of their fields and columns.

#include <QString>
#include <QStringView>

// Whether two field names are the same in any case. Names of different
// length never are (the case is compared character by character), so most
// pairs are told apart before a character is looked at, and plain ASCII
// letters are compared without the Unicode case tables: a dataset binds
// and finds every field of its rows by name at each opening.
inline bool SameFieldName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        const char16_t lower = x | 0x20;
        if (lower != (y | 0x20) || lower < u'a' || lower > u'z')
            return false;
    }
    return true;
}
