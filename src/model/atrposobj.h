#pragma once
// The hand-written tier of the table objects on znqAtrpos (ATRPOS).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_documents.h"

class TCustomAtrpos : public TBaseAtrpos {
public:
    using TBaseAtrpos::TBaseAtrpos;
};
