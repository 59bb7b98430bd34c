#pragma once
// The hand-written tier of the table objects on znqOffpos (OFFPOS), with the
// classes of its further kinds: TCustomOffposAtr, TCustomOffposBst.
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_openitems.h"

class TCustomOffpos : public TBaseOffpos {
public:
    using TBaseOffpos::TBaseOffpos;
};

class TCustomOffposAtr : public TCustomOffpos {
public:
    using TCustomOffpos::TCustomOffpos;
};

class TCustomOffposBst : public TCustomOffpos {
public:
    using TCustomOffpos::TCustomOffpos;
};
