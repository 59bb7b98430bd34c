/*
 * Searches the from-quantities from group 8 down, so the first one reached is the highest.
 */
#include "model/preisgruppe.h"

#include "base/znbcd.h"

int PreisgruppeFuerMenge(const std::array<TBcd, 7> &abMengen, const TBcd &menge)
{
    for (int gruppe = 8; gruppe >= 2; --gruppe) {
        const TBcd &ab = abMengen[size_t(gruppe - 2)];
        if (!IsZero(ab) && ab <= menge)
            return gruppe;
    }
    return 1;
}
