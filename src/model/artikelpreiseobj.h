#pragma once
// The hand-written tier of the table objects on znqArtikelpreise (ARTIKELPREISE).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_articles.h"

class TCustomArtikelpreise : public TBaseArtikelpreise {
public:
    using TBaseArtikelpreise::TBaseArtikelpreise;
};
