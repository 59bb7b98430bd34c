#pragma once
// A DTAUS reader of the tests' own, written from the format's record tables
// and not from the writer: it splits record A (128 bytes), each record C by
// its length field (256 bytes and 128 per further block) and record E,
// checks every fixed field, puts the extension parts back together into the
// three texts and recomputes the count and the three sums to compare them
// with record E. Any departure raises std::runtime_error naming the record
// and the positions.
//
// Texts come back as the file holds them, converted: a text is its field
// followed by its extension parts; every piece but the last counts with all
// 27 characters, the last without its trailing blanks. A blank on which the
// writer cut a text at its 27th character does not come back.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

struct TDtausZahlung {
    qint32 BLZ = 0;
    qint64 Kontonummer = 0;
    qint64 InterneNummer = 0;
    QString Schluessel; // text key and extension, five digits
    qint64 Cents = 0;
    QString Name, Verwendungszweck, Auftraggeber;
    int Satzlaenge = 0;   // the record's length field
    int Bytes = 0;        // the bytes it takes in the file
    QStringList Kinds;    // the kinds of its extension parts in file order
};

struct TDtausDatei {
    char Art = 0;       // 'L' or 'G'
    char Ersteller = 0; // 'K' or 'B'
    qint32 BLZ = 0;
    qint64 Kontonummer = 0;
    qint64 Referenznummer = 0;
    QString Auftraggeber;
    QDate Erstellungsdatum; // century 20
    QDate Ausfuehrungstermin;
    std::vector<TDtausZahlung> Zahlungen;
    // Record E as written (the reader has checked it against the records).
    qint64 Anzahl = 0, Kontensumme = 0, BLZSumme = 0, Betragssumme = 0;
};

TDtausDatei ReadDtaus(const QByteArray &bytes);
