#pragma once
// The hand-written tier of the table objects on znqLieferart (LIEFERART).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_documents.h"

class TCustomLieferart : public TBaseLieferart {
public:
    using TBaseLieferart::TBaseLieferart;
};
