/*
 * Turns the declared models, tables and table-class items into the list of generated files. Items
 * are first matched to their models; then the classes of each subject are planned and, if the
 * subject belongs to the requested folder, handed to the tier and leaf writers. All text stays in
 * memory, so an error raised during planning leaves no partial output.
 */
#include "schema/modeller/modeller.h"

#include "schema/modeller/leafwriter.h"
#include "schema/modeller/tableclassplan.h"
#include "schema/modeller/tierwriter.h"

#include <map>

namespace Modeller {
namespace {

using TItemsByModel = std::map<std::string, const SchemaData::TTableClassDecl *>;

// Every item names a model of a subject, none twice.
TItemsByModel ItemsByModel(const TModellerInput &input)
{
    std::map<std::string, bool> models;
    for (const TSubject &subject : input.Subjects)
        for (const SchemaData::TModelDecl &model : subject.Models)
            if (!models.emplace(model.Name, true).second)
                throw EModellerError(std::string("Modell ") + model.Name + ": zweimal deklariert");
    // Holds pointers into the input's items, so those declarations must outlive the map.
    TItemsByModel items;
    for (const SchemaData::TTableClassDecl &item : input.Items) {
        // The models of all folders count here, so an item for another library is not taken for an
        // unknown one.
        if (!models.count(item.Model))
            throw EModellerError(std::string("Tabellenklasse zum unbekannten Modell ") + item.Model);
        if (!items.emplace(item.Model, &item).second)
            throw EModellerError(std::string("Modell ") + item.Model + ": zwei Einträge für Tabellenklassen");
    }
    return items;
}

std::vector<TTableClass> SubjectClasses(const TSubject &subject, const TItemsByModel &items,
                                        const TDeclaredTables &tables, std::span<const char *const> globals)
{
    std::vector<TTableClass> classes;
    for (const SchemaData::TModelDecl &model : subject.Models) {
        const auto item = items.find(model.Name);
        // A model without an item, or whose item has an empty name, gets no table class.
        if (item != items.end() && *item->second->Name)
            classes.push_back(PlanTableClass(*item->second, model, tables, globals));
    }
    return classes;
}

} // namespace

std::vector<TGeneratedFile> GenerateTableClasses(const TModellerInput &input)
{
    const TItemsByModel items = ItemsByModel(input);
    const TDeclaredTables tables(input.Tables);
    std::vector<TGeneratedFile> files;
    std::vector<std::string> stems;
    for (const TSubject &subject : input.Subjects) {
        // Planning comes before the folder test so that a bad declaration in another library's
        // subject is reported too.
        const std::vector<TTableClass> classes = SubjectClasses(subject, items, tables, input.Globals);
        if (classes.empty() || subject.Folder != input.Folder)
            continue;
        files.push_back(TierHeader(subject, classes));
        files.push_back(TierSource(subject, classes));
        files.push_back(LeafHeader(subject, classes));
        files.push_back(LeafSource(subject, classes));
        stems.push_back(subject.Stem);
    }
    files.push_back(AllLeavesHeader(input.Folder, stems));
    return files;
}

} // namespace Modeller
