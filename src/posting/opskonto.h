#pragma once
// The accounting lines around a payment besides the payment itself: the
// cash discount of a settled item split over the document's tax keys with
// its tax correction (BucheSkonto), the paid dunning fee and interest
// (BucheMahngebuehr), the write-off of an unpaid rest as a bad debt
// (BucheOPAus), and the deletion of an open item with what the user chose
// to include (OpoLoesch).
//
//   if (OpoLoesch(*op)) ...                  // the dialog, then one transaction
//
// Discount and fee lines are written only with an accounting hand-over
// other than "N" and "HX"; the write-off follows the delete dialog. Amounts
// are rounded to the total-price decimals, the discount's tax correction
// too, so its lines carry whole cents. A tax key " 0", " 1" or " 2" missing
// from the tax-rate list raises EOpBuchung with the German message and
// nothing of the posting stays; so does a line that would have no account
// (a discount on a tax key without discount account, a write-off without
// bad-debt account), the message naming the account and where it is set.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>

class TCustomOffpos;
class TFibuSchreiber;

// The discount lines of the settled item; EOpBuchung before the first line
// when a tax key's account for them is not set.
void BucheSkonto(const TCustomOffpos &op, TFibuSchreiber &fibu, const QString &beleg, bool nurSkontierbar,
                 const QString &text, const QDateTime &datum);
// The fee and interest lines, from the payment's money account to the
// accounts of the settings (the other way round for a supplier's item).
void BucheMahngebuehr(const TCustomOffpos &op, TFibuSchreiber &fibu, const TBcd &gebuehr, const TBcd &zinsen,
                      const QDateTime &datum, const QString &beleg, const QString &text, const QString &geldKto);
// Before a payment that pays a fee or interest is booked: when its lines are
// to be written and the account of the fee or of the interest is not set,
// EOpBuchung says which setting is missing and where it is entered.
void MahnKontenPruefen(const TCustomOffpos &op, const TBcd &gebuehr, const TBcd &zinsen);
// What to say when a write-off is asked for without its account.
QString OpAusbuchenOhneKonto();
// Writes the lines and stamps FIBUAUSGEBUCHTAM on the item (posted);
// EOpBuchung without an account.
void BucheOPAus(TCustomOffpos &op, TFibuSchreiber &fibu, const QString &konto, const QDateTime &datum);
// The delete dialog, then in one transaction: the document's accounting
// lines reversed, the write-off, the payments (and their accounting lines)
// deleted and out of the address's turnover, the item deleted, as chosen.
// False when the dialog was cancelled.
bool OpoLoesch(TCustomOffpos &op);
