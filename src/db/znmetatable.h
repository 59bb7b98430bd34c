#pragma once
// TZNMetaTable: one table as the program declares it: columns, indices,
// keys, the switches of the schema check and the stored procedures that
// depend on single columns. Registered with a TZNMetaConnection, which runs
// the check; the steps below are the parts of that run for this table. The
// table knows its connection as IZNMetaTableHost (znmetatablehost.h).

#include "base/stringlist.h"
#include "db/znmetafield.h"
#include "db/znmetakey.h"
#include "db/znmetatablehost.h"

#include <functional>

class TZNMetaData;
class TZNTable;

class TZNMetaTable {
public:
    // Registers with the connection when one is given.
    explicit TZNMetaTable(IZNMetaTableHost *connection = nullptr);
    // Leaves its connection.
    ~TZNMetaTable();
    TZNMetaTable(const TZNMetaTable &) = delete;
    TZNMetaTable &operator=(const TZNMetaTable &) = delete;

    IZNMetaTableHost *ZNMetaConnection() const { return FConnection; }
    // Leaves the old connection and registers with the new one.
    void Set_ZNMetaConnection(IZNMetaTableHost *connection);
    // The live structure bound by GetMetaData, while the connection still holds it.
    TZNMetaData *MetaData() const;

    QString TableName;
    bool Skip = false; // left out of every step of the check but the binding
    bool AskDropIndizes = false, AskDropKeys = false, AskDropFields = false;
    bool CanDropIndizes = false, CanDropKeys = false, CanDropFields = false;
    TZNFields Fields;
    TZNIndices Indices;
    TZNKeys Keys;
    QString DefaultVer;
    QString Bemerkung;
    QDateTime Erstellt;
    QDateTime Geaendert;
    int MajorVersion = 1;
    int MinorVersion = 0;
    QString DBNickname;
    bool TableExists = false;
    bool TableCreated = false; // the table was created in this run
    bool FieldCreated = false; // a column was created in this run
    // Fired after a run in which the table or a column was created.
    std::function<void(TZNMetaTable &)> OnChanged;
    // "COLUMN=PROCEDURE": procedures (or triggers) that use the column and
    // must go before it is changed or dropped.
    TStringList STPBlacklist;

    // Binds MetaData; raises without connection or reader.
    void GetMetaData();
    bool CheckExistsTable();
    void ResetEventValues();
    void RunEvents();
    // The connection's log with "TABLE: " before the text.
    void Log(const QString &text);

    // ---- steps of the check -----------------------------------------------------
    void DropKeys();
    void DropIndices();
    void ChangeFields();
    void AddIndices();
    void AddOwnKeys();
    void AddKeys();

    // ---- statements of the steps ---------------------------------------------------
    void CreateTable();
    void CreateField(const TZNField &declared);
    void ChangeField(const TZNField &declared, TZNField &live);
    void DropField(const QString &fieldName);
    void DropFieldDependency(const QString &fieldName, TZNTable &live);
    void DropKey(const QString &keyName);
    void DropExternKey(const QString &tableName, const QString &keyName);
    void DropIndex(const QString &indexName);

    // Raises EZNSchemaError naming table and column when a column to be
    // created or changed has no type the statements can write.
    void CheckDeclaration() const;

private:
    TZNTable *LiveTable() const;
    IZNMetaTableHost &Connection() const;
    void Exec(const QString &sql);
    void AskFirstTime();
    int AskDrop(const QString &question, bool &ask, bool &canDrop);
    QString ColumnDefinition(const TZNField &field, bool withNotNull) const;
    void FillNulls(const TZNField &field);
    void DropBlacklisted(const QString &fieldName, bool triggersToo);
    // Raises EZNSchemaError when the live values cannot take the declared
    // type; returns how many rows the change would round.
    int CheckConvertible(const TZNField &declared, const TZNField &live);
    int CheckTextToNumber(const TZNField &declared);
    int RowsChangedByCast(const TZNField &declared);
    void CheckBlobToText(const TZNField &declared, const TZNField &live);
    [[noreturn]] void ThrowNotConvertible(const TZNField &declared, const QString &reason) const;
    // Asks before stored values are rounded; false keeps the column as it is.
    bool ConfirmRounding(const TZNField &declared, const TZNField &live, int rows);
    void RebuildColumn(const TZNField &declared, const QString &valueExpression);
    void AddKey(const TZNKey &key, TZNTable &live);

    IZNMetaTableHost *FConnection = nullptr;
    TZNMetaData *FMetaData = nullptr;
};
