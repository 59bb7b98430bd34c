#pragma once
// Payments on open items: one item with or without the payment dialog, all
// marked items in full (after the discount's deadline the whole amount,
// the discount having lapsed), and the booking core both share; the voucher and
// booking texts of payments; the removal of a payment's accounting lines.
//
//   TZNObjHandle<TOffpos> op = TOffpos::GetObjHandle();
//   op->Set_FltAuftragLfdnr(rg); op->Open();
//   OpoZahlungEinzeln(*op, true, false);     // the dialog, then one transaction
//
// Both first store the item's open amount as it stands on the payment day
// (the lapsed discount open again), so that a full payment after the
// deadline is no overpayment whose rest would count as dunning interest.
// A payment writes its UMSATZ row of the whole amount (ZAHLNR counts per
// document and customer), adds it to the address's turnover and to GEZAHLT
// and recomputes OFFENERBETRAG: without the cash discount once the booking
// date lies after SKONTOBIS. Beyond the open amount it pays the dunning fee
// and then the interest the item holds, each at most that; inside the
// deadline the next part is discount the customer did not take (the item's
// SKONTOBETRAG shrinks by it: paying the invoice amount takes none); the
// rest is a payment too, the customer's credit (a negative open amount).
// Marked items settled together with a credit note of their customer take
// no discount. With the accounting hand-over it writes a "KD-ZE" / "LFR-ZA"
// line of what is not fee or interest, carrying the discount this payment
// takes (the item's, when it settles it inside the deadline, else none),
// the fee and interest lines and, when the item is settled (less than one
// cent left), the cash-discount lines of opskonto.h, unless the discount
// has lapsed; a payment whose line would have no money account is refused
// (EOpBuchung, nothing booked), a walk-in customer's, which writes no line,
// is not. With the Halvex hand-over ("HX") it writes cash-book
// lines per tax key instead (opskonto.h: none for fees and discounts). A
// settled item marks its document paid and done and is deleted.
//
// The dialog (PostingServices().OPZahlE) is shown before the transaction;
// the booking runs in one transaction on the item's connection (the
// caller's when one runs). Before anything is written the item's document,
// the item (read again) and its address are locked (opsperre.h): a payment
// and a cancellation of the same document, or two payments of one
// customer, come one after the other. A row another user holds is tried
// again as a posting is; when it stays held, ELagerSperre names it and
// nothing is booked (for the marked items: none of them). An item gone
// meanwhile (paid, deleted, its document cancelled) raises EOpBuchung with
// the German message; of the marked items it is left out. Errors and
// EOpBuchung ("Auftrag hat keine Kundennr!") roll everything back.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>

class TCustomAtrBst;
class TCustomOffpos;
class TFibuSchreiber;
class TQUmsatz;
class TZNDBProvider;

// The booking data of one payment.
struct TZahlung {
    TBcd Betrag;     // the payment less the fee and interest it pays
    TBcd Gesamt;     // the whole payment, fee and interest included
    QDateTime Datum;
    QString Beleg, ErloesKto, GeldKto, Buchungstext;
    // The cash discount this payment takes, and its percentage: the item's
    // when the payment settles it inside the deadline, else none.
    TBcd Skonto, SkontoProzent;
};

// False when nothing was booked (no row, nothing open, dialog cancelled).
// barZahlung: the item's document is printed as a cash invoice and paid as
// it is printed, whatever kind it was made as; the payment is a cash
// invoice's: the dialog proposes the day and the accounts set for cash
// invoices (money account, and the Halvex revenue account).
bool OpoZahlungEinzeln(TCustomOffpos &op, bool mitDialog, bool nurSkontierbar, bool barZahlung = false);
// The object holds exactly the items to pay; each is paid in full.
bool OpoZahlungMarkierte(TCustomOffpos &op, bool verkauf, bool nurSkontierbar);
void OpoZahlung(TCustomOffpos &op, TFibuSchreiber &fibu, const TZahlung &zahlung);

// The voucher of a payment on the item, from the template of its side.
QString GetBuchungsBeleg(const TCustomOffpos &op);
// The booking-text template of customer payments, or of supplier payments.
QString ZahlungTextVorlage(bool verkauf);
// The template filled with the item's values, the numbers without their
// blanks, the dates as every line of the document names them (the
// document's date; buchungstext.h); a placeholder the item cannot fill (a
// position's, as "#ARTIKELNR") is left out.
QString GetBuchungstext(const QString &vorlage, const TCustomOffpos &op);
// The same from the document, where its item is gone.
QString GetBuchungstext(const QString &vorlage, const TCustomAtrBst &beleg);
// The revenue or expense account of a Halvex payment from its setting
// value: "#KDKTO" (any case) the address's account, else its number;
// "#KDNR" the number; cut to six characters. Other values as they are.
QString GetErloesKto(const QString &einstellung, const TCustomOffpos &op);

// The sales item is one of the customer ("A"), else of a supplier.
bool OpVerkauf(const TCustomOffpos &op);
// Payments of customers (or of suppliers) write accounting lines: the
// hand-over is on, goes to no cash book, and takes them.
bool ZahlungFibuZeilen(bool verkauf);
// What to say when a payment has no money account although its accounting
// line needs one, naming the setting that proposes it; empty when no line
// is written.
QString OpGeldKontoFehlt(bool verkauf, bool barrechnung);
// OFFENERBETRAG + MAHNGEBUEHR + MAHNZINSBETRAG.
TBcd OpGesamt(const TCustomOffpos &op);

// Removes the accounting lines of the payment the object stands on: the
// lines that name it (FIBU.UMSATZLFDNR: its own, the dunning fee and
// interest it paid, the cash discount of the item it settled), never those
// of another payment: lines still waiting for the export are deleted;
// lines handed over or on their way to accounting are reversed line by line
// ("Storno: " and their text), as far as not reversed yet. For lines written
// before they named their payment: the lines that came with it on its day
// under its voucher, the rest by one negative line on the payment's
// accounts, whose text is "Storno: " and the text given.
void StorniereZahlEingFibu(bool verkauf, TZNDBProvider &provider, const TQUmsatz &zahlung, const QString &text);
