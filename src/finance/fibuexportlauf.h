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
// Each booking is one transaction: its row is locked and read again before
// the target sees it, so the target gets what the database holds now, and
// a booking is handed over once: one that another run handed over or a
// cancellation took away since the selection (its row gone, or its transfer
// stamp changed) is left out and counted apart; one another user holds is
// neither handed over nor left half done, and stays for the next run. The
// end message names both. A booking that went over is moved to the archive
// ("A"), deleted ("L") or stamped ("N") in the same transaction; a failed
// one keeps its row and gets the target's text in FEHLERTEXT. Without
// widgets; main thread only.
//
// A target that goes over as one whole (a batch or a file that is complete
// only once closed) hands its bookings over with UebergebenGesamt: the run
// is one transaction that holds every row locked, the target's closing step
// decides, and only when it succeeded are the bookings that went over
// archived, deleted or stamped; otherwise they stay as they were. When no
// booking went over, the closing step is not run: no file without bookings.
//
// A booking goes over once also when the program ends in the middle of a
// run (a crash, a machine switched off): before the target gets a booking,
// its mark in FIBUUEBERGABE is committed (PRC_FIBUUEBERGABE, in a
// transaction of its own, while the run's transaction keeps the booking
// locked); the commit that archives, deletes or stamps the booking, or
// writes its error text, adds the mark's receipt (a row of its own: Qt's
// driver runs snapshot transactions, which do not see the mark). So a mark
// without its receipt whose booking no run holds locked was left by a run
// that ended between the two: the target may have it. Start settles such
// marks before it selects. A whole target marks its bookings when its file
// is complete, right before it puts it in place, with the file's name and
// what identifies it (FileIdentity): when that file stands in its folder,
// the bookings went over (they are then archived, deleted or stamped as
// that run would have done). Where the program cannot know - Ledrano and
// Halvex cannot be asked, a file is no longer there (sent on or moved away,
// or never put in place) - the user is asked, naming the bookings, and
// "Abbrechen", the default, hands nothing over now. A booking whose mark
// cannot be settled now (its row reads as held) is not handed over: it is
// counted apart and named in the end message until a run settles it. A
// cancellation or a taken-back payment reverses a marked line instead of
// deleting it (fibuzeile.h: kFibuWartend), for accounting may have it.

#include "model/fibuarchivieren.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <memory>

class TCustomFibu;
class TBoundStatement;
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

// A whole-batch target's answer for one booking.
struct TFibuAntwort {
    enum TArt { Uebergeben, Fehler, Abbruch }; // Abbruch: this booking and the rest stay untouched
    TArt Art = Uebergeben;
    QString Text;                             // the error text of Fehler
};

struct TFibuZaehler {
    int Gesamt = 0;       // selected
    int Datensatz = 0;    // looked at so far
    int Uebergeben = 0;
    int Fehler = 0;       // the target refused them: their FEHLERTEXT says why
    int Gesperrt = 0;     // another user held them: left for the next run
    int Entfallen = 0;    // another run handed them over, or they were cancelled, meanwhile
    int Nachgetragen = 0; // a run that ended unfinished had handed them over: settled now
    int Unterwegs = 0;    // a run that ended unfinished may have handed them over: left until that is settled
    bool Abgebrochen = false; // the target stopped the run before the last booking

    // Every booking went over or was taken care of elsewhere.
    bool Vollstaendig() const { return Fehler == 0 && Gesperrt == 0 && Unterwegs == 0 && !Abgebrochen; }
};

struct TFibuMarke;

// The target a run hands over to, as its marks name it.
struct TFibuZiel {
    QString Art;    // "E" Ledrano, "D" Datev, "T" export file, "HX" Halvex
    QString Datei;  // a whole target's file: where the bookings stand once it went over; empty: unknown
};

// Where a whole target's bookings will stand once its file is in place: the
// file and what identifies it there (FileIdentity); empty when unknown.
struct TFibuAblage {
    QString Datei;
    QString Stand;
};

// The run's marking of the bookings that went over, which a whole target's
// closing step calls when its file is complete, right before it puts it in
// place.
using TFibuMarkieren = std::function<void(const TFibuAblage &ablage)>;

// How a run finds a booking's row when it takes it.
enum class TFibuZugriff {
    Frei,       // locked for this run and read again
    Gehalten,   // another user holds it
    Beendet,    // another user held it until now: only a new transaction sees what he did
    Entfallen,  // gone, or handed over by another run since the selection
    Unterwegs,  // marked by a run that ended unfinished, not settled yet
};

// What the run and the bookings windows need of their objects: editing locks
// the row, reads it again first and runs in a transaction of its own.
void FibuObjektOptionen(TZNDBObject &object);


class TFibuExportLauf {
public:
    // The target's answer for the booking: empty when it went over, else the error text.
    using TZiel = std::function<QString(TCustomFibu &buchung)>;

    TFibuExportLauf(TCustomFibu &fibu, TCustomFibuArchiv &archiv);
    ~TFibuExportLauf();
    TFibuExportLauf(TFibuExportLauf &&) noexcept;

    // Settles what a run that ended unfinished left in transfer, then
    // selects the bookings, resets the counters and counts the selection.
    // False when the user chose to hand nothing over now (the run is then
    // closed, nothing is selected).
    bool Start(const TFibuAuswahl &auswahl);
    // After Start: with nothing selected, closes the run and says so ("Es
    // sind keine Fibu-Daten vorhanden.", and what was settled); true then.
    bool KeineDaten();
    // The target the marks name; before Uebergeben or UebergebenGesamt.
    void Ziel(const TFibuZiel &ziel) { FZiel = ziel; }
    // Hands every selected booking to the target, in the booking query's order.
    void Uebergeben(const TZiel &ziel);
    using TGesamtZiel = std::function<TFibuAntwort(TCustomFibu &buchung)>;
    // The target's closing step: completes its file, calls markieren right
    // before it puts the file in place, and answers whether it is in place.
    using TAbschluss = std::function<bool(const TFibuMarkieren &markieren)>;
    // Hands every selected booking to the target inside one transaction, then
    // runs abschluss when a booking went over. When it answers true, the
    // bookings that went over are archived, deleted or stamped; when false,
    // they are left as they were. Failed bookings get their texts either way.
    // The answer is abschluss's (true when it was not run). Raises what the
    // target or the database raise, leaving every booking as it was.
    bool UebergebenGesamt(const TGesamtZiel &ziel, const TAbschluss &abschluss);
    // Closes the objects; the end message (shown when show is set).
    QString Ende(bool show = true);

    const TFibuZaehler &Zaehler() const { return FZaehler; }
    // The selected bookings, for a target that looks at all of them first.
    TCustomFibu &Fibu() { return FFibu; }
    // After each booking (and once after Start): the panels and the progress bar.
    std::function<void(const TFibuZaehler &)> OnFortschritt;

private:
    // The current booking in a transaction of its own: locked, read again,
    // handed to the target, archived or given its error text.
    void Nehmen(const TZiel &ziel);
    // Locks the current booking's row and reads it again.
    TFibuZugriff Sperren();
    // Locks the booking's row; stempel gets its key and stamps.
    TFibuZugriff ZeileSperren(int lfdnr, QList<QVariant> *stempel = nullptr);
    // Counts a booking the run could not take and moves on.
    void NichtGenommen(TFibuZugriff zugriff);
    void Zaehlen(TFibuZugriff zugriff);
    void Archivieren();
    void Fehler(const QString &text);
    void ZeileArchivieren();
    // Archives, deletes or stamps the booking, by the archive mode given.
    void ArchivierenNr(int lfdnr, QChar art);
    // The statement, prepared at its first use in the run.
    TBoundStatement &Anweisung(std::unique_ptr<TBoundStatement> &anweisung, const QString &sql);
    // The archive row of a booking, copied in the engine.
    QString ArchivAnweisung();
    // After a whole-batch run: counts the bookings whose holder ended while
    // the run waited (their numbers, and the stamps the selection read) as
    // gone elsewhere or still waiting.
    void Nachsehen(const QHash<int, QDateTime> &beendet);
    // After a whole-batch run: archives the bookings that went over (when
    // archivieren) and writes the texts of the failed ones.
    void Nachtragen(QHash<int, QString> antworten, bool archivieren);
    void FehlerSchreiben(const QString &text);
    void Melden();
    // Marks the bookings (their numbers) as on their way, committed at once.
    void Markieren(const QList<int> &lfdnrs, const QString &datei, const QString &stand);
    // The receipt of the run's mark of the booking, within the transaction
    // that closes it: archived, deleted, stamped, failed or not gone over.
    void Abschliessen(int lfdnr);
    void Quittieren(int lfdnr, int lauf);
    // Deletes the marks that have their receipts, and the receipts.
    void Aufraeumen();
    // Settles the marks of runs that ended unfinished; false: the user cancelled.
    bool Nachholen();
    // Locks the booking of a mark that is still open: Frei when it is the
    // mark of a run that ended unfinished; Gehalten when a run holds it or
    // the mark is settled; Beendet when it is to be looked at again in a new
    // transaction; Entfallen when the booking is gone.
    TFibuZugriff MarkeSperren(const TFibuMarke &marke);
    // The marks of runs that ended unfinished, looked at without settling.
    QList<TFibuMarke> Verwaist(const QList<TFibuMarke> &marken);
    // Settles the marks of runs that ended unfinished, in one transaction:
    // the bookings went over (archived, deleted or stamped as that run would
    // have) or not (they wait again); without the answer, only those of
    // bookings gone since. Marks a run holds stay open.
    void Abrechnen(QList<TFibuMarke> marken, std::optional<bool> angekommen);

    TCustomFibu &FFibu;
    TCustomFibuArchiv &FArchiv;
    // Locks a booking's row and reads its stamps, prepared once per run.
    std::unique_ptr<TBoundStatement> FSperre;
    // Marks bookings and writes their receipts, prepared once per run.
    std::unique_ptr<TBoundStatement> FMarke, FQuittung;
    // Archive, delete and stamp a booking that went over.
    std::unique_ptr<TBoundStatement> FInsArchiv, FLoeschen, FStempel;
    TFibuZiel FZiel;
    int FLauf = 0;            // this run's number in its marks
    QSet<int> FMarkiert;      // the bookings it marked and has not closed yet
    QStringList FUnterwegs;   // the bookings left as on their way, as the end message names them
    TFibuSpalten FArchivSpalten;
    QChar FArchivArt = u'A';
    TFibuZaehler FZaehler;
};

// The day of a booking's time; a null date for none.
QDate FibuTag(const QDateTime &zeit);

// The month's first day's start and last day's end in the year.
QDate FibuMonatsanfang(int jahr, int monat);
QDate FibuMonatsende(int jahr, int monat);

} // namespace Finance
