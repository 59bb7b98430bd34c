#pragma once
// The hand-written tier of the table objects on znqKunlief (KUNLIEF).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomKunlief : public TBaseKunlief {
public:
    using TBaseKunlief::TBaseKunlief;
};
