#pragma once
// TZNMetaConnection: the hub of the schema. It knows the provider, the
// reader of the live structure, every declared table (TZNMetaTable) and
// every query model of the program, offers lookups and the existence check,
// and runs the schema check and upgrade (CheckAllTables).
//
// Declared tables and query models register themselves; what is still
// registered when the connection goes is destroyed with it.

#include "db/znmetatablehost.h"
#include "db/znmetatypes.h"
#include "db/znquerymodel.h"

#include <QMutex>
#include <functional>
#include <vector>

class TZNMetaConnection : public IZNMetaTableHost {
public:
    TZNMetaConnection();
    ~TZNMetaConnection() override;
    TZNMetaConnection(const TZNMetaConnection &) = delete;
    TZNMetaConnection &operator=(const TZNMetaConnection &) = delete;

    TZNDBProvider *ZNDBProvider() const override { return FProvider; }
    void SetZNDBProvider(TZNDBProvider *provider);
    TZNMetaData *ZNMetaData() const override { return FMetaData; }
    void SetZNMetaData(TZNMetaData *metaData);

    QString TeXDokuPfad; // folder for documentation output; the current folder at construction
    QString IniFile;
    TTextNotify OnDebug;   // log lines of the upgrade
    TTextNotify OnProcess; // progress lines of the upgrade
    // Drop questions; "%s" placeholders: object name, then table name.
    QString DeleteIndexMsg, DeleteKeyMsg, DeleteFieldMsg;
    QString DropQuestion(TZNDropKind kind) const override;
    // The structure question is still to be asked in this run.
    bool AskPending = true;
    // False while a database is being built: there is nothing in it to lose,
    // so its structure changes without the questions.
    bool AskBeforeChange = true;
    // Counts the attachments to the database, this one included. The start-up
    // sets the server helper here; without it a connection to a server counts
    // its attachments itself and the embedded engine counts as alone.
    std::function<int()> CountDatabaseUsers;

    // ---- registration ------------------------------------------------------
    void AddZNMetaTable(TZNMetaTable *table) override;
    void RemoveZNMetaTable(TZNMetaTable *table) override;
    void AddZNQuery(IZNQueryModel *query);
    void RemoveZNQuery(IZNQueryModel *query);
    int Get_ZNMetaTableCount() const;
    TZNMetaTable *Get_ZNMetaTables(int index) const;
    int Get_ZNQueryCount() const;
    TZNQuery *Get_ZNQueries(int index) const;
    IZNQueryModel *Get_ZNQueryModel(int index) const;
    // The first declared table of that name (case ignored), or none.
    TZNMetaTable *FindTable(const QString &tableName) const;

    // ---- statements and logging ---------------------------------------------
    // Through the provider, each in a transaction of its own; raises without one.
    void ExecDDLSQL(const QString &sql) override;
    void ExecDDLMSQL(const QString &script) override;
    // The statements together in one transaction: all of them or none.
    void ExecDDLTransaction(const QStringList &statements) override;
    // To the diagnosis log (element "ZNMetaConnection") and OnDebug.
    void Log(const QString &text) override;
    void DoOnProcess(const QString &text);

    // ---- the schema -----------------------------------------------------------
    // Reads the live structure, marks each declared table as existing or not
    // and lets each query model check its tables.
    void CheckExistsTables();
    void IgnoreTableField(const QString &tableName, const QString &fieldName);
    void IgnoreQueryFields(const QString &tableName, const QString &fieldName);
    void PrepareQueries();
    void FreeZNQueryPool();
    void PoolsLoadDisplayformat();
    // The check and upgrade run; false when the user stopped it.
    bool CheckAllTables();
    // The questions before the first change of a run; EDBCheckAbort when
    // the user declines one.
    void AskFirstTime() override;
    // The generators that the declared scripts of the tables taking part
    // draw from ("gen_id(GEN_LFDNR,1)"), upper case, each once.
    QStringList GeneratorsUsedByScripts() const;

private:
    TZNDBProvider &Provider() const;
    void RequireMetaData() const;
    void CheckDeclarations() const;
    int DatabaseUserCount();
    bool GeneratorExists(const QString &name);
    void CreateScriptGenerators();
    int CountServerAttachments();

    TZNDBProvider *FProvider = nullptr;
    TZNMetaData *FMetaData = nullptr;
    std::vector<TZNMetaTable *> FMetaTables;
    std::vector<IZNQueryModel *> FQueries;
    mutable QRecursiveMutex FThreadSection;
    bool FDestroying = false;
};
