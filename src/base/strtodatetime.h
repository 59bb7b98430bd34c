#pragma once
// Reading a date, with an optional time of day, by a date pattern: the way
// dates arrive in files and web answers ("12.05.2006", "2006-05-12 17:45:00").
//
// The pattern only gives the order of day, month and year: the first of the
// letters d, m and y in it (any case, so "yyyy-mm-dd" and "dd.MM.yyyy" both
// work; "e" counts as y; none of them means month, day, year). The text is:
//   blanks, three numbers between settings.DateSeparator (blanks allowed
//   around each), an optional "." after the last;
//   then, optionally, after blanks a time: hours[:minutes[:seconds[,ms]]]
//   with settings.TimeSeparator and settings.DecimalSeparator, optionally
//   followed by a zone offset (+hh:mm, -hhmm) that is not applied;
//   then nothing but blanks.
// A year of one or two digits lies in the hundred years from 50 years
// before the current year on ("06" is 2006, "80" 1980 in 2025); for a date
// that can only lie in the past (a birthday, an anniversary) it is the
// latest year with those digits whose day is not after today ("70" is 1970,
// "15.03.25" 2025 and "20.12.25" 1925 on 18.12.2025). Numbers have at most
// four digits. A date or time that does not exist (31.02., 24:00)
// fails.

#include "base/formatsettings.h"

#include <QDate>
#include <QString>
#include <QTime>

// Where a year of one or two digits lies.
enum class TZweistelligesJahr { UmHeute, Vergangen };

// True with date and time (00:00 when the text has none) set; false leaves
// them as they were.
bool TryStrToDateTime(const QString &text, const TFormatSettings &settings, QDate &date, QTime &time,
                      TZweistelligesJahr jahre = TZweistelligesJahr::UmHeute);
