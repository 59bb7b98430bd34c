#pragma once
// The run frame every accounting target shares: which bookings of FIBU a
// run hands over, what happens to each one afterwards, and the counters the
// wizard's panels show. A target (the Ledrano transfer, and the further
// ones) only says, booking by booking, whether it went over:
//
//   TFibuExportLauf lauf(*fibu, *archiv);        // the wizard's two objects
//   TFibuAuswahl auswahl;                        // what its start page says
//   auswahl.Zeitraum = TFibuZeitraum::Monat;
//   auswahl.Monat = 3;
//   lauf.Start(auswahl);
//   lauf.Uebergeben([&](TCustomFibu &buchung) { return ziel.Buchung(buchung); });
//   lauf.Ende();                                  // closes, shows the end message
//
// Each booking is one transaction: its row is locked before the target sees
// it, so a booking another user holds is neither handed over nor left half
// done; it counts as failed with the lock text (its row cannot take the
// text while the other user holds it). A booking that went over is moved to
// the archive ("A"), deleted ("L") or stamped ("N") in the same
// transaction; a failed one keeps its row and gets the target's text in
// FEHLERTEXT. Without widgets; main thread only.

#include <QChar>
#include <QDate>
#include <QString>
#include <functional>

class TCustomFibu;
class TCustomFibuArchiv;
class TFilterItems;
class TZNDBObject;

namespace Finance {

enum class TFibuZeitraum { Alle, Monat, Datum, Gefiltert };

// The start page's choices.
struct TFibuAuswahl {
    TFibuZeitraum Zeitraum = TFibuZeitraum::Alle;
    int Monat = 1;                           // 1 to 12, of the current year
    QDate Von, Bis;                          // both days whole
    const TFilterItems *Filter = nullptr;    // the bookings window's conditions
    QChar ArchivArt = u'A';                  // "A" archive, "L" delete, "N" leave and stamp
};

struct TFibuZaehler {
    int Gesamt = 0;       // selected
    int Datensatz = 0;    // looked at so far
    int Uebergeben = 0;
    int Fehler = 0;
};

// What the run and the bookings windows need of their objects: editing locks
// the row, reads it again first and runs in a transaction of its own.
void FibuObjektOptionen(TZNDBObject &object);

// The text a booking fails with when another user holds its row.
QString FibuSperrText();

class TFibuExportLauf {
public:
    // The target's answer for the booking: empty when it went over, else the error text.
    using TZiel = std::function<QString(TCustomFibu &buchung)>;

    TFibuExportLauf(TCustomFibu &fibu, TCustomFibuArchiv &archiv);

    // Selects the bookings, resets the counters and counts the selection.
    void Start(const TFibuAuswahl &auswahl);
    // Hands every selected booking to the target, in the booking query's order.
    void Uebergeben(const TZiel &ziel);
    // Closes the objects; the end message (shown when show is set).
    QString Ende(bool show = true);

    const TFibuZaehler &Zaehler() const { return FZaehler; }
    // After each booking (and once after Start): the panels and the progress bar.
    std::function<void(const TFibuZaehler &)> OnFortschritt;

private:
    // Locks the current booking's row; false when another user holds it.
    bool Sperren();
    void Archivieren();
    void Fehler(const QString &text);
    void Melden();

    TCustomFibu &FFibu;
    TCustomFibuArchiv &FArchiv;
    QChar FArchivArt = u'A';
    TFibuZaehler FZaehler;
};

// The month's first day's start and last day's end in the year.
QDate FibuMonatsanfang(int jahr, int monat);
QDate FibuMonatsende(int jahr, int monat);

} // namespace Finance
