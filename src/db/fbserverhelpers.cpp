/*
 * Sets up the program's database users on the server, counts a database's attachments and finds
 * the Firibird tools. For the users, the server's list is compared with the wanted names and only
 * the missing ones are added; exceptions end there as -1 and a reason. Counting opens a connection
 * of its own and lets errors through to the caller. The tool search tries its places one after
 * another and stops at the first hit.
 */
#include "db/fbserverhelpers.h"

#include "base/exceptions.h"
#include "base/verove.h"
#include "base/zdregistry.h"
#include "base/zdstr.h"
#include "db/fbattachments.h"
#include "db/fbdatabase.h"
#include "db/prgdata.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kFirebirdInstancesKey = QStringLiteral("Software\\Firebird Project\\Firebird Server\\Instances");
const QString kInterBaseKey = QStringLiteral("Software\\Borland\\InterBase\\CurrentVersion");

// A server name of blanks only counts as empty.
bool RunsEmbedded(const QString &server)
{
    return PrgData().EmbeddedFirebird || Trim(server).isEmpty();
}

// A value of a local-machine key; empty when the key or the value is missing.
QString LocalMachineValue(const QString &key, const QString &name)
{
    TzdRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly(key))
        return QString();
    try {
        return registry.ValueExists(name) ? registry.ReadString(name) : QString();
    } catch (const Exception &) {
        return QString(); // a value of another kind counts as missing
    }
}

// "<root>/bin/<name>" when the root is named in the registry and the file exists.
QString RegisteredTool(const QString &key, const QString &valueName, const QString &fileName)
{
    // A registered root whose tool file is gone gives an empty result like a missing key, so the
    // caller's search goes on to the next place.
    const QString root = LocalMachineValue(key, valueName);
    if (root.isEmpty())
        return QString();
    const QString candidate = WithBackSlash(root) + QStringLiteral("bin/") + fileName;
    return QFileInfo(candidate).isFile() ? candidate : QString();
}

QString OwnTool(const QString &folder, const QString &fileName)
{
    if (folder.isEmpty())
        return QString();
    const QString candidate = WithBackSlash(folder) + QStringLiteral("FBTools/bin/") + fileName;
    return QFileInfo(candidate).isFile() ? candidate : QString();
}

// Blanks around the server's names are ignored; `name` itself is compared as given.
bool HasUser(const std::vector<TFBUserInfo> &users, const QString &name)
{
    for (const TFBUserInfo &user : users)
        if (SameText(Trim(user.UserName), name))
            return true;
    return false;
}

// An exception ends the loop and leaves the users added so far on the server. A later run finds
// them in the list and adds only the rest.
int AddBrelvikUsers(TFBSecurityService &service, const QStringList &names)
{
    const TPrgData &prg = PrgData();
    int added = 0;
    for (const QString &name : names) {
        // A fresh attachment for each change, so one refused change leaves
        // no half-finished action behind for the next.
        service.Detach();
        service.Attach();
        TFBUserInfo user;
        user.UserName = name;
        user.FirstName = prg.DBUserFirstName;
        service.AddUser(user, prg.DBPassword);
        ++added;
    }
    return added;
}

} // namespace

// With ANNA and BOB wanted and only "anna" present, the result is BOB. The early return for an
// empty `present` keeps the caller from trying to add every name when the server showed no list.
QStringList MissingBrelvikUsers(const std::vector<TFBUserInfo> &present, const QStringList &wanted)
{
    QStringList missing;
    if (present.empty())
        return missing;
    for (const QString &name : wanted)
        if (!HasUser(present, name))
            missing << name;
    return missing;
}

int CreateBrelvikUser(QString *reason)
{
    return CreateBrelvikUserAs(PrgData().DBAdminPassword, reason);
}

// The result tells three cases apart: -1 for a failure, 0 when nothing was missing or there is no
// server, otherwise the number added. `reason` is cleared first, so no text of an earlier call
// survives a success.
int CreateBrelvikUserAs(const QString &adminPassword, QString *reason)
{
    if (reason)
        reason->clear();
    const TPrgData &prg = PrgData();
    if (Trim(prg.DBServer).isEmpty())
        return 0; // the embedded engine: no server whose users would matter
    try {
        // Lives inside the try block, so its destructor has detached before a handler runs.
        TFBSecurityService service(prg.DBServer, QStringLiteral("SYSDBA"), adminPassword);
        service.Attach();
        const QStringList missing = MissingBrelvikUsers(service.DisplayUsers(), prg.DBUserNames);
        return AddBrelvikUsers(service, missing);
    } catch (const Exception &e) {
        if (reason)
            *reason = e.Message();
    } catch (const std::exception &) {
        // Other standard exceptions get a fixed text; their own wording is not passed on.
        if (reason)
            *reason = QStringLiteral("Die Datenbankbenutzer konnten auf dem Firebird-Server %1 nicht angelegt werden.")
                          .arg(Trim(prg.DBServer));
    }
    return -1;
}

// With ANNA, BOB and anna attached, the user "Anna" counts 2, and `allUsers` gives 3.
int GetFBDatabaseUserCount(const QString &server, const QString &database, const QString &user,
                           const QString &password, bool allUsers)
{
    if (RunsEmbedded(server))
        return 1;
    TFBDatabase db;
    db.SetServer(Trim(server));
    db.SetDatabaseName(database);
    db.SetUserName(user);
    db.SetPassword(password);
    db.SetCharSet(QStringLiteral("ISO8859_1"));
    db.Connect(); // the destructor disconnects, also when reading fails
    const QStringList names = FBAttachedUserNames(db);
    if (allUsers)
        return int(names.size());
    int count = 0;
    for (const QString &name : names)
        if (SameText(name, Trim(user)))
            ++count;
    return count;
}

// A registered installation wins over a copy in PATH, and the program's own folders come last.
// Only the PATH search asks whether the file is executable; the other places ask just for a
// regular file.
QString FindFirebirdTool(const QString &fileName)
{
    QString found = RegisteredTool(kFirebirdInstancesKey, QStringLiteral("DefaultInstance"), fileName);
    if (found.isEmpty())
        found = RegisteredTool(kInterBaseKey, QStringLiteral("RootDirectory"), fileName);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(fileName);
    if (found.isEmpty())
        found = OwnTool(PrgData().ProgrammPfad, fileName);
    if (found.isEmpty())
        found = OwnTool(PrgData().WritablePrgIniPfad(), fileName);
    return found;
}

// Looks at the registered folder only: no version is checked, and the InterBase key is not
// consulted.
bool IsFirebird15Installed()
{
    const QString instance = LocalMachineValue(kFirebirdInstancesKey, QStringLiteral("DefaultInstance"));
    return !instance.isEmpty() && QFileInfo(WithBackSlash(instance) + QStringLiteral("bin")).isDir();
}
