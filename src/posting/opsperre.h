#pragma once
// The rows a payment on an open item changes, locked before anything is
// written and always in one order: the document, the open item, the
// address (whose turnover the payment raises). A cancellation locks the
// document first as well, so a payment and a cancellation of the same
// document come one after the other, as do two payments of one customer;
// the deletion of a payment locks the payment row after the document.
//
//   OpVersuchen(op, [&] {
//       if (!OpZeilenSperren(op, TSperrVorgang::Zahlung))
//           throw EOpBuchung(OpWegText(op));   // paid, deleted or cancelled meanwhile
//       ... book the payment ...
//   });
//
// A row another user holds raises ELagerSperre naming it ("Der Beleg 4000",
// "Der offene Posten zu Beleg 4000", "Die Adresse 4711"); OpVersuchen runs
// the work again after a short pause, as postings are (sperrversuch.h),
// before the message reaches the caller.

#include "posting/postingerrors.h"

#include <QString>
#include <functional>

class TBcd;
class TCustomOffpos;
class TZNDBObject;
class TZNDBProvider;

// The work in one transaction on the object's connection (the caller's
// when one runs: then it runs once), tried again while it meets a held row.
// An edit the attempt left open is cancelled.
void OpVersuchen(TZNDBObject &objekt, const std::function<void()> &arbeit);

// Locks the row of the table and key; false when there is none. A row
// another user holds raises ELagerSperre with the text of gehalten.
bool OpZeileSperren(TZNDBProvider &provider, const QString &tabelle, qint64 lfdnr, const QString &gehalten,
                    TSperrVorgang vorgang);

// Locks the item's document, the item itself (read again afterwards) and
// its address. False when the item is gone.
bool OpZeilenSperren(TCustomOffpos &op, TSperrVorgang vorgang);

// What is held or gone, as the user knows the item.
QString OpPostenName(const TCustomOffpos &op);
// The item was paid, deleted or its document cancelled by another user meanwhile.
QString OpWegText(const TCustomOffpos &op);
// Another user booked on the item since its amount was shown (war).
QString OpGeaendertText(const TCustomOffpos &op, const TBcd &war);
