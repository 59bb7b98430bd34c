/*
 * Builds pieces of text for the generated table classes: the head note, section banners and short
 * functions, each ending in a line break.
 */
#include "schema/modeller/generatedtext.h"

namespace Modeller {

namespace {
constexpr std::size_t LineWidth = 120;
constexpr std::size_t BannerWidth = 100;
} // namespace

std::string GeneratedNote()
{
    return "// Written by the object modeller (src/schema/modeller) on every build, from the table and\n"
           "// query-model declarations (src/schema/tables_*.cpp, models_*.cpp) and the table-class items\n"
           "// (src/schema/tableclassitems.cpp); edits here are lost.\n"
           "//\n"
           "// Adding a column takes one line in its table's declaration (and the table's version one up)\n"
           "// and, if a model selects it, its name in that model's field list; its field object, member\n"
           "// and accessors appear here with the next build.\n";
}

std::string Banner(const std::string &name)
{
    std::string line = "// ---- " + name + " ";
    // The test keeps the unsigned subtraction from wrapping. A 7-letter name makes 16 characters
    // and gets 84 dashes; from 91 letters on there are none.
    if (line.size() < BannerWidth)
        line.append(BannerWidth - line.size(), '-');
    return line + "\n";
}

std::string InlineFunction(const std::string &indent, const std::string &signature, const std::string &statement)
{
    const std::string oneLine = indent + signature + " { " + statement + " }";
    // The indent counts towards the width, the line break does not: exactly 120 characters still
    // stay on one line.
    if (oneLine.size() <= LineWidth)
        return oneLine + "\n";
    return indent + signature + "\n" + indent + "{\n" + indent + "    " + statement + "\n" + indent + "}\n";
}

} // namespace Modeller
