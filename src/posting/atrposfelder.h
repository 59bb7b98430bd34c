#pragma once
// The ATRPOS columns a position node carries (TAPNode::LoadNode), found
// once on a positions object: a document's lines are then read field by
// field, not looked up by name per line and column.

#include "schema/tablerow.h"

class TCustomQAtrpos;

struct TAtrposFelder {
    explicit TAtrposFelder(const TCustomQAtrpos &positionen);

    TTableField LFDNR, ART, AUFTRAGLFDNR, POS, POSDRUCK, WOCHE, MONAT, JAHR, QUARTAL, ARTIKELLFDNR, ARTIKELNR, EAN,
        BEZEICHNUNG, TEXT, LIEFERANTARTIKELNR, MENGENEINHEIT, PREISEINHEIT, POSITIONBUCHEN, POSITIONANZEIGEN,
        PREISANZEIGEN, LAGERLFDNR, SERIENNRAKTIV, SERIENNRANZ, HAUPTARTATRPOSLFDNR, MENGE, STUECKLISTEMENGE, EPREIS,
        GPREIS, GPREISNETTO, STEUERSATZ, RABATT, RABATTGRUPPE, PROVISION, PROVISIONSBETRAG, EKPREIS, ERTRAG,
        GEWICHTPROSTUECK, ARTGEBUCHT, ARTRESERVIERT, ERTRAGSKTO, SKONTIERBAR;
};
