#include "schema/querymodels.h"

#include "base/zdstr.h"
#include "db/znmetaconnection.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"
#include "schema/modelcolumns.h"
#include "schema/schemalookup.h"

namespace {

QString ModelText(const char *text) { return QString::fromUtf8(text); }

QString ModelText(const std::string &text) { return QString::fromStdString(text); }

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

    const SchemaData::TTableDecl *declared = SchemaData::FindTableDecl(tableName);
    for (const SchemaData::TModelColumn &column : SchemaData::ModelTableColumns(decl, declared)) {
        TZNQueryField &field = table.AddField(ModelText(column.Name), ModelText(column.Alias));
        field.PrimaryKey = column.PrimaryKey;
        field.Inaktiv = column.Inactive;
        field.VirtualGetSet = column.VirtualGetSet;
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
