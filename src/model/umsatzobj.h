#pragma once
// The hand-written tier of the table objects on znqUmsatz (UMSATZ).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_openitems.h"

class TCustomUmsatz : public TBaseUmsatz {
public:
    using TBaseUmsatz::TBaseUmsatz;
};
