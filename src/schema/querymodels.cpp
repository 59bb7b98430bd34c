#include "schema/querymodels.h"

#include "base/zdstr.h"
#include "db/znmetaconnection.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"
#include "schema/schemalookup.h"

#include <QHash>

namespace {

QString ModelText(const char *text) { return QString::fromUtf8(text); }

// "COLUMN as ALIAS, ..." -> COLUMN -> ALIAS
QHash<QString, QString> ParseAliases(const char *text)
{
    QHash<QString, QString> aliases;
    for (const QString &pair : SchemaData::SplitNames(text)) {
        const QStringList parts = pair.split(QStringLiteral(" as "));
        Q_ASSERT(parts.size() == 2);
        aliases.insert(parts.value(0).trimmed().toUpper(), parts.value(1).trimmed());
    }
    return aliases;
}

// The columns a model table selects, in model order.
QStringList ModelColumns(const SchemaData::TModelTableDecl &decl)
{
    if (QLatin1String(decl.Fields) != QLatin1String(SchemaData::AllColumns))
        return SchemaData::SplitNames(decl.Fields);
    const SchemaData::TTableDecl *table = SchemaData::FindTableDecl(ModelText(decl.TableName));
    Q_ASSERT(table);
    const QStringList except = SchemaData::SplitNames(decl.Except);
    QStringList columns;
    if (table)
        for (const SchemaData::TColumnDecl &column : table->Columns)
            if (!except.contains(ModelText(column.Name), Qt::CaseInsensitive))
                columns << ModelText(column.Name);
    return columns;
}

TZNQueryTable &AddModelTable(TZNQuery &query, const SchemaData::TModelTableDecl &decl)
{
    const QString tableName = ModelText(decl.TableName);
    const QString alias = ModelText(decl.Aliasname);
    TZNQueryTable &table = decl.SelectType == SchemaData::TSelectType::stFrom
                               ? query.AddTable(tableName, alias)
                               : query.AddJoin(SchemaData::SelectTypeOf(decl.SelectType), tableName, alias,
                                               ModelText(decl.On.LonTable), ModelText(decl.On.LonField),
                                               ModelText(decl.On.RonTable), ModelText(decl.On.RonField));
    table.Nickname = ModelText(decl.Nickname);
    table.Prefix = ModelText(decl.Prefix);
    table.JoinAddon = ModelText(decl.JoinAddon);
    table.FillBack = decl.FillBack;
    table.WriteBack = decl.WriteBack;

    const QString key = ModelText(decl.Key);
    const QHash<QString, QString> aliases = ParseAliases(decl.Aliases);
    const QStringList inactive = SchemaData::SplitNames(decl.Inactive);
    const QStringList virtualGetSet = SchemaData::SplitNames(decl.VirtualGetSet);
    for (const QString &column : ModelColumns(decl)) {
        TZNQueryField &field = table.AddField(column, aliases.value(column.toUpper()));
        field.PrimaryKey = SameText(column, key);
        field.Inaktiv = inactive.contains(column, Qt::CaseInsensitive);
        field.VirtualGetSet = virtualGetSet.contains(column, Qt::CaseInsensitive);
    }
    return table;
}

void AddInternalField(TZNQuery &query, const SchemaData::TInternalFieldDecl &decl)
{
    TZNQueryInternalField &field = query.InternalFields().Add(
        ModelText(decl.FieldName), SchemaData::FieldTypeOf(decl.Type.Type), ModelText(decl.OrderBy));
    field.Size = decl.Type.Size;
    field.Precision = decl.Type.Precision;
    field.Scale = decl.Type.Scale;
    field.Verwendungszweck = SchemaData::PurposeOf(decl.Purpose);
    field.autonull = decl.Autonull;
    field.Displaylabel = ModelText(decl.Label);
}

void BuildModel(TZNMetaConnection &connection, const SchemaData::TModelDecl &decl)
{
    auto *query = new TZNQuery(ModelText(decl.Name));
    query->SetPrepareOnLoad(decl.PrepareOnLoad);
    query->Distinct = decl.Distinct;
    for (const SchemaData::TModelTableDecl &table : decl.Tables)
        AddModelTable(*query, table);
    for (const SchemaData::TInternalFieldDecl &field : decl.InternalFields)
        AddInternalField(*query, field);
    query->SetZNMetaConnection(&connection); // the connection owns it from here
}

} // namespace

QStringList QueryModelNames()
{
    QStringList names;
    for (const SchemaData::TModelDecl *model : SchemaData::DeclaredModels())
        names << ModelText(model->Name);
    return names;
}

void CreateQueryModels(TZNMetaConnection &connection)
{
    for (const SchemaData::TModelDecl *model : SchemaData::DeclaredModels())
        BuildModel(connection, *model);
}

TZNQuery *FindQueryModel(const TZNMetaConnection &connection, const QString &name)
{
    for (int i = 0; i < connection.Get_ZNQueryCount(); ++i)
        if (TZNQuery *query = connection.Get_ZNQueries(i); SameText(query->Name, name))
            return query;
    return nullptr;
}
