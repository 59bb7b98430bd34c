#pragma once
// TZNStreamExport: the exports that write a byte stream (text, XML, HTML),
// into the file FileName or into a stream the caller hands over (the
// wizard's preview). Text goes out in Windows-1252, one byte per character.
//
// The file is written through a TSaveFile (base/savefile.h): it replaces
// the old file only when the run closes complete, so a target that cannot
// be opened, a failure in a row or a disk that takes the bytes only in part
// leaves the old file as it was. The bytes go out in blocks (and the rest
// when the run closes): a stream write per value would cost more than the
// value.

#include "forms/znexport.h"

#include <QByteArray>
#include <memory>

class QIODevice;
class TSaveFile;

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
    std::unique_ptr<TSaveFile> FFile;
};
