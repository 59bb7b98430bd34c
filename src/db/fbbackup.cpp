#include "db/fbbackup.h"

#include "db/databasefilereplace.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <atomic>
#include <ibase.h>

QStringList TFBBackupService::Backup(const QString &database, const QString &backupFile, const TLine &line)
{
    const QString failure = Failure(QStringLiteral("Die Sicherung der Datenbank %1").arg(database));
    // A backup holds every row of the company: it is the owner's alone.
    // This process's engine writes into the file as it is, so it is made for
    // the owner first; a server writes it as its own user.
    if (Server().isEmpty()) {
        QFile file(backupFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QByteArray request(1, char(isc_action_svc_backup));
    AddActionText(request, isc_spb_dbname, database.toUtf8());
    AddActionText(request, isc_spb_bkp_file, backupFile.toUtf8());
    request.append(char(isc_spb_verbose));
    Start(request, failure);
    return ReadLines(failure, line);
}

QStringList TFBBackupService::Restore(const QString &backupFile, const QString &database, const TLine &line)
{
    const QString failure = Failure(QStringLiteral("Die Wiederherstellung der Datenbank %1").arg(database));
    QByteArray request(1, char(isc_action_svc_restore));
    AddActionText(request, isc_spb_bkp_file, backupFile.toUtf8());
    AddActionText(request, isc_spb_dbname, database.toUtf8());
    request.append(char(isc_spb_verbose));
    AddActionNumber(request, isc_spb_options, qint32(isc_spb_res_create));
    Start(request, failure);
    const QStringList lines = ReadLines(failure, line);
    // The service reports some failures only as its last line, after the
    // half-made file was dropped.
    if (!QFileInfo::exists(database))
        throw EDatabaseError(failure + QStringLiteral(": ") + lines.value(lines.size() - 1));
    return lines;
}

QStringList RestoreReplacing(TFBBackupService &service, const QString &backupFile, const QString &database,
                             const TFBBackupService::TLine &line, const std::function<bool()> &mayReplace)
{
    static std::atomic<int> runs{0};
    const QString restored = database + QStringLiteral(".restore") + QString::number(++runs);
    QFile::remove(restored);
    auto dropRestored = qScopeGuard([&restored] { QFile::remove(restored); });
    const QStringList lines = service.Restore(backupFile, restored, line);
    if (mayReplace && !mayReplace())
        throw EAbort(QString());
    // The replaced company stays beside it, so a restore of the wrong backup
    // can still be undone by hand.
    ReplaceDatabaseFile(restored, database);
    dropRestored.dismiss();
    return lines;
}
