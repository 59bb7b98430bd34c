#pragma once
// The hand-written tier of the table objects on znqQUmsatz (UMSATZ).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_openitems.h"

class TCustomQUmsatz : public TBaseQUmsatz {
public:
    using TBaseQUmsatz::TBaseQUmsatz;
};
