/*
 * Carries out the factory's work on a TSQLConnection and builds the query and stored-procedure
 * wrappers over it. Login values live in the connection's parameter list, not in the factory. The
 * factory registers as a client of its connection so that its raw pointer can be cleared when the
 * connection goes away. State queries accept a missing connection, while work that needs one goes
 * through Connection(), which raises. A cached query chains SQL dataset, provider and client
 * dataset, built in that order and torn down in reverse.
 */
#include "db/znproviderdbx.h"

#include "base/dberror.h"
#include "db/fbattach.h"

// ---- TZNDBDBXProviderFactory ----------------------------------------------------------

TZNDBDBXProviderFactory::TZNDBDBXProviderFactory() : TZNDBProviderFactory(QStringLiteral("DBExpress")) {}

TZNDBDBXProviderFactory::~TZNDBDBXProviderFactory()
{
    // A clone's own connection is destroyed only after this body, as a member. Deregistering first
    // keeps it from calling back into a half-destroyed factory.
    if (FSQLConnection)
        FSQLConnection->RemoveClient(this);
}

void TZNDBDBXProviderFactory::SetSQLConnection(TSQLConnection *connection)
{
    // Avoids deregistering and registering again with the same connection.
    if (connection == FSQLConnection)
        return;
    if (FSQLConnection)
        FSQLConnection->RemoveClient(this);
    // Null is allowed and simply detaches the factory.
    FSQLConnection = connection;
    if (FSQLConnection)
        FSQLConnection->AddClient(this);
}

void TZNDBDBXProviderFactory::ConnectionDestroying(TSQLConnection &)
{
    // Only clears the pointer. SetSQLConnection(nullptr) would call RemoveClient on a connection
    // that is already being destroyed.
    FSQLConnection = nullptr;
}

TSQLConnection &TZNDBDBXProviderFactory::Connection() const
{
    if (!FSQLConnection)
        throw EDatabaseError(QStringLiteral("Der Datenbankschnittstelle %1 ist keine Verbindung zugeordnet").arg(FactoryType()));
    return *FSQLConnection;
}

QString TZNDBDBXProviderFactory::Param(const QString &name) const
{
    // Without a connection the login getters return an empty string, which lets Clone copy from an
    // unconnected factory.
    return FSQLConnection ? FSQLConnection->Params().Values(name) : QString();
}

void TZNDBDBXProviderFactory::SetParam(const QString &name, const QString &value)
{
    // Raises without a connection, because the factory has no place of its own to keep the value.
    Connection().Params().SetValues(name, value);
}

// No connection counts as no transaction. ExecDDLSQL therefore passes its check on such a factory
// and gets the error from StartTransaction instead.
bool TZNDBDBXProviderFactory::Get_InTransaction() const { return FSQLConnection && FSQLConnection->InTransaction(); }
bool TZNDBDBXProviderFactory::Get_Connected() const { return FSQLConnection && FSQLConnection->Connected(); }
QString TZNDBDBXProviderFactory::Get_Password() const { return Param(QStringLiteral("Password")); }
QString TZNDBDBXProviderFactory::Get_SQLRole() const { return Param(QStringLiteral("RoleName")); }
QString TZNDBDBXProviderFactory::Get_Username() const { return Param(QStringLiteral("User_Name")); }
void TZNDBDBXProviderFactory::Set_Password(const QString &password) { SetParam(QStringLiteral("Password"), password); }
void TZNDBDBXProviderFactory::Set_SQLRole(const QString &role) { SetParam(QStringLiteral("RoleName"), role); }
void TZNDBDBXProviderFactory::Set_Username(const QString &user) { SetParam(QStringLiteral("User_Name"), user); }

void TZNDBDBXProviderFactory::ApplyDatabaseName()
{
    // Server and name may be set before the connection is assigned.
    if (FSQLConnection)
        SetParam(QStringLiteral("Database"), ConnectionString());
}

void TZNDBDBXProviderFactory::Open() { Connection().Open(); }
void TZNDBDBXProviderFactory::Close() { Connection().Close(); }

TTransactionDesc TZNDBDBXProviderFactory::Descriptor() const
{
    // Built anew for each call. The ID is fixed for the factory's lifetime, so commit and rollback
    // name the same transaction that the start did.
    return TTransactionDesc{TransactionID(), IsolationLevel()};
}

void TZNDBDBXProviderFactory::StartTransaction() { Connection().StartTransaction(Descriptor()); }
void TZNDBDBXProviderFactory::Commit() { Connection().Commit(Descriptor()); }
void TZNDBDBXProviderFactory::Rollback() { Connection().Rollback(Descriptor()); }
int TZNDBDBXProviderFactory::ExecSQL(const QString &sql) { return Connection().ExecuteDirect(sql); }

std::unique_ptr<TZNDBQuery> TZNDBDBXProviderFactory::GetZNDBQuery(const QString &sql, bool cached)
{
    // The query takes the connection assigned at this moment; a later SetSQLConnection does not
    // move it to the new one.
    return std::make_unique<TZNDBDBXQuery>(*this, cached, sql);
}

std::unique_ptr<TZNDBStoredProc> TZNDBDBXProviderFactory::GetZNDBStoredProc(const QString &name)
{
    return std::make_unique<TZNDBDBXStoredProc>(*this, name);
}

std::unique_ptr<TZNDBProviderFactory> TZNDBDBXProviderFactory::NewClone() const
{
    auto copy = std::make_unique<TZNDBDBXProviderFactory>();
    copy->FOwnedConnection = std::make_unique<TSQLConnection>();
    // Copies the whole list, so settings beyond the login and database name reach the clone too.
    if (FSQLConnection)
        copy->FOwnedConnection->Params().Assign(FSQLConnection->Params());
    // Keeps the copied parameters from being replaced by stored ones when the clone connects.
    copy->FOwnedConnection->SetLoadParamsOnConnect(false);
    // The clone logs in with the copied values instead of asking the user.
    copy->FOwnedConnection->SetLoginPrompt(false);
    // Must be done before Clone calls its login setters, which raise while no connection is
    // assigned.
    copy->SetSQLConnection(copy->FOwnedConnection.get());
    return copy;
}

// ---- TZNDBDBXQuery -------------------------------------------------------------------------

TZNDBDBXQuery::TZNDBDBXQuery(TZNDBDBXProviderFactory &factory, bool cached, const QString &sql)
    : FSQLDataSet(std::make_unique<TSQLDataSet>(factory.SQLConnection()))
{
    FSQLDataSet->SetCommandText(sql);
    FSQLDataSet->SetGetMetadata(false);
    // Parameters belong to the SQL dataset even when a cache sits in front, so values set through
    // the wrapper reach the statement.
    FParams = &FSQLDataSet->Params();
    FDataset = FSQLDataSet.get();
    // True for an uncached query: it tells the user of the query that a cache still has to be
    // supplied.
    FNeedsCache = !cached;
    FUseFloatFields = false;
    FUseDateTimeFields = false;
    if (!cached)
        return;
    FCacheModule = std::make_unique<TDataModule>();
    // The name "prov" must match the SetProviderName call below. Each query has a module of its
    // own, so equal names in other queries do not clash.
    FCacheProvider = &FCacheModule->Add<TDataSetProvider>(FCacheModule.get(), QStringLiteral("prov"));
    FCacheProvider->SetDataSet(FSQLDataSet.get());
    // Added to the options already set; it keeps the rows in the order the statement delivered
    // them.
    FCacheProvider->SetOptions(FCacheProvider->Options() | poRetainServerOrder);
    // The program writes its rows with its own SQL; the cache only keeps
    // what was posted, so applying merges the change log.
    FCacheProvider->BeforeUpdateRecord = [](TDataSetProvider &, TDataSet &, TDataSet &, TUpdateKind, bool &applied) {
        // Marks the record as handled, so the provider generates no SQL of its own for it.
        applied = true;
    };
    FCacheDataSet = &FCacheModule->Add<TZNClientDataSet>(FCacheModule.get());
    FCacheDataSet->SetProviderName(QStringLiteral("prov"));
    // Replaces the SQL dataset set above, so users of Dataset() read and edit the cache.
    FDataset = FCacheDataSet;
}

TZNDBDBXQuery::~TZNDBDBXQuery()
{
    // Must go before the SQL dataset, which the provider in this module still refers to.
    FCacheModule.reset(); // the client dataset, then its provider
    FCacheDataSet = nullptr;
    FCacheProvider = nullptr;
    FSQLDataSet.reset();
}

QString TZNDBDBXQuery::Get_Commandtext() const { return FSQLDataSet->CommandText(); }
void TZNDBDBXQuery::Set_Commandtext(const QString &text) { FSQLDataSet->SetCommandText(text); }
bool TZNDBDBXQuery::Get_Prepared() const { return FSQLDataSet->Prepared(); }
void TZNDBDBXQuery::Set_Prepared(bool prepared) { FSQLDataSet->SetPrepared(prepared); }
bool TZNDBDBXQuery::Get_ParamCheck() const { return FSQLDataSet->ParamCheck(); }
void TZNDBDBXQuery::Set_ParamCheck(bool check) { FSQLDataSet->SetParamCheck(check); }
// Goes straight to the SQL dataset, with or without a cache.
int TZNDBDBXQuery::ExecSQL() { return FSQLDataSet->ExecSQL(); }

void TZNDBDBXQuery::ApplyUpdates()
{
    // A closed cache is passed over silently, like a missing one.
    if (!FCacheDataSet || !FCacheDataSet->Active())
        return;
    // The argument is the number of errors allowed: with 0 the first rejected record stops the
    // run, and the returned count becomes an exception.
    const int errors = FCacheDataSet->ApplyUpdates(0);
    if (errors > 0)
        throw EDatabaseError(QStringLiteral("%1 Änderungen konnten nicht übernommen werden").arg(errors));
}

std::optional<QVariant> TZNDBDBXQuery::FirstValue()
{
    // With a cache the base version opens and closes the client dataset, which FDataset points to.
    return FCacheDataSet ? TZNDBQuery::FirstValue() : FSQLDataSet->FirstValue();
}

// ---- TZNDBDBXStoredProc ---------------------------------------------------------------------

TZNDBDBXStoredProc::TZNDBDBXStoredProc(TZNDBDBXProviderFactory &factory, const QString &name)
    : FSQLDataSet(std::make_unique<TSQLDataSet>(factory.SQLConnection()))
{
    // Makes the command text count as a procedure name rather than as an SQL statement.
    FSQLDataSet->SetCommandType(TSQLCommandType::ctStoredProc);
    FSQLDataSet->SetCommandText(name);
    FParams = &FSQLDataSet->Params();
}

TZNDBDBXStoredProc::~TZNDBDBXStoredProc() = default;

QString TZNDBDBXStoredProc::Get_Commandtext() const { return FSQLDataSet->CommandText(); }
void TZNDBDBXStoredProc::Set_Commandtext(const QString &name) { FSQLDataSet->SetCommandText(name); }
bool TZNDBDBXStoredProc::Get_Prepared() const { return FSQLDataSet->Prepared(); }
void TZNDBDBXStoredProc::Set_Prepared(bool prepared) { FSQLDataSet->SetPrepared(prepared); }
int TZNDBDBXStoredProc::ExecSQL() { return FSQLDataSet->ExecSQL(); }

void TZNDBDBXProviderFactory::CancelRunning()
{
    // Does not raise without a connection: it passes handle 0 instead of going through
    // Connection().
    FBCancelOperation(FSQLConnection ? FSQLConnection->EngineHandle() : 0u);
}

void TZNDBDBXProviderFactory::ClearCancel()
{
    FBClearCancel(FSQLConnection ? FSQLConnection->EngineHandle() : 0u);
}
