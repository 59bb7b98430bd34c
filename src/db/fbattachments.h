#pragma once
// Who is attached to a database: the user name of every attachment, read
// from the database's monitoring table MON$ATTACHMENTS.
//
// The monitoring table sees the attachments of every process, also those of
// other programs on a server in classic mode, where the database-information
// call isc_info_user_names sees only the attachments of the server process
// that answers. The engine's own system attachments (garbage collector,
// cache writer) are left out, and so is the attachment that asks.
//
// What a user may see is the server's rule: SYSDBA, the database owner and
// holders of the RDB$ADMIN role see every attachment, any other user only
// his own.

#include <QStringList>

class TFBDatabase;

// One entry per attachment other than `database`'s own, names trimmed.
QStringList FBAttachedUserNames(TFBDatabase &database);
