/*
 * Builds the C++ text of the leaf classes from table classes that are already planned. The header
 * text derives each leaf from the factory template, the source text instantiates that template,
 * and a collecting header includes the headers of several subjects. Nothing is written to disk
 * here: each file goes back to the caller as a name with its text. The outputs refer to one
 * another by file name, so a new naming scheme has to reach all three.
 */
#include "schema/modeller/leafwriter.h"

#include "schema/modeller/generatedtext.h"

#include <set>

namespace Modeller {
namespace {

// Base class, extern declaration and instantiation all use this spelling; if they differed, the
// linker would miss the definitions.
std::string Template(const TLeafClass &leaf) { return "TTableLeaf<" + leaf.Name + ", " + leaf.Parent + ">"; }

// The hand-written units in the order of their classes, and the generated
// header for the classes without a hand-written one.
std::string Includes(const TSubject &subject, const std::vector<TTableClass> &classes)
{
    std::string text = "#include \"schema/tableclassleaf.h\"\n";
    std::set<std::string> included;
    for (const TTableClass &tableClass : classes)
        for (const TLeafClass &leaf : tableClass.Leaves) {
            // With the stem "articles", a leaf without a unit needs btobjmodell_articles.h; the
            // unit "adressenobj" gives adressenobj.h.
            const std::string header =
                leaf.Unit.empty() ? "btobjmodell_" + subject.Stem + ".h" : leaf.Unit + ".h";
            // The kinds of a class share its unit, so a header can come up repeatedly. Only its
            // first insert succeeds, and the includes keep the order of the leaves, not that of
            // the set.
            if (included.insert(header).second)
                text += "#include \"" + subject.Folder + "/" + header + "\"\n";
        }
    return text;
}

std::string LeafDeclaration(const TTableClass &tableClass, const TLeafClass &leaf)
{
    const std::string subPool = std::to_string(leaf.SubPool);
    std::string text = "\n" + Banner(leaf.Name);
    text += "// Model " + tableClass.Model + ", sub-pool " + subPool + ".\n";
    text += "class " + leaf.Name + " : public " + Template(leaf) + " {\npublic:\n";
    text += "    using TTableLeaf::TTableLeaf;\n";
    text += "    static constexpr const char *ModelName = \"" + tableClass.Model + "\";\n";
    text += "    static constexpr int PoolKindOf = " + subPool + ";\n};\n";
    // Keeps the including units from instantiating the template themselves; they link against the
    // instantiation that LeafSource writes.
    return text + "extern template class " + Template(leaf) + ";\n";
}

std::string LeafTitle(const TSubject &subject)
{
    return "// The leaf classes of the " + subject.Title
           + " table objects: each with the factories of TTableLeaf\n"
             "// (tableclassleaf.h), which take its objects from the sub-pool of its kind in the shared\n"
             "// data module's model. Every object taken is given back with DropPool (or held in the\n"
             "// TZNObjHandle of GetObjHandle).\n//\n";
}

} // namespace

TGeneratedFile LeafHeader(const TSubject &subject, const std::vector<TTableClass> &classes)
{
    std::string text = "#pragma once\n" + LeafTitle(subject) + GeneratedNote() + "\n" + Includes(subject, classes);
    for (const TTableClass &tableClass : classes)
        for (const TLeafClass &leaf : tableClass.Leaves)
            text += LeafDeclaration(tableClass, leaf);
    return {"btobj_" + subject.Stem + ".h", text};
}

TGeneratedFile LeafSource(const TSubject &subject, const std::vector<TTableClass> &classes)
{
    // The leaf header comes first because it declares the classes that the instantiations name.
    std::string text = LeafTitle(subject) + GeneratedNote() + "\n#include \"" + subject.Folder + "/btobj_" + subject.Stem + ".h\"\n\n";
    for (const TTableClass &tableClass : classes)
        for (const TLeafClass &leaf : tableClass.Leaves)
            text += "template class " + Template(leaf) + ";\n";
    return {"btobj_" + subject.Stem + ".cpp", text};
}

TGeneratedFile AllLeavesHeader(const std::string &folder, const std::vector<std::string> &stems)
{
    std::string text = "#pragma once\n"
                       "// Every leaf class of the table objects with its factories. Include the header of one\n"
                       "// subject (btobj_articles.h ...) where that is enough.\n//\n";
    text += GeneratedNote() + "\n";
    // A stem must belong to a subject whose leaf header is written, else this include finds no
    // file.
    for (const std::string &stem : stems)
        text += "#include \"" + folder + "/btobj_" + stem + ".h\"\n";
    return {"btobj.h", text};
}

} // namespace Modeller
