#pragma once
// New documents, copies and continuations of documents, apart from the
// windows: the sales and the purchase window call them and show the result.
//
//   const TBelegZiel ziel = BelegZielAusTag(tag);   // 1-6 sales, 11-15 purchase
//   InsertAuftrag(*auftrag, 4);                       // numbered, posted, in edit again
//   const qint64 kopie = KopiereAuftrag(tag, auftrag->Get_LFDNR());
//   const qint64 weiter = FortfuehrenAuftrag(tag, auftrag->Get_LFDNR());
//
// The commands carry the kind as their tag: 1 to 6 the sales kinds AN, AB,
// LS, RG, RB, GS, 11 to 15 the purchase kinds BA, BE, WE, ST, SO (kind = tag
// modulo 10). A copy starts afresh: no date, nothing posted, nothing
// finished; across sides without the address and at the other side's prices.
// A continuation links the two documents (the source is finished within its
// side), carries the numbers and dates of the earlier kinds, moves
// reservations (released from an offer or order confirmation becoming a
// delivery note or invoice) and serial numbers along, and a credit note from
// an invoice takes the negated amounts. Neither a copy nor a continuation
// has been printed as any kind yet (ATRTYP1 to ATRTYP6 "N").
//
// KopiereAuftrag and FortfuehrenAuftrag each run in one transaction on the
// program's connection (none may be running: EAssertionFailed); any error
// rolls everything back, so nothing of the new document stays. A part-list
// component whose main position is not among the positions copied before
// it raises EBelegKopie with "Systemerror: Hauptartikel (Lfdnr=%s) zum
// Stücklistenartikel %s nicht gefunden"; a source that is gone raises
// EBelegKopie too.

#include "base/exceptions.h"

#include <QString>

class TCustomAtrBst;
class TZNDBProvider;

TESSARO_EXCEPTION(EBelegKopie, Exception)

// The side ("A" sales, "B" purchase) and kind a command's tag names.
struct TBelegZiel {
    bool Auftrag = true;
    int Art = 1;
    QString ArtKuerzel() const { return Auftrag ? QStringLiteral("A") : QStringLiteral("B"); }
};
TBelegZiel BelegZielAusTag(int tag);

// A number range makes its procedure on first use, which needs a
// transaction of its own: the ranges of the side's kind and of the record
// numbers are made ready before an action's transaction begins.
void BelegNummernVorbereiten(const QString &art, int kind);

// Appends a row of the kind to the window's document object (its new-row
// defaults) and numbers it: posted and in edit again. A kind above 10 is
// a programming error ("Auftragart fehlerhaft").
void InsertAuftrag(TCustomAtrBst &beleg, int kind);

// The new document of NeuerAuftrag without its address: InsertAuftrag, the
// side's template "0" without its positions, not finished, URSPRUNGLFDNR
// its own key; a collective invoice (kind 9 on the sales side) becomes kind
// 4 with SAMMELRECHNUNG. The row stays in edit.
void NeuerBeleg(TCustomAtrBst &beleg, int kind);

// How a document made new stands when the user leaves it. Neither posted
// nor reserved nor carrying an open item and without positions, it is
// Unberuehrt without customer or supplier (as it was made: deleted, so
// that it keeps no number of its range), else OhnePositionen (kept only
// when the user says so). Anything else, or gone: Gefuellt.
enum class TNeuerBelegStand { Gefuellt, OhnePositionen, Unberuehrt };
TNeuerBelegStand NeuerBelegStand(TZNDBProvider &provider, qint64 lfdnr);

// Whether "Fortführen als" with the tag is offered for a shown document of
// the kind in the sales (fensterAuftrag) or the purchase window: a sales
// document continues as a later sales kind (an invoice or cash invoice only
// as a credit note) and as any purchase kind; a purchase document only as
// a later purchase kind. Nothing without a shown document (kind 0).
bool FortfuehrenAktiv(bool fensterAuftrag, int kind, int tag);

// The new document's record number.
qint64 KopiereAuftrag(int tag, qint64 quelleLfdnr);
qint64 FortfuehrenAuftrag(int tag, qint64 quelleLfdnr);
