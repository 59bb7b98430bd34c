#pragma once
// The hand-written tier of the table objects on znqFibu (FIBU).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_openitems.h"

class TCustomFibu : public TBaseFibu {
public:
    using TBaseFibu::TBaseFibu;
};
