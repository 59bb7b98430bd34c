#pragma once
// The serial-number generator without its window: numbers from an
// article's mask, where each "#" stands for a digit, a start number and a
// step, all of any length; and the confirmed numbers written as serial
// numbers of the article with the caller's keys, or handed back.
//
//   QString weiter;
//   ArtsernrGenerieren("SN-####", "998", "1", 3, weiter);   // SN-0998, SN-0999, SN-1000; weiter "1001"
//   ArtsernrSpeichern(auftrag, nummern);                   // one ARTSERNR row per number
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
// Keeps them in the article; a start or step that is no valid (32-bit,
// positive) number is kept as 1.
void ArtsernrgenVorgabeSpeichern(qint64 artikelLfdnr, const TArtsernrgenVorgabe &vorgabe);

// Why the settings cannot generate numbers (the German message), empty
// when they can: a count below 1, a start or step that is not digits only,
// a mask without "#".
QString ArtsernrgenFehler(int anzahl, const TArtsernrgenVorgabe &vorgabe);
// anzahl numbers; naechsterStart is the start of the series' next run.
// The settings must pass ArtsernrgenFehler.
QStringList ArtsernrGenerieren(const TArtsernrgenVorgabe &vorgabe, int anzahl, QString &naechsterStart);
// The sum of two numbers written as decimal digits, of any length.
QString DezimalSumme(const QString &a, const QString &b);

// One ARTSERNR row per number that is not empty, with the caller's keys,
// all in one transaction.
void ArtsernrSpeichern(const TArtsernrgenAuftrag &auftrag, const QStringList &nummern);
