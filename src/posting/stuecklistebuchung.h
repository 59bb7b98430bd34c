#pragma once
// Movements of a part-list article carried into its components: a receipt
// or issue (the manual stock booking of the main article) and a transfer
// between two stores.
//
//   ArtstlstAddBewegung(TBcd(10), QStringLiteral("Fertigung"), datum, hauptartikel);
//   // components with MENGE 2 and 0.5: +20 and +5, each in its own store
//   ArtstlstLagerBewegung(TBcd(3), QStringLiteral("Umlagerung"), hauptartikel, datum, von, nach);
//
// Only components that keep stock move. A component that is a part list
// itself and carries its movements (STUECKLISTEBUCHEN) passes its quantity
// on to its own components; a component that is already on the way down
// (a part list that contains itself) is left out. Each call is one transaction (or part
// of the caller's): an error leaves nothing written. Serial numbers of the
// components that came in are asked for with the generator after the
// commit. Database errors pass to the caller. Main thread only.

#include "base/bcd.h"
#include "posting/postingservices.h"

#include <QList>

#include <QDateTime>
#include <QString>

// Each component keeping stock gets a booking "AZ" of movement × MENGE in
// its own store, its total stock and that store's stock changed by it.
bool ArtstlstAddBewegung(const TBcd &bewegung, const QString &bemerkung, const QDateTime &datum,
                         qint64 artikelLfdnr);
// The same inside the caller's transaction: the serial numbers the
// components ask for are added to the list, for the caller to ask after
// its commit.
bool ArtstlstAddBewegung(const TBcd &bewegung, const QString &bemerkung, const QDateTime &datum,
                         qint64 artikelLfdnr, QList<TArtsernrgenAuftrag> &seriennummern);
// Each component keeping stock moves movement × MENGE from the source store
// to the target store: two bookings "Umb", the total stock unchanged.
bool ArtstlstLagerBewegung(const TBcd &bewegung, const QString &bemerkung, qint64 artikelLfdnr,
                           const QDateTime &datum, qint64 vonLagerLfdnr, qint64 nachLagerLfdnr);
