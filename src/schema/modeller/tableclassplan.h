#pragma once
// The layout of one generated table class, worked out from its item, its
// query model and the declared tables before any text is written: its field
// objects in model order with their field IDs and accessor kinds, grouped by
// the model's tables, then its calculated fields, and its leaf classes.
//
// Field IDs follow the query class: the table's prefix and the field's alias
// (or column name) in capitals; an ID already taken in the model gets "_1",
// else "_2" and so on. Inactive fields have none. A field whose ID is a
// global column is held by the base table object: no member, no accessors.

#include "schema/modeller/modellerinput.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Modeller {

// The typed access of a field (tableclassfields.h): the declared column type,
// except that a yes/no column reads and writes a bool.
enum class TAccessorKind { Text, YesNo, Integer, Decimal, DateTime, Date, Time, Blob };

struct TClassField {
    std::string FieldID;
    TAccessorKind Kind = TAccessorKind::Text;
    bool NullIfEmpty = false;
    bool Global = false;
    bool Virtual = false; // overridable accessors
};

// The fields of one table of the model ("ADRESSEN L (Lieferadresse)"), or the calculated fields.
struct TClassSection {
    std::string Caption;
    std::vector<TClassField> Fields;
};

struct TLeafClass {
    std::string Name;   // "TKunde"
    std::string Parent; // "TCustomKunde", or the generated class without a hand-written one
    std::string Unit;   // the header of the hand-written parent ("adressenobj"); empty: none
    int SubPool = 0;
};

struct TTableClass {
    std::string Model;      // "znqAdressen"
    std::string Name;       // "TBaseAdressen"
    std::string TablesText; // "ADRESSEN K, ADRESSEN L, ADRESSEN V, MARK"
    bool BCDProperties = false;
    std::optional<TClassField> OrderBy;  // the field of the default order
    std::vector<TClassSection> Sections;  // the model's tables in order, then the calculated fields
    std::vector<TLeafClass> Leaves;       // the class's own leaf, then its kinds
};

// The declared tables by name (case ignored).
class TDeclaredTables {
public:
    explicit TDeclaredTables(const std::vector<std::span<const SchemaData::TTableDecl>> &lists);
    // None for an undeclared name.
    const SchemaData::TTableDecl *Find(const std::string &name) const;

private:
    std::map<std::string, const SchemaData::TTableDecl *> FByName; // upper-case name
};

// Raises EModellerError for a model naming an undeclared table or column, a
// type without accessors, or a default order naming no field.
TTableClass PlanTableClass(const SchemaData::TTableClassDecl &item, const SchemaData::TModelDecl &model,
                           const TDeclaredTables &tables, std::span<const char *const> globals);

} // namespace Modeller
