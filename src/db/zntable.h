#pragma once
// TZNTable: one table of the live structure (or a copy of a declared one)
// with its columns, indices and keys; TZNTables: the tables of a database
// with a name index (case ignored).

#include "db/znmetafield.h"
#include "db/znmetakey.h"

class TZNTables;

class TZNTable {
public:
    explicit TZNTable(TZNTables *collection = nullptr);
    ~TZNTable();
    TZNTable(const TZNTable &) = delete;
    TZNTable &operator=(const TZNTable &) = delete;

    const QString &TableName() const { return FTableName; }
    // Keeps the collection's name index current.
    void SetTableName(const QString &name);
    QString Aliasname;
    TZNFields Fields;
    TZNIndices Indices;
    TZNKeys Keys;
    QString Bemerkung;
    QDateTime Erstellt;
    QDateTime Geaendert;

    TZNTables *Collection() const { return FCollection; }
    // Name, alias, the three lists and Bemerkung; Geaendert becomes today.
    void Assign(const TZNTable &source);
    QString GetDisplayName() const { return FTableName; }
    void WriteXML(QStringList &lines) const;

private:
    friend class TZNTables;
    TZNTables *FCollection;
    QString FTableName;
};

class TZNTables : public TZNCollection<TZNTable> {
public:
    ~TZNTables() override;
    // The first table of that name (case ignored), or none.
    TZNTable *Find(const QString &name) const;
    // The table of that name, added when it is missing.
    TZNTable &FindOrAdd(const QString &name);

protected:
    std::unique_ptr<TZNTable> NewItem() override { return std::make_unique<TZNTable>(this); }
    void ItemRemoving(TZNTable &item) override;

private:
    friend class TZNTable;
    void NameChanged(TZNTable &item, const QString &oldName);
    void Unindex(TZNTable &item, const QString &name);
    QHash<QString, TZNTable *> FIndex;
};
