#pragma once
// The table object of FIBUARCHIV: the booking lines handed over and moved
// out of FIBU, column for column the same as FIBU, read with document,
// address and the logged-in user's mark; sorted by LFDNR. The standard
// search fields only (the mark filter selects the lines to copy back).

#include "model/btobjmodell_openitems.h"

class TCustomFibuArchiv : public TBaseFibuArchiv {
public:
    using TBaseFibuArchiv::TBaseFibuArchiv;

    void Init() override;
    // The joined document is a sales ("A") or purchase ("B") document.
    bool isAuftrag() const;
    bool isBestellung() const;
};
