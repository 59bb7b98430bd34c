#include "base/savefile.h"

#include "base/exceptions.h"
#include "base/format.h"

#include <QSaveFile>

namespace {

// What the file says of its failure; a write the disk took only in part
// leaves no error of its own.
QString SaveFileReason(const QSaveFile &file)
{
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return QStringLiteral("Der Datenträger hat nicht alle Daten aufgenommen (voll, oder die Dateigröße ist "
                          "begrenzt).");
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
    if (FFile->write(bytes) != bytes.size())
        Fail(SaveFileReason(*FFile));
}

void TSaveFile::Seek(qint64 position)
{
    if (!FFile)
        Fail(QStringLiteral("Die Datei ist nicht geöffnet."));
    if (!FFile->seek(position))
        Fail(SaveFileReason(*FFile));
}

void TSaveFile::Commit()
{
    if (!FFile)
        Fail(QStringLiteral("Die Datei ist nicht geöffnet."));
    std::unique_ptr<QSaveFile> file = std::move(FFile);
    if (!file->commit())
        Fail(SaveFileReason(*file));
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
