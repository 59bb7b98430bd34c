#pragma once
// What the object modeller reads and writes. It reads the declared tables,
// the query models by subject, the table-class items and the global columns
// (schema/schemadata.h), all plain data without Qt; the program passes the
// schema's own declarations, tests pass small ones. It writes, per subject
// with table classes, the generated tier (btobjmodell_<subject>.h/.cpp) and
// the leaf classes (btobj_<subject>.h/.cpp), and btobj.h with every leaf of
// the library folder it writes for.

#include "schema/schemadata.h"

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Modeller {

// The models of one subject (one models_<subject>.cpp).
struct TSubject {
    std::string Stem;  // "articles": the names of the subject's files
    std::string Title; // "article and stock": for the comments of its files
    std::span<const SchemaData::TModelDecl> Models;
    std::string Folder = "schema"; // the source folder of its library: "schema/btobj_articles.h"
};

struct TModellerInput {
    std::vector<std::span<const SchemaData::TTableDecl>> Tables;
    std::vector<TSubject> Subjects;
    std::span<const SchemaData::TTableClassDecl> Items;
    std::span<const char *const> Globals;
    // Only the subjects of this library folder are written (each library
    // compiles its own classes); every subject is still checked.
    std::string Folder = "schema";
};

struct TGeneratedFile {
    std::string Name; // in the output folder: "btobjmodell_articles.h"
    std::string Text;
};

// A declaration the table classes cannot be written from; the text names the
// model, item or field.
class EModellerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Modeller
