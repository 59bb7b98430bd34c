/*
 * Both reads measure the bytes left between position and end before touching them, and move the
 * position only once the whole item is present.
 */
#include "db/fbserviceanswer.h"

#include <ibase.h>

bool TFBServiceAnswer::Text(const char *&data, qsizetype &length)
{
    if (FEnd - FPos < 2)
        return false;
    const qsizetype size = qsizetype(isc_vax_integer(FPos, 2));
    if (FEnd - FPos - 2 < size)
        return false;
    data = FPos + 2;
    length = size;
    FPos += 2 + size;
    return true;
}

bool TFBServiceAnswer::Number(qint32 &value)
{
    if (FEnd - FPos < 4)
        return false;
    value = qint32(isc_vax_integer(FPos, 4));
    FPos += 4;
    return true;
}
