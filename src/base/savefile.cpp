#include "base/savefile.h"

#include "base/exceptions.h"
#include "base/exclusivefile.h"
#include "base/diskfull.h"
#include "base/format.h"

#include <QSaveFile>
#include <cerrno>

namespace {

// What the file says of its failure. A write the disk took only in part
// leaves no error of its own (Qt's text is then "Unknown error"), nor does
// one the disk refused for want of room: both are a full disk to the user.
// error: errno right after the failed call, 0 before it.
QString SaveFileReason(const QSaveFile &file, int error)
{
    if (IsDiskFullError(error) || file.error() == QFileDevice::NoError)
        return DiskFullText();
    if ((file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResizeError) && error == 0)
        return DiskFullText();
    return file.errorString();
}

} // namespace

TSaveFile::TSaveFile(const QString &fileName) : FFileName(fileName) {}

TSaveFile::~TSaveFile() = default;

void TSaveFile::Open()
{
    auto file = std::make_unique<QSaveFile>(FFileName);
    if (!file->open(QIODevice::WriteOnly))
        throw EFCreateError(Format(QStringLiteral("Die Datei %s kann nicht erstellt werden.\r\n%s"),
                                   {FFileName, file->errorString()}));
    FFile = std::move(file);
}

void TSaveFile::Fail(const QString &reason)
{
    Discard();
    throw EWriteError(Format(QStringLiteral("Die Datei %s kann nicht geschrieben werden.\r\n%s"), {FFileName, reason}));
}

void TSaveFile::Write(const QByteArray &bytes)
{
    if (!FFile)
        Fail(QStringLiteral("Die Datei ist nicht geöffnet."));
    errno = 0;
    if (FFile->write(bytes) != bytes.size())
        Fail(SaveFileReason(*FFile, errno));
}

void TSaveFile::Seek(qint64 position)
{
    if (!FFile)
        Fail(QStringLiteral("Die Datei ist nicht geöffnet."));
    errno = 0;
    if (!FFile->seek(position))
        Fail(SaveFileReason(*FFile, errno));
}

QString TSaveFile::Identity()
{
    if (!FFile)
        Fail(QStringLiteral("Die Datei ist nicht geöffnet."));
    errno = 0;
    if (!FFile->flush())
        Fail(SaveFileReason(*FFile, errno));
    return HandleIdentity(FFile->handle());
}

void TSaveFile::Commit()
{
    if (!FFile)
        Fail(QStringLiteral("Die Datei ist nicht geöffnet."));
    std::unique_ptr<QSaveFile> file = std::move(FFile);
    errno = 0;
    if (!file->commit())
        Fail(SaveFileReason(*file, errno));
}

void TSaveFile::Discard()
{
    if (!FFile)
        return;
    FFile->cancelWriting();
    FFile.reset();
}

void WriteSaveFile(const QString &fileName, const QByteArray &bytes)
{
    TSaveFile file(fileName);
    file.Open();
    file.Write(bytes);
    file.Commit();
}

bool SaveFileStep(QString &error, const std::function<void()> &step)
{
    if (!error.isEmpty())
        return false;
    try {
        step();
    } catch (const EStreamError &e) {
        error = e.Message();
    }
    return error.isEmpty();
}
