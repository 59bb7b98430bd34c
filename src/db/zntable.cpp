/*
 * Holds table descriptions and finds them through a hash of upper-cased names. A table reports a
 * new name to its collection in SetTableName; NameChanged and ItemRemoving then correct FIndex,
 * and Unindex passes a freed key on to another table of that name. FIndex only points to the
 * tables, so a table must leave it before it is deleted.
 */
#include "db/zntable.h"

#include "base/verove.h"

TZNTable::TZNTable(TZNTables *collection)
    : Erstellt(ZNToday()), Geaendert(ZNToday()), FCollection(collection)
{
}

TZNTable::~TZNTable() = default;

void TZNTable::SetTableName(const QString &name)
{
    const QString oldName = FTableName;
    FTableName = name;
    if (FCollection)
        FCollection->NameChanged(*this, oldName);
}

void TZNTable::Assign(const TZNTable &source)
{
    if (&source == this)
        return;
    // Renaming through SetTableName keeps the index right; FCollection and Erstellt stay this
    // table's own.
    SetTableName(source.TableName());
    Aliasname = source.Aliasname;
    Fields.Assign(source.Fields);
    Indices.Assign(source.Indices);
    Keys.Assign(source.Keys);
    Bemerkung = source.Bemerkung;
    Geaendert = ZNToday();
}

void TZNTable::WriteXML(QStringList &lines) const
{
    lines << QStringLiteral("<Table Name=\"%1\">").arg(XMLEncode(FTableName));
    if (!Aliasname.isEmpty())
        lines << QStringLiteral("<Alias>%1</Alias>").arg(XMLEncode(Aliasname));
    if (!Bemerkung.isEmpty())
        lines << QStringLiteral("<Bemerkung>%1</Bemerkung>").arg(XMLEncode(Bemerkung));
    lines << QStringLiteral("<Geaendert>%1</Geaendert>").arg(XMLEncode(ZNDateTimeText(Geaendert)));
    auto writeList = [&lines](const auto &list, const char *tag) {
        if (list.IsEmpty())
            return;
        lines << QStringLiteral("<%1>").arg(QLatin1String(tag));
        for (const auto &item : list)
            item.WriteXML(lines);
        lines << QStringLiteral("</%1>").arg(QLatin1String(tag));
    };
    writeList(Fields, "Fields");
    writeList(Indices, "Indices");
    writeList(Keys, "Keys");
    lines << QStringLiteral("</Table>");
}

// ---- TZNTables --------------------------------------------------------------------

TZNTables::~TZNTables()
{
    // Clear runs here because in the base destructor this class's ItemRemoving override would no
    // longer be reached.
    FIndex.clear();
    Clear();
}

TZNTable *TZNTables::Find(const QString &name) const
{
    return FIndex.value(name.toUpper(), nullptr);
}

TZNTable &TZNTables::FindOrAdd(const QString &name)
{
    if (TZNTable *table = Find(name))
        return *table;
    TZNTable &table = Add();
    table.SetTableName(name);
    return table;
}

void TZNTables::NameChanged(TZNTable &item, const QString &oldName)
{
    Unindex(item, oldName);
    const QString key = item.TableName().toUpper();
    // The table entered first keeps the key: with "Kunde" indexed, a second "KUNDE" stays out
    // until Unindex frees it.
    if (!key.isEmpty() && !FIndex.contains(key))
        FIndex.insert(key, &item);
}

void TZNTables::ItemRemoving(TZNTable &item)
{
    // Cleared first, so a later rename no longer reaches the index and Unindex cannot choose this
    // table as a successor.
    item.FCollection = nullptr;
    Unindex(item, item.TableName());
}

void TZNTables::Unindex(TZNTable &item, const QString &name)
{
    const QString key = name.toUpper();
    if (key.isEmpty() || FIndex.value(key) != &item)
        return;
    FIndex.remove(key);
    for (TZNTable &other : *this)
        if (&other != &item && other.FCollection == this && other.TableName().toUpper() == key) {
            FIndex.insert(key, &other);
            break;
        }
}
