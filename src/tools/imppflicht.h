#pragma once
// What a source row of the master-data import must give before anything
// is written for it. Its number must fit the number column: a longer one
// is never cut, since the cut number is another record's (the row would
// change or delete that one). And the row must give a number or a name
// (addresses: NAME, NAME2, NAME3 or VORNAME; articles: BEZEICHNUNG), or
// it would become a record without either. A row that fails raises
// EImpZeile, so the loop logs it and writes nothing for it; a file in
// which no row gives a number or a name is refused whole (EImpLauf), as
// it does not fit the mapping at all.
//
//   const TImpPflicht pflicht(iaKunden, quelle, mappings);
//   pflicht.Pruefe(row);                                       // raises EImpZeile
//   ImpPruefeDatei(iaKunden, quelle, mappings, definition);    // raises EImpLauf

#include "base/exceptions.h"
#include "tools/impart.h"
#include "tools/impquelle.h"

#include <QList>
#include <QStringList>

TESSARO_EXCEPTION(EImpZeile, Exception)
TESSARO_EXCEPTION(EImpLauf, Exception)

class TImpPflicht {
public:
    // The file's columns that the mapping lines ("FIELD=source") give the
    // number and the name fields; a source the file lacks gives nothing.
    TImpPflicht(TImpArt art, const TImpQuelle &quelle, const QStringList &mappings);

    // Raises EImpZeile for a number longer than its column or a row without number and name.
    void Pruefe(const QVariantList &row) const;
    // The row gives a number or a name.
    bool Ergibt(const QVariantList &row) const;

private:
    QString Nummer(const QVariantList &row) const;

    TImpArt FArt;
    int FNummerSpalte;
    QList<int> FNamensSpalten;
};

// Raises EImpLauf, naming the definition file (none: the wizard's mapping)
// and the source file, when no row of the file gives a number or a name:
// the file's columns are not the ones mapped, or its rows are empty there.
void ImpPruefeDatei(TImpArt art, const TImpQuelle &quelle, const QStringList &mappings, const QString &definition);

// The question before a run whose mapping names columns the file lacks
// (their fields would stay empty without a word): the file, the definition
// (none: the wizard's mapping) and each field with its missing column.
// Empty when the file has every mapped column.
QString ImpFehlendeSpaltenFrage(const TImpQuelle &quelle, const QStringList &mappings, const QString &definition);
