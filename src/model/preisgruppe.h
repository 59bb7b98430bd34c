#pragma once
// The price group a quantity reaches: groups 2 to 8 apply from their
// from-quantity (VK2ABMENGE ... VK8ABMENGE) on, inclusive. The highest group
// whose from-quantity is set (not zero) and reached wins, whether or not the
// from-quantities rise with the group; an empty one is skipped, not the end
// of the scale. Group 1 when none is reached.

#include "base/bcd.h"

#include <array>

// abMengen[0] is the from-quantity of group 2, abMengen[6] that of group 8.
int PreisgruppeFuerMenge(const std::array<TBcd, 7> &abMengen, const TBcd &menge);
