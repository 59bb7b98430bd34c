#pragma once
// What the card of the purchase-document window shows and changes beside
// the editor, apart from its widgets: the supplier remark, which belongs to
// the supplier's address and is edited there, and the delivery address with
// its one-line hint.

#include <QString>

class TCustomAtrBst;

// The caption of the remark panel: a document without supplier cannot show
// or change a supplier's remark.
QString LieferantenBemerkungLabel(bool hatLieferant);

// "Name2, Vorname Name, Ort" of the document's delivery address; empty
// when the document has none.
QString LieferadresseHinweis(const TCustomAtrBst &beleg);

// Writes the text as BEMERKUNG of the supplier's address (record number
// lieferant) in a transaction of its own. False when there is no supplier or
// the address is gone; raises what the write raises.
bool LieferantenBemerkungSpeichern(qint64 lieferant, const QString &text);

// "Keine Lieferadresse": the document goes into edit, loses its delivery
// address and shows the joined address columns empty. Saving is left to the
// document's normal post. Nothing without a current document.
void LieferadresseEntfernen(TCustomAtrBst &beleg);

// The chosen address becomes the document's delivery address: edited,
// joined columns re-read, posted.
void LieferadresseSetzen(TCustomAtrBst &beleg, qint64 adresse);
