#pragma once
// The hand-written tier of the table objects on znqLagerBestand (LAGERBESTAND).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_articles.h"

class TCustomLagerBestand : public TBaseLagerBestand {
public:
    using TBaseLagerBestand::TBaseLagerBestand;
};
