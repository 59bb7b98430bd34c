#pragma once
// Whether the client library opens a database in-process, by the embedded
// engine, rather than through a server.

#include <QString>

// True for a plain file path or alias: no host before a colon and no
// Windows share. The embedded engine takes the user on trust and never
// looks at a password, yet the client library works out a key exchange for
// any password it is given (about a millisecond of each attach); so an
// in-process attach leaves the password out. A name that might mean a
// server (a drive letter included) counts as not in-process.
bool AttachesInProcess(const QString &connectionString);
