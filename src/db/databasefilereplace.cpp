#include "db/databasefilereplace.h"

#include "base/dberror.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The n-th name a replaced database may be kept under.
QString KeptDatabaseName(const QString &database, int n)
{
    if (n == 0)
        return database + QStringLiteral(".bak");
    return QStringLiteral("%1.%2.bak").arg(database).arg(n);
}

// Something stands under the name: a file, a folder, or a link that leads
// nowhere (which a rename must not write through).
bool NameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

[[noreturn]] void NotReplaced(const QString &database)
{
    throw EDatabaseError(QStringLiteral("Die Datenbank %1 konnte nicht ersetzt werden.").arg(database));
}

// Renames the database to the first free kept name. A rename never replaces
// an existing file, so a name taken meanwhile only moves on to the next.
QString KeepDatabaseFile(const QString &database)
{
    for (int n = 0;; ++n) {
        const QString kept = KeptDatabaseName(database, n);
        if (NameTaken(kept))
            continue;
        if (QFile::rename(database, kept))
            return kept;
        if (!NameTaken(kept))
            NotReplaced(database);
    }
}

} // namespace

QString ReplaceDatabaseFile(const QString &replacement, const QString &database)
{
    const QString kept = KeepDatabaseFile(database);
    if (!QFile::rename(replacement, database)) {
        QFile::rename(kept, database);
        NotReplaced(database);
    }
    return kept;
}
