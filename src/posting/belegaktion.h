#pragma once
// The editor's "Buchen", "Stornieren" and "OP" on the shown document, apart
// from the window: the questions and preconditions before, then one
// transaction on a document object of its own that locks the row and reads
// it afresh. The window passes its document object (a pending edit is
// saved first), shows the re-read row afterwards in every case and reacts
// to the result (focus the invoice date, open the options or the open items).
//
//   const TBelegAktionEinst e{menBuchen, opBuchen, skontoArtikel, sernrBuch, gebuchteAenderbar};
//   switch (BelegBuchenAktion(*auftrag, e)) { case TBuchenErgebnis::RGDatumFehlt: ... }
//
// A sales credit note that would not credit (a position with a positive
// quantity, a total above zero) is refused with the reason before anything
// is asked or written, by "Buchen" and by "OP" (gutschriftpruefung.h).
// Every question is asked through the message box and answered No (nothing
// written) in a run without a person. A row another user deleted meanwhile
// gives "Der Auftrag existiert nicht mehr in der Datenbank" ("Die Bestellung
// ...") and writes nothing; a row another user holds surfaces as the
// posting's lock error (ELagerSperre); any error of the engine rolls the
// whole action back and passes on.

#include <QString>

class TCustomAtrBst;

struct TBelegAktionEinst {
    QString MenBuchen = QStringLiteral("N");  // stock mode of the kind: "B", "R", "N"
    QString OPBuchen = QStringLiteral("N");   // open-item mode of the kind: "J", "B", "N"
    bool SkontoArtikel = false;
    bool SernrBuch = false;
    bool GebuchteAenderbar = false;
};

enum class TBuchenErgebnis {
    Abgebrochen,     // a question answered No, a refusal shown, or the check of serial numbers failed
    RGDatumFehlt,    // a purchase document with open items needs its invoice date first
    Einstellungen,   // the user wants to change the kind's posting settings
    Fehlt,           // the row is gone
    Gebucht          // posted (or reserved)
};
TBuchenErgebnis BelegBuchenAktion(TCustomAtrBst &beleg, const TBelegAktionEinst &einst);

// True when cancelled. A posted document with payments is asked about as
// paid; its payments are taken back with it, and a message names what they
// came to, the money now owed back.
bool BelegStornierenAktion(TCustomAtrBst &beleg);

enum class TOPErgebnis {
    Vorhanden,    // open items exist: the window shows them
    Abgebrochen,  // refused or answered No
    Fehlt,        // the row is gone
    Angelegt      // the open item was made: the window shows it
};
TOPErgebnis BelegOPAktion(TCustomAtrBst &beleg, const TBelegAktionEinst &einst);

// "Der Auftrag existiert nicht mehr in der Datenbank" or its purchase twin.
QString BelegFehltText(bool auftrag);
