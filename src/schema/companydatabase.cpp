#include "schema/companydatabase.h"

#include "base/exceptions.h"
#include "db/fbdatabase.h"
#include "db/fbforcedwrites.h"
#include "db/prgdata.h"
#include "schema/btsetupobj.h"
#include "schema/dmbtkv.h"
#include "schema/opendatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <unistd.h>

namespace {

// Nothing of the unfinished file counts before it is complete: it is built
// without waiting for the disk after every statement.
void CreateEmptyDatabase(const QString &file)
{
    TFBDatabase db;
    db.SetDatabaseName(file);
    db.SetUserName(PrgData().DBUser);
    db.CreateDatabase();
    db.Disconnect();
    SetForcedWrites(file, PrgData().DBUser, false);
}

// The finished file as a company in use keeps it: written through from now
// on, and every page of it on the disk before it takes its real name.
void MakeDurable(const QString &file)
{
    SetForcedWrites(file, PrgData().DBUser, true);
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly) || fsync(written.handle()) != 0)
        throw EWriteError(QStringLiteral("Die neue Firmendatenbank %1 lässt sich nicht sichern.").arg(file));
}

// Every company-wide key with its default, before anybody reads one.
void WriteCompanySettings(TdmBTKV &module)
{
    TBTSetup settings(module.ndpMain);
    settings.Open();
    settings.DefineDefaults();
}

// The company in the unfinished file: tables, default rows, server objects,
// role and settings; the module is closed again, also when a step fails.
bool BuildUnfinished(TdmBTKV &module, const QString &unfinished, const TOpenDatabaseView &view)
{
    CreateEmptyDatabase(unfinished);
    TPrgData &prg = PrgData();
    const QString server = prg.DBServer;
    const QString name = prg.DBName;
    prg.DBServer.clear();
    prg.DBName = unfinished;
    const auto restore = qScopeGuard([&prg, server, name] {
        prg.DBServer = server;
        prg.DBName = name;
    });
    auto closeOnFailure = qScopeGuard([&module] {
        try {
            module.CloseDatabase();
        } catch (const std::exception &) {
            // the unfinished file goes anyway; the first error tells why
        }
    });
    TOpenDatabaseView building = view;
    building.NewDatabase = true;
    if (OpenDatabaseWithCheck(module, building) != TOpenDatabaseResult::Opened)
        return false;
    if (view.Log)
        view.Log(QStringLiteral("Einstellungen der Firma werden angelegt"));
    WriteCompanySettings(module);
    closeOnFailure.dismiss();
    module.CloseDatabase();
    return true;
}

} // namespace

QString UnfinishedCompanyDatabase(const QString &file)
{
    return file + QStringLiteral(".neu");
}

bool CreateCompanyDatabase(TdmBTKV &module, const QString &file, const TOpenDatabaseView &view)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        throw EFCreateError(QStringLiteral("Der Ordner für die Firmendatenbank %1 lässt sich nicht anlegen.").arg(file));
    // A build takes as long as it takes; the lock of a builder that died is
    // stale at once, whatever its age.
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.lock())
        throw EFCreateError(QStringLiteral("Die Firmendatenbank %1 lässt sich nicht sperren.").arg(file));
    if (QFileInfo::exists(file))
        return true; // another process built it meanwhile

    // What an interrupted build left behind is no company: it goes first.
    const QString unfinished = UnfinishedCompanyDatabase(file);
    if (QFileInfo::exists(unfinished) && !QFile::remove(unfinished))
        throw EFCreateError(QStringLiteral("Die unfertige Firmendatenbank %1 lässt sich nicht löschen.").arg(unfinished));
    auto removeUnfinished = qScopeGuard([&unfinished] { QFile::remove(unfinished); });
    if (!BuildUnfinished(module, unfinished, view))
        return false;
    MakeDurable(unfinished);
    if (!QFile::rename(unfinished, file))
        throw EFCreateError(QStringLiteral("Die neue Firmendatenbank %1 lässt sich nicht umbenennen.").arg(file));
    removeUnfinished.dismiss();
    return true;
}
