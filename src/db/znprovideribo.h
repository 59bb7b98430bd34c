#pragma once
// The "IBObjects" access layer: the provider factory over our native
// Firebird layer (TFBDatabase) and its query and stored-procedure wrappers.

#include "db/fbdatabase.h"
#include "db/fbstoredproc.h"
#include "db/znprovider.h"
#include "db/zniboquery.h"

#include <memory>

class TZNDBIBOProviderFactory : public TZNDBProviderFactory, private TFBDatabaseClient {
public:
    TZNDBIBOProviderFactory();
    ~TZNDBIBOProviderFactory() override;

    // The connection; the factory follows it until it is destroyed and owns
    // it only as a clone.
    TFBDatabase *IBODatabase() const { return FIBODatabase; }
    void SetIBODatabase(TFBDatabase *database);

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
    // The real number of rows the statement inserted, updated or deleted
    // (the table objects' check for lost updates relies on it).
    int ExecSQL(const QString &sql) override;
    std::unique_ptr<TZNDBQuery> GetZNDBQuery(const QString &sql, bool cached) override;
    std::unique_ptr<TZNDBStoredProc> GetZNDBStoredProc(const QString &name) override;
    void CancelRunning() override;
    void ClearCancel() override;

protected:
    std::unique_ptr<TZNDBProviderFactory> NewClone() const override;
    void ApplyDatabaseName() override;

private:
    TFBDatabase &Database() const;
    void DatabaseDestroyed() override;

    TFBDatabase *FIBODatabase = nullptr;
    std::unique_ptr<TFBDatabase> FOwnedDatabase; // a clone's own connection
};

class TZNDBIBOQuery : public TZNDBQuery {
public:
    // `cached` makes no difference here: the table object puts its own cache
    // in front of the query.
    TZNDBIBOQuery(TZNDBIBOProviderFactory &factory, bool cached, const QString &sql);

    TZNIBOQuery &Query() const { return *FQuery; }

    QString Get_Commandtext() const override;
    void Set_Commandtext(const QString &text) override;
    bool Get_Prepared() const override;
    void Set_Prepared(bool prepared) override;
    bool Get_ParamCheck() const override;
    void Set_ParamCheck(bool check) override;
    // The real number of rows the statement inserted, updated or deleted.
    int ExecSQL() override;
    // Merges the edits kept in the query into its rows.
    void ApplyUpdates() override;

private:
    std::unique_ptr<TZNIBOQuery> FQuery;
};

class TZNDBIBOStoredProc : public TZNDBStoredProc {
public:
    TZNDBIBOStoredProc(TZNDBIBOProviderFactory &factory, const QString &name);

    TFBStoredProc &StoredProc() const { return *FStoredProc; }

    QString Get_Commandtext() const override;
    void Set_Commandtext(const QString &name) override;
    bool Get_Prepared() const override;
    void Set_Prepared(bool prepared) override;
    int ExecSQL() override;

private:
    std::unique_ptr<TFBStoredProc> FStoredProc;
};
