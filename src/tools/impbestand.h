#pragma once
// The stock side of an article in the master-data import. An update: when
// the file's stock differs from the stored one (to six decimals) in a
// stock-kept article, one "AZ" booking "Artikelimport" records the
// difference in the store and the store's stock becomes the file's stock;
// the store is the mapped one (none or 0: the main store), else the
// article's own. A new article: a stock other than zero in a stock-kept
// article with a store is booked "Inv" as its opening stock. An article
// without store books nothing. Runs on the import's connection, inside the
// row's transaction, so a booking that fails fails the row.

#include "base/bcd.h"
#include "db/sqlgenerator.h"

#include <QMap>
#include <QVariant>
#include <memory>

class TZNDBProvider;

class TImpBestand {
public:
    explicit TImpBestand(TZNDBProvider &provider);
    ~TImpBestand();
    TImpBestand(const TImpBestand &) = delete;
    TImpBestand &operator=(const TImpBestand &) = delete;

    // params: the update's parameters of the row (BESTAND, BESTANDFUEHREN,
    // LAGERLFDNR, EKPREIS when mapped); a store replaced by the main store
    // is written back into LAGERLFDNR. True when a booking was written.
    bool Buchen(qint64 artikelLfdnr, QMap<QString, QVariant> &params, bool lagerMapped);
    // The opening stock of the new article with these values (BESTAND,
    // BESTANDFUEHREN, LAGERLFDNR, EKPREIS). True when a booking was written.
    bool Eroeffnen(qint64 artikelLfdnr, const QMap<QString, QVariant> &werte);

private:
    void Buche(qint64 artikelLfdnr, qint64 lager, const QString &art, const TBcd &alt, const TBcd &neu,
               const TBcd &ek);

    TZNDBProvider &FProvider;
    TSQLGenerator FGenerator;
};
