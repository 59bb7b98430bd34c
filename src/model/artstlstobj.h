#pragma once
// The hand-written tier of the table objects on znqArtstlst (ARTSTLST).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_articles.h"

class TCustomArtstlst : public TBaseArtstlst {
public:
    using TBaseArtstlst::TBaseArtstlst;
};
