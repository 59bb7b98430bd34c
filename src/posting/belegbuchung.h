#pragma once
// The one entry for posting a document's stock: the document editor, the
// printing of documents and the purchase window all post through it.
//
//   if (!BelegBuchen(*auftrag, BelegBuchungsModus(*auftrag), BelegSernrPruefung(*auftrag)))
//       return;                        // the user cancelled the serial-number check
//
// In this order:
//   1. a pending edit of the document row is saved;
//   2. the serial numbers are checked when asked (sernrcheck.h: questions and
//      dialogs, before any transaction);
//   3. one transaction on the document's connection (TBelegBuchung): the
//      document row is locked and read again, mode "B" on a document that is
//      GEBUCHT is refused (EBelegGebucht; the turnover of its service
//      articles would count twice), the stock is posted (AtrArtBuchen), then
//      whatever the caller adds (weitereSchritte: the open item, accounting),
//      and everything is committed together.
// Any error rolls the whole posting back and reads the document row again,
// so the object shows what the database holds. A lock or update conflict
// (another user posts the same article) is tried again a few times after a
// short pause; when it persists, ELagerSperre with its German message
// reaches the caller. A transaction must not be running on the connection
// already (EAssertionFailed): the posting is its own unit of work.

#include "posting/postingerrors.h"
#include "posting/sperrversuch.h"

#include <QString>
#include <functional>

class TCustomAtrBst;

// The transaction of one posting: started on the document's connection,
// rolled back when the scope ends without Commit (the document row is then
// read again).
class TBelegBuchung {
public:
    // A document row another user holds raises ELagerSperre naming the document.
    explicit TBelegBuchung(TCustomAtrBst &beleg, TSperrVorgang vorgang = TSperrVorgang::Buchung);
    ~TBelegBuchung();
    TBelegBuchung(const TBelegBuchung &) = delete;
    TBelegBuchung &operator=(const TBelegBuchung &) = delete;

    void Commit();

private:
    // Rolls back and reads the document row again, when the transaction is still open.
    void Zuruecksetzen() noexcept;
    void BelegZeileSperren();

    TCustomAtrBst &FBeleg;
    TSperrVorgang FVorgang;
    bool FOffen = false;
};

// Runs the steps in one TBelegBuchung; when they meet a row another user
// holds, everything is rolled back and run again after a short pause, up to
// BelegBuchenVersuche times (sperrversuch.h), and then ELagerSperre (its
// German message naming the article held, the document row, or a row of the
// document) reaches the caller.
void BelegVersuchen(TCustomAtrBst &beleg, TSperrVorgang vorgang, const std::function<void()> &schritte);

// False when the user cancelled the serial-number check (nothing written).
bool BelegBuchen(TCustomAtrBst &beleg, const QString &modus, bool sernrPruefung,
                 const std::function<void()> &weitereSchritte = {});

// The stock mode of the document's kind from the company settings
// (AtrRGMenBuchen, BstWEMenBuchen ...; a collective invoice as an invoice):
// "B", "R" or "N".
QString BelegBuchungsModus(const TCustomAtrBst &beleg);
// Whether the kind checks serial numbers before posting (AtrRGSernrBuch ...).
bool BelegSernrPruefung(const TCustomAtrBst &beleg);
