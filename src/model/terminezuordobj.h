#pragma once
// The hand-written tier of the table objects on znqTerminezuord (TERMINEZUORD).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomTerminezuord : public TBaseTerminezuord {
public:
    using TBaseTerminezuord::TBaseTerminezuord;
};
