/*
 * Keeps one shared set of counts; a reset assigns in place, so references stay valid.
 */
#include "base/decimalplaces.h"

TDecimalPlaces &DecimalPlaces()
{
    static TDecimalPlaces places;
    return places;
}

void ResetDecimalPlaces()
{
    DecimalPlaces() = TDecimalPlaces();
}
