#pragma once
// The hand-written tier of the table objects on znqAnsprech (ANSPRECH).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomAnsprech : public TBaseAnsprech {
public:
    using TBaseAnsprech::TBaseAnsprech;
};
