#pragma once
// The hand-written tier of the table objects on znqDruckformular (DRUCKFORMULAR).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_documents.h"

class TCustomDruckformular : public TBaseDruckformular {
public:
    using TBaseDruckformular::TBaseDruckformular;
};
