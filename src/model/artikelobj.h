#pragma once
// The hand-written tier of the table objects on znqArtikel (ARTIKEL).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_articles.h"

class TCustomArtikel : public TBaseArtikel {
public:
    using TBaseArtikel::TBaseArtikel;
};
