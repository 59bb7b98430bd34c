/*
 * Turns one table's part of a query model declaration into the list of columns the model selects.
 * The comma-separated texts of the declaration are split into names, the selection is settled, and
 * each selected name is then looked up in the alias, key, inactive and virtual-accessor lists.
 * Names match without regard to case throughout, but keep the spelling of the list they were
 * selected from. Nothing is stored between calls.
 */
#include "schema/modelcolumns.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace SchemaData {
namespace {

std::string Trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool Contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::any_of(names.begin(), names.end(), [&](const std::string &entry) { return SameName(entry, name); });
}

// "COLUMN as ALIAS, ..." -> (COLUMN, ALIAS) pairs
std::vector<std::pair<std::string, std::string>> ParseAliases(const char *text)
{
    std::vector<std::pair<std::string, std::string>> aliases;
    for (const std::string &pair : SplitNameList(text)) {
        // The separator is lower-case with a blank on both sides. As the pair is already trimmed,
        // "NR as " ends in "as" and raises here, so neither side can come out empty.
        const auto as = pair.find(" as ");
        if (as == std::string::npos)
            throw EModelDeclaration("alias without \"as\": " + pair);
        aliases.emplace_back(Trimmed(pair.substr(0, as)), Trimmed(pair.substr(as + 4)));
    }
    return aliases;
}

std::string AliasOf(const std::vector<std::pair<std::string, std::string>> &aliases, const std::string &column)
{
    for (const auto &[name, alias] : aliases)
        if (SameName(name, column))
            return alias;
    return {};
}

std::vector<std::string> SelectedNames(const TModelTableDecl &decl, const TTableDecl *table)
{
    if (std::strcmp(decl.Fields, AllColumns) != 0)
        return SplitNameList(decl.Fields);
    // Only the all-columns case needs the table; a written field list is taken as it stands,
    // without a check against the declared columns.
    if (!table)
        throw EModelDeclaration(std::string("all columns of the undeclared table ") + decl.TableName);
    const std::vector<std::string> except = SplitNameList(decl.Except);
    std::vector<std::string> names;
    for (const TColumnDecl &column : table->Columns)
        if (!Contains(except, column.Name))
            names.emplace_back(column.Name);
    return names;
}

} // namespace

std::vector<std::string> SplitNameList(const char *text)
{
    std::vector<std::string> names;
    std::string rest = text ? text : "";
    std::size_t start = 0;
    // An index equal to the size is still valid for substr: "A," leaves start at 2, gives an empty
    // rest and ends without a second name.
    while (start <= rest.size()) {
        const auto comma = rest.find(',', start);
        const std::size_t length = comma == std::string::npos ? std::string::npos : comma - start;
        const std::string name = Trimmed(rest.substr(start, length));
        if (!name.empty())
            names.push_back(name);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return names;
}

bool SameName(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // toupper is undefined for negative values, hence the cast to unsigned char.
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

std::string UpperName(std::string name)
{
    for (char &c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::vector<TModelColumn> ModelTableColumns(const TModelTableDecl &decl, const TTableDecl *table)
{
    const auto aliases = ParseAliases(decl.Aliases);
    const std::vector<std::string> inactive = SplitNameList(decl.Inactive);
    const std::vector<std::string> virtualGetSet = SplitNameList(decl.VirtualGetSet);
    std::vector<TModelColumn> columns;
    // The order and any repeated name of the selection carry over; names in the mark lists that
    // match no selected column have no effect.
    for (const std::string &name : SelectedNames(decl, table)) {
        TModelColumn &column = columns.emplace_back();
        column.Name = name;
        column.Alias = AliasOf(aliases, name);
        column.PrimaryKey = SameName(name, decl.Key);
        column.Inactive = Contains(inactive, name);
        column.VirtualGetSet = Contains(virtualGetSet, name);
    }
    return columns;
}

} // namespace SchemaData
