#pragma once
// Cancelling a document: the stock its posting moved goes back with new
// stock bookings, the article turnover is lowered again, reservations and
// ordered quantities are released, the open items are deleted (AtrStornieren),
// and the accounting lines are reversed (StorniereRG, opbuchung.h).
//
//   BelegStornieren(*rg);   // one transaction: row locked, both steps, commit
//
// A document continued as another document of the same side has handed its
// movements on: its flags are cleared, no quantity moves. No payment stays
// on a cancelled document: its payments are taken back in the same
// transaction, with their accounting lines (deleted while they wait for the
// export, else reversed) and out of the address's turnover, and a document
// their payment settled is neither paid nor done any more; what they came
// to is returned, the money the firm now owes back. Errors roll the whole
// cancellation back. The document row is locked first, so a
// payment on the document (which locks it as well) and the cancellation
// come one after the other. The articles are locked in the order of their
// keys before the first is changed; a row another user holds (an article,
// its store stock, the document) is tried again as a posting is
// (BelegVersuchen, belegbuchung.h), and when it stays held ELagerSperre says
// in German which article, the document or a row of it is held. A document
// the user saw posted or reserved that another user cancelled meanwhile is
// not cancelled twice: EBelegStorniert says so.

#include "base/bcd.h"

class TCustomAtrBst;

// Within the running transaction of the document's connection (one of its
// own when none runs). The payments taken back.
TBcd AtrStornieren(TCustomAtrBst &beleg);
// The cancel action: its own transaction (none may run on the connection),
// the document row locked and read again first, tried again after a lock
// conflict. gebuchtGesehen: the user saw the document posted or reserved
// (without it, what the object holds when called). The payments taken back.
TBcd BelegStornieren(TCustomAtrBst &beleg);
TBcd BelegStornieren(TCustomAtrBst &beleg, bool gebuchtGesehen);
