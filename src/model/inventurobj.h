#pragma once
// The hand-written tier of the table objects on znqInventur (INVENTUR).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_articles.h"

class TCustomInventur : public TBaseInventur {
public:
    using TBaseInventur::TBaseInventur;
};
