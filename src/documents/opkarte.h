#pragma once
// The rules of the open-item card without widgets: the kind label, the
// sections that can be cleared with their questions, the field rules that
// run when a field was changed, and a new item entered by hand. Each rule
// works on the current row of the open-item object and leaves it in edit
// mode unless it says otherwise.

#include <QString>

class TCustomOffpos;

// "Bestellung" on the purchase side; sales "Barrechnung", "Gutschrift" (a
// credit note's document) or "Rechnung"; empty without an item.
QString OPArtText(const TCustomOffpos &op, bool verkauf);

enum class TOPSektion { Skonto, Gutschrift, Mahngebuehr, Mahnzinsen, Bemerkung };
// The section holds a value (its box is ticked); a dunning fee or interest
// that payments have paid holds none.
bool OPSektionHatWert(const TCustomOffpos &op, TOPSektion sektion);
// The question asked before the section is cleared; empty when there is
// nothing to ask (a discount section without a discount amount).
QString OPSektionFrage(const TCustomOffpos &op, TOPSektion sektion);
// Clears the section; discount and credit recompute the open amount.
void OPSektionLeeren(TCustomOffpos &op, TOPSektion sektion);

// AUFTRAGSWERT, GEZAHLT or GUTSCHRIFT changed.
void OPBetragGeaendert(TCustomOffpos &op);
// SKONTOBETRAG changed: SKONTO as its share of AUFTRAGSWERT in percent.
void OPSkontobetragGeaendert(TCustomOffpos &op);
// SKONTO changed: SKONTOBETRAG from the document's discountable end amount
// when skontoArtikel and the item has a document, else from AUFTRAGSWERT.
void OPSkontoGeaendert(TCustomOffpos &op, bool skontoArtikel);
// MAHNZINSEN or MAHNZINSTAGE changed: MAHNZINSBETRAG from the open amount.
void OPMahnzinsenGeaendert(TCustomOffpos &op);
// A dunning date changed: posted, then MAHNSTUFE the level due now.
void OPMahndatumGeaendert(TCustomOffpos &op);

// A new item of the address entered by hand ("A" customer, "B" supplier),
// dated today, posted.
void OPNeuerPosten(TCustomOffpos &op, const QString &art, qint64 adressenLfdnr);
