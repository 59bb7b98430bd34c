#pragma once
// The hand-written tier of the table objects on znqBenutzer (BENUTZER).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "schema/btobjmodell_system.h"

class TCustomBenutzer : public TBaseBenutzer {
public:
    using TBaseBenutzer::TBaseBenutzer;
};
