/*
 * Carries a document's DATUM into its period columns, then into each position of the loaded tree,
 * and finally into the totals.
 */
#include "documents/atrbstdatum.h"

#include "model/atrbstobj.h"
#include "model/datumsteile.h"
#include "posting/atrpostree.h"

void AtrBstDatumAendern(TCustomAtrBst &beleg, TAPRootNode &root)
{
    beleg.Edit();
    SetDatumsteile(beleg, beleg.Get_DATUM());
    const TDatumsteile teile = DatumsteileOf(beleg.Get_DATUM());
    root.BeginUpdate();
    for (TAPNode *node = root.FirstAPChild(); node; node = node->NextAP()) {
        node->JAHR = teile.Jahr;
        node->MONAT = teile.Monat;
        node->WOCHE = teile.Woche;
        node->QUARTAL = teile.Quartal;
        node->Changed = true;
        // Subtotal lines take their amount from the totals below.
        if (!node->isZwischensumme() && !node->isZwischensummeblock())
            node->GPreisCalc();
    }
    root.EndUpdate();
    // Must follow the loop, since the totals build on the positions' recomputed prices.
    root.SummenCalc(true);
}
