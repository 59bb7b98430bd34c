#pragma once
// The hand-written tier of the table objects on znqDruckformularPrinter (DRUCKFORMULARPRINTER).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_documents.h"

class TCustomDruckformularPrinter : public TBaseDruckformularPrinter {
public:
    using TBaseDruckformularPrinter::TBaseDruckformularPrinter;
};
