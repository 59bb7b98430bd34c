#pragma once
// Work with the Firebird server outside the program's database connection:
// the program's database users on the server, the attachments to a
// database, the command-line tools of the Firebird installation.
//
// On Linux a company without a server ("DBServer" empty) is opened by the
// embedded engine inside the program. There is no server then whose users or
// other clients would matter: CreateBrelvikUser adds nobody and
// GetFBDatabaseUserCount answers 1, as it does for the "EmbeddedFirebird"
// switch.

#include "db/fbsecurityservice.h"

#include <QString>
#include <QStringList>
#include <vector>

// Makes sure the program's database users (PrgData().DBUserNames, first
// name DBUserFirstName, password DBPassword) exist on the server
// PrgData().DBServer, logging in there as SYSDBA with DBAdminPassword.
// Returns how many users were added, or -1 when anything failed; then
// `reason` (when given) receives a German text that names the server and
// what went wrong, never a password.
int CreateBrelvikUser(QString *reason = nullptr);
// The same, logging in as SYSDBA with the password given (typed in by an
// administrator) instead of the stored one.
int CreateBrelvikUserAs(const QString &adminPassword, QString *reason = nullptr);

// The names of `wanted` that `present` lacks (ignoring case), in the order of
// `wanted`. A server that lists no users at all lacks none: without a list
// nothing can be told.
QStringList MissingBrelvikUsers(const std::vector<TFBUserInfo> &present, const QStringList &wanted);

// The number of attachments to the database "server:database", not counting
// the attachment this call opens for counting; with allUsers false only
// those of `user` (ignoring case). So 1 means: only the caller's own
// connection is there. 1 without asking when the "EmbeddedFirebird" switch is
// set or the server is empty. Raises EDatabaseError when the database cannot
// be reached.
int GetFBDatabaseUserCount(const QString &server, const QString &database, const QString &user,
                           const QString &password, bool allUsers);

// The full path of a tool of the Firebird installation ("gbak", "gfix"), or
// empty. Looked for, in this order, in the "bin" folder of the Firebird
// instance and of the InterBase installation named in the registry (local
// machine), as an executable file in the folders of PATH (Debian's
// firebird3.0-utils puts gbak and gfix in /usr/bin), and in "FBTools/bin/"
// below the program folder and below the folder of the writable program INI.
// Names are those of this system's files: "gbak", not "gbak.exe".
QString FindFirebirdTool(const QString &fileName);

// True when the registry (local machine) names a default Firebird instance
// whose "bin" folder exists. A Linux installation registers none: false
// unless a setup wrote the key.
bool IsFirebird15Installed();
