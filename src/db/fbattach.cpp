/*
 * Turns the client library's attach, create and service calls into functions that return a handle
 * or raise. They all pass through OpenHandle, which calls a server directly on the caller's thread
 * and the engine in this process through RunEngineCall. As that call may outlive the caller, its
 * lambdas hold copies of the path and parameter block and share the handle on the heap. Closing a
 * database takes the same two ways, but ends the program instead of raising when the engine hangs.
 */
#include "db/fbattach.h"

#include "db/enginewait.h"
#include "db/fberror.h"
#include "db/fbinprocess.h"

#include <functional>
#include <ibase.h>
#include <memory>

namespace {

using TOpen = std::function<ISC_STATUS(ISC_STATUS *status, unsigned int *handle)>;

// Runs `open` (within the limit where `inProcess`); `close` gives back a
// handle that came after the caller stopped waiting.
unsigned int OpenHandle(bool inProcess, const QString &what, const QString &failure, TOpen open,
                        std::function<void(unsigned int handle)> close)
{
    // Shared by the opening call and the late close: after a timeout this frame is gone, yet the
    // engine may still write the handle.
    auto handle = std::make_shared<unsigned int>(0);
    auto call = [handle, open = std::move(open), failure] {
        ISC_STATUS_ARRAY status{};
        // A status other than zero means refusal. The handle is set back to 0 before the error is
        // raised, so no half-made value stays behind.
        if (open(status, handle.get())) {
            *handle = 0;
            RaiseFBError(status, failure);
        }
    };
    if (!inProcess) {
        call();
        return *handle;
    }
    // The late close runs only if the open returned without raising, so it gets a handle the
    // engine really handed out.
    RunEngineCall(what, call, [handle, close = std::move(close)] { close(*handle); });
    return *handle;
}

// The status is dropped on purpose of the contract that closing never raises. The library gets a
// local copy of the handle to change, so the caller has to forget its own.
void DetachDatabase(unsigned int handle)
{
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = handle;
    isc_detach_database(status, &db);
}

// A database's handle: `what` names the wait with the path for "%1".
unsigned int OpenDatabaseHandle(const QString &connectionString, const QString &what, const QString &failure,
                                std::function<ISC_STATUS(ISC_STATUS *, const QByteArray &path, unsigned int *)> open)
{
    // Converted once and copied into the lambda, so that the bytes outlive this frame; the length
    // goes along with them to the library.
    const QByteArray path = connectionString.toUtf8();
    return OpenHandle(
        AttachesInProcess(connectionString), what.arg(connectionString), failure,
        [path, open = std::move(open)](ISC_STATUS *status, unsigned int *handle) { return open(status, path, handle); },
        DetachDatabase);
}

} // namespace

unsigned int FBAttachDatabase(const QString &connectionString, const QByteArray &dpb, const QString &failure)
{
    return OpenDatabaseHandle(connectionString, QStringLiteral("das Öffnen der Datenbank %1"), failure,
                              [dpb](ISC_STATUS *status, const QByteArray &path, unsigned int *handle) {
                                  return isc_attach_database(status, short(path.size()), path.constData(), handle,
                                                             short(dpb.size()), dpb.constData());
                              });
}

unsigned int FBCreateDatabase(const QString &connectionString, const QByteArray &dpb, const QString &failure)
{
    return OpenDatabaseHandle(connectionString, QStringLiteral("das Anlegen der Datenbank %1"), failure,
                              [dpb](ISC_STATUS *status, const QByteArray &path, unsigned int *handle) {
                                  return isc_create_database(status, short(path.size()), path.constData(), handle,
                                                             short(dpb.size()), dpb.constData(), 0);
                              });
}

// The connection string decides again whether the wait limit applies, so it must be the one the
// handle was opened with.
void FBDetachDatabase(const QString &connectionString, unsigned int handle)
{
    if (AttachesInProcess(connectionString))
        EndUnlessEngineAnswers(QStringLiteral("das Schließen der Datenbank %1").arg(connectionString),
                               [handle] { DetachDatabase(handle); });
    else
        DetachDatabase(handle);
}

unsigned int FBAttachService(const QString &serviceName, const QByteArray &spb, const QString &failure)
{
    const QByteArray name = serviceName.toUtf8();
    return OpenHandle(
        AttachesInProcess(serviceName), QStringLiteral("die Anmeldung beim Dienst-Manager der Datenbank-Engine"), failure,
        [name, spb](ISC_STATUS *status, unsigned int *handle) {
            return isc_service_attach(status, ushort(name.size()), name.constData(), handle, ushort(spb.size()),
                                      spb.constData());
        },
        [](unsigned int handle) {
            // The status is not looked at: nobody waits for this handle any more, so there is no
            // one to tell of a failed detach.
            ISC_STATUS_ARRAY status{};
            isc_svc_handle service = handle;
            isc_service_detach(status, &service);
        });
}

// The status is ignored, so a cancel that finds nothing to stop goes unreported.
void FBCancelOperation(unsigned int handle)
{
    if (handle == 0)
        return;
    ISC_STATUS_ARRAY status{};
    fb_cancel_operation(status, &handle, fb_cancel_raise);
}

void FBClearCancel(unsigned int handle)
{
    if (handle == 0)
        return;
    // Switching the cancel off drops one that is pending.
    ISC_STATUS_ARRAY status{};
    fb_cancel_operation(status, &handle, fb_cancel_disable);
    // Without this second call the connection would stay closed to later cancels, and
    // FBCancelOperation would have no effect on it.
    fb_cancel_operation(status, &handle, fb_cancel_enable);
}
