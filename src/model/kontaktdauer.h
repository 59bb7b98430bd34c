#pragma once
// A duration bound of the contact search as typed: a number of minutes
// ("0" is a bound), -1 for anything else, which switches the bound off.

#include "base/bcd.h"

#include <QString>

TBcd DauerFilterwert(const QString &text);
