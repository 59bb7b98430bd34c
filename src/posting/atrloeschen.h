#pragma once
// Deleting documents, one, all of a side or the user's marked ones, and on
// request first reversing what posting left behind: the turnover and stock
// of posted positions, the reservations and quantities on order of reserved
// ones, the payments (also in accounting, and out of the address's
// turnover), the accounting records of the document and its open items.
//
//   const QList<qint64> liste = AtrLoeschListe(provider, true, TAtrLoeschUmfang::Markierte, 0);
//   if (!AtrLoeschBestaetigt(true, TAtrLoeschUmfang::Markierte, liste.size(), optionen.ArtBuchRueck))
//       return;                                      // the user said No
//   const TAtrLoeschErgebnis e = AtrLoeschen(*beleg, true, liste, optionen, false);
//
// The whole run is one transaction: an error anywhere rolls every deletion
// and reversal of the run back and propagates. A Cancel at the open-item
// question, or at the progress window, ends the loop; what was deleted so
// far is committed. A document deleted meanwhile is skipped. Each deleted
// document writes the diagnosis entry "LoescheAuftrag".
//
// Only the current document gives its number back, and only when it is the
// last one drawn: a generator is not part of a transaction, so it is set
// after the commit (a rolled-back run never touches it). Main thread only.

#include <QList>
#include <QString>

class TZNDBObject;
class TZNDBProvider;

enum class TAtrLoeschUmfang { Aktuell, Alle, Markierte };

struct TAtrLoeschOptionen {
    bool ArtBuchRueck = false;           // "Artikelbuchungen rückgängig machen"
    bool OPLoeschen = false;             // "Offene Posten löschen"
    bool OPLoeschenFibu = false;         // "auch in der Fibu löschen/stornieren"
    bool ZahlungenLoeschen = false;      // "Zahlungen löschen"
    bool ZahlungenLoeschenFibu = false;  // "auch in der Fibu" (payments)
};

struct TAtrLoeschErgebnis {
    int Geloescht = 0;
    bool Abgebrochen = false;    // Cancel at a question or at the progress window
    bool NummerZurueck = false;  // the current document's number went back to its range
};

// The documents of the run: the current one, every document of the side
// ("A" sales, "B" purchase) or those the logged-in user marked, by number.
QList<qint64> AtrLoeschListe(TZNDBProvider &provider, bool auftrag, TAtrLoeschUmfang umfang, qint64 aktuell);

// The safety questions before the run (HTML texts): for all or marked
// documents two, and without reversal the question whether the stock
// bookings shall really stay. False at the first No.
bool AtrLoeschBestaetigt(bool auftrag, TAtrLoeschUmfang umfang, int anzahl, bool artBuchRueck);

// Deletes the documents in one transaction on the connection of the object
// (see above); nummerZurueck only for the current document. Asks per
// document with open items unless they are deleted too. Raises the
// database's error after the rollback.
TAtrLoeschErgebnis AtrLoeschen(const TZNDBObject &verbindung, bool auftrag, const QList<qint64> &lfdnrs,
                               const TAtrLoeschOptionen &optionen, bool nummerZurueck);

// The number n of a document when its trimmed text is a positive integer;
// 0 otherwise (such a number never touches a generator).
int AtrNummerAlsZahl(const QString &auftragnr);
