/*
 * Reads a typed duration bound, trying the decimal comma before the point; negatives become -1.
 */
#include "model/kontaktdauer.h"

TBcd DauerFilterwert(const QString &text)
{
    const QString t = text.trimmed();
    TBcd wert;
    if (t.isEmpty() || !(TBcd::TryParse(t, wert, u',') || TBcd::TryParse(t, wert, u'.')) || wert < TBcd(0))
        return TBcd(-1);
    return wert;
}
