#pragma once
// The hand-written tier of the table objects on znqTableVersions (TABLEVERSIONS).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "schema/btobjmodell_system.h"

class TCustomTableVersions : public TBaseTableVersions {
public:
    using TBaseTableVersions::TBaseTableVersions;
};
