/*
 * Narrows the printer choices by user and by print form. InitOnce has to run before the setters,
 * which write straight into the filter items it creates.
 */
#include "model/druckformularprinterobj.h"

void TCustomDruckformularPrinter::InitOnce()
{
    TBaseDruckformularPrinter::InitOnce();
    FFltBenutzerLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("BENUTZERLFDNR"));
    FFltDruckformularLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("DRUCKFORMULARLFDNR"));
}

void TCustomDruckformularPrinter::Set_FltBenutzerLfdnr(qint64 lfdnr) { FFltBenutzerLfdnr->Set_Value(lfdnr); }
void TCustomDruckformularPrinter::Set_FltDruckformularLfdnr(qint64 lfdnr) { FFltDruckformularLfdnr->Set_Value(lfdnr); }
