// The object modeller on a small declaration of its own: the text it writes
// for every kind of column, the numbering of repeated field IDs, the global
// columns, decimal and overridable accessors, a default order, a further
// kind with its sub-pool and a class without a hand-written tier, compared
// with the golden files (golden/<file>.golden); and the declarations it
// refuses.

#include "common/testsupport.h"
#include "schema/modeller/modeller.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace SchemaData;

// Some types come twice so that only the flag differs: BETRAG and RABATT are both Decimal(15, 6),
// but only RABATT is NullIfEmpty. LFDNR and GEAENDERTAM are also listed in kGlobals, and TEXT is
// what the model's Except names. A change here changes the generated text, so the golden files
// have to follow.
const TColumnDecl kProbeColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"NAME", Varchar(20)},
    {"AKTIV", Varchar(1), YesNo},
    {"LAND", Varchar(3), NullIfEmpty},
    {"BETRAG", Decimal(15, 6)},
    {"RABATT", Decimal(15, 6), NullIfEmpty},
    {"ANZAHL", Smallint},
    {"GRUPPELFDNR", Integer, NullIfEmpty},
    {"DATUM", Timestamp, NullIfEmpty},
    {"TAG", Date},
    {"ZEIT", Time},
    {"BILD", Blob},
    {"TEXT", Memo},
    {"NOTIZ", Memo},
    {"GEAENDERTAM", Timestamp},
};
const TColumnDecl kGruppeColumns[] = {
    {"LFDNR", Integer, NotNull},
    {"NAME", Varchar(30)},
    {"KURZ", Char(4)},
};
const TTableDecl kTables[] = {
    {.Name = "PROBE", .Columns = kProbeColumns},
    {.Name = "GRUPPE", .Columns = kGruppeColumns},
};

// GRUPPE is joined three times over the same GRUPPELFDNR, so LFDNR turns up four times in one
// model: from PROBE, twice from GRUPPE without a prefix, and once with the prefix gx. The joins
// also vary how a column is named: NAME gets an alias because PROBE has a NAME too, KURZ is
// inactive in the second join, and the last one spells it in lower case.
const TModelTableDecl kProbeTables[] = {
    {.TableName = "PROBE", .Aliasname = "P", .Except = "TEXT", .VirtualGetSet = "BETRAG"},
    // without prefix: LFDNR again, numbered
    {.TableName = "GRUPPE",
     .Nickname = "Gruppe",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"P", "GRUPPELFDNR", "GRUPPE", "LFDNR"},
     .Fields = "LFDNR, NAME",
     .Aliases = "NAME as GRUPPENNAME"},
    {.TableName = "GRUPPE",
     .Aliasname = "G2",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"P", "GRUPPELFDNR", "G2", "LFDNR"},
     .Fields = "LFDNR, KURZ",
     .Inactive = "KURZ"},
    {.TableName = "GRUPPE",
     .Aliasname = "GX",
     .Prefix = "gx",
     .SelectType = TSelectType::stLeftOuterJoin,
     .On = {"P", "GRUPPELFDNR", "GX", "LFDNR"},
     .Fields = "LFDNR, kurz"},
};
// clcSUMME and clcPREIS have the same type and differ only in Autonull; ClcText starts with a
// capital, unlike the other three names.
const TInternalFieldDecl kProbeInternalFields[] = {
    {.FieldName = "clcSUMME", .Type = Decimal(15, 6), .Autonull = true},
    {.FieldName = "clcPREIS", .Type = Decimal(15, 6)},
    {.FieldName = "ClcText", .Type = Varchar(12)},
    {.FieldName = "clcZAHL", .Type = Integer},
};
const TModelTableDecl kGruppeTables[] = {{.TableName = "GRUPPE"}};
// znqOhneKlasse has no entry in kItems, so this subject mixes models with and without an item.
const TModelDecl kModels[] = {
    {.Name = "znqProbe", .Tables = kProbeTables, .InternalFields = kProbeInternalFields},
    {.Name = "znqGruppe", .Tables = kGruppeTables},
    {.Name = "znqOhneKlasse", .Tables = kGruppeTables},
};
// Goes into a subject of its own. Its only item gives no class name, which makes it the subject
// for which the golden test expects no files.
const TModelDecl kOtherModels[] = {{.Name = "znqNurModell", .Tables = kGruppeTables}};

// 1 and 4 are the outermost sub-pool numbers tried that must be accepted; the refusal test expects
// 0 and 5 to be thrown out.
const TKindDecl kProbeKinds[] = {{"ProbeNeu", 1}, {"ProbeAlt", 4}};
const TTableClassDecl kItems[] = {
    {.Model = "znqProbe", .Name = "Probe", .BCDProperties = true, .OrderBy = "NAME", .Kinds = kProbeKinds},
    {.Model = "znqGruppe", .Name = "Gruppe", .OrderBy = "LFDNR", .HandWritten = false},
    {.Model = "znqNurModell", .BCDProperties = true}, // marks only: no class
};
const char *const kGlobals[] = {"LFDNR", "GEAENDERTAM"};

// Built anew on each call, so a test can replace one member, as the refusal test does with Items,
// and keep the rest valid. It draws on arrays at namespace scope, which outlive every input made
// from them.
Modeller::TModellerInput ProbeInput()
{
    Modeller::TModellerInput input;
    input.Tables = {kTables};
    input.Subjects = {{"probe", "probe", kModels}, {"other", "other", kOtherModels}};
    input.Items = kItems;
    input.Globals = kGlobals;
    return input;
}

QString GoldenFile(const std::string &name)
{
    // The extension of the generated file stays in the name: btobj.h is compared with
    // btobj.h.golden.
    return TestSourceDir() + QStringLiteral("/tests/schema/golden/") + QString::fromStdString(name)
           + QStringLiteral(".golden");
}

// Where the text written differs from the golden file: its line, both ways.
std::string FirstDifference(const std::string &written, const std::string &golden)
{
    const QStringList a = QString::fromStdString(written).split(u'\n');
    const QStringList b = QString::fromStdString(golden).split(u'\n');
    // Runs to the end of the longer text. value() gives an empty string past the end of a list, so
    // a line that one side lacks is compared with an empty one instead of being read out of range.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return "line " + std::to_string(i + 1) + "\n  written: " + a.value(i).toStdString()
                   + "\n  golden:  " + b.value(i).toStdString();
    // Also reached when the texts differ only in empty lines at the end: "a" and "a\n" split into
    // one and two parts, but value(1) is empty for both. The caller has already found the
    // difference and reports the failure anyway.
    return {};
}

} // namespace

TEST(ObjectModeller, WritesTheGoldenText)
{
    const std::vector<Modeller::TGeneratedFile> files = Modeller::GenerateTableClasses(ProbeInput());
    // Compared as a whole vector, so the order of the files counts as well as their names.
    std::vector<std::string> names;
    for (const Modeller::TGeneratedFile &file : files)
        names.push_back(file.Name);
    // The subject without classes gets no files.
    EXPECT_EQ(names, (std::vector<std::string>{"btobjmodell_probe.h", "btobjmodell_probe.cpp", "btobj_probe.h",
                                               "btobj_probe.cpp", "btobj.h"}));
    for (const Modeller::TGeneratedFile &file : files) {
        SCOPED_TRACE(file.Name);
        QFile golden(GoldenFile(file.Name));
        // A golden file that cannot be opened ends the test here, before the generated text is
        // saved and before the remaining files are compared.
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
        // Opened without the Text flag, so the bytes are compared as they are, line endings
        // included.
        const std::string expected = golden.readAll().toStdString();
        if (file.Text != expected) {
            // The text written, to compare with (or take over as) the golden file.
            QFile actual(QDir(qEnvironmentVariable("TESSARO_TEST_TMP", QDir::tempPath()))
                             .filePath(QString::fromStdString(file.Name)));
            // Saving is only a help: if the file cannot be opened, the failure below is still
            // reported.
            if (actual.open(QIODevice::WriteOnly))
                actual.write(QByteArray::fromStdString(file.Text));
            // Does not end the test, so one run reports each differing file and tries to save its
            // text.
            ADD_FAILURE() << FirstDifference(file.Text, expected) << "\n  written in full: "
                          << actual.fileName().toStdString();
        }
    }
}

namespace {

// WERT takes its type straight from znftDouble; the table is sound otherwise, so the column's type
// is what the "double column" case turns on.
const TColumnDecl kDoubleColumns[] = {{"LFDNR", Integer}, {"WERT", {znftDouble}}};
const TTableDecl kDoubleTable[] = {{.Name = "DOPPELT", .Columns = kDoubleColumns}};
const TModelTableDecl kUndeclaredTable[] = {{.TableName = "FEHLT"}};
// LFDNR is declared in GRUPPE and FEHLT is not, so the list has to be checked beyond its first
// name.
const TModelTableDecl kUndeclaredColumn[] = {{.TableName = "GRUPPE", .Fields = "LFDNR, FEHLT"}};
// The same alias form as in kProbeTables ("NAME as GRUPPENNAME"), with just the "as" left out.
const TModelTableDecl kAliasWithoutAs[] = {{.TableName = "GRUPPE", .Fields = "NAME", .Aliases = "NAME GNAME"}};
const TModelTableDecl kDoubleModelTables[] = {{.TableName = "DOPPELT"}};

// Tables points at a single declaration: the loop below takes exactly one element from it, so
// further entries in an array named here would be ignored.
struct TRefusal {
    const char *Case;
    TModelTableDecl const *Tables;
    const char *OrderBy;
    const char *ItemModel;
};

} // namespace

TEST(ObjectModeller, RefusesWhatItCannotWrite)
{
    // One thing is wrong in each row. In the last one the model is declared as znqFehler but the
    // item asks for znqUnbekannt; the other rows use the same name on both sides.
    const TRefusal refusals[] = {
        {"undeclared table", kUndeclaredTable, "", "znqFehler"},
        {"undeclared column", kUndeclaredColumn, "", "znqFehler"},
        {"alias without as", kAliasWithoutAs, "", "znqFehler"},
        {"double column", kDoubleModelTables, "", "znqFehler"},
        {"order by no field", kGruppeTables, "GIBTSNICHT", "znqFehler"},
        {"item of an unknown model", kGruppeTables, "", "znqUnbekannt"},
    };
    for (const TRefusal &refusal : refusals) {
        SCOPED_TRACE(refusal.Case);
        // models and items are locals of the loop body, so they live until the generator has
        // returned, even if the input only refers to them.
        const TModelDecl models[] = {{.Name = "znqFehler", .Tables = {refusal.Tables, 1}}};
        const TTableClassDecl items[] = {{.Model = refusal.ItemModel, .Name = "Fehler", .OrderBy = refusal.OrderBy}};
        Modeller::TModellerInput input;
        // kDoubleTable is given in every case, so DOPPELT is found and its column can be judged;
        // FEHLT is in neither list.
        input.Tables = {kTables, kDoubleTable};
        input.Subjects = {{"fehler", "faulty", models}};
        input.Items = items;
        // Another exception type fails the check just as no exception does, and the loop goes on
        // with the next case.
        EXPECT_THROW(Modeller::GenerateTableClasses(input), Modeller::EModellerError);
    }

    // The same model twice in the items; kinds outside the pool or sharing a sub-pool.
    const TTableClassDecl twice[] = {{.Model = "znqGruppe", .Name = "Gruppe"}, {.Model = "znqGruppe", .Name = "G"}};
    const TKindDecl outside[] = {{"Neu", 5}};
    const TKindDecl shared[] = {{"Neu", 1}, {"Alt", 1}};
    const TKindDecl ownPool[] = {{"Neu", 0}};
    const TTableClassDecl kindOutside[] = {{.Model = "znqGruppe", .Name = "Gruppe", .Kinds = outside}};
    const TTableClassDecl kindsShared[] = {{.Model = "znqGruppe", .Name = "Gruppe", .Kinds = shared}};
    const TTableClassDecl kindOnOwnPool[] = {{.Model = "znqGruppe", .Name = "Gruppe", .Kinds = ownPool}};
    // Spans let the item lists differ in length: twice has two entries, the others one.
    for (std::span<const TTableClassDecl> items : {std::span<const TTableClassDecl>(twice), {kindOutside},
                                                   {kindsShared}, {kindOnOwnPool}}) {
        // The golden test generates from this input without an error, and it declares znqGruppe,
        // so only the replaced items can be the cause of a refusal.
        Modeller::TModellerInput input = ProbeInput();
        input.Items = items;
        EXPECT_THROW(Modeller::GenerateTableClasses(input), Modeller::EModellerError);
    }
}
