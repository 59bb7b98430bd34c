#pragma once
// The provider: every statement, query and transaction of the program passes
// through one TZNDBProvider, which forwards to the connection factory of the
// access layer that is active ("IBObjects": our native Firebird layer,
// "DBExpress": Qt SQL's Firebird driver). Callers get query and
// stored-procedure wrappers from it without knowing the layer.

#include "db/dataset.h"
#include "db/params.h"
#include "db/querystop.h"
#include "db/transisolationlevel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class TDBaseType { dbtFirebird, dbtInterbase };

class TZNDBProvider;
class TZNDBProviderFactory;

// A query of the active layer. The caller owns it.
class TZNDBQuery {
public:
    virtual ~TZNDBQuery() = default;

    TDataSet &Dataset() const { return *FDataset; }
    TParams &Params() const { return *FParams; }
    bool NeedsCache() const { return FNeedsCache; }
    bool UseFloatFields() const { return FUseFloatFields; }
    bool UseDateTimeFields() const { return FUseDateTimeFields; }

    virtual QString Get_Commandtext() const = 0;
    virtual void Set_Commandtext(const QString &text) = 0;
    virtual bool Get_Prepared() const = 0;
    virtual void Set_Prepared(bool prepared) = 0;
    virtual bool Get_ParamCheck() const = 0;
    virtual void Set_ParamCheck(bool check) = 0;
    // Runs the statement without a result; the number of rows it affected.
    virtual int ExecSQL() = 0;
    virtual void ApplyUpdates() = 0;
    // Opens the query, gives the first column of its first row (a null
    // QVariant for a NULL; nothing when no row comes) and closes it again.
    virtual std::optional<QVariant> FirstValue();

protected:
    TDataSet *FDataset = nullptr;
    TParams *FParams = nullptr;
    bool FNeedsCache = false;
    bool FUseFloatFields = false;
    bool FUseDateTimeFields = false;
};

// A stored procedure of the active layer; parameters by position, inputs
// first, outputs after them. The caller owns it.
class TZNDBStoredProc {
public:
    virtual ~TZNDBStoredProc() = default;
    TParams &Params() const { return *FParams; }
    virtual QString Get_Commandtext() const = 0;
    virtual void Set_Commandtext(const QString &name) = 0;
    virtual bool Get_Prepared() const = 0;
    virtual void Set_Prepared(bool prepared) = 0;
    virtual int ExecSQL() = 0;

protected:
    TParams *FParams = nullptr;
};

// One access layer's connection. A factory made by Clone owns its connection.
class TZNDBProviderFactory {
public:
    explicit TZNDBProviderFactory(const QString &factoryType);
    virtual ~TZNDBProviderFactory();
    TZNDBProviderFactory(const TZNDBProviderFactory &) = delete;
    TZNDBProviderFactory &operator=(const TZNDBProviderFactory &) = delete;

    const QString &FactoryType() const { return FFactoryType; }
    const QString &Name() const { return FName; }
    void SetName(const QString &name) { FName = name; }
    bool IsClone() const { return FIsClone; }
    int TransactionID() const { return FTransactionID; }
    TTransIsolationLevel IsolationLevel() const { return FIsolationLevel; }
    void SetIsolationLevel(TTransIsolationLevel level) { FIsolationLevel = level; }

    virtual bool Get_InTransaction() const = 0;
    virtual bool Get_Connected() const = 0;
    QString Get_DBName() const { return FDBName; }
    QString Get_DBServer() const { return FDBServer; }
    virtual QString Get_Password() const = 0;
    virtual QString Get_SQLRole() const = 0;
    virtual QString Get_Username() const = 0;
    // Store the text, then give the connection "server:name" (or the bare name).
    virtual void Set_DBServer(const QString &server);
    virtual void Set_DBName(const QString &name);
    virtual void Set_Password(const QString &password) = 0;
    virtual void Set_SQLRole(const QString &role) = 0;
    virtual void Set_Username(const QString &user) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    // Both access layers raise on a second StartTransaction and on a Commit
    // without a transaction (work that was to be committed is gone: the
    // caller must hear of it); a Rollback without one does nothing.
    virtual void StartTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    // Runs one statement on the connection; the number of rows it affected.
    virtual int ExecSQL(const QString &sql) = 0;
    // A copy on a connection of its own with the same login; the caller owns it.
    std::unique_ptr<TZNDBProviderFactory> Clone() const;
    // The engine's cancel of what the connection runs (querystop.h).
    virtual void CancelRunning() {}
    virtual void ClearCancel() {}

    // One statement in a transaction of its own; after a lost connection the
    // factory reconnects and tries once more. Refused (EDatabaseError, nothing
    // run) while a transaction is open: the caller's transaction is left as
    // it is, never committed or rolled back here.
    void ExecDDLSQL(const QString &sql);
    // A script: statements split SQL-aware, each run with ExecDDLSQL.
    void ExecDDLMSQL(const QString &script);
    // Runs the statement, opening and closing a transaction only if none is open.
    void ExecSQLWithTransaction(const QString &sql);
    virtual std::unique_ptr<TZNDBQuery> GetZNDBQuery(const QString &sql, bool cached) = 0;
    virtual std::unique_ptr<TZNDBStoredProc> GetZNDBStoredProc(const QString &name) = 0;
    // Whether a procedure's results are read cheaper by selecting them than
    // by EXECUTE PROCEDURE, for a caller that runs one again and again.
    virtual bool ReadsProcedureResultsBySelect() const { return false; }

    // "server:name", or the name alone without a server.
    QString ConnectionString() const;

protected:
    // A new, unconnected factory of the same kind with its own connection.
    virtual std::unique_ptr<TZNDBProviderFactory> NewClone() const = 0;
    virtual void ApplyDatabaseName() = 0;
    QString FDBName;
    QString FDBServer;

private:
    friend class TZNDBProvider;
    QString FFactoryType;
    QString FName;
    bool FIsClone = false;
    int FTransactionID;
    TTransIsolationLevel FIsolationLevel = TTransIsolationLevel::xilREADCOMMITTED;
    std::vector<TZNDBProvider *> FProviders; // told when this factory goes away
};

// Cancels what its active factory's connection runs (querystop.h).
class TZNDBProvider : public IQueryCancel {
public:
    using TNotify = std::function<void(TZNDBProvider &)>;
    using TSQLExecNotify = std::function<void(TZNDBProvider &, QString &sql, bool &allowed)>;

    TZNDBProvider();
    ~TZNDBProvider();
    TZNDBProvider(const TZNDBProvider &) = delete;
    TZNDBProvider &operator=(const TZNDBProvider &) = delete;

    int PID() const { return FPID; }
    TDBaseType DBaseType() const { return FDBaseType; }
    void SetDBaseType(TDBaseType type) { FDBaseType = type; }
    QStringList &Databases() { return FDatabases; }

    // Registered factories; a factory made by Clone is owned by the provider.
    void AddFactory(TZNDBProviderFactory &factory);
    void AddFactory(std::unique_ptr<TZNDBProviderFactory> clone);
    int FactoryCount() const { return int(FItems.size()); }
    TZNDBProviderFactory *Factory(int index) const { return FItems.at(size_t(index)); }
    TZNDBProviderFactory *FindFactory(const QString &factoryType) const;
    TZNDBProviderFactory *ActiveFactory() const { return FActiveFactory; }
    void Set_ActiveFactory(TZNDBProviderFactory *factory);

    bool Get_InTransaction() const;
    bool Get_Connected() const;
    bool ReadsProcedureResultsBySelect() const;
    void Open();
    void Close();
    void StartTransaction();
    void Commit();
    void Rollback();
    // Time of the running timed transaction; null when none.
    const QDateTime &TransactionStart() const { return FTransactionStart; }
    // Forgets the start of the running transaction (it was reported as too
    // old once; commit and rollback forget it too).
    void ForgetTransactionStart() { FTransactionStart = QDateTime(); }

    bool DoOnSQLExec(QString &sql);
    void ExecDDLSQL(const QString &sql);
    void ExecDDLMSQL(const QString &script);
    void ExecSQLWithTransaction(const QString &sql);
    std::unique_ptr<TZNDBQuery> GetZNDBQuery(const QString &sql, bool cached = false);
    // The statement formatted with the arguments (Format placeholders). Only for
    // names and numbers the program itself supplies; values go in as parameters.
    std::unique_ptr<TZNDBQuery> GetZNDBQuery(const QString &format, const QVariantList &args, bool cached);
    std::unique_ptr<TZNDBStoredProc> GetZNDBStoredProc(const QString &name);
    void CancelRunning() override;
    void ClearCancel() override;

    TNotify OnStartTransaction, OnCommit, OnRollback;
    TSQLExecNotify OnSQLExec;

    // Objects that hold on to the provider (generators) hear when it goes away.
    void AddFreeNotification(const void *client, std::function<void()> onFree);
    void RemoveFreeNotification(const void *client);

private:
    friend class TZNDBProviderFactory;
    TZNDBProviderFactory &Active() const;
    void FactoryDestroyed(TZNDBProviderFactory *factory);
    QString TransactionAttributes() const;

    int FPID;
    TDBaseType FDBaseType = TDBaseType::dbtFirebird;
    QStringList FDatabases;
    std::vector<TZNDBProviderFactory *> FItems;
    std::vector<std::unique_ptr<TZNDBProviderFactory>> FOwnedClones;
    TZNDBProviderFactory *FActiveFactory = nullptr;
    QDateTime FTransactionStart;
    std::vector<std::pair<const void *, std::function<void()>>> FFreeNotifications;
};

// The process-wide serial numbers of factories and providers.
int NextFactoryTransactionID();
int NextProviderPID();

// The age of a transaction started at start as a time of day ("00:00:01"),
// "-" when none runs; now defaults to the current time.
QString TransactionAge(const QDateTime &start, const QDateTime &now = QDateTime());
