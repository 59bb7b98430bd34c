#pragma once
// Taking articles over into a stock-taking ("Artikel über&nehmen"): every
// stock-keeping article of the filter gets a counting row per chosen store
// for the reference date, unless it has one already, with the store's stock
// at the count date as the expected stock (the one "alle buchen" counts the
// difference from; the current stock when no count date is given).
//
//   TInventurUebernahme auftrag;
//   auftrag.Stichtag = QDateTime(QDate(2025, 12, 31), QTime(0, 0));
//   auftrag.BestandUebernehmen = true;               // the count starts at the stock
//   const int neu = InventurArtikelUebernehmen(auftrag, *inventur);
//
// The rows are appended to the given counting object (the window's list)
// and posted, a page of 50 articles per transaction, under the progress
// window "Artikel werden übernommen" (one step per page; stopping it ends
// the take-over after the page, keeping what was added). A row another
// user added meanwhile is skipped. Database errors pass to the caller with
// the current page undone. Main thread only.

#include <QDateTime>
#include <QString>

class TCustomInventur;

struct TInventurUebernahme {
    QDateTime Stichtag;
    QDateTime Zaehldatum;  // invalid: left empty
    QString Artikelnr;     // exact; empty: any
    QString Gruppe;        // exact, case ignored; empty: any
    qint64 LagerLfdnr = 0; // 0: every store of the store cache
    int Markierung = 0;    // the user's marks: 0 any, 1 marked, 2 not marked
    // The counted stock starts at the store's stock, or at 0 (the dialog
    // lets only one be chosen); neither: empty.
    bool BestandUebernehmen = false;
    bool BestandNull = false;
};

// The number of rows added.
int InventurArtikelUebernehmen(const TInventurUebernahme &auftrag, TCustomInventur &ziel);

// "Es wurden %s Artikel übernommen. ..."
QString InventurUebernahmeMeldung(int anzahl);
