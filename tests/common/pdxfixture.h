#pragma once
// Paradox tables for the tests, written by pxlib itself: the columns, the
// rows in the order given (so a test can store keys out of order), the
// number of leading key columns, the code page (texts encoded by the C
// library's iconv), a password (encrypted) and memos in a ".MB" file beside
// the table. Dates, times and time stamps are written as pxlib makes them.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <vector>

struct TPdxColumn {
    QString Name;
    char Type; // 'A' alpha, 'D' date, 'T' time, '@' time stamp, 'S' short, 'L' long, 'N' number, 'M' memo
    int Len = 0;
};

struct TPdxFixture {
    std::vector<TPdxColumn> Columns;
    // QString (encoded in the code page), QByteArray (as is), int, double,
    // QDate, QTime, QDateTime; an invalid value leaves the field empty.
    std::vector<QVariantList> Rows;
    int PrimaryKeys = 0;
    int Codepage = 1252;
    QByteArray Password;
};

// Writes folder/fileName; fails the test (ADD_FAILURE) when pxlib refuses.
void WritePdxTable(const QString &folder, const QString &fileName, const TPdxFixture &fixture);
