#pragma once
// The program's own Firebird root for the embedded engine.
//
// Debian's Firebird forbids UDFs, which the database needs. The program keeps a
// root of its own: firebird.conf copied from the system with
// "UdfAccess = Restrict UDF", plugins/, UDF/, plugins.conf and firebird.msg
// linked to the system's Firebird 3, intl/ copied (a linked intl/ loses
// ISO8859_1). FIREBIRD must point at it before the client library starts.

#include <QString>

// The system's Firebird 3 folder (holding plugins/ and UDF/), or empty.
// TESSARO_FIREBIRD_SYSTEM_ROOT overrides the search.
QString SystemFirebirdRoot();

// The default root below the program's data folder.
QString DefaultFirebirdRoot();

// Creates or refreshes the root in `folder`; raises Exception with a German
// message when the system's Firebird is missing or the folder cannot be written.
void PrepareFirebirdRoot(const QString &folder);

// Prepares the root and points FIREBIRD at it, and FIREBIRD_LOCK at the
// account's lock folder (db/fblockfolder.h). Call before the first database
// call of the process. Returns the lock folder's notice for the user (empty
// mostly); raises Exception with a German message when the root or the
// lock folder cannot be used.
QString UseFirebirdRoot(const QString &folder);
