/*
 * Holds one column of a table, declared or read from the live database, and the collection that
 * finds columns by name. A column compares itself with another, gives its type as SQL text and
 * writes itself as XML. Each rename goes through SetFieldname, which tells the owning collection,
 * so that its index by upper-case name stays in step. When names clash, one column holds the index
 * entry and another takes over once that one is renamed or removed.
 */
#include "db/znmetafield.h"

#include "base/verove.h"

// A new column has no name and so no index entry; it gets one with its first SetFieldname. Without
// a collection it works alone, unindexed.
TZNField::TZNField(TZNFields *collection)
    : Erstellt(ZNToday()), Geaendert(ZNToday()), FCollection(collection)
{
}

TZNField::~TZNField() = default;

void TZNField::SetFieldname(const QString &name)
{
    // Kept because the index entry still stands under the old name when NameChanged runs.
    const QString oldName = FFieldname;
    FFieldname = name;
    if (FCollection)
        FCollection->NameChanged(*this, oldName);
}

// Copies the declaration but not the owner: the column stays in its own collection and is
// reindexed there under the new name.
void TZNField::Assign(const TZNField &source)
{
    if (&source == this)
        return;
    AfterCreateSQL = source.AfterCreateSQL;
    SetFieldname(source.Fieldname());
    Fieldtype = source.Fieldtype;
    Domainname = source.Domainname;
    Size = source.Size;
    Precision = source.Precision;
    Scale = source.Scale;
    isNotNull = source.isNotNull;
    Collation = source.Collation;
    isBoolean = source.isBoolean;
    autonull = source.autonull;
    ver = source.ver;
    Bemerkung = source.Bemerkung;
    DefaultValue = source.DefaultValue;
    Deleted = source.Deleted;
    Displaylabel = source.Displaylabel;
    DisplayWidth = source.DisplayWidth;
    Visible = source.Visible;
    Verwendungszweck = source.Verwendungszweck;
    Erstellt = source.Erstellt;
    Ignore = source.Ignore;
    // Not taken from the source: the copy counts as a change made today, while Erstellt is carried
    // over.
    Geaendert = ZNToday();
}

QString TZNField::GetSQLType() const
{
    switch (Fieldtype) {
    case znftNone: return QStringLiteral("-");
    case znftDomain: return Domainname;
    case znftBlob: return QStringLiteral("blob");
    case znftChar: return QStringLiteral("char(%1)").arg(Size);
    case znftDate: return QStringLiteral("date");
    // Scale counts decimal places as a positive number: ApplyDomainType turns a catalog scale of
    // -2 into 2, giving for example "decimal(15,2)".
    case znftDecimal: return QStringLiteral("decimal(%1,%2)").arg(Precision).arg(Scale);
    case znftDouble: return QStringLiteral("double precision");
    case znftFloat: return QStringLiteral("float");
    case znftInteger: return QStringLiteral("integer");
    case znftMemo: return QStringLiteral("blob sub_type 1");
    case znftNumeric: return QStringLiteral("numeric(%1,%2)").arg(Precision).arg(Scale);
    case znftSmallint: return QStringLiteral("smallint");
    case znftTime: return QStringLiteral("time");
    case znftTimestamp: return QStringLiteral("timestamp");
    case znftVarchar: return QStringLiteral("varchar(%1)").arg(Size);
    }
    return QStringLiteral("-");
}

QString TZNField::GetDisplayName() const
{
    return FFieldname + u' ' + GetSQLType();
}

// With allowLarger the comparison has a direction: varchar(50) passes against varchar(30), but not
// the reverse. Char and varchar differ whatever their size.
bool TZNField::isSameType(const TZNField &other, bool allowLarger) const
{
    if (Fieldtype != other.Fieldtype)
        return false;
    switch (Fieldtype) {
    case znftDomain:
        return SameName(Domainname, other.Domainname);
    case znftChar:
    case znftVarchar:
        return allowLarger ? Size >= other.Size : Size == other.Size;
    case znftDecimal:
    case znftNumeric:
        return Precision == other.Precision && Scale == other.Scale;
    default:
        return true;
    }
}

// Collation and default value do not count here.
bool TZNField::isIdentical(const TZNField &other, bool allowLarger) const
{
    return SameName(FFieldname, other.FFieldname) && isNotNull == other.isNotNull && isSameType(other, allowLarger);
}

void TZNField::WriteXML(QStringList &lines) const
{
    lines << QStringLiteral("<Field Name=\"%1\">").arg(XMLEncode(FFieldname));
    lines << QStringLiteral("<SQLType>%1</SQLType>").arg(XMLEncode(GetSQLType()));
    lines << (isNotNull ? QStringLiteral("<NotNull>True</NotNull>") : QStringLiteral("<NotNull>False</NotNull>"));
    lines << QStringLiteral("<Collation>%1</Collation>").arg(XMLEncode(Collation));
    lines << QStringLiteral("<Ver>%1</Ver>").arg(XMLEncode(ver));
    if (!Bemerkung.isEmpty())
        lines << QStringLiteral("<Bemerkung>%1</Bemerkung>").arg(XMLEncode(Bemerkung));
    lines << QStringLiteral("<Erstellt>%1</Erstellt>").arg(XMLEncode(ZNDateTimeText(Erstellt)));
    lines << QStringLiteral("<Geaendert>%1</Geaendert>").arg(XMLEncode(ZNDateTimeText(Geaendert)));
    lines << QStringLiteral("</Field>");
}

// ---- TZNFields ------------------------------------------------------------------

TZNFields::~TZNFields()
{
    // The items go with the base; their names need no index any more.
    FIndex.clear();
    // With the index already empty, Unindex returns before its search for a successor.
    Clear();
}

TZNField *TZNFields::Find(const QString &name) const
{
    return FIndex.value(name.toUpper(), nullptr);
}

void TZNFields::NameChanged(TZNField &item, const QString &oldName)
{
    Unindex(item, oldName);
    const QString key = item.Fieldname().toUpper();
    // A name already taken keeps its entry, so Find goes on returning the column that had it
    // first.
    if (!key.isEmpty() && !FIndex.contains(key))
        FIndex.insert(key, &item);
}

void TZNFields::ItemRemoving(TZNField &item)
{
    // Detached first, so that a later search for a successor passes over this column and a later
    // rename leaves the index alone.
    item.FCollection = nullptr;
    Unindex(item, item.Fieldname());
}

void TZNFields::Unindex(TZNField &item, const QString &name)
{
    const QString key = name.toUpper();
    // A column that shares its name but does not hold the entry must not remove the other's.
    if (key.isEmpty() || FIndex.value(key) != &item)
        return;
    FIndex.remove(key);
    // Another column of the same name takes its place in the index.
    for (TZNField &other : *this)
        if (&other != &item && other.FCollection == this && other.Fieldname().toUpper() == key) {
            FIndex.insert(key, &other);
            break;
        }
}
