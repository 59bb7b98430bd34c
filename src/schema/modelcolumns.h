#pragma once
// The columns that one table of a query model selects, read from its
// declaration: the listed columns (or every declared column but the
// excepted ones), each with its alias, key, inactive and virtual-accessor
// marks. Free of Qt, so that the query models of the program and the object
// modeller, which writes the table classes at build time, read the
// declarations the same way.

#include "schema/schemadata.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace SchemaData {

struct TModelColumn {
    std::string Name;  // the declared column
    std::string Alias; // replaces the column name in the field ID; empty: none
    bool PrimaryKey = false;
    bool Inactive = false;
    bool VirtualGetSet = false;
};

// A declaration that cannot be read (an alias without "as", AllColumns of an
// undeclared table).
class EModelDeclaration : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "A, B ,C" -> {"A", "B", "C"}; an empty text gives no names.
std::vector<std::string> SplitNameList(const char *text);

// Both names the same, case ignored (ASCII, as the declared names are).
bool SameName(const std::string &a, const std::string &b);
std::string UpperName(std::string name);

// The columns of the model table in model order. table is the declared table
// of decl.TableName (none when it is not declared); only AllColumns needs it.
// Raises EModelDeclaration.
std::vector<TModelColumn> ModelTableColumns(const TModelTableDecl &decl, const TTableDecl *table);

} // namespace SchemaData
