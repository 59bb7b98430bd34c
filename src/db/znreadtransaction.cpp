/*
 * Keeps one read-only transaction open on a native connection for many queries, and registers as
 * the connection's client so that the transaction ends before the connection does.
 */
#include "db/znreadtransaction.h"

#include "db/fbtransaction.h"
#include "db/znprovideribo.h"

TZNReadTransaction::TZNReadTransaction(TZNDBProvider &provider)
{
    auto *native = dynamic_cast<TZNDBIBOProviderFactory *>(provider.ActiveFactory());
    // Leaves FDatabase null, which makes Active() false and Attach() and End() do nothing.
    if (!native || !native->IBODatabase() || !native->IBODatabase()->Connected())
        return;
    FDatabase = native->IBODatabase();
    FTransaction = std::make_unique<TFBTransaction>(*FDatabase);
    FTransaction->Start(true);
    // Registered only after a successful start, since a throwing constructor would never reach
    // End() to deregister.
    FDatabase->AddClient(this);
}

TZNReadTransaction::~TZNReadTransaction()
{
    End();
}

void TZNReadTransaction::End()
{
    if (!FDatabase)
        return;
    FDatabase->RemoveClient(this);
    // Cleared before the commit, so a second End(), from the destructor after a closed connection,
    // returns at once.
    FDatabase = nullptr;
    // Nothing was written: a commit that fails (a lost connection) loses nothing.
    try {
        FTransaction->Commit();
    } catch (...) {
        try {
            FTransaction->Rollback();
        } catch (...) {
        }
    }
}

bool TZNReadTransaction::Active() const
{
    return FDatabase && FTransaction->Active();
}

void TZNReadTransaction::Attach(TZNDBQuery &query)
{
    auto *native = dynamic_cast<TZNDBIBOQuery *>(&query);
    if (Active() && native && native->Query().Database() == FDatabase)
        native->Query().SetReadTransaction(FTransaction.get());
}

void TZNReadTransaction::ConnectionClosing()
{
    End();
}

void TZNReadTransaction::DatabaseDestroyed()
{
    End();
}
