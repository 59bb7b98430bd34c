#pragma once
// Date and time texts: in the user's formats (FormatSettings) and in ISO form
// for logs and dumps. A null value gives empty text.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The long (with seconds) or short time format.
QString TimeToStr(bool longFormat, const QTime &time);
// The short date format, a blank and the long or short time format.
QString DateTimeToStr(bool longTime, const QDateTime &value);
QString DateToIsoStr(const QDate &date);             // 2007-03-22
QString DateTimeToIsoStr(const QDateTime &value);    // 2007-03-22 14:05:09
