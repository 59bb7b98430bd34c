#pragma once
// Opening a connection handle through the client library: a database
// attached or created, the service manager attached; and a database's
// handle given back. In this process (the
// embedded engine) within the engine's wait limit (db/enginewait.h), so a
// hung engine is reported instead of waited for; on a server as the client
// library does it, with its own time-outs.
//
// Each raises EDatabaseError led by `failure` when the engine refuses, and
// EEngineNoAnswer naming `what` when the engine in this process does not
// answer; a handle the engine hands over after that is given back by itself.

#include <QByteArray>
#include <QString>

// `connectionString` as in "server:path", or the path alone.
unsigned int FBAttachDatabase(const QString &connectionString, const QByteArray &dpb, const QString &failure);
unsigned int FBCreateDatabase(const QString &connectionString, const QByteArray &dpb, const QString &failure);
// Gives the handle back (never raises); in this process as
// EndUnlessEngineAnswers does: an engine that does not let it go within the
// limit ends the program, saying so.
void FBDetachDatabase(const QString &connectionString, unsigned int handle);
// `serviceName` "server:service_mgr", or "service_mgr" for this process's engine.
unsigned int FBAttachService(const QString &serviceName, const QByteArray &spb, const QString &failure);

// What the connection runs now is cancelled: the statement ends with the
// engine's "operation was cancelled" (from another thread than the one it
// runs on; nothing when nothing runs or the handle is 0). FBClearCancel, once
// it has ended, drops a cancel that came too late for it.
void FBCancelOperation(unsigned int handle);
void FBClearCancel(unsigned int handle);
