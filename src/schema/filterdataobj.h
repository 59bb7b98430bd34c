#pragma once
// The hand-written tier of the table objects on znqFilterdata (FILTERDATA).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "schema/btobjmodell_system.h"

class TCustomFilterdata : public TBaseFilterdata {
public:
    using TBaseFilterdata::TBaseFilterdata;
};
