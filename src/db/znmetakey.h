#pragma once
// TZNIndex and TZNKey: an index and a constraint (primary, unique or foreign
// key) of a table, declared or read from the database, with their lists.

#include "db/zncollection.h"
#include "db/znmetatypes.h"

#include <QStringList>

class TZNIndex {
public:
    TZNIndex();

    QString Indexname;
    bool Descending = false;
    QStringList Fields;
    // An index on an expression ("computed by"), e.g. a text column in
    // another collation, so that an ORDER BY in that collation reads the
    // index instead of sorting the table. Empty: an index on Fields. A
    // declaration names the columns the expression reads in Fields (they go
    // before those columns change); the database gives none.
    QString Expression;
    QString Bemerkung;
    bool Deleted = false;
    QDateTime Erstellt;
    QDateTime Geaendert;
    bool Ignore = false;

    // Name, direction, columns, Deleted, Ignore and Bemerkung; Geaendert becomes today.
    void Assign(const TZNIndex &source);
    QString GetDisplayName() const { return Indexname; }
    // Same name (case ignored) and direction, and the same columns in any
    // order or the same expression (case and spacing ignored).
    bool isIdentical(const TZNIndex &other) const;
    // Whether the index reads the column.
    bool UsesColumn(const QString &fieldName) const;
    void WriteXML(QStringList &lines) const;
};

class TZNIndices : public TZNCollection<TZNIndex> {
public:
    TZNIndex *Find(const QString &name) const;
};

class TZNKey {
public:
    TZNKey();

    QString Keyname;
    TZNKeyTypes KeyType = ktNone;
    QStringList Fields;
    TZNReferenceTypes ReferenceType = rtNormal;
    QString Desttable;      // the table a foreign key refers to
    QStringList Destfields; // and its columns
    TZNReferenceRules OnDelete = rrNone;
    TZNReferenceRules OnUpdate = rrNone;
    QString Bemerkung;
    QDateTime Erstellt;
    QDateTime Geaendert;
    QString BeforeCreateSQL; // statements, separated by ";", run before the key is created
    bool Deleted = false;
    bool Ignore = false;

    // Everything but Erstellt and BeforeCreateSQL; Geaendert becomes today.
    void Assign(const TZNKey &source);
    QString GetDisplayName() const { return Keyname; }
    // Same name (case ignored), kind and columns (any order); a foreign key
    // also the same reference kind, table, referenced columns and rules.
    bool isIdentical(const TZNKey &other) const;
    void WriteXML(QStringList &lines) const;
};

class TZNKeys : public TZNCollection<TZNKey> {
public:
    TZNKey *Find(const QString &name) const;
};

// Every name of other is in names and both have as many (case ignored).
bool SameNameSet(const QStringList &names, const QStringList &other);
