#include "db/databasefilereplace.h"

#include "base/dberror.h"

#include <QFile>

QString ReplacedDatabaseFile(const QString &database)
{
    return database + QStringLiteral(".bak");
}

void ReplaceDatabaseFile(const QString &replacement, const QString &database)
{
    const QString previous = ReplacedDatabaseFile(database);
    QFile::remove(previous);
    if (!QFile::rename(database, previous))
        throw EDatabaseError(QStringLiteral("Die Datenbank %1 konnte nicht ersetzt werden.").arg(database));
    if (!QFile::rename(replacement, database)) {
        QFile::rename(previous, database);
        throw EDatabaseError(QStringLiteral("Die Datenbank %1 konnte nicht ersetzt werden.").arg(database));
    }
}
