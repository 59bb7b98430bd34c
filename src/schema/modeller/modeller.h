#pragma once
// The object modeller: writes the table classes from their declarations, as
// moc and uic write theirs, into the build folder on every build. Nothing it
// writes is kept in the source tree or edited by hand.
//
// Adding a column is one line in its table's declaration (tables_*.cpp, with
// the table's version one up) and, if a model selects it, its name in the
// model's field list (models_*.cpp); the field object, member, accessors and
// slot follow. The irregular cases are data as well: decimal accessors
// (BCDProperties), a default order (OrderBy) and further kinds with their own
// sub-pools (Kinds) in the table-class items (tableclassitems.cpp),
// overridable accessors (VirtualGetSet) and aliases in the models; repeated
// field IDs are numbered _1, _2 by the rule of the query class.
//
//   std::vector<TGeneratedFile> files = GenerateTableClasses(input);
//
// For every subject of the input's library folder with at least one table
// class, in the subjects' order: btobjmodell_<stem>.h/.cpp (the generated
// tier), btobj_<stem>.h/.cpp (the leaf classes); then btobj.h. Classes follow the order of their models.
// Raises EModellerError for an item whose model is unknown or listed twice,
// and for what PlanTableClass rejects.

#include "schema/modeller/modellerinput.h"

#include <vector>

namespace Modeller {

std::vector<TGeneratedFile> GenerateTableClasses(const TModellerInput &input);

} // namespace Modeller
