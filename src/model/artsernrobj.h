#pragma once
// The hand-written tier of the table objects on znqArtsernr (ARTSERNR).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_articles.h"

class TCustomArtsernr : public TBaseArtsernr {
public:
    using TBaseArtsernr::TBaseArtsernr;
};
