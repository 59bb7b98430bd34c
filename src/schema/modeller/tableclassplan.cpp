/*
 * Works out the layout of a table class so that the writers only have to turn it into text. Each
 * table of the model is looked up among the declared tables, its selected columns are resolved to
 * field IDs and accessor kinds, and the calculated fields follow. The default order and the leaf
 * classes are derived from that result. Field IDs depend on the order in which tables and columns
 * are visited, because a repeated name is numbered by what came before it. Declarations that
 * cannot be planned raise EModellerError with the model's name in the text.
 */
#include "schema/modeller/tableclassplan.h"

#include "schema/modelcolumns.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace Modeller {
namespace {

using SchemaData::UpperName;

std::string ModelText(const SchemaData::TModelDecl &model) { return std::string("Modell ") + model.Name; }

// The yes/no flag wins over the column type, so a flagged Char column reads as a bool, not as
// text. Types without accessors are listed by name instead of under a default label, which lets a
// compiler warn when a new type is not handled.
TAccessorKind KindOf(SchemaData::TFieldType type, bool yesNo, const std::string &where)
{
    if (yesNo)
        return TAccessorKind::YesNo;
    switch (type) {
    case SchemaData::znftVarchar:
    case SchemaData::znftChar:
    case SchemaData::znftMemo:
        return TAccessorKind::Text;
    case SchemaData::znftInteger:
    case SchemaData::znftSmallint:
        return TAccessorKind::Integer;
    case SchemaData::znftDecimal:
    case SchemaData::znftNumeric:
        return TAccessorKind::Decimal;
    case SchemaData::znftTimestamp:
        return TAccessorKind::DateTime;
    case SchemaData::znftDate:
        return TAccessorKind::Date;
    case SchemaData::znftTime:
        return TAccessorKind::Time;
    case SchemaData::znftBlob:
        return TAccessorKind::Blob;
    case SchemaData::znftNone:
    case SchemaData::znftDomain:
    case SchemaData::znftDouble:
    case SchemaData::znftFloat:
        break;
    }
    throw EModellerError(where + ": für diesen Feldtyp gibt es keine Zugriffsfunktionen");
}

const SchemaData::TColumnDecl *FindColumn(const SchemaData::TTableDecl &table, const std::string &name)
{
    for (const SchemaData::TColumnDecl &column : table.Columns)
        if (SchemaData::SameName(column.Name, name))
            return &column;
    return nullptr;
}

// "ADRESSEN L (Lieferadresse)"
std::string Caption(const SchemaData::TModelTableDecl &decl)
{
    std::string caption = decl.TableName;
    // Alias and nickname are tested by their first character: an empty one is left out, a null
    // pointer is not allowed.
    if (*decl.Aliasname)
        caption += std::string(" ") + decl.Aliasname;
    if (*decl.Nickname)
        caption += std::string(" (") + decl.Nickname + ")";
    return caption;
}

// Plans the fields of one model. The taken IDs are shared by all its tables, so a planner serves a
// single model and a single call of Sections; a second call would find every table field's ID
// taken and number it anew. It keeps references, so the model and the tables must outlive it.
class TPlanner {
public:
    TPlanner(const SchemaData::TModelDecl &model, const TDeclaredTables &tables, std::span<const char *const> globals)
        : FModel(model), FTables(tables), FGlobals(globals)
    {
    }

    std::vector<TClassSection> Sections()
    {
        std::vector<TClassSection> sections;
        for (const SchemaData::TModelTableDecl &table : FModel.Tables)
            sections.push_back(TableSection(table));
        if (!FModel.InternalFields.empty())
            sections.push_back(CalculatedSection());
        return sections;
    }

private:
    TClassSection TableSection(const SchemaData::TModelTableDecl &decl)
    {
        const std::string where = ModelText(FModel) + ", Tabelle " + decl.TableName;
        const SchemaData::TTableDecl *table = FTables.Find(decl.TableName);
        if (!table)
            throw EModellerError(where + ": die Tabelle ist nicht deklariert");
        TClassSection section{Caption(decl), {}};
        std::vector<SchemaData::TModelColumn> columns;
        try {
            columns = SchemaData::ModelTableColumns(decl, table);
        } catch (const SchemaData::EModelDeclaration &e) {
            // Rethrown as the modeller's own error to add the model and the table to the message.
            throw EModellerError(where + ": " + e.what());
        }
        for (const SchemaData::TModelColumn &column : columns) {
            // Skipped before an ID is taken, so an inactive column does not shift the numbers of
            // later ones.
            if (column.Inactive)
                continue;
            const SchemaData::TColumnDecl *declared = FindColumn(*table, column.Name);
            if (!declared)
                throw EModellerError(where + ": die Spalte " + column.Name + " ist nicht deklariert");
            TClassField field;
            // The alias replaces the column name but not the prefix: prefix "L_" with column "Ort"
            // gives L_ORT, and with alias "Stadt" L_STADT.
            field.FieldID = NewFieldID(UpperName(decl.Prefix + (column.Alias.empty() ? column.Name : column.Alias)));
            const bool yesNo = declared->Flags & SchemaData::YesNo;
            field.Kind = KindOf(declared->Type.Type, yesNo, where + ", Feld " + field.FieldID);
            field.NullIfEmpty = declared->Flags & SchemaData::NullIfEmpty;
            // Tested on the finished ID: if ID is global, a second one numbered ID_1 is not,
            // unless the globals list that name too.
            field.Global = IsGlobal(field.FieldID);
            field.Virtual = column.VirtualGetSet;
            section.Fields.push_back(field);
        }
        return section;
    }

    // Calculated fields keep their declared name as it stands, without prefix, capitals or
    // numbering. They are never yes/no, global or virtual.
    TClassSection CalculatedSection() const
    {
        TClassSection section{"calculated fields", {}};
        for (const SchemaData::TInternalFieldDecl &decl : FModel.InternalFields) {
            TClassField field;
            field.FieldID = decl.FieldName;
            field.Kind = KindOf(decl.Type.Type, false, ModelText(FModel) + ", Feld " + field.FieldID);
            field.NullIfEmpty = decl.Autonull;
            section.Fields.push_back(field);
        }
        return section;
    }

    // The ID itself while it is free in the model, else numbered from 1 on.
    std::string NewFieldID(const std::string &base)
    {
        std::string id = base;
        // Each candidate is tested as well, so if NAME1 and a column really called NAME1_1 are
        // taken, the next NAME1 becomes NAME1_2.
        for (int number = 1; FTaken.count(id); ++number)
            id = base + "_" + std::to_string(number);
        FTaken.insert(id);
        return id;
    }

    bool IsGlobal(const std::string &fieldID) const
    {
        // The comparison is exact, so a global must be written in capitals to match a table
        // field's ID.
        return std::any_of(FGlobals.begin(), FGlobals.end(), [&](const char *global) { return fieldID == global; });
    }

    const SchemaData::TModelDecl &FModel;
    const TDeclaredTables &FTables;
    std::span<const char *const> FGlobals;
    std::set<std::string> FTaken;
};

std::string TablesText(const SchemaData::TModelDecl &model)
{
    std::string text;
    for (const SchemaData::TModelTableDecl &table : model.Tables) {
        if (!text.empty())
            text += ", ";
        text += table.TableName;
        if (*table.Aliasname)
            text += std::string(" ") + table.Aliasname;
    }
    return text;
}

std::optional<TClassField> FindOrderField(const TTableClass &tableClass, const char *fieldID)
{
    // An empty order means that the class has none. Otherwise the finished ID must match exactly,
    // including a suffix such as _1.
    if (!*fieldID)
        return std::nullopt;
    for (const TClassSection &section : tableClass.Sections)
        for (const TClassField &field : section.Fields)
            if (field.FieldID == fieldID)
                return field;
    throw EModellerError("Modell " + tableClass.Model + ": die Sortierung " + fieldID + " nennt kein Feld");
}

// A query model's pool keeps five kinds of idle objects (db/znquerypool.h).
constexpr int PoolKindCount = 5;

// Kinds take the sub-pools 1 to 4, each its own: 0 is the model's own leaf class.
void CheckSubPools(const SchemaData::TTableClassDecl &item)
{
    // Sub-pools 1, 3 and 3 fail at the second 3; a 5 already fails the range test.
    std::set<int> taken{0};
    for (const SchemaData::TKindDecl &kind : item.Kinds)
        if (kind.SubPool < 1 || kind.SubPool >= PoolKindCount || !taken.insert(kind.SubPool).second)
            throw EModellerError(std::string("Modell ") + item.Model + ": die Art " + kind.Name + " braucht einen "
                                 + "eigenen Unterpool von 1 bis " + std::to_string(PoolKindCount - 1));
}

// For a hand-written item "Kunde" with a kind "Lieferant" in sub-pool 1 this gives TKunde on
// TCustomKunde in sub-pool 0 and TLieferant on TCustomLieferant in sub-pool 1, both from the unit
// kundeobj. Without hand-written code both derive from the generated class and have no unit.
std::vector<TLeafClass> Leaves(const SchemaData::TTableClassDecl &item, const std::string &generated)
{
    CheckSubPools(item);
    const std::string name = item.Name;
    std::string unit = item.HandWritten ? name + "obj" : std::string();
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(unit.begin(), unit.end(), unit.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const auto parent = [&](const std::string &kind) { return item.HandWritten ? "TCustom" + kind : generated; };
    std::vector<TLeafClass> leaves{{"T" + name, parent(name), unit, 0}};
    for (const SchemaData::TKindDecl &kind : item.Kinds)
        leaves.push_back({std::string("T") + kind.Name, parent(kind.Name), unit, kind.SubPool});
    return leaves;
}

} // namespace

TDeclaredTables::TDeclaredTables(const std::vector<std::span<const SchemaData::TTableDecl>> &lists)
{
    // Stores pointers, so the declarations must outlive this object. If a name occurs twice, the
    // first declaration stays.
    for (const auto &list : lists)
        for (const SchemaData::TTableDecl &table : list)
            FByName.emplace(UpperName(table.Name), &table);
}

const SchemaData::TTableDecl *TDeclaredTables::Find(const std::string &name) const
{
    const auto found = FByName.find(UpperName(name));
    return found == FByName.end() ? nullptr : found->second;
}

TTableClass PlanTableClass(const SchemaData::TTableClassDecl &item, const SchemaData::TModelDecl &model,
                           const TDeclaredTables &tables, std::span<const char *const> globals)
{
    TTableClass tableClass;
    tableClass.Model = model.Name;
    tableClass.Name = std::string("TBase") + item.Name;
    tableClass.TablesText = TablesText(model);
    tableClass.BCDProperties = item.BCDProperties;
    tableClass.Sections = TPlanner(model, tables, globals).Sections();
    // Searches the sections, so it has to follow their planning.
    tableClass.OrderBy = FindOrderField(tableClass, item.OrderBy);
    tableClass.Leaves = Leaves(item, tableClass.Name);
    return tableClass;
}

} // namespace Modeller
