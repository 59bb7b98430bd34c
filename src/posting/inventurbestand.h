#pragma once
// The stock figures a stock-taking reads of an article in a store: its
// newest booking overall and its newest booking on or before a day (the
// highest record number on the latest booking day not after it), each with
// the store's and the article's stock after it. The statements are
// prepared once per object: the take-over and the booking read them for
// every row of a list of thousands.
//
//   TInventurBestand bestand(provider);
//   const TInventurStand z = bestand.AmTag(artikel, lager, zaehldatum);
//   if (z.Lfdnr != 0) ... z.Lager ...
//
// Database errors pass to the caller.

#include "base/bcd.h"

#include <QDateTime>
#include <memory>

class TBoundStatement;
class TZNDBProvider;

// One booking: its record number (0: none) and the stocks after it.
struct TInventurStand {
    qint64 Lfdnr = 0;
    TBcd Lager;  // BESTANDLAGERNEU
    TBcd Gesamt; // BESTANDNEU
};

class TInventurBestand {
public:
    explicit TInventurBestand(TZNDBProvider &provider);
    ~TInventurBestand();
    TInventurBestand(const TInventurBestand &) = delete;
    TInventurBestand &operator=(const TInventurBestand &) = delete;

    // The newest booking of the article in the store.
    TInventurStand Neueste(qint64 artikelLfdnr, qint64 lagerLfdnr);
    // The newest booking on the latest booking day not after the day of the
    // date (a booking later that day counts).
    TInventurStand AmTag(qint64 artikelLfdnr, qint64 lagerLfdnr, const QDateTime &tag);

private:
    TInventurStand Lesen(TBoundStatement &statement, qint64 artikelLfdnr, qint64 lagerLfdnr,
                         const QDateTime &tag = QDateTime());

    TZNDBProvider &FProvider;
    std::unique_ptr<TBoundStatement> FNeueste, FAmTag;
};
