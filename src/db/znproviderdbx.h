#pragma once
// The generic driver layer's kind of provider factory ("DBExpress"), over a
// TSQLConnection (Qt SQL's Firebird driver), with its query and
// stored-procedure wrappers.

#include "db/clientdataset.h"
#include "db/datamodule.h"
#include "db/sqlconnection.h"
#include "db/sqldataset.h"
#include "db/znprovider.h"

#include <memory>

class TZNDBDBXProviderFactory : public TZNDBProviderFactory, private TSQLConnectionClient {
public:
    TZNDBDBXProviderFactory();
    ~TZNDBDBXProviderFactory() override;

    // The connection; not owned, except by a factory made by Clone. The
    // reference clears itself when the connection goes away.
    TSQLConnection *SQLConnection() const { return FSQLConnection; }
    void SetSQLConnection(TSQLConnection *connection);

    bool Get_InTransaction() const override;
    bool Get_Connected() const override;
    QString Get_Password() const override;
    QString Get_SQLRole() const override;
    QString Get_Username() const override;
    void Set_Password(const QString &password) override;
    void Set_SQLRole(const QString &role) override;
    void Set_Username(const QString &user) override;
    void Open() override;
    void Close() override;
    void StartTransaction() override;
    void Commit() override;
    void Rollback() override;
    int ExecSQL(const QString &sql) override;
    std::unique_ptr<TZNDBQuery> GetZNDBQuery(const QString &sql, bool cached) override;
    std::unique_ptr<TZNDBStoredProc> GetZNDBStoredProc(const QString &name) override;
    void CancelRunning() override;
    void ClearCancel() override;
    // Qt's driver closes a statement before every run: an EXECUTE PROCEDURE,
    // which has no cursor, costs a server error each time, a select does not.
    bool ReadsProcedureResultsBySelect() const override { return true; }

protected:
    // A factory with a connection of its own carrying a copy of the whole
    // parameter list; Clone then sets the login values into it.
    std::unique_ptr<TZNDBProviderFactory> NewClone() const override;
    void ApplyDatabaseName() override;

private:
    void ConnectionDestroying(TSQLConnection &connection) override;
    TSQLConnection &Connection() const;
    TTransactionDesc Descriptor() const;
    QString Param(const QString &name) const;
    void SetParam(const QString &name, const QString &value);

    TSQLConnection *FSQLConnection = nullptr;
    std::unique_ptr<TSQLConnection> FOwnedConnection; // a clone's own
};

// A query: not cached, the forward-only SQL dataset (a table object puts a
// cache in front); cached, a client dataset that reads the SQL dataset through
// the provider "prov" of a module of its own.
class TZNDBDBXQuery : public TZNDBQuery {
public:
    TZNDBDBXQuery(TZNDBDBXProviderFactory &factory, bool cached, const QString &sql);
    ~TZNDBDBXQuery() override;

    TSQLDataSet &SQLDataSet() const { return *FSQLDataSet; }
    TDataSetProvider *CacheProvider() const { return FCacheProvider; }
    TZNClientDataSet *CacheDataSet() const { return FCacheDataSet; }

    QString Get_Commandtext() const override;
    void Set_Commandtext(const QString &text) override;
    bool Get_Prepared() const override;
    void Set_Prepared(bool prepared) override;
    bool Get_ParamCheck() const override;
    void Set_ParamCheck(bool check) override;
    int ExecSQL() override;
    // Applies the cache's changes with no error tolerated; without a cache
    // there is nothing to apply.
    void ApplyUpdates() override;
    // Without a cache straight from the SQL dataset's first row.
    std::optional<QVariant> FirstValue() override;

private:
    std::unique_ptr<TSQLDataSet> FSQLDataSet;
    std::unique_ptr<TDataModule> FCacheModule;
    TDataSetProvider *FCacheProvider = nullptr; // owned by the module
    TZNClientDataSet *FCacheDataSet = nullptr;  // owned by the module
};

class TZNDBDBXStoredProc : public TZNDBStoredProc {
public:
    TZNDBDBXStoredProc(TZNDBDBXProviderFactory &factory, const QString &name);
    ~TZNDBDBXStoredProc() override;

    TSQLDataSet &SQLDataSet() const { return *FSQLDataSet; }

    QString Get_Commandtext() const override;
    void Set_Commandtext(const QString &name) override;
    bool Get_Prepared() const override;
    void Set_Prepared(bool prepared) override;
    int ExecSQL() override;

private:
    std::unique_ptr<TSQLDataSet> FSQLDataSet;
};
