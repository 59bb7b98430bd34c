#pragma once
// The properties a Firebird server tells through its service manager: its
// version and implementation, the version of the service manager, and the
// folders it works with (base, lock files, messages) and its security
// database. What the server does not answer stays empty.

#include "db/fbservice.h"

struct TFBServerProperties {
    QString ServerVersion;    // "LI-V3.0.11.33703 Firebird 3.0"
    QString Implementation;   // "Firebird/Linux/AMD/Intel/x64"
    QString ServiceVersion;   // the service manager's version number
    QString BaseFolder;       // $FIREBIRD
    QString LockFolder;       // $FIREBIRD_LOCK
    QString MessageFolder;    // $FIREBIRD_MSG
    QString SecurityDatabase; // the security database in use
};

// Asks the server behind `service` (attaches when needed). Raises
// EDatabaseError when the server cannot be reached or refuses the login.
TFBServerProperties ReadFBServerProperties(TFBService &service);
// The answer's items (a numeric service version, texts for the rest).
TFBServerProperties ParseFBServerProperties(const QByteArray &answer);
