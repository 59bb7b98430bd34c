#pragma once
// The hand-written tier of the table objects on znqGruppen (GRUPPEN).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomGruppen : public TBaseGruppen {
public:
    using TBaseGruppen::TBaseGruppen;
};
