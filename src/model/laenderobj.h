#pragma once
// The hand-written tier of the table objects on znqLaender (LAENDER).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomLaender : public TBaseLaender {
public:
    using TBaseLaender::TBaseLaender;
};
