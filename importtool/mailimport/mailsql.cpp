/*
 * Exec fetches its statement through Get inside InTransaction, so the first use of a text is set
 * up within the same transaction that runs it.
 */
#include "importtool/mailimport/mailsql.h"

#include "db/znprovider.h"

TBoundStatement &TStatementCache::Get(const QString &sql)
{
    auto &slot = FStatements[sql];
    if (!slot)
        slot = std::make_shared<TBoundStatement>(FProvider, sql);
    return *slot;
}

int TStatementCache::Exec(const QString &sql, const TBindings &values)
{
    int rows = 0;
    InTransaction(FProvider, [&] { rows = Get(sql).Exec(values); });
    return rows;
}

void InTransaction(TZNDBProvider &provider, const std::function<void()> &action)
{
    if (provider.Get_InTransaction()) {
        // Whoever opened the transaction also ends it; an exception passes through without a
        // rollback here.
        action();
        return;
    }
    provider.StartTransaction();
    try {
        action();
    } catch (...) {
        provider.Rollback();
        throw;
    }
    provider.Commit();
}
