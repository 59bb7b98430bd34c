/*
 * Forwards database work from a provider to whichever factory is active and keeps the links
 * between the two sides valid. A provider lists its factories in FItems and a factory lists its
 * providers in FProviders, both as raw pointers, so each destructor takes its object out of the
 * other side's list. Transaction calls made on the provider wrap the factory's call in handlers,
 * logging and a start time. The factory's own statement helpers start and end transactions
 * directly, so they bypass all of that. Forwarded calls need an active factory.
 */
#include "db/znprovider.h"

#include "base/format.h"
#include "base/formatsettings.h"
#include "base/onerror.h"
#include "base/zndb.h"
#include "db/sqlscript.h"
#include "db/vavoraror.h"

#include <QMutex>
#include <QScopeGuard>
#include <algorithm>

namespace {

// The framework's process-wide lock around the serial counters.
QMutex &ThreadSection()
{
    // Built on first use, so the counters also work when called during the start-up of static
    // objects elsewhere.
    static QMutex section;
    return section;
}

} // namespace

int NextFactoryTransactionID()
{
    static int counter = 0;
    // The return value is computed before the lock is released, so no two threads get the same
    // number. The first call returns 1.
    QMutexLocker lock(&ThreadSection());
    return ++counter;
}

int NextProviderPID()
{
    // Counted apart from the factories, so a provider and a factory may carry the same number.
    static int counter = 0;
    QMutexLocker lock(&ThreadSection());
    return ++counter;
}

// ---- TZNDBQuery ----------------------------------------------------------------------------

std::optional<QVariant> TZNDBQuery::FirstValue()
{
    TDataSet &dataset = Dataset();
    dataset.Open();
    // Set up only once Open has succeeded. It closes the dataset on the empty result too, and when
    // reading the field throws.
    const auto close = qScopeGuard([&dataset] { dataset.Close(); });
    if (dataset.Eof())
        return std::nullopt;
    // The value is copied into the result before the guard closes the dataset.
    return dataset.Fields()[0].Value();
}

// ---- TZNDBProviderFactory -------------------------------------------------------

TZNDBProviderFactory::TZNDBProviderFactory(const QString &factoryType)
    : FFactoryType(factoryType), FTransactionID(NextFactoryTransactionID())
{
}

TZNDBProviderFactory::~TZNDBProviderFactory()
{
    const std::vector<TZNDBProvider *> providers = FProviders;
    // The derived part of this object is already gone here, so FactoryDestroyed may compare the
    // pointer but must not call virtual methods through it.
    for (TZNDBProvider *provider : providers)
        provider->FactoryDestroyed(this);
}

QString TZNDBProviderFactory::ConnectionString() const
{
    return FDBServer.isEmpty() ? FDBName : FDBServer + u':' + FDBName;
}

void TZNDBProviderFactory::Set_DBServer(const QString &server)
{
    FDBServer = server;
    // Runs after the new text is stored, because the connection string is joined from both fields.
    ApplyDatabaseName();
}

void TZNDBProviderFactory::Set_DBName(const QString &name)
{
    FDBName = name;
    ApplyDatabaseName();
}

std::unique_ptr<TZNDBProviderFactory> TZNDBProviderFactory::Clone() const
{
    // NewClone supplies the concrete type. The copy draws its own transaction ID in the
    // constructor, and FName is not carried over.
    std::unique_ptr<TZNDBProviderFactory> copy = NewClone();
    copy->FIsClone = true;
    copy->FIsolationLevel = FIsolationLevel;
    copy->Set_DBServer(Get_DBServer());
    // Completes the database name: with server "srv" and name "data", a fresh copy holds "srv:"
    // after the server is set and "srv:data" after this call.
    copy->Set_DBName(Get_DBName());
    copy->Set_Username(Get_Username());
    copy->Set_Password(Get_Password());
    copy->Set_SQLRole(Get_SQLRole());
    return copy;
}

void TZNDBProviderFactory::ExecDDLSQL(const QString &sql)
{
    // The statement needs a transaction of its own; inside the caller's it
    // would either fail to start or end the caller's work with its own
    // commit or rollback. Refused before anything has happened.
    if (Get_InTransaction())
        throw EDatabaseError(QStringLiteral("Die Strukturänderung kann nicht ausgeführt werden, solange eine "
                                            "Transaktion offen ist."));
    // Only the transaction started here is ever rolled back.
    auto runOnce = [&] {
        // Stands before the guard, so a failed start triggers no rollback.
        StartTransaction();
        TOnError rollback([this] { Rollback(); }); // a transaction that died with the connection is gone anyway
        ExecSQL(sql);
        Commit();
    };
    try {
        runOnce();
        return;
    } catch (const EDatabaseError &e) {
        // Only a lost connection is worth a second try; any other error (a
        // syntax error, a missing object) would fail the same way again, and
        // closing the connection would pull it from under other users.
        if (!IsConnectionLostException(e))
            throw;
    }
    Close();
    Open();
    // Runs outside the try block, so an error in this second attempt, even another lost
    // connection, goes to the caller.
    runOnce();
}

void TZNDBProviderFactory::ExecDDLMSQL(const QString &script)
{
    // Each statement commits by itself. If the third fails, the first two stay in the database and
    // the rest are not run.
    for (const QString &statement : SplitSQLScript(script))
        ExecDDLSQL(statement);
}

void TZNDBProviderFactory::ExecSQLWithTransaction(const QString &sql)
{
    // Read once before starting: afterwards Get_InTransaction would be true either way, and the
    // code could not tell its own transaction from the caller's.
    const bool wasOpen = Get_InTransaction();
    if (!wasOpen)
        StartTransaction();
    {
        // On an error a transaction the caller opened stays open, and the caller decides its fate.
        TOnError rollback([this, wasOpen] {
            if (!wasOpen)
                Rollback();
        });
        ExecSQL(sql);
    }
    if (!wasOpen)
        Commit();
}

// ---- TZNDBProvider -----------------------------------------------------------------

TZNDBProvider::TZNDBProvider() : FPID(NextProviderPID()) {}

TZNDBProvider::~TZNDBProvider()
{
    // Works on a copy, so a callback may call RemoveFreeNotification without disturbing the loop.
    const auto notifications = FFreeNotifications;
    for (const auto &notification : notifications)
        notification.second();
    // Must come before the owned clones are freed; otherwise their destructors would call
    // FactoryDestroyed on this half-destroyed provider.
    for (TZNDBProviderFactory *factory : FItems) {
        auto &providers = factory->FProviders;
        providers.erase(std::remove(providers.begin(), providers.end(), this), providers.end());
    }
    FItems.clear();
    FActiveFactory = nullptr;
    FOwnedClones.clear();
}

void TZNDBProvider::AddFreeNotification(const void *client, std::function<void()> onFree)
{
    // Keeps one entry per client: registering again replaces the old callback.
    RemoveFreeNotification(client);
    FFreeNotifications.emplace_back(client, std::move(onFree));
}

void TZNDBProvider::RemoveFreeNotification(const void *client)
{
    std::erase_if(FFreeNotifications, [client](const auto &entry) { return entry.first == client; });
}

void TZNDBProvider::AddFactory(TZNDBProviderFactory &factory)
{
    // A second registration is ignored, which keeps both lists free of duplicates.
    if (std::find(FItems.begin(), FItems.end(), &factory) != FItems.end())
        return;
    FItems.push_back(&factory);
    factory.FProviders.push_back(this);
}

void TZNDBProvider::AddFactory(std::unique_ptr<TZNDBProviderFactory> clone)
{
    // The clone must not be null. Moving the pointer afterwards leaves the object's address, and
    // so the entry in FItems, valid.
    AddFactory(*clone);
    FOwnedClones.push_back(std::move(clone));
}

TZNDBProviderFactory *TZNDBProvider::FindFactory(const QString &factoryType) const
{
    // Among factories of the same type the one registered first wins.
    for (TZNDBProviderFactory *factory : FItems)
        if (factory->FactoryType().compare(factoryType, Qt::CaseInsensitive) == 0)
            return factory;
    return nullptr;
}

void TZNDBProvider::Set_ActiveFactory(TZNDBProviderFactory *factory)
{
    // Registering first ensures that FactoryDestroyed will clear the active pointer when this
    // factory goes away. Null deselects but leaves the registered factories in place.
    if (factory)
        AddFactory(*factory);
    FActiveFactory = factory;
}

void TZNDBProvider::FactoryDestroyed(TZNDBProviderFactory *factory)
{
    FItems.erase(std::remove(FItems.begin(), FItems.end(), factory), FItems.end());
    if (FActiveFactory == factory)
        FActiveFactory = nullptr;
}

TZNDBProviderFactory &TZNDBProvider::Active() const
{
    if (!FActiveFactory)
        throw EDatabaseError(QStringLiteral("Es ist keine Datenbankschnittstelle ausgewählt"));
    return *FActiveFactory;
}

bool TZNDBProvider::Get_InTransaction() const { return Active().Get_InTransaction(); }
bool TZNDBProvider::Get_Connected() const { return Active().Get_Connected(); }
bool TZNDBProvider::ReadsProcedureResultsBySelect() const { return Active().ReadsProcedureResultsBySelect(); }

void TZNDBProvider::CancelRunning()
{
    // Does nothing without an active factory, where the calls going through Active() raise.
    if (FActiveFactory)
        FActiveFactory->CancelRunning();
}

void TZNDBProvider::ClearCancel()
{
    if (FActiveFactory)
        FActiveFactory->ClearCancel();
}

QString TZNDBProvider::TransactionAttributes() const
{
    return QStringLiteral("PID=\"%1\"").arg(FPID);
}

void TZNDBProvider::Open()
{
    if (DGS().dbgDBInfo)
        DGS().LogXML(QStringLiteral("DBOpen"), TransactionAttributes(), QString());
    Active().Open();
}

void TZNDBProvider::Close()
{
    if (DGS().dbgDBInfo)
        DGS().LogXML(QStringLiteral("DBClose"), TransactionAttributes(), QString());
    Active().Close();
}

void TZNDBProvider::StartTransaction()
{
    if (DGS().dbgDBTransaction)
        DGS().LogXMLTag(QStringLiteral("Transaction"), TransactionAttributes());
    // Runs before the transaction exists; a handler that throws prevents the start.
    if (OnStartTransaction)
        OnStartTransaction(*this);
    Active().StartTransaction();
    // Set only after a successful start, so a refused second start keeps the running transaction's
    // time.
    FTransactionStart = QDateTime::currentDateTime();
}

QString TransactionAge(const QDateTime &start, const QDateTime &now)
{
    // Also the result after ForgetTransactionStart, even though the transaction may still be
    // running.
    if (!start.isValid())
        return QStringLiteral("-");
    // Clamped at zero in case the clock was set back.
    const qint64 ms = std::max<qint64>(0, start.msecsTo(now.isValid() ? now : QDateTime::currentDateTime()));
    // Whole days are dropped: 90061000 ms (25 h 1 min 1 s) leaves 3661000 ms, which is 1 h 1 min 1
    // s.
    return QTime(0, 0).addMSecs(int(ms % 86400000)).toString(FormatSettings().LongTimeFormat);
}

void TZNDBProvider::Commit()
{
    // Runs while the transaction is still open; a handler that throws stops the commit.
    if (OnCommit)
        OnCommit(*this);
    if (DGS().dbgDBTransaction)
        DGS().LogXML(QStringLiteral("Commit"),
                     TransactionAttributes() + QStringLiteral(" After=\"%1\"").arg(TransactionAge(FTransactionStart)),
                     QString());
    Active().Commit();
    // Not reached when the commit raises, so a following Rollback can still log the transaction's
    // age.
    FTransactionStart = QDateTime();
    if (DGS().dbgDBTransaction)
        DGS().LogXMLEndTag(QStringLiteral("Transaction"));
}

void TZNDBProvider::Rollback()
{
    if (OnRollback)
        OnRollback(*this);
    if (DGS().dbgDBTransaction)
        DGS().LogXML(QStringLiteral("Rollback"),
                     TransactionAttributes() + QStringLiteral(" After=\"%1\"").arg(TransactionAge(FTransactionStart)),
                     QString());
    Active().Rollback();
    FTransactionStart = QDateTime();
    if (DGS().dbgDBTransaction)
        DGS().LogXMLEndTag(QStringLiteral("Transaction"));
}

bool TZNDBProvider::DoOnSQLExec(QString &sql)
{
    bool allowed = true;
    if (OnSQLExec)
        OnSQLExec(*this, sql, allowed);
    return allowed;
}

void TZNDBProvider::ExecDDLSQL(const QString &sql)
{
    // A copy, since the handler may rewrite the text. A statement it disallows is skipped without
    // an error.
    QString text = sql;
    if (DoOnSQLExec(text))
        Active().ExecDDLSQL(text);
}

void TZNDBProvider::ExecDDLMSQL(const QString &script)
{
    Active().ExecDDLMSQL(script);
}

void TZNDBProvider::ExecSQLWithTransaction(const QString &sql)
{
    Active().ExecSQLWithTransaction(sql);
}

std::unique_ptr<TZNDBQuery> TZNDBProvider::GetZNDBQuery(const QString &sql, bool cached)
{
    return Active().GetZNDBQuery(sql, cached);
}

std::unique_ptr<TZNDBQuery> TZNDBProvider::GetZNDBQuery(const QString &format, const QVariantList &args, bool cached)
{
    return GetZNDBQuery(Format(format, args), cached);
}

std::unique_ptr<TZNDBStoredProc> TZNDBProvider::GetZNDBStoredProc(const QString &name)
{
    return Active().GetZNDBStoredProc(name);
}
