/*
 * Keeps one small file per database connection, whose mere existence is the mark: setting writes
 * it, the check tests for it, clearing deletes it. The functions meet only through the path
 * UpgradeMarkFile builds.
 */
#include "schema/upgrademark.h"

#include "base/exceptions.h"
#include "base/zdfilectrl.h"
#include "db/prgfolders.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

QString UpgradeMarkFile(const QString &connection)
{
    // Hashing turns slashes and colons into 40 hex digits fit for a file name; another spelling of
    // the same connection gives another mark.
    const QByteArray hash = QCryptographicHash::hash(connection.toUtf8(), QCryptographicHash::Sha1).toHex();
    return PrgDatenPfad() + QStringLiteral("Aktualisierung/") + QString::fromLatin1(hash) + QStringLiteral(".mark");
}

bool UpgradeMarkPresent(const QString &connection)
{
    return QFile::exists(UpgradeMarkFile(connection));
}

void SetUpgradeMark(const QString &connection)
{
    const QString fileName = UpgradeMarkFile(connection);
    ForceFileDir(fileName);
    // On the disk before the first change: a power loss must not lose it.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(connection.toUtf8() + '\n') < 0 || !file.commit())
        throw EFCreateError(QStringLiteral("Die Markierung %1 der Datenbankaktualisierung lässt sich nicht schreiben.")
                                .arg(fileName));
}

void ClearUpgradeMark(const QString &connection)
{
    QFile::remove(UpgradeMarkFile(connection));
}
