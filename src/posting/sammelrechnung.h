#pragma once
// Collective invoices: open delivery notes of a customer gathered into one
// invoice (kind 4 with SAMMELRECHNUNG). The wizard picks the delivery notes;
// this builds the invoices, one per customer (or one for all with
// KunZusammen), each in a transaction of its own on the caller's document
// object, so they appear in the calling window.
//
//   TSamRGOptionen o;                 // the wizard's choices and the settings
//   TSamRGLauf lauf(*auftrag, o);
//   lauf.Protokoll = [&](const QString &zeile) { log << zeile; };
//   const TSamRGErgebnis e = lauf.Ausfuehren(auswahl);   // keys of the delivery notes
//
// The three position modes: every position of every delivery note (each
// introduced by an empty line and a text line of the template), equal
// articles summed (by article, store, posted flag, tax code, number,
// description, price and discount; without the empty and text lines), or
// one line per delivery note with its total (two at two tax rates). Each
// delivery note taken is finished and points to its invoice; the serial
// numbers of its positions move to the invoice's positions.
//
// A delivery note whose tax mode differs from the invoice's asks whether to
// stop: No skips it (it stays open), Yes rolls the invoice under
// construction back and ends the run. Any other error rolls only that
// invoice back; it is logged with its German text and the invoice number,
// counted, and the run goes on. Main thread only; no transaction may run.

#include "base/bcd.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class TCustomAtrBst;
class TZNDBProvider;

// The criteria page: which open (not finished) delivery notes are found.
struct TSamRGKriterien {
    QString Kundennr;          // empty: every customer
    bool Zeitraum = false;
    QDate Von, Bis;            // whole days
    bool NurMarkierte = false; // the logged-in user's marks
    bool Gebucht = false, Ungebucht = true; // exactly one ticked filters, else both
};

// One delivery note found, as the list shows it.
struct TSamRGZeile {
    qint64 Lfdnr = 0;
    QString Auftragnr, FortgefNr, Kundennr, Name, Vorname, Ort, Suchbegriff, Vermerk, UrsprungNr, GeaendertVon;
    QDate Datum, Liefertermin, VorlageAm, GeaendertAm;
    TBcd Endbetrag;
};

// The delivery notes of the criteria, by customer number and date.
QList<TSamRGZeile> SamRGLieferscheine(TZNDBProvider &provider, const TSamRGKriterien &k);

enum class TSamRGModus { AllePos, ArtikelSum, AtrPos };

struct TSamRGOptionen {
    TSamRGModus Modus = TSamRGModus::AllePos;
    bool KunZusammen = false;     // "Zu einer Sammelrechnung zusammenfassen"
    bool Leerzeile = true;        // ignored while summing
    bool Textzeile = true;        // ignored while summing
    QString TextzeileVorlage = QStringLiteral("Lieferschein Nr. [#AUFTRAGNR] vom #DATUM");
    bool Markieren = false;       // mark every invoice for the logged-in user
    bool KunSteuerWarnung = true; // AtrKunSteuerWarnung
    QString ZahlBedUebernehmen = QStringLiteral("F"); // AtrZahlBedUebernehmen: "F" foot, "K" head text
    bool RoundRappen = false;
};

// A delivery note of a group (TSRAtr) and the group of one customer (TSRKun).
struct TSRAtr {
    qint64 Lfdnr = 0;
    QString Auftragnr;
};
struct TSRKun {
    qint64 KundenLfdnr = 0;
    QString KundenNr;
    QList<TSRAtr> Lieferscheine;
};

struct TSamRGErgebnis {
    QList<qint64> Rechnungen;      // the invoices committed
    int Fehlgeschlagen = 0;        // invoices rolled back after an error
    bool Beendet = false;          // stopped at a tax-mode mismatch
};

// The groups of the delivery notes (GenerateKunAtrTree): by customer in the
// order of the selection, or all into the first group with zusammen (then
// gemischt tells whether several customers met); the groups sorted by
// customer number, the delivery notes by number, as text ignoring case.
// Keys of documents that are gone are left out.
QList<TSRKun> GenerateKunAtrTree(const TCustomAtrBst &verbindung, const QList<qint64> &auswahl, bool zusammen,
                                 bool &gemischt);

class TSamRGLauf {
public:
    TSamRGLauf(TCustomAtrBst &beleg, const TSamRGOptionen &optionen);

    // One line of the run's log; one step of the progress per delivery note.
    std::function<void(const QString &zeile)> Protokoll;
    std::function<void()> Schritt;

    TSamRGErgebnis Ausfuehren(const QList<qint64> &auswahl);

private:
    TCustomAtrBst &FBeleg;
    TSamRGOptionen FOptionen;
};
