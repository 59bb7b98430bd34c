#pragma once
// TZNStreamExport: the exports that write a byte stream (text, XML, HTML),
// into the file FileName or into a stream the caller hands over (the
// wizard's preview). Text goes out in Windows-1252, one byte per character.
//
// The file is written under a temporary name and put in place when the run
// closes, so a target that cannot be opened leaves the old file as it was;
// once opened, what a run wrote stays, also after a failure in a row. The
// bytes go out in blocks (and the rest when the run closes): a stream write
// per value would cost more than the value.

#include "forms/znexport.h"

#include <QByteArray>
#include <memory>

class QIODevice;
class QSaveFile;

class TZNStreamExport : public TZNExport {
public:
    TZNStreamExport();
    ~TZNStreamExport() override;

    QString FileName;

    bool Open() override;
    void Close() override;
    // Runs with the caller's stream as output, from its current position; the
    // stream stays the caller's and open. The export forgets it afterwards.
    virtual bool ExecuteStream(QIODevice &stream);

protected:
    // Writes the text's bytes; nothing for an empty text. Raises EWriteError.
    void WriteStream(const QString &text);

    void EndRows() override { FlushStream(); }

private:
    void FlushStream();

    QByteArray FPending;
    QIODevice *FStream = nullptr;
    bool FCallerStream = false;
    std::unique_ptr<QSaveFile> FFile;
};
