/*
 * Narrows the where-used lines by component or by main article through two filter items, which
 * InitOnce has to register before either setter is called, and sorts them in Init.
 */
#include "model/artstlstenthobj.h"

void TCustomArtstlstenth::InitOnce()
{
    TBaseArtstlstenth::InitOnce();
    FFltArtikelLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("ARTIKELLFDNR"));
    FFltOArtikelLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("OARTIKELLFDNR"));
}

void TCustomArtstlstenth::Init()
{
    TBaseArtstlstenth::Init();
    OrderBy({FFldSORTIERUNG, FFldARTARTIKELNR}, false, QStringLiteral("ISO8859_1"));
}

void TCustomArtstlstenth::Set_FltArtikelLfdnr(qint64 lfdnr) { FFltArtikelLfdnr->Set_Value(lfdnr); }
void TCustomArtstlstenth::Set_FltOArtikelLfdnr(qint64 lfdnr) { FFltOArtikelLfdnr->Set_Value(lfdnr); }
