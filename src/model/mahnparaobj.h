#pragma once
// The hand-written tier of the table objects on znqMahnPara (MAHNPARA).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_openitems.h"

class TCustomMahnPara : public TBaseMahnPara {
public:
    using TBaseMahnPara::TBaseMahnPara;
};
