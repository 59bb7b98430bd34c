#pragma once
// The hand-written tier of the table objects on znqGrZuordAdr (GRZUORD).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomGrZuordAdr : public TBaseGrZuordAdr {
public:
    using TBaseGrZuordAdr::TBaseGrZuordAdr;
};
