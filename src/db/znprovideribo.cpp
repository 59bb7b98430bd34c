/*
 * Adapts one Firebird connection to the provider interface and hands out query and
 * stored-procedure wrappers that run on it. The factory registers as a client of the connection it
 * is given and drops its pointer when told that the connection is destroyed. Without a connection
 * the getters answer false or an empty string, while the setters, Open and the transaction calls
 * raise an error. A wrapper takes the connection pointer when it is created, so a later
 * SetIBODatabase does not move it.
 */
#include "db/znprovideribo.h"

#include "db/fbattach.h"

// ---- TZNDBIBOProviderFactory -------------------------------------------------------

TZNDBIBOProviderFactory::TZNDBIBOProviderFactory() : TZNDBProviderFactory(QStringLiteral("IBObjects")) {}

TZNDBIBOProviderFactory::~TZNDBIBOProviderFactory()
{
    // In a clone FIBODatabase points at the object FOwnedDatabase holds, so the factory
    // deregisters and forgets the pointer before that object is freed.
    if (FIBODatabase)
        FIBODatabase->RemoveClient(this);
    FIBODatabase = nullptr;
    FOwnedDatabase.reset();
}

void TZNDBIBOProviderFactory::SetIBODatabase(TFBDatabase *database)
{
    // Setting the same connection again must not register the factory as its client a second time.
    if (database == FIBODatabase)
        return;
    if (FIBODatabase)
        FIBODatabase->RemoveClient(this);
    FIBODatabase = database;
    if (!FIBODatabase)
        return;
    FIBODatabase->AddClient(this);
    // A name or server stored before the connection came is passed on now; with both empty the
    // connection keeps what it already has.
    if (!FDBName.isEmpty() || !FDBServer.isEmpty())
        ApplyDatabaseName();
}

void TZNDBIBOProviderFactory::DatabaseDestroyed()
{
    // The connection is already going away, so there is no RemoveClient here; afterwards Close
    // does nothing and Database raises.
    FIBODatabase = nullptr;
}

TFBDatabase &TZNDBIBOProviderFactory::Database() const
{
    if (!FIBODatabase)
        throw EDatabaseError(QStringLiteral("Der Datenbankschnittstelle \"IBObjects\" ist keine Datenbank zugeordnet."));
    return *FIBODatabase;
}

void TZNDBIBOProviderFactory::ApplyDatabaseName()
{
    if (!FIBODatabase)
        return;
    // Both values are written together, so an empty FDBServer also replaces the server the
    // connection had.
    FIBODatabase->SetServer(FDBServer);
    FIBODatabase->SetDatabaseName(FDBName);
}

std::unique_ptr<TZNDBProviderFactory> TZNDBIBOProviderFactory::NewClone() const
{
    auto copy = std::make_unique<TZNDBIBOProviderFactory>();
    copy->FOwnedDatabase = std::make_unique<TFBDatabase>();
    // This method carries over only character set and dialect, not name, server or login. Without
    // a source connection the clone still gets a connection of its own, with default settings.
    if (FIBODatabase) {
        copy->FOwnedDatabase->SetCharSet(FIBODatabase->CharSet());
        copy->FOwnedDatabase->SetSQLDialect(FIBODatabase->SQLDialect());
    }
    copy->SetIBODatabase(copy->FOwnedDatabase.get());
    return copy;
}

bool TZNDBIBOProviderFactory::Get_InTransaction() const { return FIBODatabase && FIBODatabase->InTransaction(); }
bool TZNDBIBOProviderFactory::Get_Connected() const { return FIBODatabase && FIBODatabase->Connected(); }
QString TZNDBIBOProviderFactory::Get_Password() const { return FIBODatabase ? FIBODatabase->Password() : QString(); }
QString TZNDBIBOProviderFactory::Get_SQLRole() const { return FIBODatabase ? FIBODatabase->Role() : QString(); }
QString TZNDBIBOProviderFactory::Get_Username() const { return FIBODatabase ? FIBODatabase->UserName() : QString(); }
void TZNDBIBOProviderFactory::Set_Password(const QString &password) { Database().SetPassword(password); }
void TZNDBIBOProviderFactory::Set_SQLRole(const QString &role) { Database().SetRole(role); }
void TZNDBIBOProviderFactory::Set_Username(const QString &user) { Database().SetUserName(user); }
void TZNDBIBOProviderFactory::Open() { Database().Connect(); }

void TZNDBIBOProviderFactory::Close()
{
    if (FIBODatabase)
        FIBODatabase->Disconnect();
}

void TZNDBIBOProviderFactory::StartTransaction() { Database().StartTransaction(); }
// Without a database Get_InTransaction is false too, so the caller then gets the transaction error
// below and not the one from Database.
void TZNDBIBOProviderFactory::Commit()
{
    // The connection itself lets a commit without a transaction pass; here it
    // means the caller's work was already rolled back by someone.
    if (!Get_InTransaction())
        throw EDatabaseError(QStringLiteral("Es ist keine Transaktion aktiv"));
    Database().Commit();
}
void TZNDBIBOProviderFactory::Rollback() { Database().Rollback(); }

int TZNDBIBOProviderFactory::ExecSQL(const QString &sql)
{
    TZNIBOQuery query(&Database());
    // With parameter checking off, a colon inside the text, as in '12:30', is not taken for the
    // start of a parameter.
    query.SetParamCheck(false);
    query.SetSQLText(sql);
    return query.ExecSQL();
}

std::unique_ptr<TZNDBQuery> TZNDBIBOProviderFactory::GetZNDBQuery(const QString &sql, bool cached)
{
    return std::make_unique<TZNDBIBOQuery>(*this, cached, sql);
}

std::unique_ptr<TZNDBStoredProc> TZNDBIBOProviderFactory::GetZNDBStoredProc(const QString &name)
{
    return std::make_unique<TZNDBIBOStoredProc>(*this, name);
}

// ---- TZNDBIBOQuery --------------------------------------------------------------------

TZNDBIBOQuery::TZNDBIBOQuery(TZNDBIBOProviderFactory &factory, bool /*cached*/, const QString &sql)
    : FQuery(std::make_unique<TZNIBOQuery>(factory.IBODatabase()))
{
    FQuery->SetRequestLive(true);
    FQuery->SetSQLText(sql);
    // FDataset and FParams only borrow from FQuery, which is not replaced during the wrapper's
    // life.
    FDataset = FQuery.get();
    FParams = &FQuery->Params();
    FNeedsCache = true;
    // Our layer delivers decimals exactly (TBcd): floating-point fields would
    // put money through double.
    FUseFloatFields = false;
    FUseDateTimeFields = true;
}

QString TZNDBIBOQuery::Get_Commandtext() const { return FQuery->SQL().Text(); }
void TZNDBIBOQuery::Set_Commandtext(const QString &text) { FQuery->SetSQLText(text); }
bool TZNDBIBOQuery::Get_Prepared() const { return FQuery->Prepared(); }
void TZNDBIBOQuery::Set_Prepared(bool prepared) { FQuery->SetPrepared(prepared); }
bool TZNDBIBOQuery::Get_ParamCheck() const { return FQuery->ParamCheck(); }
void TZNDBIBOQuery::Set_ParamCheck(bool check) { FQuery->SetParamCheck(check); }
int TZNDBIBOQuery::ExecSQL() { return FQuery->ExecSQL(); }

void TZNDBIBOQuery::ApplyUpdates()
{
    // A query that is not active is passed over without an error; a result above 0 counts as
    // failure.
    if (FQuery->Active() && FQuery->ApplyUpdates(0) > 0)
        throw EDatabaseError(QStringLiteral("Die zwischengespeicherten Änderungen konnten nicht übernommen werden."));
}

// ---- TZNDBIBOStoredProc ------------------------------------------------------------------

TZNDBIBOStoredProc::TZNDBIBOStoredProc(TZNDBIBOProviderFactory &factory, const QString &name)
    : FStoredProc(std::make_unique<TFBStoredProc>(factory.IBODatabase()))
{
    FStoredProc->SetStoredProcName(name);
    FParams = &FStoredProc->Params();
}

QString TZNDBIBOStoredProc::Get_Commandtext() const { return FStoredProc->StoredProcName(); }
void TZNDBIBOStoredProc::Set_Commandtext(const QString &name) { FStoredProc->SetStoredProcName(name); }
bool TZNDBIBOStoredProc::Get_Prepared() const { return FStoredProc->Prepared(); }
void TZNDBIBOStoredProc::Set_Prepared(bool prepared) { FStoredProc->SetPrepared(prepared); }

int TZNDBIBOStoredProc::ExecSQL()
{
    // The row count belongs to this run, so it is read after ExecProc.
    FStoredProc->ExecProc();
    return FStoredProc->RowsAffected();
}

void TZNDBIBOProviderFactory::CancelRunning()
{
    // This does not go through Database and so raises no error without a connection; handle 0 is
    // passed then.
    FBCancelOperation((FIBODatabase ? *FIBODatabase->Handle() : 0u));
}

void TZNDBIBOProviderFactory::ClearCancel()
{
    FBClearCancel((FIBODatabase ? *FIBODatabase->Handle() : 0u));
}
