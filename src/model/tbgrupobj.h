#pragma once
// The hand-written tier of the table objects on znqTBGrup (TBGRUP).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_documents.h"

class TCustomTBGrup : public TBaseTBGrup {
public:
    using TBaseTBGrup::TBaseTBGrup;
};
