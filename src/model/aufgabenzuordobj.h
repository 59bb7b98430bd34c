#pragma once
// The hand-written tier of the task links (AUFGABENZUORD, model
// znqAufgabenZuord; eventzuord.h). A fresh company of this program lacks the
// mail product's tables: callers ask ExistsTable first.

#include "model/eventzuord.h"

class TCustomAufgabenZuord : public TCustomEventZuord<TBaseAufgabenZuord> {
public:
    using TCustomEventZuord::TCustomEventZuord;

    // Every table of the model exists in the open database, as its
    // structure was read when the company was opened.
    static bool ExistsTable();
    // The links of kind address to the master's current row; the master is
    // the caller's and must outlive the link.
    void Set_LinkAdressen(TCustomAdressen *adressen) { Change([&] { FLinkAdressen = adressen; }); }
};
