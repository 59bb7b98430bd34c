/*
 * Writes the text of the generated tier: a header that declares one class per planned table class,
 * and a source file that defines its CreateFields and, where there is a default order, its Init.
 * Both walk the same sections in the same order and take member names from one helper, which keeps
 * declarations, accessors and slots in step. Accessors are inline in the header and differ by
 * accessor kind through a small table of type and function names. A global field gets neither
 * member nor accessors, yet it still has a slot.
 */
#include "schema/modeller/tierwriter.h"

#include "schema/modeller/generatedtext.h"

namespace Modeller {
namespace {

const std::string Indent = "    ";

// How one accessor kind reads and writes (tableclassfields.h).
struct TAccess {
    const char *Type;      // of the getter's result
    // Ends in a blank or an ampersand, because the parameter name is appended directly.
    const char *Parameter; // of the setter
    const char *Getter;
    const char *Setter;
    // Where this is false, the setter is called without a fourth argument.
    bool EmptyRule; // the setter takes KeepEmpty or NullIfEmpty
};

TAccess AccessOf(TAccessorKind kind)
{
    switch (kind) {
    case TAccessorKind::Text:
        return {"QString", "const QString &", "GetFieldText", "SetFieldText", true};
    case TAccessorKind::YesNo:
        return {"bool", "bool ", "GetFieldJN", "SetFieldJN", false};
    case TAccessorKind::Integer:
        return {"int", "int ", "GetFieldInteger", "SetFieldInteger", true};
    case TAccessorKind::Decimal:
        return {"TBcd", "const TBcd &", "GetFieldBcd", "SetFieldBcd", true};
    case TAccessorKind::DateTime:
        return {"QDateTime", "const QDateTime &", "GetFieldDateTime", "SetFieldDateTime", true};
    case TAccessorKind::Date:
        return {"QDate", "const QDate &", "GetFieldDate", "SetFieldDate", true};
    case TAccessorKind::Time:
        return {"QTime", "const QTime &", "GetFieldTime", "SetFieldTime", false};
    case TAccessorKind::Blob:
        return {"QByteArray", "const QByteArray &", "GetFieldBlob", "SetFieldBlob", false};
    }
    // The cases above return for all eight kinds; this only gives the function a result on the
    // remaining path.
    return {};
}

// Accessors, member declarations, slots and the default order must all use this name, or the
// generated class does not compile.
std::string Member(const TClassField &field) { return "FFld" + field.FieldID; }

// Get_<ID> and Set_<ID> under the accessor prefix ("" or "BCD_").
std::string AccessorPair(const TClassField &field, const std::string &prefix)
{
    // For a text field NAME1 with NullIfEmpty, the getter returns GetFieldText(FFldNAME1, "NAME1")
    // and the setter calls SetFieldText(FFldNAME1, "NAME1", value, NullIfEmpty). The BCD_ prefix
    // changes only the function names; member and field ID stay the same.
    const TAccess access = AccessOf(field.Kind);
    const std::string qualifier = field.Virtual ? "virtual " : "";
    const std::string name = prefix + field.FieldID;
    const std::string target = Member(field) + ", \"" + field.FieldID + "\"";
    const std::string empty = access.EmptyRule ? (field.NullIfEmpty ? ", NullIfEmpty" : ", KeepEmpty") : "";
    return InlineFunction(Indent, qualifier + access.Type + " Get_" + name + "() const",
                          std::string("return ") + access.Getter + "(" + target + ");")
           + InlineFunction(Indent, qualifier + "void Set_" + name + "(" + access.Parameter + "value)",
                            access.Setter + ("(" + target + ", value" + empty + ");"));
}

// With BCDProperties, a decimal field PREIS gets Get_BCD_PREIS and Set_BCD_PREIS in addition to
// the plain pair, on the same field object.
std::string Accessors(const TTableClass &tableClass, const TClassField &field)
{
    std::string text = AccessorPair(field, "");
    if (tableClass.BCDProperties && field.Kind == TAccessorKind::Decimal)
        text += AccessorPair(field, "BCD_");
    return text;
}

// Leaves the virtual fields to VirtualAccessors; written in both places they would be declared
// twice. A section without accessors of its own gets no caption either.
std::string SectionAccessors(const TTableClass &tableClass, const TClassSection &section)
{
    std::string text;
    for (const TClassField &field : section.Fields)
        if (!field.Global && !field.Virtual)
            text += Accessors(tableClass, field);
    return text.empty() ? text : "\n" + Indent + "// " + section.Caption + "\n" + text;
}

std::string VirtualAccessors(const TTableClass &tableClass)
{
    std::string text;
    for (const TClassSection &section : tableClass.Sections)
        for (const TClassField &field : section.Fields)
            if (field.Virtual && !field.Global)
                text += Accessors(tableClass, field);
    return text.empty() ? text : "\n" + Indent + "// Overridable by the classes above.\n" + text;
}

// The pointers start as null and are filled through the slots that CreateFields passes on.
std::string Members(const TTableClass &tableClass)
{
    std::string text;
    for (const TClassSection &section : tableClass.Sections)
        for (const TClassField &field : section.Fields)
            if (!field.Global)
                text += Indent + "TField *" + Member(field) + " = nullptr;\n";
    return text;
}

std::string ClassDeclaration(const TTableClass &tableClass)
{
    std::string text = "\n" + Banner(tableClass.Name);
    text += "// Model " + tableClass.Model + ": " + tableClass.TablesText + ".\n";
    text += "class " + tableClass.Name + " : public TZNDBObject {\npublic:\n";
    text += Indent + "using TZNDBObject::TZNDBObject;\n";
    // TierSource defines Init under the same condition; if the two differed, the override would
    // lack its declaration or its definition.
    if (tableClass.OrderBy) {
        text += "\n" + Indent + "// Sorted by " + tableClass.OrderBy->FieldID + " unless told otherwise.\n";
        text += Indent + "void Init() override;\n";
    }
    for (const TClassSection &section : tableClass.Sections)
        text += SectionAccessors(tableClass, section);
    text += VirtualAccessors(tableClass);
    text += "\nprotected:\n" + Indent + "void CreateFields() override;\n\n";
    // The members come after the protected label, so derived classes can use the field objects
    // directly.
    return text + Members(tableClass) + "};\n";
}

// Unlike Members, this does not skip global fields: their slots take the address of a member with
// the same naming pattern, which the class must inherit from its base.
std::string CreateFields(const TTableClass &tableClass)
{
    std::string text = "\nvoid " + tableClass.Name + "::CreateFields()\n{\n";
    text += Indent + "const TTableFieldSlot slots[] = {\n";
    for (const TClassSection &section : tableClass.Sections)
        for (const TClassField &field : section.Fields)
            text += Indent + Indent + "{\"" + field.FieldID + "\", &" + Member(field) + "},\n";
    text += Indent + "};\n";
    text += Indent + "CreateTableFields(QStringLiteral(\"" + tableClass.Name + "\"), ZNQuery(), WorkDataset(),\n";
    return text + Indent + "                  {UsesFloatFields(), UsesDateTimeFields()}, slots);\n}\n";
}

// Text columns sort in the database's character set.
std::string DefaultOrder(const TTableClass &tableClass)
{
    // Requires a default order; TierSource tests for it before the call.
    const std::string member = Member(*tableClass.OrderBy);
    // A text field NAME1 gives OrderBy({FFldNAME1}, false, QStringLiteral("ISO8859_1")); for other
    // kinds the third argument is dropped.
    const std::string collation =
        tableClass.OrderBy->Kind == TAccessorKind::Text ? ", QStringLiteral(\"ISO8859_1\")" : std::string();
    std::string text = "\nvoid " + tableClass.Name + "::Init()\n{\n";
    // The generated Init runs the base class's Init first, then sorts only if the field object
    // exists.
    text += Indent + "TZNDBObject::Init();\n";
    text += Indent + "if (" + member + ")\n";
    return text + Indent + Indent + "OrderBy({" + member + "}, false" + collation + ");\n}\n";
}

std::string TierTitle(const TSubject &subject)
{
    // Ends in a bare comment line, so that the generated note follows as a paragraph of its own.
    return "// The generated tier of the " + subject.Title
           + " table objects: one class TBase<Name> per query\n"
             "// model, with a field object per model field and typed accessors named after the field IDs\n"
             "// (tableclassfields.h holds the creation and the rules of the accessors).\n//\n";
}

} // namespace

TGeneratedFile TierHeader(const TSubject &subject, const std::vector<TTableClass> &classes)
{
    std::string text = "#pragma once\n" + TierTitle(subject) + GeneratedNote();
    text += "\n#include \"db/zndbobject.h\"\n#include \"schema/tableclassfields.h\"\n";
    for (const TTableClass &tableClass : classes)
        text += ClassDeclaration(tableClass);
    return {"btobjmodell_" + subject.Stem + ".h", text};
}

TGeneratedFile TierSource(const TSubject &subject, const std::vector<TTableClass> &classes)
{
    std::string text = TierTitle(subject) + GeneratedNote();
    // The path starts with the subject's library folder, as in the leaf files, so the folder's
    // parent must be on the include path.
    text += "\n#include \"" + subject.Folder + "/btobjmodell_" + subject.Stem + ".h\"\n";
    for (const TTableClass &tableClass : classes) {
        // Definitions follow the class order of the header, each under the same banner as its
        // declaration.
        text += "\n" + Banner(tableClass.Name) + CreateFields(tableClass);
        if (tableClass.OrderBy)
            text += DefaultOrder(tableClass);
    }
    return {"btobjmodell_" + subject.Stem + ".cpp", text};
}

} // namespace Modeller
