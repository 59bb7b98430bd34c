#pragma once
// Stock keeping typed on the article card: the two card actions that write
// an article's stock directly and record it as inventory bookings ("Inv",
// remark "Inventur") in its stores.
//
//   BestandFuehrenSchalten(*artikel, true);          // the "führen" box ticked
//   switch (BestandEingeben(*artikel, TBcd(15))) {    // the stock field left
//   case TBestandEingabe::Buchungsfenster: ...        // the user wants the booking dialog
//   }
//
// Both work on the current row of the article object, which they put into
// edit state. Whatever they book (bookings, store stock) and the article row
// itself are written in one transaction: the article's post closes it, so
// an error leaves neither bookings without the article's stock nor the
// reverse (the row is cancelled then and the error passes on).
// Questions go through the message box; a run without a person keeps the
// stock as it is. Serial-number articles get the serial-number generator
// for the quantity added (postingservices.h).

#include "base/bcd.h"

class TCustomArtikel;

// Sets BESTANDFUEHREN; switching on an article whose stock differs from
// its bookings' total asks whether to book the difference as inventory.
void BestandFuehrenSchalten(TCustomArtikel &artikel, bool ein);

enum class TBestandEingabe {
    Gebucht,         // the stock is the new figure, booked
    KeinLager,       // no store and no main store: nothing written (message shown)
    Unveraendert,    // bookings in other stores or a latest booking of another kind; No
    Buchungsfenster, // as before, Yes: the caller opens the new-booking dialog
};
// A new stock figure typed into the card's stock field (quantity-rounded).
TBestandEingabe BestandEingeben(TCustomArtikel &artikel, const TBcd &neu);

// "Umsatzfelder leeren": UMSATZ and UMSATZMENGE of every listed article
// (the object's rows) set to 0, row by row through the object, in one
// transaction (the caller's when one runs); the object stands on its former
// row afterwards and keeps its edit switches.
void ArtikelUmsatzLeeren(TCustomArtikel &liste);
