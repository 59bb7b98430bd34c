/*
 * Builds the meta tables of a connection from the constant declarations and decides which of them
 * a given product uses. One ordered list, kDeclarationOrder, drives the whole: it gives the
 * sequence of the tables and the creation rule of each. CreateSchemaTables first adds every table
 * whatever the product; ApplyProductRules then marks tables, columns and keys that do not take
 * part and widens some text columns. It has to run second, since it only changes tables it finds
 * on the connection.
 */
#include "schema/schemadeclarations.h"

#include "base/zdstr.h"
#include "db/znmetaconnection.h"
#include "db/znmetatable.h"
#include "schema/declaredtexts.h"
#include "schema/schemalookup.h"

#include <QHash>
#include <algorithm>
#include <span>

namespace {

struct TTableOrder {
    // Ties a declared table to its place in the order; DeclaredTables looks the name up exactly as
    // spelled, case included.
    const char *Name;
    TTableCreation Creation;
};

// Every declared table in declaration order, the order in which the check
// walks them, with the rule that decides who creates it.
const TTableOrder kDeclarationOrder[] = {
    {"ARTIKEL", TTableCreation::Always},
    {"STSATZ", TTableCreation::Always},
    {"ARTSTLST", TTableCreation::Always},
    {"ADRESSEN", TTableCreation::Always},
    {"ARTIKELPREISE", TTableCreation::Always},
    {"AUFTRAG", TTableCreation::Always},
    {"ATRPOS", TTableCreation::Always},
    {"KUNLIEF", TTableCreation::Always},
    {"OFFPOS", TTableCreation::Always},
    {"UMSATZ", TTableCreation::Always},
    {"LAGER", TTableCreation::Always},
    {"ARTBUCH", TTableCreation::Always},
    {"ARTSERNR", TTableCreation::Always},
    {"ARTGRUP", TTableCreation::Always},
    {"LAENDER", TTableCreation::Always},
    {"SETUP", TTableCreation::Always},
    {"LIEFERART", TTableCreation::Always},
    {"ZAHLWEISE", TTableCreation::Always},
    {"MARK", TTableCreation::Always},
    {"FIBU", TTableCreation::Always},
    {"FIBUARCHIV", TTableCreation::Always},
    {"FIBUUEBERGABE", TTableCreation::Always},
    {"MAHNPARA", TTableCreation::Always},
    {"GRUPPEN", TTableCreation::Always},
    {"GRZUORD", TTableCreation::Always},
    {"ANSPRECH", TTableCreation::Always},
    {"KONTAKTE", TTableCreation::Always},
    {"BENUTZER", TTableCreation::Always},
    {"DRUCKFORMULAR", TTableCreation::Always},
    {"SETUPBIN", TTableCreation::Always},
    {"BENRECHT", TTableCreation::Always},
    {"DRUCKFORMULARPRINTER", TTableCreation::Always},
    {"TBGRUP", TTableCreation::Always},
    {"TEXTBAUS", TTableCreation::Always},
    {"TABLEVERSIONS", TTableCreation::Always},
    {"ARTEAN", TTableCreation::Always},
    {"IMPAUFTRAG", TTableCreation::ImpAuftragSwitch},
    {"EMAILS", TTableCreation::MailProduct},
    {"MAILID", TTableCreation::MailProduct},
    {"MAILBAUM", TTableCreation::MailProduct},
    {"ANLAGENZUORD", TTableCreation::MailProduct},
    {"ANLAGEN", TTableCreation::MailProduct},
    {"BRANREDE", TTableCreation::Always},
    {"MAILKONTEN", TTableCreation::MailProduct},
    {"MAILFREIGABE", TTableCreation::MailProduct},
    {"TEXTLIST", TTableCreation::MailProduct},
    {"SPAMLIST", TTableCreation::MailProduct},
    {"TEXTE", TTableCreation::MailProduct},
    {"SXPPROTOKOLL", TTableCreation::SXPProtokollSwitch},
    {"EVENTITEMS", TTableCreation::CalendarGroup},
    {"EVENTDETAILS", TTableCreation::CalendarGroup},
    {"KALENDERZUORD", TTableCreation::CalendarGroup},
    {"RECURDEFS_32", TTableCreation::CalendarGroup},
    {"TIMEBLOCKS", TTableCreation::CalendarGroup},
    {"FEIERTAGE", TTableCreation::CalendarGroup},
    {"FEIERTAG_IN", TTableCreation::CalendarGroup},
    {"LASTSETTINGS", TTableCreation::CalendarGroup},
    {"LASTRES", TTableCreation::CalendarGroup},
    {"RESOURCES", TTableCreation::CalendarGroup},
    {"AUFGABENZUORD", TTableCreation::CalendarGroup},
    {"ADRESSENZUORD", TTableCreation::MailProduct},
    {"ANSPRECHZUORD", TTableCreation::MailProduct},
    {"EMAILSZUORD", TTableCreation::MailProduct},
    {"ARTIKELZUORD", TTableCreation::MailProduct},
    {"TERMINEZUORD", TTableCreation::CalendarGroup},
    {"TEXTEZUORD", TTableCreation::MailProduct},
    {"OFFPOSZUORD", TTableCreation::MailProduct},
    {"KONTAKTEZUORD", TTableCreation::MailProduct},
    {"AUFTRAGZUORD", TTableCreation::MailProduct},
    {"UMSATZZUORD", TTableCreation::MailProduct},
    {"REZASTATISTIK", TTableCreation::Always},
    {"STATISTIK", TTableCreation::Always},
    {"STATAUSWAHL", TTableCreation::Always},
    {"FILTERDATA", TTableCreation::Always},
    {"TEMP_PRINTAPP", TTableCreation::CalendarGroup},
    {"MAILREGELN", TTableCreation::MailProduct},
    {"MAILREGELFLT", TTableCreation::MailProduct},
    {"LAGERBESTAND", TTableCreation::Always},
    {"INVENTUR", TTableCreation::Always},
    {"DOKUMENTE", TTableCreation::Program90},
    {"DOKUMENTLISTE", TTableCreation::Program90},
    {"MAILBAUMFREIGABE", TTableCreation::MailProduct},
    {"EBAYARTIKEL", TTableCreation::Program90},
    {"EBAYVERKAEUFE", TTableCreation::Program90},
    {"ATRPOSRUECKSTAND", TTableCreation::Program90},
    {"WERBEAKTIONEN", TTableCreation::MailProduct35},
    {"WERBEADRESSPROTOKOLL", TTableCreation::MailProduct35},
    {"WERBESESSIONS", TTableCreation::MailProduct35},
    {"KONTOBUCHUNGEN", TTableCreation::Program90},
    {"KONTOAUSZUGSZUORD", TTableCreation::Program90},
    {"BANKKONTEN", TTableCreation::Program90},
    {"INTRANETMSG", TTableCreation::Program90OrMail35},
    {"INTRANETMSGGELESEN", TTableCreation::Program90OrMail35},
    {"BANKEN", TTableCreation::Program90},
    {"MINIQUERIES", TTableCreation::Program90OrMail35},
    {"MINIQUERYDISPLAY", TTableCreation::Program90OrMail35},
};

// A new row needs DeclaredTableCount raised with it, or the build stops. Only the number of rows
// is compared here; that each name has a declaration is asserted in DeclaredTables.
static_assert(std::size(kDeclarationOrder) == DeclaredTableCount);

// Compares without regard to case and returns null for a table that has no row.
const TTableOrder *FindOrder(const QString &tableName)
{
    for (const TTableOrder &entry : kDeclarationOrder)
        if (SameText(QLatin1String(entry.Name), tableName))
            return &entry;
    return nullptr;
}

// Columns that only later versions have; left out, with their key, before that.
struct TLaterColumn {
    const char *Table;
    const char *Column;
    const char *Key;
    // The rule the product must meet for the column to take part. It is separate from the rule of
    // the table, which may apply more widely.
    TTableCreation From;
};

// ATRPOS takes part in every product, but this column of it only from Program90 on. The rule of
// the table alone could not express that, so column and key are listed here.
const TLaterColumn kLaterColumns[] = {
    {"ATRPOS", "ATRPOSRUECKSTANDLFDNR", "ATRPOS_ATRPOSRUECKSTANDLFDNR_FK", TTableCreation::Program90},
    {"EMAILS", "WERBEAKTIONENLFDNR", "EMAILS_WERBEAKTIONENLFDNR_FK", TTableCreation::MailProduct35},
};

// Text columns that version 9.0 of this program widens.
struct TWidening {
    const char *Table;
    const char *Column;
    // A least size, not a fixed one: a column declared wider keeps its declared size.
    int Size;
};

const TWidening kWidenedFrom90[] = {
    {"ARTIKEL", "ARTIKELNR", 20},   {"ARTIKEL", "SUCHARTIKELNR", 20}, {"ATRPOS", "ARTIKELNR", 20},
    {"ARTIKEL", "BEZEICHNUNG", 55}, {"ATRPOS", "BEZEICHNUNG", 55},    {"ARTGRUP", "GRUPPE", 32},
};

void AddColumn(TZNMetaTable &table, const SchemaData::TColumnDecl &decl, const TDeclaredColumnTexts &texts)
{
    TZNField &field = table.Fields.Add();
    field.SetFieldname(texts.Name);
    field.Fieldtype = SchemaData::FieldTypeOf(decl.Type.Type);
    field.Size = decl.Type.Size;
    field.Precision = decl.Type.Precision;
    field.Scale = decl.Type.Scale;
    // Each flag is one bit, and the test turns it into a bool. NotNull | NullIfEmpty is 1 + 4 = 5,
    // which sets isNotNull and autonull and leaves isBoolean false.
    field.isNotNull = decl.Flags & SchemaData::NotNull;
    field.isBoolean = decl.Flags & SchemaData::YesNo;
    field.autonull = decl.Flags & SchemaData::NullIfEmpty;
    field.Verwendungszweck = SchemaData::PurposeOf(decl.Purpose);
    field.ver = texts.Ver;
    field.Displaylabel = texts.Label;
    field.Bemerkung = texts.Remark;
    field.DefaultValue = texts.Default;
    field.AfterCreateSQL = texts.AfterCreate;
}

void AddKey(TZNMetaTable &table, const SchemaData::TKeyDecl &decl, const TDeclaredKeyTexts &texts)
{
    TZNKey &key = table.Keys.Add();
    key.Keyname = texts.Name;
    key.KeyType = SchemaData::KeyTypeOf(decl.Type);
    key.Fields = texts.Fields;
    // The declaration has no entry for the reference type, so every key built here gets this one.
    key.ReferenceType = rtNormal;
    key.Desttable = texts.Desttable;
    key.Destfields = texts.Destfields;
    key.OnUpdate = SchemaData::RuleOf(decl.OnUpdate);
    key.OnDelete = SchemaData::RuleOf(decl.OnDelete);
    key.BeforeCreateSQL = texts.BeforeCreate;
    key.Bemerkung = texts.Remark;
}

void AddIndex(TZNMetaTable &table, const SchemaData::TIndexDecl &decl, const TDeclaredIndexTexts &texts)
{
    TZNIndex &index = table.Indices.Add();
    index.Indexname = texts.Name;
    index.Fields = texts.Fields;
    index.Descending = decl.Descending;
    index.Bemerkung = texts.Remark;
    index.Expression = texts.Expression;
}

void BuildTable(TZNMetaConnection &connection, const SchemaData::TTableDecl &decl)
{
    // The texts are a counterpart of the declaration: entry i of its column, key and index lists
    // belongs to entry i of the declared list. The loops below run over the declared sizes and
    // index both, so the two have to keep the same length and order.
    const TDeclaredTableTexts &texts = DeclaredTexts(decl);
    auto *table = new TZNMetaTable(&connection); // owned by the connection
    table->TableName = texts.Name;
    table->MajorVersion = decl.MajorVersion;
    table->MinorVersion = decl.MinorVersion;
    table->DBNickname = texts.Nickname;
    table->Bemerkung = texts.Remark;
    for (size_t i = 0; i < decl.Columns.size(); ++i)
        AddColumn(*table, decl.Columns[i], texts.Columns[i]);
    for (size_t i = 0; i < decl.Keys.size(); ++i)
        AddKey(*table, decl.Keys[i], texts.Keys[i]);
    for (size_t i = 0; i < decl.Indices.size(); ++i)
        AddIndex(*table, decl.Indices[i], texts.Indices[i]);
    // These names go to the table as a whole; the declaration ties each to a column, as described
    // at TDependencyDecl.
    for (const QString &dependency : texts.Dependencies)
        table->STPBlacklist.Add(dependency);
}

} // namespace

// ---- SchemaData lookups ------------------------------------------------------------------

namespace SchemaData {

// Returns the declarations in the order of kDeclarationOrder, not in the order of the subject
// files. They are first indexed by name and then picked row by row, so moving a row moves the
// table for all users of this list.
const std::vector<const TTableDecl *> &DeclaredTables()
{
    static const std::vector<const TTableDecl *> tables = [] {
        QHash<QString, const TTableDecl *> byName;
        for (auto list : {AddressTables(), ArticleTables(), DocumentTables(), DocumentSettingTables(),
                          OpenItemTables(), SystemTables(), MailTables(), CalendarTables(), LinkTables(),
                          MarketplaceTables(), BankingTables(), ExtraTables()})
            for (const TTableDecl &table : list)
                byName.insert(DeclText(table.Name), &table);
        std::vector<const TTableDecl *> ordered;
        for (const TTableOrder &entry : kDeclarationOrder) {
            const TTableDecl *table = byName.value(DeclText(entry.Name));
            // A row without a declaration gives null here. The check works in debug builds only,
            // as Q_ASSERT is empty in release builds, so run a debug build after changing a name.
            Q_ASSERT(table);
            ordered.push_back(table);
        }
        return ordered;
    }();
    return tables;
}

} // namespace SchemaData

// ---- TSchemaProduct -------------------------------------------------------------------------

bool TSchemaProduct::IsProgram90() const
{
    // Any later major version counts as well, so 10.0 passes and 8.9 does not.
    return Product == Program && VersionMajor >= 9;
}

bool TSchemaProduct::IsMail35() const
{
    // The minor version matters only within major version 3: 3.4 fails, 3.5 passes, and 4.0 passes
    // although its minor version is below 5.
    return Product == MailProduct && (VersionMajor > 3 || (VersionMajor == 3 && VersionMinor >= 5));
}

// ---- creation rules ----------------------------------------------------------------------------

QStringList SchemaTableNames()
{
    QStringList names;
    for (const TTableOrder &entry : kDeclarationOrder)
        names << DeclText(entry.Name);
    return names;
}

// A table that is not in the list counts as Always, so an unknown name is not reported as such.
TTableCreation TableCreation(const QString &tableName)
{
    const TTableOrder *entry = FindOrder(tableName);
    return entry ? entry->Creation : TTableCreation::Always;
}

bool TableTakesPart(TTableCreation creation, const TSchemaProduct &product)
{
    // Several rules let the mail product in without their own switch, so it is worked out once for
    // all cases.
    const bool mail = product.Product == TSchemaProduct::MailProduct;
    switch (creation) {
    case TTableCreation::Always:
        return true;
    case TTableCreation::ImpAuftragSwitch:
        return product.WithImpAuftrag;
    case TTableCreation::SXPProtokollSwitch:
        // The switch matters only outside the mail product, which has this table in any case. The
        // calendar rule below works the same way, whereas ImpAuftragSwitch depends on its switch
        // alone.
        return product.WithSXPProtokoll || mail;
    case TTableCreation::MailProduct:
        return mail;
    case TTableCreation::CalendarGroup:
        return product.WithCalendar || mail;
    case TTableCreation::MailProduct35:
        return product.IsMail35();
    case TTableCreation::Program90:
        return product.IsProgram90();
    case TTableCreation::Program90OrMail35:
        return product.IsProgram90() || product.IsMail35();
    }
    // Reached only by a value that has no case above; such a table takes no part. A new rule
    // therefore needs its own case.
    return false;
}

// Keeps the declaration order and leaves gaps out. For Program at version 8 with all switches off,
// only the tables marked Always remain.
QStringList TablesOfProduct(const TSchemaProduct &product)
{
    QStringList names;
    for (const TTableOrder &entry : kDeclarationOrder)
        if (TableTakesPart(entry.Creation, product))
            names << DeclText(entry.Name);
    return names;
}

// Adds a full set of new tables on each call without looking for existing ones, so it belongs once
// to each connection.
void CreateSchemaTables(TZNMetaConnection &connection)
{
    for (const SchemaData::TTableDecl *table : SchemaData::DeclaredTables())
        BuildTable(connection, *table);
}

void ApplyProductRules(TZNMetaConnection &connection, const TSchemaProduct &product)
{
    // Skip is written either way, so a later call with another product corrects it. Ignore is only
    // ever switched on below, and Size only grows, so those two keep the effect of an earlier
    // call. Tables the connection lacks are passed over.
    for (const TTableOrder &entry : kDeclarationOrder)
        if (TZNMetaTable *table = connection.FindTable(DeclText(entry.Name)))
            table->Skip = !TableTakesPart(entry.Creation, product);

    for (const TLaterColumn &later : kLaterColumns) {
        // Traced for the mail product at 3.4: Program90 fails, so the ATRPOS column is ignored,
        // and MailProduct35 fails too, so the EMAILS column is ignored. At 3.5 the second rule
        // holds and the EMAILS column stays.
        if (TableTakesPart(later.From, product))
            continue;
        // A column of the mail product's campaigns is left out in that product
        // only; elsewhere its table is not checked at all.
        if (later.From == TTableCreation::MailProduct35 && product.Product != TSchemaProduct::MailProduct)
            continue;
        TZNMetaTable *table = connection.FindTable(DeclText(later.Table));
        if (!table)
            continue;
        if (TZNField *field = table->Fields.Find(DeclText(later.Column)))
            field->Ignore = true;
        // The key is left out with its column, as it would otherwise name a column that is not
        // taken into account. Column and key are looked up separately, so one missing does not
        // keep the other from being marked.
        if (TZNKey *key = table->Keys.Find(DeclText(later.Key)))
            key->Ignore = true;
    }

    // Taking the larger value means widening never shortens a column: for a listed size of 55, a
    // declared 50 becomes 55 and a declared 60 stays 60. Other products keep the declared sizes.
    if (product.IsProgram90())
        for (const TWidening &widening : kWidenedFrom90)
            if (TZNMetaTable *table = connection.FindTable(DeclText(widening.Table)))
                if (TZNField *field = table->Fields.Find(DeclText(widening.Column)))
                    field->Size = std::max(field->Size, widening.Size);
}
