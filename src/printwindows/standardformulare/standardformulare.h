#pragma once
// The print forms the program brings in its catalogue: the sales documents
// (offer to credit note), purchase order and goods received, the dunning
// letter, the open items list and the payment list. All share the letter
// of briefformular.h; each names what its print data offers.

#include "briefformular.h"

#include <vector>

std::vector<TBriefFormular> StandardFormulare();
