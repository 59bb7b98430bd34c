#pragma once
// The store stock rows (LAGERBESTAND) on the program's connection: one
// written, all rebuilt from the stock bookings, and the repair of rows that
// have no store.
//
//   SetLagerBestand(TBcd(12), artikel, lager);   // as TLagerbuchung::SetLagerBestand
//   UpdateLagerBestand();                        // the stock window's "Lagerbestände aktualisieren"
//   RepairLagerNULL();                           // the remote command "RepairLagerNULL"
//
// Database errors pass to the caller. Main thread only.

#include "base/bcd.h"

void SetLagerBestand(const TBcd &bestand, qint64 artikelLfdnr, qint64 lagerLfdnr);

// Every article and store with a stock booking gets the stock of its latest
// booking (a booking without store is skipped), under the progress window
// "Lagerbestände werden aktualisiert". Runs in transactions of a few hundred
// rows each (or in the caller's); a cancel keeps the rows done so far.
// Rows without any booking stay as they are.
void UpdateLagerBestand();

// Gives articles, stock bookings and positions without store a store, when
// any has none. With exactly one store, or a store named "Hauptlager", the
// user is asked first ("Es existieren Buchungen ohne Lagerzuweisung. ...");
// Yes books them to that main store and rewrites their BESTANDLAGERNEU as the
// running stock of the store, No gives them the store "BT-Zweitlager" (made
// when missing), Cancel writes nothing. With several stores and no
// "Hauptlager" there is no question: the bookings and positions get
// "BT-Zweitlager", the articles the first store. A company without any store
// gets its "Hauptlager" first. Everything after the question is one
// transaction: an error leaves nothing written. The store stock rows are
// not rebuilt here (UpdateLagerBestand). False when the user cancelled.
bool RepairLagerNULL();

// The store the repair makes when the bookings are not given the main store.
inline const char *const ZweitlagerName = "BT-Zweitlager";
