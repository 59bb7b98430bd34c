#pragma once
// FormatDateTime: a date and time written by a format of the classic
// run-time letters, as the order-export scripts give them
// ("!FormatDateTime ddmmyy"):
//
//   y, yy        year, two digits        yyy, yyyy   year, four digits
//   m, mm        month (mm two digits)   mmm, mmmm   German month name, short ("Dez") and long
//   d, dd        day                     ddd, dddd   German day name, short ("Sa") and long
//   ddddd        the short date format   dddddd      the long date ("Samstag, 12. Dezember 2026")
//   h, hh        hour                    n, nn       minute
//   s, ss        second                  z, zzz      milliseconds
//   t, tt        short and long time     c           short date, a blank, long time
//   am/pm, a/p   12-hour clock and its marker (in the case written)
//   /  :         the date and time separators of FormatSettings()
//   "..." '...'  text copied as it stands
//
// "m" is always the month, "n" always the minute. Letters are read in
// either case; digits, blanks and punctuation are copied. A letter that is
// no format letter, and quoted text without its closing quote, raise
// EConvertError: the "JJJJ" of a German "TT.MM.JJJJ" would otherwise be
// copied into the file without anybody noticing.
//
//   FormatDateTime("yyyy-mm-dd", value)   -> "2026-12-12"
//   FormatDateTime("c", value)            -> "12.12.2026 00:00:00"

#include <QDateTime>
#include <QString>

QString FormatDateTime(const QString &format, const QDateTime &value);

// Short date, a blank and the long time: what a run starts with.
inline const QString DefaultDateTimeFormat = QStringLiteral("c");
