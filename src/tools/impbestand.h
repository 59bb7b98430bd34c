#pragma once
// The stock side of an article update in the master-data import: when the
// file's stock differs from the stored one (to six decimals) in a stock-kept
// article, one "AZ" booking "Artikelimport" records the difference in the
// store and the store's stock becomes the file's stock. The store is the
// mapped one (none or 0: the main store), else the article's own; an
// article without store books nothing. Runs on the import's connection,
// inside the row's transaction.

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

private:
    TZNDBProvider &FProvider;
    TSQLGenerator FGenerator;
};
