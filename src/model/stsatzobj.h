#pragma once
// The hand-written tier of the table objects on znqStSatz (STSATZ).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_documents.h"

class TCustomStSatz : public TBaseStSatz {
public:
    using TBaseStSatz::TBaseStSatz;
};
