#pragma once
// FStr$ of the form expressions: a number written after a mask such as
// "--,---,--&.##" (the masks of the number-format items "ZahlFormat...").
//
// Before the point: "-", "#" a digit shown when significant, "&" a digit
// always shown (the count of "&" is the least number of digits), any ","
// groups thousands with the German "."; after the point every "#", "&" or
// "-" is one decimal. The number is rounded half away from zero to these
// decimals and written in the German form without padding:
//   FStr$(1234,5; "--,---,--&.##") -> "1.234,50"
//   FStr$(0,5; "--,---,--&")       -> "1"

#include "base/bcd.h"

#include <QString>

QString LLFormatNumber(const TBcd &number, const QString &mask);
