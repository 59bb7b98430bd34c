#pragma once
// Value texts of saved filters. Filter settings travel between machines (the
// filter table is shared, ".flt" files are mailed around), so they are written
// without the user's locale: numbers with "." and no thousands separators,
// dates as ISO "yyyy-MM-dd", date-times as "yyyy-MM-ddTHH:mm:ss" (with
// ".zzz" when the milliseconds are not 0).
//
// Older program versions wrote them in the German locale: numbers "1234,5"
// (also "1.234,5"), date-times as a day number ("46000,5": days since
// 30.12.1899, the fraction the time of day) or as text "13.12.2026" /
// "13.12.2026 14:05:09". The readers accept those forms as well.
//
// The readers answer false for a text they cannot read; the caller turns
// that into an EFilterError naming the key.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>

// A date-time that counts as "no date": null, or on the day the old day
// numbers counted from (30.12.1899, day 0).
bool IsNoFilterDate(const QDateTime &value);

QString FilterDateTimeToText(const QDateTime &value); // empty for no date
bool FilterTextToDateTime(const QString &text, QDateTime &value);

QString FilterNumberToText(const TBcd &value);
bool FilterTextToNumber(const QString &text, TBcd &value);

// Integers: plain decimal, optional sign, nothing else.
bool FilterTextToInt64(const QString &text, qint64 &value);
