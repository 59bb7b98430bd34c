/*
 * FStarted records whether this scope opened the provider's transaction; the destructor and Commit
 * act only while it is set.
 */
#include "db/znprovidertransaction.h"

#include "db/vavoraror.h"
#include "db/znprovider.h"

TZNProviderTransaction::TZNProviderTransaction(TZNDBProvider &provider) : FProvider(provider)
{
    if (FProvider.Get_InTransaction())
        return;
    FProvider.StartTransaction();
    FStarted = true;
}

TZNProviderTransaction::~TZNProviderTransaction()
{
    if (!FStarted)
        return;
    // An exception leaving a destructor would end the program, so a failed rollback is only
    // logged.
    try {
        FProvider.Rollback();
    } catch (const std::exception &e) {
        // The error that left the scope is the one the caller hears of.
        DGS().LogException(e, QStringLiteral("TZNProviderTransaction: Rollback schlägt fehl."));
    }
}

void TZNProviderTransaction::Commit()
{
    if (!FStarted)
        return;
    FStarted = false;
    FProvider.Commit();
}
