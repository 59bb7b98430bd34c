#pragma once
// The hand-written tier of the table objects on znqBrAnrede (BRANREDE).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomBrAnrede : public TBaseBrAnrede {
public:
    using TBaseBrAnrede::TBaseBrAnrede;
};
