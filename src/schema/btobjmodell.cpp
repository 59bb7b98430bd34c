/*
 * Keeps, for the declared tables and columns, what the open database really has, and answers
 * lookups by index or by name. Entries builds the structure once from the declaration, with the
 * positions in the same order as DeclaredTables; the two Prepare functions then overwrite flags
 * and lengths in place. The readers check their indexes first, so the -1 of a failed name lookup
 * can be passed on and ends as false or 0.
 */
#include "schema/btobjmodell.h"

#include "db/znmetaconnection.h"
#include "db/znmetadata.h"
#include "schema/schemalookup.h"

#include <QHash>
#include <vector>

namespace {

using SchemaData::TTableDecl;

// FieldExists and FieldSize are parallel and indexed by declared column position; FieldIndex leads
// from a name to that position. vector<bool> packs its elements into shared words, so filling must
// be over before other threads read.
struct TTableEntries {
    bool Exists = false;
    std::vector<bool> FieldExists;
    std::vector<int> FieldSize;
    QHash<QString, int> FieldIndex; // upper-case column name
};

// Tables[t] belongs to DeclaredTables()[t], and both Prepare functions rely on this equal order.
struct TEntries {
    std::vector<TTableEntries> Tables;
    QHash<QString, int> TableIndex; // upper-case table name
};

// Only these two types carry a length; for the others FieldSize stays 0.
bool HasLength(SchemaData::TFieldType type) { return type == SchemaData::znftVarchar || type == SchemaData::znftChar; }

// Made once, whichever thread asks first.
TEntries &Entries()
{
    // The lambda builds the whole structure before the static is initialised, so no caller can see
    // a half-filled table list.
    static TEntries entries = [] {
        TEntries made;
        const auto &declared = SchemaData::DeclaredTables();
        made.Tables.resize(declared.size());
        for (size_t t = 0; t < declared.size(); ++t) {
            TTableEntries &table = made.Tables[t];
            const auto columns = declared[t]->Columns;
            table.FieldExists.assign(columns.size(), false);
            table.FieldSize.assign(columns.size(), 0);
            for (size_t c = 0; c < columns.size(); ++c)
                table.FieldIndex.insert(QString::fromUtf8(columns[c].Name).toUpper(), int(c));
            made.TableIndex.insert(QString::fromUtf8(declared[t]->Name).toUpper(), int(t));
        }
        return made;
    }();
    return entries;
}

// The sign is tested before the cast: -1 turned into size_t would be a huge number.
bool ValidTable(int tableIndex) { return tableIndex >= 0 && size_t(tableIndex) < Entries().Tables.size(); }

bool ValidField(int tableIndex, int fieldIndex)
{
    return ValidTable(tableIndex) && fieldIndex >= 0
           && size_t(fieldIndex) < Entries().Tables[size_t(tableIndex)].FieldExists.size();
}

} // namespace

void PrepareDefaultFieldSize()
{
    TEntries &entries = Entries();
    const auto &declared = SchemaData::DeclaredTables();
    for (size_t t = 0; t < declared.size(); ++t) {
        TTableEntries &table = entries.Tables[t];
        table.Exists = true;
        const auto columns = declared[t]->Columns;
        for (size_t c = 0; c < columns.size(); ++c) {
            table.FieldExists[c] = true;
            // Numeric and date columns get 0 even when the declaration gives a Size for them.
            table.FieldSize[c] = HasLength(columns[c].Type.Type) ? columns[c].Type.Size : 0;
        }
    }
}

void PrepareMetaFieldSize(const TZNMetaData &metaData, TZNMetaConnection &connection)
{
    TEntries &entries = Entries();
    const auto &declared = SchemaData::DeclaredTables();
    for (size_t t = 0; t < declared.size(); ++t) {
        TTableEntries &table = entries.Tables[t];
        const QString tableName = QString::fromUtf8(declared[t]->Name);
        const TZNTable *live = metaData.Tables().Find(tableName);
        table.Exists = live != nullptr;
        const auto columns = declared[t]->Columns;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!live) {
                // The columns of an absent table are only flagged, without telling the connection
                // to ignore them one by one.
                table.FieldExists[c] = false; // the length stays as it was
                continue;
            }
            const QString fieldName = QString::fromUtf8(columns[c].Name);
            const TZNField *liveField = live->Fields.Find(fieldName);
            table.FieldExists[c] = liveField != nullptr;
            // An existing column without a length falls through both branches, so its size is left
            // alone. A column that is gone keeps its last length too, so a size above 0 does not
            // prove that the column exists.
            if (liveField && HasLength(columns[c].Type.Type)) {
                table.FieldSize[c] = liveField->Size;
            } else if (!liveField) {
                connection.IgnoreTableField(tableName, fieldName);
                connection.IgnoreQueryFields(tableName, fieldName);
            }
        }
    }
}

int MetaTableIndex(const QString &tableName)
{
    // Trimmed and upper-cased like the keys, so " Adressen " finds ADRESSEN.
    return Entries().TableIndex.value(tableName.trimmed().toUpper(), -1);
}

int MetaFieldIndex(int tableIndex, const QString &fieldName)
{
    if (!ValidTable(tableIndex))
        return -1;
    return Entries().Tables[size_t(tableIndex)].FieldIndex.value(fieldName.trimmed().toUpper(), -1);
}

bool MetaTableExists(int tableIndex)
{
    return ValidTable(tableIndex) && Entries().Tables[size_t(tableIndex)].Exists;
}

bool MetaFieldExists(int tableIndex, int fieldIndex)
{
    return ValidField(tableIndex, fieldIndex) && Entries().Tables[size_t(tableIndex)].FieldExists[size_t(fieldIndex)];
}

int MetaFieldSize(int tableIndex, int fieldIndex)
{
    // 0 can mean a bad index or a column without a length; MetaFieldExists tells the two apart.
    return ValidField(tableIndex, fieldIndex) ? Entries().Tables[size_t(tableIndex)].FieldSize[size_t(fieldIndex)] : 0;
}

bool MetaTableExists(const QString &tableName)
{
    return MetaTableExists(MetaTableIndex(tableName));
}

bool MetaFieldExists(const QString &tableName, const QString &fieldName)
{
    const int table = MetaTableIndex(tableName);
    // An unknown table gives -1, MetaFieldIndex then returns -1 as well, and the check by index
    // answers false.
    return MetaFieldExists(table, MetaFieldIndex(table, fieldName));
}

int MetaFieldSize(const QString &tableName, const QString &fieldName)
{
    const int table = MetaTableIndex(tableName);
    return MetaFieldSize(table, MetaFieldIndex(table, fieldName));
}
