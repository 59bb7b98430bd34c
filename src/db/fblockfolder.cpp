#include "db/fblockfolder.h"

#include "base/exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMarker = QStringLiteral("tessaro-programs.lock");

QString RunningNote(qint64 pid)
{
    return QStringLiteral("tessaro-%1.running").arg(pid);
}

bool IsRunningNote(const QString &name)
{
    return name.startsWith(QLatin1String("tessaro-")) && name.endsWith(QLatin1String(".running"));
}

QString SystemReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Berechtigung");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("der Datenträger ist voll");
    case EROFS:
        return QStringLiteral("der Datenträger ist schreibgeschützt");
    case ENOENT:
        return QStringLiteral("ein übergeordneter Ordner fehlt");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

[[noreturn]] void Fail(const QString &folder, const QString &reason)
{
    throw Exception(
        QStringLiteral("Der Ordner für die Sperrdateien der Datenbank-Engine, %1, %2.").arg(folder, reason));
}

// A folder of the account alone: made 0700, refused when it is none or
// belongs to another account (one who made it first in a shared /tmp).
void MakeOwnFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        Fail(folder, QStringLiteral("kann nicht angelegt werden (%1)").arg(SystemReason(errno)));
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        Fail(folder, QStringLiteral("kann nicht gelesen werden (%1)").arg(SystemReason(errno)));
    if (!S_ISDIR(info.st_mode))
        Fail(folder, QStringLiteral("ist kein Ordner"));
    if (info.st_uid != ::geteuid())
        Fail(folder, QStringLiteral("gehört einem anderen Benutzer"));
    if ((info.st_mode & 0077) != 0 && ::chmod(path.constData(), 0700) != 0)
        Fail(folder, QStringLiteral("kann nicht geschützt werden (%1)").arg(SystemReason(errno)));
}

// A folder named in FIREBIRD_LOCK: made when missing, and writable.
void CheckGivenFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        Fail(folder, QStringLiteral("kann nicht angelegt werden"));
    if (!QFileInfo(folder).isDir())
        Fail(folder, QStringLiteral("ist kein Ordner"));
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        Fail(folder, QStringLiteral("kann nicht beschrieben werden (%1)").arg(SystemReason(errno)));
}

// What no running program owns; the notice when a program's note was
// among it.
QString ClearLeftovers(const QString &folder)
{
    bool unended = false;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() == kMarker)
            continue;
        unended = unended || IsRunningNote(entry.fileName());
        QFile::remove(entry.filePath());
    }
    if (!unended)
        return QString();
    return QStringLiteral("Ein Programm dieses Benutzers, das die Datenbank-Engine benutzte (Tessaro oder der "
                          "Datenimport), wurde zuletzt nicht ordnungsgemäß beendet, etwa durch einen Absturz. Die "
                          "Sperrdateien, die es im Ordner %1 zurückgelassen hat, wurden entfernt.")
        .arg(folder);
}

std::string &OwnNote()
{
    static std::string path;
    return path;
}

// The program's note goes with its end; one killed leaves it behind.
void NoteRunning(const QString &folder)
{
    OwnNote() = QFile::encodeName(QDir(folder).filePath(RunningNote(::getpid()))).toStdString();
    const int fd = ::open(OwnNote().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    std::atexit([] { ::unlink(OwnNote().c_str()); });
}

// Joins the programs on the folder: alone, it first clears what is left.
// The marker stays open (and locked) until the process ends.
QString Join(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(QDir(folder).filePath(kMarker)).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                          0600);
    if (fd < 0)
        Fail(folder, QStringLiteral("kann nicht beschrieben werden (%1)").arg(SystemReason(errno)));
    const QString notice = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? ClearLeftovers(folder) : QString();
    // Shared from now on; a program clearing the folder meanwhile is waited for.
    while (::flock(fd, LOCK_SH) != 0)
        if (errno != EINTR)
            Fail(folder, QStringLiteral("kann nicht gesperrt werden (%1)").arg(SystemReason(errno)));
    NoteRunning(folder);
    return notice;
}

} // namespace

QString AccountEngineLockFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (!runtime.isEmpty() && ::stat(runtime.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && ::access(runtime.constData(), W_OK | X_OK) == 0)
        return QFile::decodeName(runtime) + QStringLiteral("/tessaro-firebird");
    return QDir::tempPath() + QStringLiteral("/tessaro-firebird-%1").arg(::geteuid());
}

TEngineLockFolder UseEngineLockFolder()
{
    static QString joined;
    const QString own = AccountEngineLockFolder();
    QString given = qEnvironmentVariable("FIREBIRD_LOCK");
    // A program started by another of the account (the import tool by
    // Tessaro) finds its folder there and joins it as well.
    if (given == own)
        given.clear();
    if (given.isEmpty() && joined == own)
        return {own, QString()};
    TEngineLockFolder result;
    if (!given.isEmpty()) {
        CheckGivenFolder(given);
        result.Folder = given;
    } else {
        result.Folder = own;
        MakeOwnFolder(own);
        result.Notice = Join(own);
        joined = own;
    }
    qputenv("FIREBIRD_LOCK", QFile::encodeName(result.Folder));
    return result;
}
