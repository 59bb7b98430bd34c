#pragma once
// The print run of the purchase-document window: it posts the documents of
// the print selection by the printed kind's modes and then hands them to the
// print dialog. The window owns one run, keeps its list object, grid order
// and selection in it and fills the two hooks:
//
//   TBestellungDruckLauf lauf(einstellungen);
//   lauf.Liste = bestellung;            // the window's document and list object
//   lauf.Drucken = [this](const QString &modul, std::unique_ptr<TDruckenBestellung> d, bool mail) {
//       ShowDrucken(this, modul, std::move(d), mail);
//   };
//   lauf.Aktualisieren = [this](qint64 lfdnr) { RefreshAndFind(lfdnr); };
//   lauf.PrintSelektion = 2;            // "alle aufgelisteten Bestellungen"
//   lauf.DruckePos(3, false);           // posted and printed as goods receipts
//
// Each kept document is posted in a transaction of its own (stock, open
// item, printed flag and dates): an error rolls back that document only,
// ends the run without printing and reaches the caller; the documents
// before it stay posted. A continued document is asked about (the tick
// holds for the rest of the run; a run without a person keeps it unposted);
// a marked or listed run holding documents of another kind than the one
// printed asks once whether to post them as that kind (No, also without a
// person, leaves them out). Declined documents are neither posted nor
// printed. A document whose articles another user holds beyond the
// posting's retries is reported ("Artikelbestand kann nicht gebucht
// werden!"), stays unposted, and is flagged and printed. Printing posts first, so a cancelled print dialog leaves the
// postings in place. Whatever happens, the open article windows and the
// parked article list re-read their rows, since stock may have changed.

#include "db/znqueryslave.h"
#include "documents/bestellungsetup.h"

#include <QString>
#include <functional>
#include <memory>

class TCustomAtrBst;
class TDruckenBestellung;

class TBestellungDruckLauf {
public:
    explicit TBestellungDruckLauf(const TBestellungEinstellungen &einstellungen);

    // Which documents a run covers: 0 the current one, 1 the marked ones, 2 all listed.
    int PrintSelektion = 0;
    // The window's document and list object: its current row is the current
    // document, its filter the list's; nullptr or empty: no current document.
    TCustomAtrBst *Liste = nullptr;
    // The grid's sort order for marked and listed runs.
    TOrderByData Sortierung;

    // Opens the print dialog for the module with the print data (mail preset
    // when mail is set); the dialog takes the data over.
    std::function<void(const QString &modul, std::unique_ptr<TDruckenBestellung> drucken, bool mail)> Drucken;
    // The window's list refreshed after printing, with the document of the
    // record number current again (0: none was current).
    std::function<void(qint64 lfdnr)> Aktualisieren;

    // "BstLBA" ... "BstLSO" for kinds 1 to 5.
    static QString ModulCode(int kind);
    // 'E' current, 'M' marked, 'A' all listed.
    static QChar SelektionsBuchstabe(int printSelektion);
    // The caption of the print menu's "Selektion" item for the selection.
    static QString SelektionCaption(int printSelektion);

    // Posts and prints the selection as the kind (1 to 5). Needs the rights
    // to print (57350) and to post (57351) purchase documents; nothing
    // happens without them. Raises what a posting raised.
    void DruckePos(int kind, bool mail);
    // The print and e-mail buttons: the current document alone, as its own
    // kind; the selection is back as it was afterwards, also after an error.
    void DruckeAktuelle(bool mail);

private:
    const TBestellungEinstellungen &FEinstellungen;
};
