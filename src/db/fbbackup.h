#pragma once
// TFBBackupService: backing up and restoring a company database through the
// service manager of the engine, in this process or on a server. No external
// tool runs and no login travels on a command line.
//
//   TFBBackupService service(server, user, password);
//   service.Backup(database, "/data/Firma.fbk");
//   RestoreReplacing(service, "/data/Firma.fbk", database);   // connections closed
//
// Paths are as the server sees them. A failure raises EDatabaseError with the
// server's text.

#include "db/fbservice.h"

#include <QStringList>
#include <functional>

class TFBBackupService : public TFBService {
public:
    using TFBService::TFBService;
    using TLine = std::function<void(const QString &)>;

    // Writes the backup file (replacing one of that name), readable and
    // writable by its owner alone; the run's lines.
    QStringList Backup(const QString &database, const QString &backupFile, const TLine &line = {});
    // Restores the backup into a new database file, which must not exist.
    QStringList Restore(const QString &backupFile, const QString &database, const TLine &line = {});
};

// Restores over an existing database (a local file, no connection open):
// into a new file beside it first, which replaces the database in one rename
// only once the restore succeeded; the replaced file stays beside it under a
// free name ("<database>.bak", "<database>.1.bak", ...), both the owner's
// alone (db/databasefilereplace.h). A failure leaves the database (and the
// files kept earlier) as it was and raises. `mayReplace`, when given, is
// asked once the restore succeeded: false (a run the user cancelled
// meanwhile) drops the restored file, keeps the database and raises EAbort.
// Each restore of the process writes into a file of its own, so one left to
// run alone never meets the next.
QStringList RestoreReplacing(TFBBackupService &service, const QString &backupFile, const QString &database,
                             const TFBBackupService::TLine &line = {}, const std::function<bool()> &mayReplace = {});
