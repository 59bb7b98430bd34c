#pragma once
// TZNQuerySlave: a table object's private instance of its query model. It
// holds what differs per object (the WHERE text built from the object's
// filters, the order, the row window, the kind of text search, the dataset
// fields), writes the select into the object's query wrapper and runs the
// object's own writes with the model's prepared statements: insert, update
// with the optimistic time-stamp check, delete and row lock. For an object of
// a background thread it copies every statement onto the thread's provider,
// since a prepared statement belongs to one connection. An update writes only
// the columns changed since editing began, never the whole row.

#include "base/exceptions.h"
#include "db/zncollection.h"
#include "db/znprovider.h"
#include "db/znquery.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class TDataSet;
class TField;
class TZNQuerySlave;
class TZNQuerySlaveTable;

// Another user changed or deleted the row since editing began: the update
// found nothing to change.
TESSARO_EXCEPTION(EDSChangedException, Exception)

struct TOrderByFieldData {
    QString FieldName;
    bool Descending = false;
};
using TOrderByData = std::vector<TOrderByFieldData>;
// Dataset field and descending flag of each sort column.
using TQSOrderByData = std::vector<std::pair<TField *, bool>>;

class TZNQuerySlaveField {
public:
    TZNQuerySlaveField() = default;
    TField *Field = nullptr;  // the dataset field named by the model field's FieldID
    QString ColumnName;       // the table's column (the model field's FieldName)
    bool PrimaryKey = false;
    bool Time = false;
    void Assign(const TZNQuerySlaveField &source);
};

using TZNQuerySlaveFields = TZNCollection<TZNQuerySlaveField>;

class TZNQuerySlaveTable {
public:
    explicit TZNQuerySlaveTable(TZNQuerySlave *slave = nullptr);
    ~TZNQuerySlaveTable();
    TZNQuerySlaveTable(const TZNQuerySlaveTable &) = delete;
    TZNQuerySlaveTable &operator=(const TZNQuerySlaveTable &) = delete;

    // Takes fields and statements from the model table. With a provider the
    // statements are copied onto it; without, the model's are shared.
    void LoadFromQueryTable(const TZNQueryTable &table, TZNDBProvider *provider);
    // Copies every member; with a provider of its own the statements are copied, not shared.
    void Assign(const TZNQuerySlaveTable &source);

    const QString &TableName() const { return FTableName; }
    // The provider that owns this table's statements; none when they are the model's.
    TZNDBProvider *Provider() const { return FProvider; }
    TZNQuerySlaveFields &SlaveFields() { return FSlaveFields; }
    const TZNQuerySlaveFields &SlaveFields() const { return FSlaveFields; }
    TZNDBQuery *Statement(TZNStatementKind kind) const { return FStatements[kind]; }
    bool IsMainTable() const;

    TField *KeyField = nullptr;   // the row's column of the table's key
    TField *LinkField = nullptr;  // of a joined table: the row's column holding its key
    TField *TimeField = nullptr;  // the row's last-change stamp of this table
    QDateTime SavedTime;          // the stamp when editing began; null without one
    std::vector<QVariant> SavedValues; // the slave fields' values when editing began

    // ---- the writes of one table (the slave runs them in model order) ----------
    void Insert();
    void Update();
    void Delete();
    // The number of rows locked: 0 when the row is gone.
    int Lock();
    int LockKey(const QVariant &key);
    void RefreshJoin();
    // Remembers the stamp and the values the row holds as editing begins.
    void SaveTime();

private:
    void UseStatements(const std::array<TZNDBQuery *, ZNStatementKindCount> &source, TZNDBProvider *provider);
    // The slave fields whose value differs from the one read as editing
    // began; the key never counts, the stamp only when asked.
    std::vector<int> ChangedColumns(bool withTime) const;
    // The main table writes the changed columns under the optimistic stamp
    // check; a column the user did not change keeps what another user wrote.
    void UpdateMainRow();
    // The main table's update of these columns; built once per set of
    // columns, as each row of an edit loop changes the same few.
    const QString &MainUpdateText(const std::vector<int> &changed, bool nullTime);
    QString BuildMainUpdateText(const std::vector<int> &changed, bool nullTime) const;
    // A joined table writes back only the columns changed in the row, each
    // checked against the value read, so that another user's change to its
    // other columns stays and one to the same column is reported.
    void UpdateJoinedRow();
    TZNDBQuery &ColumnUpdate(const QString &sql);
    bool RowIsEmpty() const;
    QVariant ValueRead(int index) const;
    // The value saved as editing began; none when editing began before the save.
    const QVariant *SavedValue(int index) const;
    void SetFieldParams(TParams &params) const;
    [[noreturn]] void RaiseChanged() const;

    TZNQuerySlave *FSlave;
    QString FTableName;
    TZNDBProvider *FProvider = nullptr;
    TZNQuerySlaveFields FSlaveFields;
    std::array<TZNDBQuery *, ZNStatementKindCount> FStatements{};
    std::array<std::unique_ptr<TZNDBQuery>, ZNStatementKindCount> FOwnedStatements;
    TZNColumnUpdates FOwnColumnUpdates;          // on the thread's connection
    TZNColumnUpdates *FColumnUpdates = nullptr;  // the own ones or the model's
    QString FKeyColumn;   // the columns of KeyField and TimeField
    QString FTimeColumn;
    struct TMainUpdateText {
        std::vector<int> Changed;
        bool NullTime;
        QString SQL;
    };
    std::vector<TMainUpdateText> FMainUpdateTexts; // built from the columns above
};

class TZNQuerySlaveTables : public TZNCollection<TZNQuerySlaveTable> {
public:
    explicit TZNQuerySlaveTables(TZNQuerySlave *slave) : FSlave(slave) {}

protected:
    std::unique_ptr<TZNQuerySlaveTable> NewItem() override { return std::make_unique<TZNQuerySlaveTable>(FSlave); }

private:
    TZNQuerySlave *FSlave;
};

class TZNQuerySlave {
public:
    TZNQuerySlave();
    ~TZNQuerySlave();
    TZNQuerySlave(const TZNQuerySlave &) = delete;
    TZNQuerySlave &operator=(const TZNQuerySlave &) = delete;

    // ---- what the slave works with --------------------------------------------
    TZNQuery *ZNQuery() const { return FZNQuery; }
    void SetZNQuery(TZNQuery *query);
    // The provider of a background thread's object; none uses the model's.
    TZNDBProvider *ThreadZNDBProvider() const { return FThreadProvider; }
    void SetThreadZNDBProvider(TZNDBProvider *provider);
    // The provider the statements run on: the thread's, else the model's.
    TZNDBProvider *ZNDBProvider() const;
    TDataSet *FieldDataset() const { return FFieldDataset; }
    void SetFieldDataset(TDataSet *dataset) { FFieldDataset = dataset; }
    // The object's query wrapper, which receives the select.
    TZNDBQuery *ZNDBQuery() const { return FZNDBQuery; }
    void SetZNDBQuery(TZNDBQuery *query) { FZNDBQuery = query; }

    // ---- the select -------------------------------------------------------------
    bool Distinct = false;
    const QString &FieldsText() const { return FFieldsText; }
    const QString &FromText() const { return FFromText; }
    QString Where;         // the condition in force, without "where"
    QString PendingWhere;  // the condition being assembled
    QString OrderByText;   // without "order by"
    qint64 MaxRows = 0;    // 0: all rows
    qint64 StartRow = 0;   // rows skipped before the first one returned
    // The rows from the last one backwards: every item of the order turned
    // round (a list opened at its end reads its last rows first).
    bool OrderReversed = false;

    void LoadFromQuery();
    QString GenerateSelectCommand() const { return GenerateSelectCommand(FFieldsText, FFromText); }
    // The same select with another column list and FROM clause.
    QString GenerateSelectCommand(const QString &fieldsText, const QString &fromText) const;
    // The FROM clause of a statement beside the select, under its condition
    // and order, that reads columns of readTables only: without the joins it
    // can do without (TZNQuery::FromTextReading).
    QString FromTextReading(const std::vector<const TZNQueryTable *> &readTables) const;
    // Writes the select into the object's query wrapper and prepares it.
    void GenerateSelect();
    // Writes the select into the wrapper only; its first open prepares it.
    void GenerateSelectText();

    // ---- filters ------------------------------------------------------------------
    void DeleteFilter() { PendingWhere.clear(); }
    // "T.F=:P"; the parameter is named after the field when none is given.
    void AddFilter(const QString &table, const QString &field, const QString &param = QString());
    void AddAndFilter(const QString &condition);
    // "T.F" followed by operator and parameter, e.g. ">=:GEAENDERTAMVON".
    void AddAndTabFilter(const QString &table, const QString &field, const QString &operatorAndParam);
    void GenFilter() { Where = PendingWhere; }

    // Text searches: 0 equal, 1 starts with, 2 contains, 3 ends with.
    void Set_Filterart(int kind);
    int Get_Filterart() const { return FFilterart; }
    const QString &LikePrefix() const { return FLikePrefix; }
    const QString &LikeSuffix() const { return FLikeSuffix; }
    // "like " with the parameter and the wildcards of the filter kind.
    QString MakeLikeWithParam(const QString &param) const;
    // Mode 0: the upper-cased value; mode 1: with the wildcards of the kind.
    void AddUpperParamVal(TParams &params, const QString &paramName, const QString &value, int mode) const;

    // The items as the order; a text column is compared in `collate`, or,
    // when that is empty, in the collation defaultOrder gives that column
    // (a number kept as text sorts as its list sorts it, through its index)
    // or else in its own (German).
    void OrderBy(const TQSOrderByData &items, const QString &collate, const QString &defaultOrder = QString());

    // ---- writes and re-reads ----------------------------------------------------------
    void Insert();
    void Update();
    void Delete();
    // False when the main table's row is gone.
    bool Lock();
    bool QLock(const QVariant &key);
    void RefreshJoins();
    // Re-reads the row of the key into the dataset fields; true when it exists.
    bool FetchRow(const QString &keyParamName, const QVariant &key);
    void SaveTime();

    const std::vector<TField *> &FieldList() const { return FFieldList; }
    TZNQuerySlaveTables &SlaveTables() { return FSlaveTables; }
    // The select of one row by key (the model's, or its copy on the thread provider).
    TZNDBQuery *RefreshQuery() const { return FRefreshQuery; }

private:
    void AppendTieOrder(const TQSOrderByData &items);
    void ForgetModel();
    void ForgetThreadProvider();
    TDBaseType DBaseType() const;

    TZNQuery *FZNQuery = nullptr;
    TZNDBProvider *FThreadProvider = nullptr;
    TDataSet *FFieldDataset = nullptr;
    TZNDBQuery *FZNDBQuery = nullptr;
    QString FFieldsText;
    QString FFromText;
    int FFilterart = 0;
    QString FLikePrefix;
    QString FLikeSuffix;
    std::vector<TField *> FFieldList;
    TZNQuerySlaveTables FSlaveTables;
    TZNDBQuery *FRefreshQuery = nullptr;
    std::unique_ptr<TZNDBQuery> FOwnedRefreshQuery;
};
