#pragma once
// The hand-written tier of the table objects on znqArtstlstenth (ARTSTLST).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_articles.h"

class TCustomArtstlstenth : public TBaseArtstlstenth {
public:
    using TBaseArtstlstenth::TBaseArtstlstenth;
};
