#pragma once
// The default transaction as both access layers keep it, for the provider
// test doubles: a second start and a commit without a transaction raise, a
// rollback without one does nothing. A double that let these pass would hide
// a caller that ends someone else's transaction.

#include "base/dberror.h"

struct TTransactionDouble {
    bool InTransaction = false;

    void Start()
    {
        if (InTransaction)
            throw EDatabaseError(QStringLiteral("Es ist bereits eine Transaktion aktiv"));
        InTransaction = true;
    }
    void Commit()
    {
        if (!InTransaction)
            throw EDatabaseError(QStringLiteral("Es ist keine Transaktion aktiv"));
        InTransaction = false;
    }
    void Rollback() { InTransaction = false; }
};
