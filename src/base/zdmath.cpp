/*
 * Small 32-bit integer helpers that raise an exception where no correct result exists; both
 * MaxInteger overloads share LargestOf.
 */
#include "base/zdmath.h"

#include "base/exceptions.h"

#include <limits>

qint32 Min(qint32 a, qint32 b) { return a < b ? a : b; }

qint32 Max(qint32 a, qint32 b) { return a > b ? a : b; }

namespace {

template <typename Range>
qint32 LargestOf(const Range &values)
{
    if (values.size() == 0)
        throw ERangeError(QStringLiteral("Fehler bei Bereichsprüfung"));
    // Starting from the first element instead of 0 keeps lists of negatives right: [-5, -2] gives
    // -2.
    qint32 result = *values.begin();
    for (const qint32 value : values)
        if (value > result)
            result = value;
    return result;
}

} // namespace

qint32 MaxInteger(std::initializer_list<qint32> values) { return LargestOf(values); }

qint32 MaxInteger(const QList<qint32> &values) { return LargestOf(values); }

qint32 Positive(qint32 value)
{
    // Must come before the negation, which would overflow for this value.
    if (value == std::numeric_limits<qint32>::min())
        throw EIntOverflow(QStringLiteral("Integer-Überlauf"));
    return value < 0 ? -value : value;
}
