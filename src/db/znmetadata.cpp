#include "db/znmetadata.h"

#include "base/exceptions.h"
#include "base/onerror.h"
#include "base/zdstr.h"
#include "db/vavoraror.h"
#include "db/znprovider.h"

#include <QHash>
#include <QSet>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

// One row of a catalog query. Each column is looked up by name once per
// query, not once per row: the structure runs to some thousand rows.
class TCatalogRow {
public:
    explicit TCatalogRow(const TDataSet &rows) : FRows(rows) {}

    QString Text(const char *column) const { return Field(column).AsString().trimmed(); }
    int Number(const char *column) const { return Field(column).AsInteger(); }
    bool IsNull(const char *column) const { return Field(column).IsNull(); }

private:
    const TField &Field(const char *column) const
    {
        // The readers name a column by the same literal row after row: the
        // address finds it without comparing the text.
        for (const auto &[name, field] : FFields)
            if (name == column)
                return *field;
        for (const auto &[name, field] : FFields)
            if (std::strcmp(name, column) == 0)
                return *field;
        const TField &field = FRows.FieldByName(QLatin1String(column));
        FFields.emplace_back(column, &field);
        return field;
    }

    const TDataSet &FRows;
    mutable std::vector<std::pair<const char *, const TField *>> FFields;
};

// A name column of the catalog (CHAR(31) in UNICODE_FSS, up to three bytes
// a character) read as its raw bytes: the server need not convert some
// thousand names to the connection's character set at every start, and both
// layers read such bytes as UTF-8.
QString Name(const char *column, const char *alias)
{
    return QStringLiteral("cast(%1 as varchar(93) character set octets) as %2")
        .arg(QLatin1StringView(column), QLatin1StringView(alias));
}

template <typename Fn>
void ForEachRow(TZNDBProvider &provider, const QString &sql, Fn fn)
{
    std::unique_ptr<TZNDBQuery> query = provider.GetZNDBQuery(sql, false);
    TDataSet &rows = query->Dataset();
    rows.Open();
    const TCatalogRow row(rows);
    while (!rows.Eof()) {
        fn(row);
        rows.Next();
    }
    rows.Close();
}

// Collation names by character set and collation id: a collation id alone
// is not unique, every character set numbers its collations from 0.
using TCollationKey = QPair<int, int>;
using TCollations = QHash<TCollationKey, QString>;

// A text column waits for the names of its collations until every column is
// read: then only the few collations the columns use are read, not the
// engine's whole list.
struct TTextColumn {
    TZNField *Field = nullptr;
    int CharacterSet = 0;
    int DomainCollation = 0;
    std::optional<int> ColumnCollation; // given with the column, it wins over the domain's
};

TCollations ReadCollations(TZNDBProvider &provider, const std::vector<TTextColumn> &columns)
{
    QSet<TCollationKey> keys;
    for (const TTextColumn &column : columns) {
        keys.insert({column.CharacterSet, column.DomainCollation});
        if (column.ColumnCollation)
            keys.insert({column.CharacterSet, *column.ColumnCollation});
    }
    TCollations collations;
    if (keys.isEmpty())
        return collations;
    QStringList wanted;
    for (const TCollationKey &key : keys)
        wanted << QStringLiteral("(RDB$CHARACTER_SET_ID = %1 and RDB$COLLATION_ID = %2)").arg(key.first).arg(key.second);
    ForEachRow(provider,
               QStringLiteral("select RDB$CHARACTER_SET_ID as CSET, RDB$COLLATION_ID as COLL, %1 from RDB$COLLATIONS "
                              "where %2")
                   .arg(Name("RDB$COLLATION_NAME", "NAME"), wanted.join(QStringLiteral(" or "))),
               [&](const TCatalogRow &row) {
                   collations.insert({row.Number("CSET"), row.Number("COLL")}, row.Text("NAME"));
               });
    return collations;
}

void ApplyCollations(const std::vector<TTextColumn> &columns, const TCollations &collations)
{
    for (const TTextColumn &column : columns) {
        QString name = collations.value({column.CharacterSet, column.DomainCollation});
        if (column.ColumnCollation && !name.isEmpty())
            name = collations.value({column.CharacterSet, *column.ColumnCollation}, name);
        column.Field->Collation = name;
    }
}

// The columns of the type ApplyDomainType gives a collation.
bool TakesCollation(const TZNField &field)
{
    return field.Fieldtype == znftChar || field.Fieldtype == znftVarchar || field.Fieldtype == znftMemo;
}

// The columns of the domain query's row and what it names its domain's
// type by: the same in both queries that read domains.
const char *const kDomainColumns = "f.RDB$FIELD_TYPE as FTYPE, f.RDB$FIELD_SUB_TYPE as SUBTYPE, "
                                   "f.RDB$CHARACTER_LENGTH as CHARLEN, f.RDB$FIELD_PRECISION as FPREC, "
                                   "f.RDB$FIELD_SCALE as FSCALE, f.RDB$CHARACTER_SET_ID as CSET, "
                                   "f.RDB$COLLATION_ID as DCOLL";

struct TDomain {
    TZNMetaDataField Type;
    int CharacterSet = 0;
    int Collation = 0;
};

TDomain DomainOf(const TCatalogRow &row)
{
    TDomain domain;
    domain.Type.FieldType = row.Number("FTYPE");
    domain.Type.SubType = row.Number("SUBTYPE");
    domain.Type.CharLength = row.Number("CHARLEN");
    domain.Type.Precision = row.Number("FPREC");
    domain.Type.Scale = row.Number("FSCALE");
    domain.CharacterSet = row.Number("CSET");
    domain.Collation = row.Number("DCOLL");
    return domain;
}

// A column's domain collation is null where the column gives none.
std::optional<int> ColumnCollation(const TCatalogRow &row)
{
    return row.IsNull("COLL") ? std::nullopt : std::optional<int>(row.Number("COLL"));
}

void ApplyDomain(TZNField &field, const TDomain *domain, std::optional<int> columnCollation,
                 std::vector<TTextColumn> &textColumns)
{
    ApplyDomainType(field, domain ? &domain->Type : nullptr);
    if (domain && TakesCollation(field))
        textColumns.push_back({&field, domain->CharacterSet, domain->Collation, columnCollation});
}

using TDomains = QHash<QString, TDomain>;

// Reads the domains of the where condition by name.
void ReadDomains(TZNDBProvider &provider, const QString &where, TDomains &domains)
{
    ForEachRow(provider,
               QStringLiteral("select %1, %2 from RDB$FIELDS f where %3")
                   .arg(Name("f.RDB$FIELD_NAME", "NAME"), QLatin1StringView(kDomainColumns), where),
               [&](const TCatalogRow &row) { domains.insert(row.Text("NAME"), DomainOf(row)); });
}

// A column waits for its domain until every column is read.
struct TColumnDomain {
    TZNField *Field = nullptr;
    std::optional<int> ColumnCollation;
};

// The columns of the user tables, each with the type of its domain. The
// domains come in one pass over the engine's list, its own left out (some
// hundred that no user column names); a column on one of those, or on a
// domain named in RDB$QUERY_NAME, has its domain looked up by name.
void ReadColumns(TZNDBProvider &provider, TZNTables &tables, std::vector<TTextColumn> &textColumns)
{
    TDomains domains;
    ReadDomains(provider, QStringLiteral("coalesce(f.RDB$SYSTEM_FLAG, 0) <> 1"), domains);
    std::vector<TColumnDomain> columns;
    ForEachRow(provider,
               QStringLiteral("select %1, %2, %3, %4, RDB$NULL_FLAG as NFLAG, RDB$COLLATION_ID as COLL "
                              "from RDB$RELATION_FIELDS "
                              "where coalesce(RDB$SYSTEM_FLAG, 0) <> 1 " // the engine's own tables stay out
                              "order by RDB$RELATION_NAME, RDB$FIELD_POSITION")
                   .arg(Name("RDB$RELATION_NAME", "TNAME"), Name("RDB$FIELD_NAME", "FNAME"),
                        Name("RDB$FIELD_SOURCE", "FSOURCE"), Name("RDB$QUERY_NAME", "QNAME")),
               [&](const TCatalogRow &row) {
                   TZNField &field = tables.FindOrAdd(row.Text("TNAME")).Fields.Add();
                   field.SetFieldname(row.Text("FNAME"));
                   field.isNotNull = row.Number("NFLAG") == 1;
                   field.Domainname = row.Text("QNAME");
                   if (field.Domainname.isEmpty())
                       field.Domainname = row.Text("FSOURCE");
                   columns.push_back({&field, ColumnCollation(row)});
               });
    QStringList missing;
    for (const TColumnDomain &column : columns)
        if (!domains.contains(column.Field->Domainname))
            missing << QuotedStr(column.Field->Domainname);
    missing.removeDuplicates();
    if (!missing.isEmpty())
        ReadDomains(provider, QStringLiteral("f.RDB$FIELD_NAME in (%1)").arg(missing.join(u',')), domains);
    for (const TColumnDomain &column : columns) {
        const auto domain = domains.constFind(column.Field->Domainname);
        ApplyDomain(*column.Field, domain == domains.constEnd() ? nullptr : &*domain, column.ColumnCollation,
                    textColumns);
    }
}

void ReadIndices(TZNDBProvider &provider, TZNTables &tables)
{
    ForEachRow(provider,
               QStringLiteral("select %1, %2, i.RDB$INDEX_TYPE as ITYPE, %3, i.RDB$EXPRESSION_SOURCE as IEXPR "
                              "from RDB$INDICES i left outer join RDB$INDEX_SEGMENTS s "
                              "on i.RDB$INDEX_NAME = s.RDB$INDEX_NAME "
                              // The engine's own and those of constraints without a name of
                              // their own are the server's business.
                              "where coalesce(i.RDB$SYSTEM_FLAG, 0) <> 1 and i.RDB$INDEX_NAME not starting with 'RDB$' "
                              "order by i.RDB$RELATION_NAME, i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION")
                   .arg(Name("i.RDB$INDEX_NAME", "INAME"), Name("i.RDB$RELATION_NAME", "TNAME"),
                        Name("s.RDB$FIELD_NAME", "FNAME")),
               [&](const TCatalogRow &row) {
                   const QString name = row.Text("INAME");
                   TZNTable *table = tables.Find(row.Text("TNAME"));
                   if (!table)
                       return;
                   TZNIndex *index = table->Indices.Find(name);
                   if (!index) {
                       index = &table->Indices.Add();
                       index->Indexname = name;
                   }
                   index->Descending = row.Number("ITYPE") == 1;
                   if (!row.IsNull("IEXPR"))
                       index->Expression = row.Text("IEXPR");
                   if (!row.IsNull("FNAME"))
                       index->Fields << row.Text("FNAME");
               });
}

// The target of a reference by its key name (letter case ignored): the last
// table holding the name, and in it the first key of that name, as a search
// over all tables would find it, but looked up once per reference.
using TKeysByName = QHash<QString, std::pair<const TZNTable *, const TZNKey *>>;

TKeysByName KeysByName(const TZNTables &tables)
{
    TKeysByName keys;
    for (const TZNTable &table : tables)
        for (const TZNKey &key : table.Keys) {
            auto &entry = keys[key.Keyname.toCaseFolded()];
            if (entry.first != &table)
                entry = {&table, &key};
        }
    return keys;
}

// A foreign key and the name of the key it refers to; the target is looked
// up once every key is read.
using TReferences = std::vector<std::pair<TZNKey *, QString>>;

void ResolveReferences(const TZNTables &tables, const TReferences &references)
{
    const TKeysByName keys = KeysByName(tables);
    for (const auto &[key, targetName] : references) {
        const auto target = keys.constFind(targetName.toCaseFolded());
        if (target != keys.constEnd()) {
            key->Desttable = target->first->TableName();
            key->Destfields = target->second->Fields;
        }
    }
}

// The keys with their columns, and for a foreign key its rules and target
// from the same rows: the reference is looked up by the constraint's unique
// name.
void ReadKeys(TZNDBProvider &provider, TZNTables &tables)
{
    TReferences references;
    ForEachRow(provider,
               QStringLiteral("select %1, %2, c.RDB$CONSTRAINT_TYPE as KTYPE, %3, "
                              "iif(r.RDB$CONSTRAINT_NAME is null, 0, 1) as REFERS, %4, "
                              "r.RDB$UPDATE_RULE as UPDRULE, r.RDB$DELETE_RULE as DELRULE "
                              "from RDB$RELATION_CONSTRAINTS c join RDB$INDEX_SEGMENTS s "
                              "on c.RDB$INDEX_NAME = s.RDB$INDEX_NAME "
                              "left join RDB$REF_CONSTRAINTS r on r.RDB$CONSTRAINT_NAME = c.RDB$CONSTRAINT_NAME "
                              "order by c.RDB$RELATION_NAME, c.RDB$CONSTRAINT_NAME, s.RDB$FIELD_POSITION")
                   .arg(Name("c.RDB$CONSTRAINT_NAME", "KNAME"), Name("c.RDB$RELATION_NAME", "TNAME"),
                        Name("s.RDB$FIELD_NAME", "FNAME"), Name("r.RDB$CONST_NAME_UQ", "UQNAME")),
               [&](const TCatalogRow &row) {
                   TZNTable *table = tables.Find(row.Text("TNAME"));
                   if (!table)
                       return;
                   const QString name = row.Text("KNAME");
                   TZNKey *key = table->Keys.Find(name);
                   if (!key) {
                       key = &table->Keys.Add();
                       key->Keyname = name;
                   }
                   key->Fields << row.Text("FNAME");
                   const QString type = row.Text("KTYPE");
                   if (type == u"PRIMARY KEY")
                       key->KeyType = ktPrimaryKey;
                   else if (type == u"FOREIGN KEY")
                       key->KeyType = ktForeignKey;
                   else if (type == u"UNIQUE")
                       key->KeyType = ktUnique;
                   // Every column of a reference carries it: taken once.
                   if (row.Number("REFERS") == 0 || key->Fields.size() > 1)
                       return;
                   references.emplace_back(key, row.Text("UQNAME"));
                   key->OnUpdate = ReferenceRuleFromSQL(row.Text("UPDRULE"));
                   key->OnDelete = ReferenceRuleFromSQL(row.Text("DELRULE"));
               });
    ResolveReferences(tables, references);
}

} // namespace

void ApplyDomainType(TZNField &field, const TZNMetaDataField *domain)
{
    if (!domain) {
        field.Fieldtype = znftDomain;
        field.Domainname = QString::fromUtf16(kUnsupportedDomain);
        return;
    }
    switch (domain->FieldType) {
    case 7: field.Fieldtype = znftSmallint; break;
    case 8: field.Fieldtype = znftInteger; break;
    case 10: field.Fieldtype = znftFloat; break;
    case 12: field.Fieldtype = znftDate; break;
    case 13: field.Fieldtype = znftTime; break;
    case 14: field.Fieldtype = znftChar; break;
    case 27: field.Fieldtype = znftDouble; break;
    case 35: field.Fieldtype = znftTimestamp; break;
    case 37: field.Fieldtype = znftVarchar; break;
    case 261: field.Fieldtype = znftBlob; break;
    default: field.Fieldtype = znftNone; break;
    }
    switch (domain->FieldType) {
    case 7:
    case 8:
    case 16:
        if (domain->SubType == 1)
            field.Fieldtype = znftNumeric;
        else if (domain->SubType == 2)
            field.Fieldtype = znftDecimal;
        if (domain->SubType > 0) {
            field.Precision = domain->Precision;
            field.Scale = -domain->Scale;
        }
        break;
    case 14:
    case 37:
        field.Size = domain->CharLength;
        field.Collation = domain->CollationName;
        break;
    case 261:
        if (domain->SubType == 1) {
            field.Fieldtype = znftMemo;
            field.Collation = domain->CollationName;
        }
        break;
    default:
        break;
    }
}

TZNMetaData::TZNMetaData(TZNDBProvider *provider)
{
    SetZNDBProvider(provider);
}

TZNMetaData::~TZNMetaData()
{
    const auto notifications = FFreeNotifications;
    for (const auto &notification : notifications)
        notification.second();
    SetZNDBProvider(nullptr);
}

void TZNMetaData::SetZNDBProvider(TZNDBProvider *provider)
{
    if (FProvider == provider)
        return;
    if (FProvider)
        FProvider->RemoveFreeNotification(this);
    FProvider = provider;
    if (FProvider)
        FProvider->AddFreeNotification(this, [this] { FProvider = nullptr; });
}

void TZNMetaData::AddFreeNotification(const void *client, std::function<void()> onFree)
{
    RemoveFreeNotification(client);
    FFreeNotifications.emplace_back(client, std::move(onFree));
}

void TZNMetaData::RemoveFreeNotification(const void *client)
{
    std::erase_if(FFreeNotifications, [client](const auto &entry) { return entry.first == client; });
}

void TZNMetaData::Open()
{
    if (FOpened)
        return;
    if (!FProvider)
        throw Exception(QStringLiteral("ZNDBProvider fehlt!"));
    FTables.Clear();
    {
        TOnError clear([this] { FTables.Clear(); }); // nothing half read stays
        Read(*FProvider);
    }
    FOpened = true;
}

void TZNMetaData::Read(TZNDBProvider &provider)
{
    std::vector<TTextColumn> textColumns;
    ReadColumns(provider, FTables, textColumns);
    ApplyCollations(textColumns, ReadCollations(provider, textColumns));
    ReadIndices(provider, FTables);
    ReadKeys(provider, FTables);
}

void TZNMetaData::Close()
{
    FTables.Clear();
    FOpened = false;
}

QStringList TZNMetaData::MetaDataXML()
{
    Open();
    QStringList lines;
    for (const TZNTable &table : FTables)
        table.WriteXML(lines);
    return lines;
}

void TZNMetaData::LogXMLMetaData()
{
    const QStringList lines = MetaDataXML();
    DGS().LogXML(QStringLiteral("Metadata"), QString(), lines.join(QStringLiteral("\r\n")));
}
