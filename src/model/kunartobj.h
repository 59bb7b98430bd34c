#pragma once
// The hand-written tier of the table objects on znqKunArt (ATRPOS).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_documents.h"

class TCustomKunArt : public TBaseKunArt {
public:
    using TBaseKunArt::TBaseKunArt;
};
