#pragma once
// TSaveFile: a file written for the user (an export, a list, a file for
// another program) that replaces the old file of its name only once it is
// complete. The bytes go to a temporary file in the target's folder
// (QSaveFile), which Commit puts in place. A write the disk takes only in
// part (a full disk, a file-size limit) fails the file for good: Write
// raises, and nothing of it is put in place. Without Commit (an error, an
// abandoned run) the temporary file goes and the old file stays as it was.
//
//   TSaveFile datei(name);
//   datei.Open();              // EFCreateError "Die Datei %s kann nicht erstellt werden.\r\n<reason>"
//   datei.Write(bytes);        // EWriteError "Die Datei %s kann nicht geschrieben werden.\r\n<reason>"
//   datei.Commit();            // EWriteError; only now the old file is replaced

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QSaveFile;

class TSaveFile {
public:
    explicit TSaveFile(const QString &fileName);
    // Uncommitted: the temporary file is removed, the old file stays.
    ~TSaveFile();
    TSaveFile(const TSaveFile &) = delete;
    TSaveFile &operator=(const TSaveFile &) = delete;

    const QString &FileName() const { return FFileName; }

    void Open();
    // All the bytes, or EWriteError and the file is failed.
    void Write(const QByteArray &bytes);
    // Moves the write position (a header completed at the end).
    void Seek(qint64 position);
    // What the complete file will be known by once committed (FileIdentity,
    // base/exclusivefile.h); what was written so far is flushed. Empty when
    // the system does not say.
    QString Identity();
    // Puts the complete file in place of the old one.
    void Commit();
    // Drops what was written: the old file stays as it was.
    void Discard();

private:
    [[noreturn]] void Fail(const QString &reason);

    QString FFileName;
    std::unique_ptr<QSaveFile> FFile;
};

// The bytes as the file's whole new content, through a TSaveFile; raises
// its errors.
void WriteSaveFile(const QString &fileName, const QByteArray &bytes);

// For a writer that reports its failure as text instead of raising: runs
// the step (Open, Write, Commit of a TSaveFile) unless an earlier one
// failed, and keeps the message of a failure (EStreamError) in error, so
// that after the first failure nothing more is written. True while no step
// has failed.
bool SaveFileStep(QString &error, const std::function<void()> &step);
