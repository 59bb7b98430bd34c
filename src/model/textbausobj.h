#pragma once
// The hand-written tier of the table objects on znqTextbaus (TEXTBAUS).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_documents.h"

class TCustomTextbaus : public TBaseTextbaus {
public:
    using TBaseTextbaus::TBaseTextbaus;
};
