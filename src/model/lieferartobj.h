#pragma once
// The table object of LIEFERART: the delivery methods, one unique name per
// row (LIEFERART_UK). A document keeps the name of its delivery method as
// text. The generated tier serves as it is.

#include "model/btobjmodell_documents.h"

class TCustomLieferart : public TBaseLieferart {
public:
    using TBaseLieferart::TBaseLieferart;
};
