#pragma once
// Cancelling a document: the stock its posting moved goes back with new
// stock bookings, the article turnover is lowered again, reservations and
// ordered quantities are released, the open items are deleted (AtrStornieren),
// and the accounting lines are reversed (StorniereRG, opbuchung.h).
//
//   BelegStornieren(*rg);   // one transaction: row locked, both steps, commit
//
// A document continued as another document of the same side has handed its
// movements on: its flags are cleared, no quantity moves. A document with
// payments is refused (EOpBuchung with the German message) until they are
// deleted: its open item would go while the money stays booked. Errors roll
// the whole cancellation back. The articles are locked in the order of
// their keys before the first is changed; a row another user holds (an
// article, its store stock, the document) is tried again as a posting is
// (BelegVersuchen, belegbuchung.h), and when it stays held ELagerSperre says
// in German which article, or that a row of the document, is held.

class TCustomAtrBst;

// Within the running transaction of the document's connection (one of its own when none runs).
void AtrStornieren(TCustomAtrBst &beleg);
// The cancel action: its own transaction (none may run on the connection),
// the document row locked and read again first, tried again after a lock
// conflict.
void BelegStornieren(TCustomAtrBst &beleg);
