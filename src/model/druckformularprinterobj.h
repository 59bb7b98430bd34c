#pragma once
// The table object of DRUCKFORMULARPRINTER: the printer each user chose for
// a print form, with the report layer's printer file of that user (an opaque
// blob). The rows go with their form and with their user.
//
//   TZNObjHandle<TDruckformularPrinter> drucker = TDruckformularPrinter::GetObjHandle();
//   drucker->Set_FltDruckformularLfdnr(formular->Get_LFDNR());
//   drucker->Set_FltBenutzerLfdnr(benutzerLfdnr);
//   drucker->Open();

#include "model/btobjmodell_documents.h"

class TCustomDruckformularPrinter : public TBaseDruckformularPrinter {
public:
    using TBaseDruckformularPrinter::TBaseDruckformularPrinter;

    // 0 clears.
    void Set_FltBenutzerLfdnr(qint64 lfdnr);
    void Set_FltDruckformularLfdnr(qint64 lfdnr);

protected:
    void InitOnce() override;

private:
    TZNQueryFilterIntItem *FFltBenutzerLfdnr = nullptr;
    TZNQueryFilterIntItem *FFltDruckformularLfdnr = nullptr;
};
