#pragma once
// The statements of the mail import and the linker: each text prepared once
// and kept, its values bound by name. A change runs in the provider's open
// transaction, or in one of its own (committed, or rolled back when it
// fails) when none is open.

#include "schema/boundstatement.h"

#include <QHash>
#include <memory>

class TZNDBProvider;

class TStatementCache {
public:
    explicit TStatementCache(TZNDBProvider &provider) : FProvider(provider) {}

    TZNDBProvider &Provider() const { return FProvider; }
    TBoundStatement &Get(const QString &sql);
    int Exec(const QString &sql, const TBindings &values = {});
    QVariant Value(const QString &sql, const TBindings &values = {}) { return Get(sql).Value(values); }
    QList<QList<QVariant>> Rows(const QString &sql, const TBindings &values = {}) { return Get(sql).Rows(values); }
    void Clear() { FStatements.clear(); }

private:
    TZNDBProvider &FProvider;
    QHash<QString, std::shared_ptr<TBoundStatement>> FStatements;
};

// Runs action in the open transaction, or in one of its own.
void InTransaction(TZNDBProvider &provider, const std::function<void()> &action);
