#pragma once
// The serial-number generator without its window: numbers from an
// article's mask, where each "#" stands for a digit, a start number and a
// step, all of any length (GMP integers); and the confirmed numbers written
// as serial numbers of the article with the caller's keys, or handed back.
//
//   QString weiter;
//   ArtsernrGenerieren({"SN-####", "998", "1"}, 3, weiter);  // SN-0998, SN-0999, SN-1000; weiter "1001"
//   ArtsernrSpeichern(auftrag, nummern);                    // one ARTSERNR row per number
//
// The mask, start and step are kept in the article (SERNRGENMASKE,
// SERNRGENSTART, SERNRGENSTEP) for the next run. Database errors pass on.

#include "posting/postingservices.h"

#include <QString>
#include <QStringList>

// The generator's settings of an article: mask "#" when empty, start and
// step 1 when not positive.
struct TArtsernrgenVorgabe {
    QString Maske = QStringLiteral("#");
    QString Start = QStringLiteral("1");
    QString Schritt = QStringLiteral("1");
};
TArtsernrgenVorgabe ArtsernrgenVorgabe(qint64 artikelLfdnr);

// What keeping the settings did with the start number.
enum class TArtsernrgenStart {
    Gespeichert,
    // The start does not fit the article's column: the stored start stays,
    // so the series does not begin again at 1.
    Behalten,
};
// Keeps them in the article; a step that is no valid (32-bit, positive)
// number is kept as 1.
TArtsernrgenStart ArtsernrgenVorgabeSpeichern(qint64 artikelLfdnr, const TArtsernrgenVorgabe &vorgabe);

// Why the settings cannot generate numbers (the German message), empty
// when they can: a count below 1, a start or step that is not digits only
// (an empty one included), a mask without "#".
QString ArtsernrgenFehler(int anzahl, const TArtsernrgenVorgabe &vorgabe);
// Which field ArtsernrgenFehler names: 0 count, 1 start, 2 step, 3 mask; -1 none.
int ArtsernrgenFehlerFeld(int anzahl, const TArtsernrgenVorgabe &vorgabe);
// anzahl numbers; naechsterStart is the start of the series' next run.
// The settings must pass ArtsernrgenFehler.
QStringList ArtsernrGenerieren(const TArtsernrgenVorgabe &vorgabe, int anzahl, QString &naechsterStart);

// The numbers of the list that the article has already or that the list
// holds more than once (each named once, in list order).
QStringList ArtsernrDoppelte(qint64 artikelLfdnr, const QStringList &nummern);

// One ARTSERNR row per number that is not empty, with the caller's keys,
// all in one transaction.
void ArtsernrSpeichern(const TArtsernrgenAuftrag &auftrag, const QStringList &nummern);
