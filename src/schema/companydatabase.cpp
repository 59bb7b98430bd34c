#include "schema/companydatabase.h"

#include "base/exceptions.h"
#include "base/zdfilectrl.h"
#include "db/fbdatabase.h"
#include "db/fbforcedwrites.h"
#include "db/prgdata.h"
#include "schema/btsetupobj.h"
#include "schema/defaultrowwriter.h"
#include "schema/dmbtkv.h"
#include "schema/opendatabase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <optional>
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

// The main store: a new company keeps stock from its first article on.
void WriteMainStore(TdmBTKV &module)
{
    SetDefaultRows(module.ndpMain, module.sgenLfdnr, QStringLiteral("LAGER"), true, false);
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
    WriteMainStore(module);
    closeOnFailure.dismiss();
    module.CloseDatabase();
    return true;
}

// Who holds a lock file, as far as it tells. The file holds, one a line,
// the holder's process id, program, computer name, computer id and boot id
// (QLockFile's format); a lock is read by the same rules QLockFile judges it.
struct TLockHolder {
    bool Present = false;  // there is a lock file
    bool Live = false;     // a running copy of this program holds it (or one on another computer)
    qint64 Pid = 0;
    QString Host;
    QString Why;           // why it counts as no one's (German, for the log)
    QByteArray Content;    // what the file held when it was read
};

// The name of the program a process runs; empty when it cannot be told.
QString LockProcessName(qint64 pid)
{
    QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (exe.endsWith(QLatin1String(" (deleted)")))
        exe.chop(10);
    return QFileInfo(exe).fileName();
}

bool LockProcessAlive(qint64 pid)
{
    return kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Judges a lock file's lines; Why stays empty for a live holder.
void JudgeLockHolder(TLockHolder &holder)
{
    const QList<QByteArray> lines = holder.Content.split('\n');
    auto line = [&lines](int i) { return i < lines.size() ? QString::fromUtf8(lines[i]).trimmed() : QString(); };
    bool isNumber = false;
    holder.Pid = line(0).toLongLong(&isNumber);
    holder.Host = line(2);
    if (holder.Content.isEmpty()) {
        holder.Why = QStringLiteral("sie ist leer");
        return;
    }
    if (!isNumber || holder.Pid <= 0) {
        holder.Why = QStringLiteral("sie nennt keinen Prozess");
        return;
    }
    bool sameHost = holder.Host.isEmpty() || holder.Host == QSysInfo::machineHostName();
    if (!line(3).isEmpty() && !QSysInfo::machineUniqueId().isEmpty())
        sameHost = line(3).toUtf8() == QSysInfo::machineUniqueId();
    if (!sameHost) {
        holder.Live = true; // a process of another computer cannot be asked
        return;
    }
    if (!line(4).isEmpty() && line(4).toUtf8() != QSysInfo::bootUniqueId()) {
        holder.Why = QStringLiteral("der Rechner wurde seitdem neu gestartet");
    } else if (!LockProcessAlive(holder.Pid)) {
        holder.Why = QStringLiteral("Prozess %1 läuft nicht mehr").arg(holder.Pid);
    } else {
        const QString running = LockProcessName(holder.Pid);
        holder.Live = running == QFileInfo(line(1)).fileName();
        if (!holder.Live)
            holder.Why = QStringLiteral("Prozess %1 ist kein Tessaro-Programm").arg(holder.Pid);
    }
}

TLockHolder ReadLockHolder(const QString &fileName)
{
    TLockHolder holder;
    QFile file(fileName);
    holder.Present = file.exists();
    if (!holder.Present)
        return holder;
    if (!file.open(QIODevice::ReadOnly)) {
        holder.Why = QStringLiteral("sie ist nicht lesbar");
        return holder;
    }
    holder.Content = file.readAll();
    JudgeLockHolder(holder);
    return holder;
}

// Removes the lock file when it still holds what it held when found no
// one's; another start that takes it over meanwhile keeps its own.
bool RemoveStaleLock(QLockFile &lock, const QString &fileName, const QByteArray &content)
{
    QLockFile removing(fileName + QStringLiteral(".rmlock"));
    if (!removing.tryLock(100))
        return false;
    QFile file(fileName);
    if (file.exists() && file.open(QIODevice::ReadOnly) && file.readAll() != content)
        return false;
    file.close();
    return lock.removeStaleLockFile() || !QFileInfo::exists(fileName);
}

QString LockHolderText(const TLockHolder &holder)
{
    return holder.Host.isEmpty() || holder.Host == QSysInfo::machineHostName()
               ? QStringLiteral("Prozess %1").arg(holder.Pid)
               : QStringLiteral("Prozess %1 auf %2").arg(holder.Pid).arg(holder.Host);
}

} // namespace

void LockCompanyBuild(QLockFile &lock, const TCompanyLockWait &wait, const std::function<void(const QString &)> &log)
{
    const QString fileName = QFileInfo(lock.fileName()).absoluteFilePath();
    auto say = [&log](const QString &text) {
        if (log)
            log(text);
    };
    auto takenOver = [&say, &fileName](const TLockHolder &holder) {
        say(QStringLiteral("Die Sperrdatei %1 wird übernommen: %2.").arg(fileName, holder.Why));
    };
    // QLockFile itself takes over a lock whose process is gone (or is another
    // program, or from before the computer's start): it is read first to say
    // so. An empty or unreadable lock it never takes over.
    lock.setStaleLockTime(0);
    std::optional<QDeadlineTimer> staleUntil, liveUntil;
    QByteArray staleContent;
    for (;;) {
        const TLockHolder before = ReadLockHolder(fileName);
        if (lock.tryLock(0)) {
            if (before.Present && !before.Live && before.Pid > 0)
                takenOver(before);
            return;
        }
        if (lock.error() != QLockFile::LockFailedError)
            throw EFCreateError(QStringLiteral("Die Sperrdatei %1 lässt sich nicht anlegen.").arg(fileName));
        const TLockHolder holder = ReadLockHolder(fileName);
        if (holder.Live) {
            staleUntil.reset();
            if (!liveUntil) {
                liveUntil = QDeadlineTimer(wait.LiveMs);
                say(QStringLiteral("Die Firmendatenbank wird gerade von einem anderen Tessaro-Programm angelegt (%1); "
                                   "es wird gewartet.")
                        .arg(LockHolderText(holder)));
            } else if (liveUntil->hasExpired()) {
                throw EFCreateError(QStringLiteral("Die Firmendatenbank wird gerade von einem anderen Tessaro-Programm "
                                                   "angelegt (%1, Sperrdatei %2).\r\nBitte starten Sie Tessaro "
                                                   "erneut, sobald es fertig ist.")
                                        .arg(LockHolderText(holder), fileName));
            }
        } else if (holder.Present) {
            liveUntil.reset();
            // What changes is in use: the wait starts again.
            if (!staleUntil || holder.Content != staleContent) {
                staleUntil = QDeadlineTimer(wait.StaleMs);
                staleContent = holder.Content;
            } else if (staleUntil->hasExpired() && RemoveStaleLock(lock, fileName, staleContent)) {
                takenOver(holder);
                staleUntil.reset();
                continue;
            }
        }
        QThread::msleep(50);
    }
}

QString UnfinishedCompanyDatabase(const QString &file)
{
    return file + QStringLiteral(".neu");
}

bool CreateCompanyDatabase(TdmBTKV &module, const QString &file, const TOpenDatabaseView &view)
{
    // The company's folder and file are the user's alone: they hold every row.
    if (!ForcePrivateDir(QFileInfo(file).absolutePath()))
        throw EFCreateError(QStringLiteral("Der Ordner für die Firmendatenbank %1 lässt sich nicht anlegen.").arg(file));
    QLockFile lock(file + QStringLiteral(".lock"));
    LockCompanyBuild(lock, TCompanyLockWait(), view.Log);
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
    // The engine makes its files readable for the group as well.
    if (!QFile::setPermissions(unfinished, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || !QFile::rename(unfinished, file))
        throw EFCreateError(QStringLiteral("Die neue Firmendatenbank %1 lässt sich nicht umbenennen.").arg(file));
    removeUnfinished.dismiss();
    return true;
}
