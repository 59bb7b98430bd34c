#pragma once
// The hand-written tier of the table objects on znqAdressenZuord (ADRESSENZUORD).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomAdressenZuord : public TBaseAdressenZuord {
public:
    using TBaseAdressenZuord::TBaseAdressenZuord;
};
