#pragma once
// Field-size metadata: what the object model knows of the open database.
// The database may be older or newer than the declaration, so for every
// declared table it records whether the table exists, for every declared
// column whether it exists and, for text columns, its length there. The
// table classes create a field object only for an existing column and give a
// text field the length the database has.
//
// One set of entries for the whole process, made at the first use by
// whichever thread comes first (a function-local static, so exactly once),
// filled during the database open (on the main thread, before table objects
// of the new database are made) and read without a lock afterwards. Until
// the first fill every flag is false and every length 0.

#include <QString>

class TZNMetaConnection;
class TZNMetaData;

// Every table and column exists, every text column has its declared length.
void PrepareDefaultFieldSize();

// Takes the entries from the structure the reader has read. A column the
// database lacks is also marked ignored in the declaration and in every query
// model that selects it, so that no statement names it; a table the database
// lacks has all its columns marked missing, and nothing is ignored for it.
void PrepareMetaFieldSize(const TZNMetaData &metaData, TZNMetaConnection &connection);

// ---- readers ------------------------------------------------------------------------------

// Position of a declared table in declaration order, -1 for an unknown name (case ignored).
int MetaTableIndex(const QString &tableName);
// Position of a declared column in its table, -1 for an unknown name.
int MetaFieldIndex(int tableIndex, const QString &fieldName);

bool MetaTableExists(int tableIndex);
bool MetaFieldExists(int tableIndex, int fieldIndex);
// The length of a char or varchar column; 0 for other columns.
int MetaFieldSize(int tableIndex, int fieldIndex);

// The same by name; false and 0 for names the declaration does not know.
bool MetaTableExists(const QString &tableName);
bool MetaFieldExists(const QString &tableName, const QString &fieldName);
int MetaFieldSize(const QString &tableName, const QString &fieldName);
