#include "base/exclusivefile.h"

#include "base/diskfull.h"
#include "base/exceptions.h"
#include "base/format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes gathered before they go to the disk: a batch is written line by line.
constexpr qsizetype kBufferSize = 64 * 1024;
// Candidates tried before the folder counts as full of names.
constexpr int kMostCandidates = 100000;

QString SystemText(int error)
{
    return IsDiskFullError(error) ? DiskFullText() : qt_error_string(error);
}

QString Identity(const struct stat &info)
{
    return QStringLiteral("%1:%2").arg(quint64(info.st_ino), 0, 16).arg(quint64(info.st_size), 0, 16);
}

// The mode a new file gets from the user's mask, as any program's file does.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The errors of a file system that has no files without a name, or no link
// to one (no /proc): the hidden temporary file serves there.
bool NoUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// The errors of a file system that links no files (some network and FAT
// file systems): a name is then claimed by creating it exclusively.
bool NoLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EXDEV;
}

} // namespace

TExclusiveFile::TExclusiveFile(const QString &folder) : FFolder(folder) {}

TExclusiveFile::~TExclusiveFile()
{
    Discard();
}

void TExclusiveFile::Open()
{
    Discard();
    const QByteArray folder = QFile::encodeName(FFolder);
    // Linked later through /proc; without it, only the hidden file can be placed.
    if (QFileInfo::exists(QStringLiteral("/proc/self/fd"))) {
        FHandle = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (FHandle < 0 && !NoUnnamedFiles(errno))
            throw EFCreateError(Format(QStringLiteral("Die Datei %s kann nicht erstellt werden.\r\n%s"),
                                       {FFolder, SystemText(errno)}));
    }
    if (FHandle >= 0)
        return;
    QByteArray name = QFile::encodeName(QDir(FFolder).filePath(QStringLiteral(".tessaro-XXXXXX")));
    FHandle = ::mkostemp(name.data(), O_CLOEXEC);
    if (FHandle < 0)
        throw EFCreateError(Format(QStringLiteral("Die Datei %s kann nicht erstellt werden.\r\n%s"),
                                   {FFolder, SystemText(errno)}));
    FTemporary = QFile::decodeName(name);
    ::fchmod(FHandle, NewFileMode());
}

void TExclusiveFile::Fail(const QString &name, int error)
{
    Discard();
    throw EWriteError(
        Format(QStringLiteral("Die Datei %s kann nicht geschrieben werden.\r\n%s"), {name, SystemText(error)}));
}

void TExclusiveFile::Flush()
{
    if (FHandle < 0)
        Fail(FFolder, EBADF);
    const char *data = FBuffer.constData();
    qsizetype left = FBuffer.size();
    while (left > 0) {
        errno = 0;
        const ssize_t written = ::write(FHandle, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A write the disk took only in part is a full disk.
        if (written <= 0)
            Fail(FFolder, errno != 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    FBuffer.clear();
}

void TExclusiveFile::Write(const QByteArray &bytes)
{
    if (FHandle < 0)
        Fail(FFolder, EBADF);
    FBuffer += bytes;
    if (FBuffer.size() >= kBufferSize)
        Flush();
}

QString TExclusiveFile::Identity()
{
    Flush();
    return HandleIdentity(FHandle);
}

QString TExclusiveFile::Place(const std::function<QString(int)> &candidate)
{
    Flush();
    // The content is on the disk before any name points to it.
    if (::fsync(FHandle) != 0 && errno != EINVAL)
        Fail(FFolder, errno);
    QString placed;
    for (int n = 1; placed.isEmpty(); ++n) {
        if (n > kMostCandidates)
            Fail(candidate(1), EEXIST);
        const QString name = candidate(n);
        if (PlaceAs(name))
            placed = name;
    }
    Discard();
    return placed;
}

bool TExclusiveFile::PlaceAs(const QString &name)
{
    const QByteArray target = QFile::encodeName(name);
    if (FTemporary.isEmpty()) {
        const QByteArray unnamed = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(FHandle);
        if (::linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            Fail(name, errno);
        return false;
    }
    const QByteArray temporary = QFile::encodeName(FTemporary);
    if (::link(temporary.constData(), target.constData()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (!NoLinks(errno))
        Fail(name, errno);
    // The name claimed by creating it; the complete file then takes the place of that empty one.
    const int claim = ::open(target.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (claim < 0 && errno == EEXIST)
        return false;
    if (claim < 0)
        Fail(name, errno);
    ::close(claim);
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(target.constData());
        Fail(name, error);
    }
    FTemporary.clear();
    return true;
}

void TExclusiveFile::Discard()
{
    FBuffer.clear();
    if (FHandle >= 0)
        ::close(FHandle);
    FHandle = -1;
    if (!FTemporary.isEmpty())
        ::unlink(QFile::encodeName(FTemporary).constData());
    FTemporary.clear();
}

QString FileIdentity(const QString &path)
{
    struct stat info{};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return QString();
    return Identity(info);
}

QString HandleIdentity(int handle)
{
    struct stat info{};
    if (handle < 0 || ::fstat(handle, &info) != 0)
        return QString();
    return Identity(info);
}
