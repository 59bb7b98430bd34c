#pragma once
// Record numbers (LFDNR) are 32-bit integers in every table, while the
// search fields take 64-bit values from the lists. A number beyond that
// range can match no row; it is refused with a message instead of giving an
// empty list that looks like "no such document".

#include "base/exceptions.h"

#include <QString>
#include <limits>

// The value unchanged when a record number can have it (0 clears a search
// field); raises ERangeError otherwise.
inline qint64 CheckedLfdnrFilter(qint64 lfdnr)
{
    if (lfdnr < std::numeric_limits<qint32>::min() || lfdnr > std::numeric_limits<qint32>::max())
        throw ERangeError(QStringLiteral("Die laufende Nummer %1 liegt außerhalb des Bereichs der laufenden Nummern "
                                         "(höchstens %2).")
                              .arg(lfdnr)
                              .arg(std::numeric_limits<qint32>::max()));
    return lfdnr;
}
