/*
 * Drives one transaction through the client library, with a nonzero FHandle as the only sign that
 * it is active. Start needs a connected database and no active transaction; Commit and Rollback do
 * nothing when none is active.
 */
#include "db/fbtransaction.h"

#include "base/zndb.h"
#include "db/fbdatabase.h"
#include "db/fberror.h"

#include <ibase.h>

// The header declares the handle as unsigned int to do without ibase.h; a different size must stop
// the build, since the library writes through that pointer.
static_assert(sizeof(isc_tr_handle) == sizeof(unsigned int));

TFBTransaction::TFBTransaction(TFBDatabase &database) : FDatabase(database) {}

TFBTransaction::~TFBTransaction()
{
    if (!Active())
        return;
    ISC_STATUS_ARRAY status{};
    isc_rollback_transaction(status, &FHandle);
    FHandle = 0;
}

void TFBTransaction::Start(bool readOnly)
{
    if (Active())
        throw EDatabaseError(QStringLiteral("Es ist bereits eine Transaktion aktiv."));
    FDatabase.CheckConnected();
    const char tpb[] = {isc_tpb_version3,
                        char(readOnly ? isc_tpb_read : isc_tpb_write),
                        isc_tpb_read_committed,
                        isc_tpb_rec_version,
                        isc_tpb_nowait};
    ISC_STATUS_ARRAY status{};
    if (isc_start_transaction(status, &FHandle, 1, FDatabase.Handle(), short(sizeof tpb), tpb)) {
        FHandle = 0;
        RaiseFBError(status, QStringLiteral("Die Transaktion kann nicht gestartet werden"));
    }
}

void TFBTransaction::Commit()
{
    if (!Active())
        return;
    ISC_STATUS_ARRAY status{};
    // On failure the handle stays set, so the transaction remains active and can still be rolled
    // back. The mark tells callers that the error arose at commit.
    if (isc_commit_transaction(status, &FHandle)) {
        EDatabaseError error = FBError(status, QStringLiteral("Die Transaktion kann nicht abgeschlossen werden (Commit)"));
        error.SetAtCommit(true);
        throw error;
    }
    FHandle = 0;
}

void TFBTransaction::Rollback()
{
    if (!Active())
        return;
    ISC_STATUS_ARRAY status{};
    if (isc_rollback_transaction(status, &FHandle)) {
        const EDatabaseError error = FBError(status, QStringLiteral("Die Transaktion kann nicht zurückgenommen werden"));
        // Any other error leaves the transaction active; these two fall through and clear the
        // handle.
        if (!IsConnectionLostException(error) && !error.HasCode(iscBadDbHandle))
            throw error;
    }
    FHandle = 0;
}
