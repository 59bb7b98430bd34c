#pragma once
// The hand-written tier of the table objects on znqAufgabenZuord (AUFGABENZUORD).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomAufgabenZuord : public TBaseAufgabenZuord {
public:
    using TBaseAufgabenZuord::TBaseAufgabenZuord;
};
