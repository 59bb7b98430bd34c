#pragma once
// The hand-written tier of the table objects on znqArtbuch (ARTBUCH).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_articles.h"

class TCustomArtbuch : public TBaseArtbuch {
public:
    using TBaseArtbuch::TBaseArtbuch;
};
