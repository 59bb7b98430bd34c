#pragma once
// The open item and the accounting lines of a posted document, their
// reversal and the merging of equal lines.
//
//   BelegBuchen(*rg, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*rg, false, nurSkontierbar); });
//
// AtrOpoBuchen makes (or overwrites) the document's open item from its
// totals and payment terms and, with the accounting hand-over on, writes its
// accounting lines (BucheRG). A document of the amount 0,00 without an
// item gets none: nothing is to be paid, and an item of 0,00 would only
// wait in the list to be deleted by hand. BucheRG writes one line per posted position:
// the customer's or supplier's account against the revenue or cost account
// of the article (by the address's country class) or of the tax key; lines
// that only differ in their amounts are merged when FibuBuchZusammenfassen
// is on. Lines already handed over to accounting (FIBUTRANSAM set, or in
// the archive) are never deleted or changed. A posting or a cancellation
// first deletes the document's lines still waiting, except the waiting
// "Storno: " lines: those reverse what accounting holds already and stay
// until they are handed over too. A cancellation then reverses what the
// handed-over lines and the waiting reversals still add up to, with
// "Storno: " lines of the negated amounts; when the export deleted the
// handed-over lines (nothing of them kept, none waiting, FIBUUEBERGAM set),
// it reverses the positions as posted. So the lines that reach accounting
// add up to one posting of a posted document and to nothing of a cancelled
// one, however often it was posted, handed over and cancelled.
//
// Each runs in the transaction of the document's connection (one of its
// own when none runs). A document without its customer or supplier (none
// given, or "Kann KdNr. %s nicht finden!") gets no accounting lines: the
// posting stands, and a message says that its lines are missing. A
// position's tax key missing from the tax-rate list raises EOpBuchung with
// the German message, so the whole posting rolls back. The question before
// overwriting an open item takes No (keep it) in a run without a person.

#include "base/bcd.h"

#include <QtGlobal>

class TCustomAtrBst;
class TZNDBProvider;

// The cash-discount percentage the document's open item takes: its SKONTO,
// none for a sales credit note, which the firm pays out to the customer
// (the customer grants the firm no discount on a refund, and the credit
// note's form names none), whatever terms it took from its invoice or
// customer.
TBcd BelegSkontoProzent(const TCustomAtrBst &beleg);
// The cash discount the document's open item expects: that percentage of
// the total, or of the discountable total with nurSkontierbar, rounded to
// the total-price places; 0 without a percentage.
TBcd BelegSkontobetrag(const TCustomAtrBst &beleg, bool nurSkontierbar);

// True when an open item was made or overwritten. silent: no question and
// no note (printing several documents); nurSkontierbar: the cash discount on
// the discountable total only.
bool AtrOpoBuchen(TCustomAtrBst &beleg, bool silent, bool nurSkontierbar);
void BucheRG(TCustomAtrBst &beleg, bool storno);
// BucheRG as cancellation, when documents write accounting lines.
void StorniereRG(TCustomAtrBst &beleg);
// Merges the waiting lines (all: 0, or one document's) that differ only in
// their amounts. False when nothing could be merged (the message says so)
// or the progress was cancelled (nothing changed).
bool FibuZusammenfassen(TZNDBProvider &provider, qint64 auftragLfdnr);
