#pragma once
// The stock figures a stock-taking reads of an article in a store: its
// current stock (the newest booking's), and its stock at the end of a day.
// Bookings are entered in any order of their dates (a receipt entered today
// may be dated last week), so each booking's running balance counts only
// what was entered before it; the stock at a day is therefore the current
// stock less the movements booked with a later date, which holds whatever
// order they were entered in. The statements are prepared once per object:
// the take-over and the booking read them for every row of a list of
// thousands.
//
//   TInventurBestand bestand(provider);
//   const TInventurStand z = bestand.AmTag(artikel, lager, zaehldatum, gesamtJetzt);
//   ... z.Lager ... z.Gesamt ... z.Spaetere ...
//
// Database errors pass to the caller.

#include "base/bcd.h"

#include <QDateTime>
#include <memory>

class TBoundStatement;
class TZNDBProvider;

// The article's stock at one moment: in the store and over all its stores,
// and whether the store has bookings dated after that moment.
struct TInventurStand {
    TBcd Lager;
    TBcd Gesamt;
    bool Spaetere = false;
};

class TInventurBestand {
public:
    explicit TInventurBestand(TZNDBProvider &provider);
    ~TInventurBestand();
    TInventurBestand(const TInventurBestand &) = delete;
    TInventurBestand &operator=(const TInventurBestand &) = delete;

    // The store's current stock: that of its newest booking (0 without one).
    TBcd Jetzt(qint64 artikelLfdnr, qint64 lagerLfdnr);
    // At the end of the day of the date: the current stock less the
    // movements dated after that day, in the store and, from the article's
    // current stock over all stores, in all its stores.
    TInventurStand AmTag(qint64 artikelLfdnr, qint64 lagerLfdnr, const QDateTime &tag, const TBcd &gesamtJetzt = {});

private:
    TZNDBProvider &FProvider;
    std::unique_ptr<TBoundStatement> FJetzt, FAmTag;
};
