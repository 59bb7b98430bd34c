#pragma once
// The hand-written tier of the table objects on znqArtgrup (ARTGRUP).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_articles.h"

class TCustomArtgrup : public TBaseArtgrup {
public:
    using TBaseArtgrup::TBaseArtgrup;
};
