#pragma once
// The hand-written tier of the table objects on znqFibuArchiv (FIBUARCHIV).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_openitems.h"

class TCustomFibuArchiv : public TBaseFibuArchiv {
public:
    using TBaseFibuArchiv::TBaseFibuArchiv;
};
