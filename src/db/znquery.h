#pragma once
// The query model: the designed description of what one family of table
// objects reads and writes. The first table is the main table; further tables
// are joined to it, each with the columns taken from it. Once per run the
// model generates the select list, the FROM clause with its joins, a select
// that re-reads one row by key, and per table the insert, update, delete,
// lock and refresh statements, and prepares them on the provider of its meta
// connection so that every table object on the model shares them. The
// per-object copy with filters, order and row window is TZNQuerySlave.
//
// Models are built in code:
//
//   TZNQuery &q = ...;
//   TZNQueryTable &ean = q.AddTable("ARTEAN");
//   ean.AddKeyField("LFDNR");
//   ean.AddFields({"ARTIKELLFDNR", "EAN"});
//   TZNQueryTable &art = q.AddJoin(TZNSelectType::stLeftOuterJoin, "ARTIKEL", "ART",
//                                  "ARTEAN", "ARTIKELLFDNR", "ART", "LFDNR");
//   art.Prefix = "ART";
//   art.AddKeyField("LFDNR");
//   art.AddField("BEZEICHNUNG");

#include "db/zncollection.h"
#include "db/zncolumnupdates.h"
#include "db/znquerymodel.h"
#include "db/znvolltextsuche.h"

#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class IZNPoolItem;
class TZNDBProvider;
class TZNDBQuery;
class TZNQueryPool;
class TZNField;
class TZNMetaConnection;
class TZNQuery;
class TZNQueryTable;
class TZNQueryInternalFields;

enum class TZNSelectType { stNone, stFrom, stInnerJoin, stLeftOuterJoin, stRightOuterJoin };

// The statements of a table, in the order the model keeps them.
enum TZNStatementKind { skInsert, skUpdate, skDelete, skLock, skRefresh };
constexpr int ZNStatementKindCount = 5;

// One column read from a table.
class TZNQueryField {
public:
    explicit TZNQueryField(TZNQueryTable *table = nullptr) : FTable(table) {}

    QString FieldName;
    QString Aliasname;
    QString Nickname;
    bool PrimaryKey = false;
    bool FieldChanged = false;  // designer flag
    bool Time = false;          // the row's last-change stamp, used for the optimistic check
    bool Mark = false;
    bool Inaktiv = false;
    QString Displaylabel;
    int DisplayWidth = 0;
    bool Ignore = false;
    bool VirtualGetSet = false;
    bool Visible = true;

    // Inactive and ignored fields take part in nothing the model generates.
    bool NotUse() const { return Inaktiv || Ignore; }
    // The unique upper-case name of the column in the object's dataset.
    const QString &FieldID() const { return FFieldID; }
    // The declared schema column of the same name, once linked.
    TZNField *MetaField() const { return FMetaField; }
    TZNQueryTable *Table() const { return FTable; }
    // Table alias or name, ".", FieldName; FieldName alone without a table.
    QString GetDefName() const;
    QString DisplayName() const { return GetDefName(); }
    void Assign(const TZNQueryField &source);

private:
    friend class TZNQuery;
    TZNQueryTable *FTable;
    QString FFieldID;
    TZNField *FMetaField = nullptr;
};

class TZNQueryFields : public TZNCollection<TZNQueryField> {
public:
    explicit TZNQueryFields(TZNQueryTable *table) : FTable(table) {}
    TZNQueryField &GetItem(int index) const { return Items(index); }
    // By FieldName, case ignored.
    TZNQueryField *Find(const QString &name) const;
    // Number of fields in use.
    int ActiveCount() const;
    // The select list of the fields in use; a prefix gives each a column alias.
    QString GetCommaText(const QString &prefix) const;

protected:
    std::unique_ptr<TZNQueryField> NewItem() override { return std::make_unique<TZNQueryField>(FTable); }

private:
    TZNQueryTable *FTable;
};

// One table of the model with its columns, its join and its statements.
class TZNQueryTable {
public:
    explicit TZNQueryTable(TZNQuery *query = nullptr);
    ~TZNQueryTable();
    TZNQueryTable(const TZNQueryTable &) = delete;
    TZNQueryTable &operator=(const TZNQueryTable &) = delete;

    QString TableName;
    QString Aliasname;  // empty: the table name is used in the SQL
    QString Nickname;
    QString Prefix;     // put before the column aliases and field identifiers
    TZNSelectType SelectType = TZNSelectType::stFrom;
    QString lonTable, lonField;  // left side of the join condition
    QString ronTable, ronField;  // right side
    QString JoinAddon;           // extra condition, appended with "and "
    bool TabChanged = false, LookNewFields = false, LookAllFields = false; // designer flags
    bool WriteBack = false;      // a joined table whose columns the update writes back
    int FillBack = 0;            // 1: lon side holds this table's key in the row, 2: ron side

    TZNQueryFields &Fields() { return FFields; }
    const TZNQueryFields &Fields() const { return FFields; }

    // ---- building -----------------------------------------------------------
    TZNQueryField &AddField(const QString &fieldName, const QString &aliasname = QString());
    TZNQueryField &AddKeyField(const QString &fieldName);
    TZNQueryField &AddTimeField(const QString &fieldName);
    TZNQueryTable &AddFields(const QStringList &fieldNames);

    // ---- statements -----------------------------------------------------------
    void Generate();
    // Creates and re-texts the wrapper of each statement with a text on the
    // provider; frees the wrapper of each statement without one. The server
    // prepares a statement when it first runs: an object that only reads
    // never pays for its insert, update, delete and lock.
    void Prepare(TZNDBProvider &provider);
    // Has the server prepare every statement now, so that a text it refuses
    // raises here.
    void PrepareOnServer();
    void FreeStatements();
    const QString &SQL(TZNStatementKind kind) const { return FSQL[kind]; }
    const QString &InsertSQL() const { return FSQL[skInsert]; }
    const QString &UpdateSQL() const { return FSQL[skUpdate]; }
    const QString &DeleteSQL() const { return FSQL[skDelete]; }
    const QString &LockSQL() const { return FSQL[skLock]; }
    const QString &RefreshSQL() const { return FSQL[skRefresh]; }
    // The update for a row whose stored time stamp is NULL: its last condition
    // is "S IS NULL" (a NULL never equals a parameter). Empty when the update
    // has no time condition.
    const QString &UpdateNullTimeSQL() const { return FUpdateNullTimeSQL; }
    // The prepared wrapper of a statement, none while it has no text.
    TZNDBQuery *Statement(TZNStatementKind kind) const { return FStatements[kind].get(); }
    // The updates of the changed columns of a row, prepared on the model's
    // connection and shared by the objects that use it.
    TZNColumnUpdates &ColumnUpdates() const { return FColumnUpdates; }

    // ---- lookups --------------------------------------------------------------
    TZNQueryField *GetKeyField() const;   // first field with PrimaryKey
    TZNQueryField *GetTimeField() const;  // last field in use with Time
    // The FieldID of the row's column that holds this joined table's key.
    QString GetRefreshFieldID() const;
    QString GetAliasOrTablename() const;
    // TableName, and a blank and the alias when there is one.
    QString GetDefName() const;
    QString DisplayName() const { return GetDefName(); }
    TZNQuery *GetParentQuery() const { return FQuery; }
    bool IsMainTable() const;
    // The outcome of the model's last CheckExistsTables.
    bool TableExists() const { return FTableExists; }
    bool WritesRows() const { return IsMainTable() || WriteBack; }

    // Copies every designed property with the fields; prepares the copied
    // statements on the model's provider when it has one.
    void Assign(const TZNQueryTable &source);

private:
    QStringList UsedColumnNames() const;

    TZNQuery *FQuery;
    TZNQueryFields FFields;
    std::array<QString, ZNStatementKindCount> FSQL;
    std::array<std::unique_ptr<TZNDBQuery>, ZNStatementKindCount> FStatements;
    QString FUpdateNullTimeSQL;
    mutable TZNColumnUpdates FColumnUpdates;
    bool FTableExists = false;
    friend class TZNQuery;
};

class TZNQueryTables : public TZNCollection<TZNQueryTable> {
public:
    explicit TZNQueryTables(TZNQuery *query) : FQuery(query) {}
    TZNQueryTable &GetItem(int index) const { return Items(index); }
    // First table whose Aliasname, or TableName when it has none, equals the name (case ignored).
    TZNQueryTable *FindAliasOrTable(const QString &name) const;
    // First table whose Prefix equals the name (case ignored).
    TZNQueryTable *FindPrefix(const QString &name) const;
    // The select lists of all tables joined with ", ".
    QString GetFieldsCommaText() const;

protected:
    std::unique_ptr<TZNQueryTable> NewItem() override { return std::make_unique<TZNQueryTable>(FQuery); }

private:
    TZNQuery *FQuery;
};

// A model registered with its meta connection is destroyed with it when it
// is still registered then.
class TZNQuery : public IZNQueryModel {
public:
    explicit TZNQuery(const QString &name = QString());
    ~TZNQuery() override;
    TZNQuery(const TZNQuery &) = delete;
    TZNQuery &operator=(const TZNQuery &) = delete;

    QString Name;        // the model's name on the data module ("znqAdressen")
    QString Bemerkung;
    QString DBNickname;
    bool Distinct = false;
    bool UseClientDataSet = false; // objects on the model always read through a cache
    // Behind an order by a field that is not unique (TZNQuerySlave::OrderBy).
    QString TieOrder;
    QStringList UniqueFields;

    TZNQueryTables &Tables() { return FTables; }
    const TZNQueryTables &Tables() const { return FTables; }
    TZNQueryInternalFields &InternalFields() { return *FInternalFields; }
    const TZNQueryInternalFields &InternalFields() const { return *FInternalFields; }

    // ---- building -------------------------------------------------------------
    // The main table (the first added) or a further table read with a comma join.
    TZNQueryTable &AddTable(const QString &tableName, const QString &aliasname = QString());
    // A joined table: "<join> T A on lonTable.lonField=ronTable.ronField".
    TZNQueryTable &AddJoin(TZNSelectType type, const QString &tableName, const QString &aliasname,
                           const QString &lonTable, const QString &lonField, const QString &ronTable,
                           const QString &ronField);

    // ---- the meta connection -----------------------------------------------------
    TZNMetaConnection *ZNMetaConnection() const { return FMetaConnection; }
    // Moves the model to another connection: frees the statements prepared on
    // the old one's provider (the next Prepare makes them anew) and registers
    // with the new one. Done when the module is set up, before objects exist.
    void SetZNMetaConnection(TZNMetaConnection *connection);
    // The provider of the meta connection, none without one.
    TZNDBProvider *ZNDBProvider() const;
    TZNQuery *ZNQuery() override { return this; }

    // ---- generation -------------------------------------------------------------
    void GenFieldIDs();
    void Generate();
    // Generates the statements once per run and gives each its wrapper; a
    // prepared model stays as it is. The server prepares each statement on
    // its first run. Objects of background threads may be the first to use
    // a model: the first one prepares, the others wait for it.
    void Prepare() override;
    // Prepare, then has the server prepare every statement now: a model the
    // database does not accept raises here instead of at its first use.
    void PrepareOnServer();
    // Kept with the design; the meta connection prepares such models early.
    bool PrepareOnLoad() const override { return FPrepareOnLoad; }
    void SetPrepareOnLoad(bool value) { FPrepareOnLoad = value; }
    bool Prepared() const { return FPrepared; }
    const QString &FieldsText() const { return FFieldsText; }
    const QString &FromText() const { return FFromText; }
    // The FROM clause with only the joins a statement needs: it reads
    // columns of readTables, and texts are its condition and order. A left
    // join is left out when it yields at most one row per row (its table is
    // joined on one of its primary or unique keys, or it is the user's mark
    // table) and neither the read columns, the texts nor a join kept name its
    // table: such a join changes neither the number nor the order of the rows.
    QString FromTextReading(const std::vector<const TZNQueryTable *> &readTables, const QStringList &texts) const;
    const QString &RefreshSQL() const { return FRefreshSQL; }
    TZNDBQuery *RefreshQuery() const { return FRefreshQuery.get(); }

    // ---- schema -----------------------------------------------------------------
    // Links every field to the declared column of its table (once).
    void LinkTablefields();
    bool FieldsLinked() const { return FFieldsLinked; }
    // Looks every table up in the live structure of the meta connection.
    void CheckExistsTables() override;
    // Ignore of the field of that name in each table of that name.
    void IgnoreField(const QString &tableName, const QString &fieldName) override;

    // The pool of idle table objects built on the model (znquerypool.h);
    // destroying the model frees them.
    TZNQueryPool &Pool();
    IZNPoolItem *GetFromPool(TZNDBProvider *provider, int poolKind);
    bool DropIntoPool(TZNDBProvider *provider, int poolKind, IZNPoolItem *object);
    void FreePool() override;
    void FreePoolFromZNDBProvider(TZNDBProvider *provider);
    void PoolLoadDisplayformat() override;

    // The full-text condition of a search text over the columns of the
    // declared tables (all tables, or the one of tableIndex >= 0). The search
    // words travel as parameters; the caller binds Params.
    TZNVolltextsuche GenVolltextsuche(const QString &text, bool onlyModelFields, const QString &prefix,
                                      const QString &suffix, int tableIndex) const;

    // Objects that hold on to the model (the slaves) hear when it goes away.
    void AddFreeNotification(const void *client, std::function<void()> onFree);
    void RemoveFreeNotification(const void *client);

private:
    // The FROM clause with the joins of the tables flagged in joined.
    QString FromTextOf(const std::vector<bool> &joined) const;
    bool JoinYieldsOneRow(const TZNQueryTable &table) const;

    TZNQueryTables FTables;
    std::unique_ptr<TZNQueryInternalFields> FInternalFields;
    TZNMetaConnection *FMetaConnection = nullptr;
    bool FPrepareOnLoad = false;
    std::atomic<bool> FPrepared = false;
    std::mutex FPrepareLock;
    bool FFieldsLinked = false;
    QString FFieldsText;
    QString FFromText;
    QString FRefreshSQL;
    std::unique_ptr<TZNDBQuery> FRefreshQuery;
    // Thread objects on other threads register their slaves here too.
    std::mutex FFreeNotificationsLock;
    std::vector<std::pair<const void *, std::function<void()>>> FFreeNotifications;
    std::unique_ptr<TZNQueryPool> FPool;
};
