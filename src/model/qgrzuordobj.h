#pragma once
// The hand-written tier of the table objects on znqQGrZuord (GRZUORD).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomQGrZuord : public TBaseQGrZuord {
public:
    using TBaseQGrZuord::TBaseQGrZuord;
};
