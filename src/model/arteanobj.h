#pragma once
// The hand-written tier of the table objects on znqArtEAN (ARTEAN).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_articles.h"

class TCustomArtEAN : public TBaseArtEAN {
public:
    using TBaseArtEAN::TBaseArtEAN;
};
