/*
 * Turns the constant model declarations into TZNQuery objects on a meta connection.
 * CreateQueryModels walks the declared models, and BuildModel fills one query each with its
 * settings, tables, joins and calculated fields. The column lists come from a cache that is filled
 * on first use and shared by later connections. Its keys are the addresses of the table
 * declarations, so lookups have to pass the declarations themselves, not copies.
 */
#include "schema/querymodels.h"

#include "base/zdstr.h"
#include "db/znmetaconnection.h"
#include "db/znquery.h"
#include "db/znqueryinternalfields.h"
#include "schema/modelcolumns.h"
#include "schema/schemalookup.h"

#include <unordered_map>
#include <vector>

namespace {

QString ModelText(const char *text) { return QString::fromUtf8(text); }

QString ModelText(const std::string &text) { return QString::fromStdString(text); }

// One column of a model table as the query model takes it.
struct TModelField {
    // The names are held as QString already, so building a model again needs no new conversion
    // from the declared text.
    QString Name;
    QString Alias;
    bool PrimaryKey = false;
    bool Inactive = false;
    bool VirtualGetSet = false;
};

using TModelFields = std::unordered_map<const SchemaData::TModelTableDecl *, std::vector<TModelField>>;

// Works out the columns of each table in the declared models, keeping the order ModelTableColumns
// returns.
TModelFields ResolveModelFields()
{
    TModelFields all;
    for (const SchemaData::TModelDecl *model : SchemaData::DeclaredModels())
        for (const SchemaData::TModelTableDecl &decl : model->Tables) {
            std::vector<TModelField> &fields = all[&decl];
            // Null when no table of that name is declared; ModelTableColumns is handed the null
            // and the model's own declaration.
            const SchemaData::TTableDecl *declared = SchemaData::FindTableDecl(ModelText(decl.TableName));
            for (const SchemaData::TModelColumn &column : SchemaData::ModelTableColumns(decl, declared))
                fields.push_back({ModelText(column.Name), ModelText(column.Alias), column.PrimaryKey, column.Inactive,
                                  column.VirtualGetSet});
        }
    return all;
}

// The declarations are fixed for the run of the program, and every data
// module (each open of a company) builds the same models from them: the
// column lists are resolved once, the models share their names.
const std::vector<TModelField> &ModelFields(const SchemaData::TModelTableDecl &decl)
{
    // Initialised by the first caller only, also when several threads arrive together. The lookup
    // below throws std::out_of_range for a declaration that is not part of DeclaredModels.
    static const TModelFields all = ResolveModelFields();
    return all.at(&decl);
}

TZNQueryTable &AddModelTable(TZNQuery &query, const SchemaData::TModelTableDecl &decl)
{
    const QString tableName = ModelText(decl.TableName);
    const QString alias = ModelText(decl.Aliasname);
    // The first kind of table goes in by AddTable, and its On part is not read. Any other select
    // type becomes a join over the two table and field pairs of On.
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

    // The fields are added in the order of the resolved list, which makes it the field order of
    // the model.
    for (const TModelField &column : ModelFields(decl)) {
        TZNQueryField &field = table.AddField(column.Name, column.Alias);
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
    // Add takes only the name, type and order; the remaining properties are set on the field it
    // returns.
    field.Size = decl.Type.Size;
    field.Precision = decl.Type.Precision;
    field.Scale = decl.Type.Scale;
    field.Verwendungszweck = SchemaData::PurposeOf(decl.Purpose);
    field.autonull = decl.Autonull;
    field.Displaylabel = ModelText(decl.Label);
}

void BuildModel(TZNMetaConnection &connection, const SchemaData::TModelDecl &decl)
{
    // The query is filled completely while still on its own and is attached to the connection as
    // the last step.
    auto *query = new TZNQuery(ModelText(decl.Name));
    query->SetPrepareOnLoad(decl.PrepareOnLoad);
    query->Distinct = decl.Distinct;
    query->TieOrder = ModelText(decl.TieOrder);
    query->UniqueFields = SchemaData::SplitNames(decl.UniqueFields);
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
    // Walks the queries of this connection from the first on, so of two equal names the earlier
    // one is returned.
    for (int i = 0; i < connection.Get_ZNQueryCount(); ++i)
        if (TZNQuery *query = connection.Get_ZNQueries(i); SameText(query->Name, name))
            return query;
    return nullptr;
}
