#pragma once
// The text forms of typed settings values. Every setting is stored as text;
// these forms do not depend on the locale of the workstation that wrote them,
// so every workstation of a company reads what the others wrote.
//
//   yes/no      "J" or "N"; only an upper-case "J" reads as yes
//   date-time   "yyyy-MM-dd" at midnight, else "yyyy-MM-dd hh:mm:ss";
//               date-time 0 (a null value) is "0"
//   decimal     digits with "." and no thousands separator ("1.95583")
//
// Values written by earlier versions in the German locale read as well:
// "dd.MM.yyyy", "dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm", a bare time
// "hh:mm:ss" (on the zero day 30.12.1899) and decimals with a comma
// ("1,95583"). Date 30.12.1899 at midnight was how those versions wrote
// date-time 0 and reads as a null value.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>

QString SetupBoolToStr(bool value);
bool SetupStrToBool(const QString &text);

QString SetupDateTimeToStr(const QDateTime &value);
// A null value for "0", an empty or unreadable text and the old zero date.
QDateTime SetupStrToDateTime(const QString &text);

QString SetupBcdToStr(const TBcd &value);
// False for an empty or unreadable text; value is then left alone.
bool TrySetupStrToBcd(const QString &text, TBcd &value);
TBcd SetupStrToBcdDef(const QString &text, const TBcd &defaultValue);

// A decimal as a user types and sees it in an edit field: German decimal
// comma, no thousands separator ("1,5").
QString SetupBcdToEditText(const TBcd &value);
bool TrySetupEditTextToBcd(const QString &text, TBcd &value);
