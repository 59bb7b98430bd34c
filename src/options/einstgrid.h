#pragma once
// The read-only lists of the small master tables on the options pages (tax
// rates, payment and delivery methods, letter salutations): a grid frame
// whose one view shows the given columns beside a hidden LFDNR, and the
// opening of the page's own table object (all rows at once; every edit in a
// transaction of its own that locks the row and reads it again first, so a
// failed write leaves nothing half-written).
//
//   void TfraGridQG5StSatz::StartCreate()
//   {
//       TfraGridQG5::StartCreate();
//       DesignEinst("grdStSatz", {{"STEUERSATZ", "Steuersatz", 70}, ...});
//   }

#include "forms/zngridqg5fra.h"

#include <initializer_list>

class TZNDBObject;

struct TEinstSpalte {
    const char *Field;
    const char *Caption; // UTF-8
    int Width;
};

class TfraGridQG5Einst : public TfraGridQG5 {
    Q_OBJECT
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    // Designs the frame's view and binds it; called from StartCreate.
    void DesignEinst(const char *gridName, std::initializer_list<TEinstSpalte> columns);
};

// Sets the object's editing switches and opens it on all rows.
void OpenEinstObjekt(TZNDBObject &object);
