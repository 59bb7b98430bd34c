#pragma once
// The parked state of the article list (forms/formularpoolklassen.h), in
// slot 1, with the logged-in user's marks of articles bound to the articles.

#include "forms/formularpoolklassen.h"
#include "model/btobj_articles.h"
#include "schema/markobj.h"

#include <memory>

class TFPOArtikel : public TFPOMitDokumenten<1, TArtikel> {
public:
    TFPOArtikel();
    std::unique_ptr<TMark> Marks;
};
