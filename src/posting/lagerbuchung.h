#pragma once
// TLagerbuchung: the stock side of the posting on one connection. Every
// movement of stock - a document's position, a part-list component, a
// transfer - writes one stock-booking row (ARTBUCH) and the stock of its
// store (LAGERBESTAND) through one such object, so that the rule between
// the two tables holds: the stock of an article in a store is the
// BESTANDLAGERNEU of its latest booking there (the highest LFDNR).
//
//   TLagerbuchung lager(*auftrag);                 // the document's connection
//   const TBcd neu = lager.ArtikelLagerBestand(artikel, lagerLfdnr) + menge;
//   TArtbuchZeile zeile{...};
//   lager.Buchen(zeile);                           // the booking row, posted
//   lager.SetLagerBestand(neu, artikel, lagerLfdnr);
//
// On the program's connection the posting unit's shared booking object
// (model/atrlib.h) is used when it exists; on a thread's own connection
// (objects taken with GetThreadObj) the object's pooled objects of that
// connection. Every change joins the transaction running on the connection,
// or commits by itself when none runs. The store stock is written by bound
// statements prepared once per object, which the rebuild of all store
// stock rows runs some ten thousand times.
//
// Database errors pass to the caller.

#include "base/bcd.h"
#include "db/znpoolobject.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class TArtbuch;
class TBoundStatement;
class TSQLGenerator;
class TZNDBProvider;

// One stock-booking row as the movements fill it.
struct TArtbuchZeile {
    qint64 ArtikelLfdnr = 0;
    qint64 AtrBstLfdnr = 0;       // the document; 0: none
    QString Buchungsart;          // "AZ" receipt or issue, "Umb" transfer
    QDateTime Buchungsdatum;
    TBcd Bewegung;
    TBcd BestandNeu;              // the article's total stock after the row
    TBcd BestandLagerNeu;         // the store's stock after the row
    TBcd EKPreis;
    QString Bemerkung;
    qint64 LagerLfdnr = 0;        // 0: none
    qint64 LagerLfdnrUmbuchung = 0;
};

// A store stock row as read: its record number, stock and minimum stock.
struct TLagerBestandZeile {
    qint64 Lfdnr = 0;
    TBcd Bestand;
    TBcd BestandMindest;
};

class TLagerbuchung {
public:
    // On the program's connection.
    TLagerbuchung();
    // On the connection of the object: a thread's own when it was taken in
    // thread mode, else the program's.
    explicit TLagerbuchung(const TZNDBObject &verbindung);
    ~TLagerbuchung();
    TLagerbuchung(const TLagerbuchung &) = delete;
    TLagerbuchung &operator=(const TLagerbuchung &) = delete;

    TZNDBProvider &Provider() const { return *FProvider; }
    // ArtBestDivPreiseinheit: stock quantities are divided by the price unit
    // (read from the company settings when they are open, else off).
    bool DivPreiseinheit = false;

    // A pooled object of the class on this connection.
    template <class T>
    TZNObjHandle<T> Take() const
    {
        return PoolHandle(FThread ? T::GetThreadObj(FProvider, FGenerator) : T::GetObj());
    }

    // BESTANDLAGERNEU of the article's latest booking in the store (store 0:
    // the bookings without store); 0 without booking.
    TBcd ArtikelLagerBestand(qint64 artikelLfdnr, qint64 lagerLfdnr);

    // The stock of the article in the store. Store 0: nothing. Stock 0: no
    // row is made, a row with minimum stock 0 is deleted, one with a minimum
    // keeps it and gets stock 0. Otherwise the row is changed or made (with
    // minimum 0).
    void SetLagerBestand(const TBcd &bestand, qint64 artikelLfdnr, qint64 lagerLfdnr);
    // The same with the row as the caller read it (none: there is none).
    void SetLagerBestand(const TBcd &bestand, qint64 artikelLfdnr, qint64 lagerLfdnr,
                         const std::optional<TLagerBestandZeile> &zeile);
    std::optional<TLagerBestandZeile> LagerBestandZeile(qint64 artikelLfdnr, qint64 lagerLfdnr);

    // Inserts and posts the booking row; its LFDNR.
    qint64 Buchen(const TArtbuchZeile &zeile);

private:
    TBoundStatement &Statement(std::unique_ptr<TBoundStatement> &statement, const QString &sql);
    TArtbuch &Artbuch();

    TZNDBProvider *FProvider = nullptr;
    TSQLGenerator *FGenerator = nullptr;
    bool FThread = false;
    TArtbuch *FArtbuch = nullptr;
    TZNObjHandle<TArtbuch> FEigenesArtbuch;
    std::unique_ptr<TBoundStatement> FSelectLagerBestand, FUpdateLagerBestand, FInsertLagerBestand,
        FDeleteLagerBestand;
};

// The company setting ArtBestDivPreiseinheit (off while the settings are not open).
bool ArtBestDivPreiseinheit();

// The bookings' remark: "<" + kind name + "> " + the trimmed number + ", vom " + the short date.
QString ArtbuchBemerkung(const QString &art, int auftragart, const QString &auftragnr, const QDateTime &datum);
// The kind name of the remark ("Rechnung", "Wareneingang"); empty for a kind without name.
QString AtrBstArtName(const QString &art, int auftragart);
