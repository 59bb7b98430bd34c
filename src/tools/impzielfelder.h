#pragma once
// The target fields of the master-data import: the columns of ADRESSEN or
// ARTIKEL as the schema declares them, in their order, followed by the
// calculated name fields that stand for links (the customer group of an
// address; store, supplier, article group and customer group of an
// article). From them come the offered mapping (one "FIELD=" line per field
// a source may fill) and the update statement of a run.
//
//   const QStringList map = CreateMapList(iaKunden);      // "NR=", "NRKTO=", ...
//   const QStringList sql = BuildUpdateSQL("ADRESSEN", mappings);

#include "schema/schemadata.h"
#include "tools/impart.h"

#include <QList>
#include <QStringList>

struct TImpZielFeld {
    QString Name;
    SchemaData::TColumnType Typ;
    unsigned Flags = SchemaData::Plain;
    bool Berechnet = false; // a name field resolved to a link, not a column

    int Size() const { return Typ.Size; }
    bool IsText() const;
    bool IsDecimal() const;
    bool IsInteger() const;
    bool IsDateTime() const;
};

// Every field of the kind's target, the calculated ones last.
const QList<TImpZielFeld> &ImpZielFelder(TImpArt art);
// The field of that name (case ignored), or none.
const TImpZielFeld *FindImpZielFeld(TImpArt art, const QString &name);

// The offered mapping lines, "FIELD=": addresses without LFDNR, ART, GRUPPE
// and LFDNRZWEITADRESSE; articles without LFDNR and the four link columns,
// which the name fields set.
QStringList CreateAdrMapping();
QStringList CreateArtMapping();
QStringList CreateMapList(TImpArt art);

// The update statement line by line: the audit lines unless the audit
// field is mapped, a line "FIELD = :FIELD," per mapping with a source
// (numbers skipped, name fields renamed to their link columns, the
// customer group skipped for addresses), the last comma dropped and
// "WHERE LFDNR = :OLD_LFDNR " added.
QStringList BuildUpdateSQL(const QString &table, const QStringList &mappings);
// Some mapping line "NAME=<source>" (name ignoring case) has a source.
bool CheckMapField(const QStringList &mappings, const QString &name);
// The source of the mapping line of the field; empty when none.
QString MapSource(const QStringList &mappings, const QString &field);
// The link column a name field sets (LAGERNAME -> LAGERLFDNR ...); the name itself otherwise.
QString ImpLinkColumn(const QString &field, bool artikel);
