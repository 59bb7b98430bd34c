#pragma once
// The DATEV target of the accounting export: the selected bookings become
// one DATEV batch through the format library (datevsink.h). A batch is a
// header set with the adviser's, clerk's, client's and batch numbers and the
// bookings' date range, a version set, one booking set written once per
// booking, and the client's end set; then the medium is closed.
//
//   TDatevKopf kopf{.Pfad = ordner, .Berater = "1", ...};
//   const TDatevEnde ende = StartDatev(lauf, auswahl, kopf);
//
// Every step's result code is checked: the first failure of a step is shown
// once with the step's name and the code's text, and logged ("DATEV"); a
// field that the library refuses is only logged ("DATEV-Wertefehler") and
// fails its booking. The batch goes over as a whole: the bookings are
// archived, deleted or stamped only after the medium was closed, in the
// run's one transaction; a failed end set or close leaves them untouched. A
// run with no booking to hand over opens no medium, and one whose bookings
// all stayed behind closes none: no batch without bookings.
// Without widgets; main thread only.

#include "base/bcd.h"

#include <QDate>
#include <QString>
#include <functional>

class TCustomFibu;

namespace Finance {

class TDatevSink;
class TFibuExportLauf;
struct TFibuAblage;
struct TFibuAntwort;
struct TFibuAuswahl;
using TFibuMarkieren = std::function<void(const TFibuAblage &ablage)>;

// The DATEV page's five values, as they are stored in the settings.
struct TDatevKopf {
    QString Pfad;
    QString Berater;
    QString Sachbearbeiter;
    QString Mandant;
    QString Abrechnung;
};

// Reads and writes the five values in DatevPfad, DatevBeraternr,
// DatevSachbearbeiter, DatevMandantnr and DatevAbrechnungsnr.
TDatevKopf DatevKopfLesen();
void DatevKopfSchreiben(const TDatevKopf &kopf);

// An amount in cents without leading zeros, rounded half away from zero to
// cents ("-" before a negative one); empty for 0.
QString Num2Cent(const TBcd &betrag);
// True for an empty text or one of digits only.
bool DatevNurZiffern(const QString &text);

// One run's conversation with the library: the failure flag and the last
// result code that the step check and the field setter share.
class TFibuDatevZiel {
public:
    TFibuDatevZiel(TDatevSink &sink, int kontoLaenge);

    // Opens the medium and writes the header and version sets; creates the
    // booking set. False (with the message shown) when a step failed.
    bool Vorbereiten(const TDatevKopf &kopf, const QDate &von, const QDate &bis);
    // Writes one booking set, then resets it for the next.
    TFibuAntwort Buchung(const TCustomFibu &buchung);
    // The end set and the close; false (with the message shown) when either
    // failed. Once the end set is written, markieren learns where the batch
    // will stand, before the close puts it there.
    bool Beenden(const TFibuMarkieren &markieren);

    // Stores the code; a failure not yet reported is shown and logged. True for 0.
    bool CheckError(quint16 code, const QString &aktion);
    // Sets a field of the current set unless a step failed or (skipEmpty) the value is empty.
    void SetField(const QString &name, const QString &value, bool skipEmpty = false);

    bool Fehler() const { return FFehler; }
    quint16 LetzterCode() const { return FCode; }

private:
    bool SatzSchreiben(const QString &satz, const QString &aktion, const QString &aktionRes);
    // The booking's check text; empty when it may go over.
    static QString Pruefen(const TCustomFibu &buchung);

    TDatevSink &FSink;
    int FKontoLaenge = 4;
    bool FFehler = false;
    quint16 FCode = 0;
};

enum class TDatevEnde {
    Eingabe,     // a number field is not digits only; nothing called
    Pfad,        // the folder is empty or cannot be made; nothing called
    Abgebrochen, // the library failed before or after the bookings
    Leer,        // nothing to hand over: said so, no batch written
    Gelaufen,    // the bookings went over (some may have failed)
};

// The DATEV page's run: checks the page, stores its values, writes the
// batch through NewDatevSink() and ends with the end message. With nothing
// to hand over it writes no batch and says so.
TDatevEnde StartDatev(TFibuExportLauf &lauf, const TFibuAuswahl &auswahl, const TDatevKopf &kopf);

} // namespace Finance
