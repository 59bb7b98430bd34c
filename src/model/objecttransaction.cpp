/*
 * Starts, commits or rolls back a transaction for one scope; FStarted tells whether the scope owns
 * it.
 */
#include "model/objecttransaction.h"

#include "db/vavoraror.h"
#include "db/zndbobject.h"

TObjectTransaction::TObjectTransaction(TZNDBObject &object) : FObject(object)
{
    if (FObject.OwnTransaction() || FObject.ZNDBProvider().Get_InTransaction())
        return;
    FObject.StartTransaction();
    FStarted = FObject.OwnTransaction();
}

TObjectTransaction::~TObjectTransaction()
{
    if (!FStarted)
        return;
    // An exception that left the destructor would end the program.
    try {
        FObject.Rollback();
    } catch (const std::exception &e) {
        // The error that left the scope is the one the caller hears of.
        DGS().LogException(e, QStringLiteral("TObjectTransaction: Rollback schlägt fehl."));
    }
}

void TObjectTransaction::Commit()
{
    if (!FStarted)
        return;
    // Cleared before the commit, so a Commit that throws is not followed by a Rollback from the
    // destructor.
    FStarted = false;
    FObject.Commit();
}
