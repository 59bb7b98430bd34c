#pragma once
// A source value turned into the value of its target field, by the wizard's
// formats: numbers with "." between thousands and "," before decimals,
// dates as day.month.year with a four-digit year (a time "hh:mm[:ss]" may
// follow; ISO dates as the XML export writes them pass too), "True" and
// "False". Texts are cut to the field's size (gekuerzt, when given, says
// whether this one was); a value that is empty after trimming becomes NULL.
// A value that does not convert raises EConvertError naming the field, so
// only its row fails.
//
//   const QVariant wert = ImpWert(QStringLiteral("1.234,56"), *FindImpZielFeld(iaArtikel, "VK1"));
//   // TBcd 1234.56

#include "tools/impzielfelder.h"

#include <QVariant>

QVariant ImpWert(const QVariant &quelle, const TImpZielFeld &feld, bool *gekuerzt = nullptr);
// The value as text for a row's error entry and for lookups of numbers and names.
QString ImpText(const QVariant &quelle);
