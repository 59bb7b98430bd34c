#include "db/databasefilereplace.h"

#include "base/dberror.h"
#include "base/zdfilectrl.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The n-th name a replaced database may be kept under.
QString KeptDatabaseName(const QString &database, int n)
{
    if (n == 0)
        return database + QStringLiteral(".bak");
    return QStringLiteral("%1.%2.bak").arg(database).arg(n);
}

// Something stands under the name: a file, a folder, or a link that leads
// nowhere (which must not be written through).
bool NameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

[[noreturn]] void NotReplaced(const QString &database)
{
    throw EDatabaseError(QStringLiteral("Die Datenbank %1 konnte nicht ersetzt werden.").arg(database));
}

// The database under a second name, while it keeps its own: a second link
// to the same file, or, where the file system has none, a copy. Neither
// replaces an existing file, so a name taken meanwhile only moves on.
bool KeepUnder(const QString &database, const QString &kept)
{
    if (::link(QFile::encodeName(database).constData(), QFile::encodeName(kept).constData()) == 0)
        return true;
    return errno != EEXIST && QFile::copy(database, kept);
}

QString KeepDatabaseFile(const QString &database)
{
    for (int n = 0;; ++n) {
        const QString kept = KeptDatabaseName(database, n);
        if (NameTaken(kept))
            continue;
        if (KeepUnder(database, kept)) {
            QFile::setPermissions(kept, kOwnerOnly);
            return kept;
        }
        if (!NameTaken(kept))
            NotReplaced(database);
    }
}

} // namespace

QString ReplaceDatabaseFile(const QString &replacement, const QString &database)
{
    if (!QFile::setPermissions(replacement, kOwnerOnly))
        NotReplaced(database);
    const QString kept = KeepDatabaseFile(database);
    if (!RenameReplacing(replacement, database)) {
        QFile::remove(kept);
        NotReplaced(database);
    }
    return kept;
}
