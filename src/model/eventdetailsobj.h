#pragma once
// The hand-written tier of the table objects on znqEventDetails (EVENTDETAILS).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomEventDetails : public TBaseEventDetails {
public:
    using TBaseEventDetails::TBaseEventDetails;
};
