#pragma once
// The hand-written tier of the table objects on znqBenrecht (BENRECHT).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "schema/btobjmodell_system.h"

class TCustomBenrecht : public TBaseBenrecht {
public:
    using TBaseBenrecht::TBaseBenrecht;
};
