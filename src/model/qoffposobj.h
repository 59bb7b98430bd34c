#pragma once
// The hand-written tier of the table objects on znqQOffpos (OFFPOS).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_openitems.h"

class TCustomQOffpos : public TBaseQOffpos {
public:
    using TBaseQOffpos::TBaseQOffpos;
};
