#pragma once
// The factories of the document pages of the options dialog: the six pages
// under "Aufträge" (einstatr.cpp) and the six under "Bestellungen"
// (einstbst.cpp), built from the page kinds of einstbelege.h.

#include "options/einstbelege.h"

namespace Options {

TEinstPage MakeAtrNummernkreise(TfrmEinstellungen &dialog);
TEinstPage MakeAtrTessaro(TfrmEinstellungen &dialog);
TEinstPage MakeAtrSernr(TfrmEinstellungen &dialog);
TEinstPage MakeAtrAnzeige(TfrmEinstellungen &dialog);
TEinstPage MakeAtrEinst1(TfrmEinstellungen &dialog);
TEinstPage MakeAtrEinst2(TfrmEinstellungen &dialog);

TEinstPage MakeBstNummernkreise(TfrmEinstellungen &dialog);
TEinstPage MakeBstTessaro(TfrmEinstellungen &dialog);
TEinstPage MakeBstSernr(TfrmEinstellungen &dialog);
TEinstPage MakeBstAnzeige(TfrmEinstellungen &dialog);
TEinstPage MakeBstEinst1(TfrmEinstellungen &dialog);
TEinstPage MakeBstEinst2(TfrmEinstellungen &dialog);

} // namespace Options
