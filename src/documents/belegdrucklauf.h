#pragma once
// The print run of the sales and the purchase window: it posts the documents
// of the print selection by the printed kind's modes and then hands them to
// the print dialog. TAuftragDruckLauf (auftragdruck.h) and
// TBestellungDruckLauf (bestellungdruck.h) give the rules of their side:
// rights, modules, modes, the date stamps, the check of the current document
// and the texts. The window owns one run, keeps its list object and
// selection in it and fills the hooks.
//
// A marked or listed run covers the rows the window's list shows (a
// document made since its search among them), in the list's order: all of
// them, or those the user marked. When that leaves nothing, the run says
// why and prints nothing. A document that does not fit the printed kind (an
// invoice printed as a credit note, a credit note with a positive quantity)
// is neither posted nor printed; one message names such documents.
//
// Each kept document is posted in a transaction of its own (stock, dates,
// open item, printed flag, for cash payments the payment): an error rolls
// back that document only, ends the run without printing and reaches the
// caller; the documents before it stay posted. A continued document is
// asked about (the tick holds for the rest of the run; a run without a
// person keeps it unposted); a marked or listed run holding documents of
// another kind than the one printed asks once whether to post them as that
// kind (No, also without a person, leaves them out). Declined documents are
// neither posted nor printed. A document whose articles another user holds
// beyond the posting's retries is reported by its number, its stock writes
// are undone, and it is dated, flagged and printed unposted, so the next
// print posts it. A cash invoice whose payment dialog is cancelled is
// rolled back and left out, with a message. Printing posts first, so a
// cancelled print dialog leaves the postings in place. Whatever happens, the open article windows and the
// parked article list re-read their rows, since stock may have changed.

#include "base/bcd.h"
#include "base/exceptions.h"
#include "db/znpoolobject.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class TCustomAtrBst;
class TCustomDruckenBeleg;
class TZNDBObject;

// A cash invoice whose payment was not booked on printing (the payment
// dialog cancelled): a printed cash invoice confirms the amount received,
// so its posting is rolled back and it is not printed; the message says so.
TESSARO_EXCEPTION(EBarzahlungOffen, EUserMessage)

// A document of a run as the list or the current row showed it.
struct TLaufBeleg {
    qint64 Lfdnr = 0;
    int Art = 0;
    QString Auftragnr;
    TBcd Endbetrag;
};

class TBelegDruckLauf {
public:
    virtual ~TBelegDruckLauf() = default;

    // Which documents a run covers: 0 the current one, 1 the marked ones, 2 all listed.
    int PrintSelektion = 0;
    // The window's document and list object: its current row is the current
    // document, its rows the listed ones; nullptr or empty: no current document.
    TCustomAtrBst *Liste = nullptr;
    // The window's list refreshed after printing, with the document of the
    // record number current again (0: none was current).
    std::function<void(qint64 lfdnr)> Aktualisieren;

    // 'E' current, 'M' marked, 'A' all listed.
    static QChar SelektionsBuchstabe(int printSelektion);

    // Posts and prints the selection as the kind. Needs the side's rights
    // to print and to post; nothing happens without them. Raises what a
    // posting raised.
    void DruckePos(int kind, bool mail);
    // The print and e-mail buttons: the current document alone, as its own
    // kind; the selection is back as it was afterwards, also after an error.
    void DruckeAktuelle(bool mail);

    // ---- the rules of the side --------------------------------------------------------------
    virtual int ArtAnzahl() const = 0;
    virtual QString Modul(int kind) const = 0;
    virtual int RechtDrucken() const = 0;
    virtual int RechtBuchen() const = 0;
    virtual QString MenBuchen(int kind) const = 0;
    // "N" none, "J" (or "B" on the purchase side) create, "B" on the sales side create and pay.
    virtual QString OPBuchen(int kind) const = 0;
    virtual bool SernrBuchen(int kind) const = 0;
    virtual bool SkontoArtikel() const = 0;
    // "Auftrag" or "Bestellung".
    virtual QString BelegName() const = 0;
    // A document object of the side (owned by the handle).
    virtual TZNObjHandle<TZNDBObject> NeuerBeleg(TCustomAtrBst *&beleg) const = 0;
    virtual std::unique_ptr<TCustomDruckenBeleg> NeueDruckdaten() const = 0;
    // The current document printed alone: whether it may go (with its message).
    virtual bool AktuelleDruckbar(const TCustomAtrBst &beleg, int kind) const = 0;
    // The kind's date stamps and a missing document date, before the open
    // item; the document is in edit, the caller posts it.
    virtual void Datieren(TCustomAtrBst &beleg, int kind) const = 0;
    // After the open item, inside the document's transaction (the sales side
    // pays cash invoices; EBarzahlungOffen when such a payment was not booked).
    virtual void NachOffenemPosten(TCustomAtrBst &, int, bool) const {}
    virtual QString FortgefuehrtFrage(const TCustomAtrBst &beleg) const = 0;
    virtual QString FehltText(qint64 lfdnr) const = 0;
    virtual QString AndereArtenFrage(int anzahl, int kind) const = 0;
    // Why a marked ('M') or listed ('A') run has nothing to print.
    virtual QString KeineBelegeText(QChar selektion) const = 0;
    // Whether a document prints as the kind (the sales side prints no credit
    // note whose total or a position's quantity asks the customer for
    // money), and why the documents that do not are left out of the run.
    virtual bool BelegPasst(int, const TLaufBeleg &) const { return true; }
    virtual QString BelegPasstNichtText(int, const QList<TLaufBeleg> &) const { return QString(); }

protected:
    // Opens the print dialog for the module; the dialog takes the data over.
    virtual void Uebergeben(const QString &modul, std::unique_ptr<TCustomDruckenBeleg> drucken, bool mail) = 0;
};

// The stock of the document still has to be posted in the mode: neither
// posted already under "B" or "R", nor reserved already under "R".
bool BelegBuchenNoetig(const TCustomAtrBst &beleg, const QString &modus);
// A date that was never set: NULL, or the zero day of imported rows.
bool BelegTagLeer(const QDateTime &datum);
// Sets ATRTYP1 ... ATRTYP6 of the kind (no edit, no post).
void BelegGedrucktSetzen(TCustomAtrBst &beleg, int kind);
