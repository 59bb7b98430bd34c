#pragma once
// Booking the counts of a stock-taking ("alle &buchen"): every listed
// counting row with a counted stock and a count date becomes inventory
// bookings ("Inv") of its article in its store, the store's stock and the
// article's total follow, the row keeps its expected stock and is marked
// booked.
//
//   TInventurBuchungErgebnis ergebnis = InventurAlleBuchen(*inventur);   // the window's list
//   MsgBox(InventurBuchungMeldung(ergebnis), MB_OK | MB_ICONINFORMATION);
//
// The counted stock stands at the count date, the difference at the
// reference date (today when both are the same day); bookings dated after
// both get a third booking today that carries the corrected store stock.
// The difference is the count less the stock at the count date, which
// takes a receipt entered after a later booking but dated before the count
// into account: the store then holds what was counted.
// Each row is one transaction of the counting object: an error undoes that
// row only, is shown with the question whether to go on (OK) or stop
// (Cancel); rows booked before stay booked. The progress window
// "Inventur wird verbucht" can stop the run between two rows. Main thread
// only, on the program's connection.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>

class TCustomInventur;

struct TInventurBuchungErgebnis {
    int Gebucht = 0;
    // Rows without counted stock or count date (booked ones too).
    int Unvollstaendig = 0;
    bool Abgebrochen = false;
};

// Rebuilds the store stocks from the bookings first, then walks the rows of
// the object (open, in its order) from the first; the object stands on its
// last row afterwards.
TInventurBuchungErgebnis InventurAlleBuchen(TCustomInventur &inventur);

// "Inventur durchgeführt. ..." with the incomplete rows' note when there were any.
QString InventurBuchungMeldung(const TInventurBuchungErgebnis &ergebnis);

// The store's stock as the count expects it, the one the booking counts
// the difference from: the stock at the end of the count date (bookings
// dated later taken back, in whatever order they were entered); the current
// stock when the count date is empty.
TBcd InventurBestandSoll(qint64 artikelLfdnr, qint64 lagerLfdnr, const QDateTime &zaehldatum);
