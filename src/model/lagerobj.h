#pragma once
// The hand-written tier of the table objects on znqLager (LAGER).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_articles.h"

class TCustomLager : public TBaseLager {
public:
    using TBaseLager::TBaseLager;
};
