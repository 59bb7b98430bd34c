#pragma once
// Taking one payment back: the reverse of the booking core of opzahlung.h,
// in one transaction on the payment's connection.
//
//   ZahlungZuruecknehmen(*zahlungen);   // positioned on the payment
//
// With the accounting hand-over on, the payment's accounting lines go the
// way "Zahlungen löschen ... auch in der Fibu" takes them
// (StorniereZahlEingFibu: deleted while waiting, else one negative line);
// then the item's GEZAHLT loses ZAHLBETRAG, OFFENERBETRAG is computed again
// (CalcOP), the address's turnover loses the amount, and the payment row
// goes. So the item owes again what the payment had paid.
//
// The payment's document, the payment row, the item and the address are
// locked first (opsperre.h), so two users deleting the same payment, or a
// deletion and a payment or cancellation of the document, come one after
// the other; a row another user holds is tried again as a posting is, and
// when it stays held ELagerSperre names it. A payment another user deleted
// meanwhile raises EOpBuchung (kZahlungWeg): the amount goes back once.
// A payment whose item was settled (the item is deleted once paid) or that
// belongs to no document has no item to give the amount back to: it raises
// EOpBuchung with a German message and nothing is written. Database errors
// roll everything back.

#include "base/bcd.h"

#include <QString>

class TCustomAtrBst;
class TCustomOffpos;
class TQUmsatz;
class TZNDBObject;

// The object stands on the payment (a UMSATZ row with LFDNR).
void ZahlungZuruecknehmen(TZNDBObject &zahlung);

// The payment row the object stands on goes as taking it back takes it,
// without its item: with auchFibu its accounting lines (a reversing line
// takes "Storno: " and the text), its amount out of its address's
// turnover, the row. Within the running transaction; the amount.
TBcd ZahlungEntfernen(TQUmsatz &zahlung, bool verkauf, bool auchFibu, const QString &stornoText);
// The text a payment's reversing line takes: from its item while the item
// is open, else from the document.
QString ZahlungStornoText(const TCustomAtrBst &beleg, const TCustomOffpos &op);

// The messages of the refusals.
inline constexpr const char *kZahlungWeg =
    "Die Zahlung ist nicht mehr vorhanden: Ein anderer Benutzer hat sie inzwischen gelöscht.\r\n"
    "Sie wurde deshalb nicht noch einmal zurückgenommen.";
inline constexpr const char *kZahlungOhneOffenenPosten =
    "Der offene Posten dieser Zahlung ist bereits ausgeglichen und gelöscht. "
    "Die Zahlung kann deshalb nicht gelöscht werden.";
