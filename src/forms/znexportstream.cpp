/*
 * Gathers encoded text in FPending and passes it on in blocks, either to a TSaveFile or to a
 * device the caller owns. Open chooses the target, WriteStream fills the buffer, FlushStream
 * empties it, and Close decides whether the file is committed or dropped. ExecuteStream sets the
 * device before Execute, so Open then creates no file.
 */
#include "forms/znexportstream.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/savefile.h"

#include <QScopeGuard>

TZNStreamExport::TZNStreamExport() = default;
TZNStreamExport::~TZNStreamExport() = default;

namespace {

constexpr qsizetype StreamExportBlock = 64 * 1024;

} // namespace

bool TZNStreamExport::Open()
{
    FPending.resize(0);
    if (FCallerStream)
        return TZNExport::Open();
    auto file = std::make_unique<TSaveFile>(FileName);
    file->Open();
    FFile = std::move(file);
    return TZNExport::Open();
}

void TZNStreamExport::Close()
{
    // The file ends with the run: put in place when the run is complete, else dropped.
    const auto ende = qScopeGuard([this] { FFile.reset(); });
    if (FFile && RunFailed())
        FPending.resize(0);
    else
        FlushStream(); // a caller's stream gets what the run wrote
    // The base class closes before the commit, so an exception raised there leaves the file
    // uncommitted.
    TZNExport::Close();
    if (FFile && !RunFailed())
        FFile->Commit();
}

bool TZNStreamExport::ExecuteStream(QIODevice &stream)
{
    FStream = &stream;
    FCallerStream = true;
    const auto forget = qScopeGuard([this] {
        FStream = nullptr;
        FCallerStream = false;
    });
    return Execute();
}

void TZNStreamExport::WriteStream(const QString &text)
{
    if (text.isEmpty())
        return;
    AppendAnsi(FPending, text);
    // With neither target present the flush comes at once, and FlushStream raises instead of
    // gathering text without a receiver.
    if ((!FStream && !FFile) || FPending.size() >= StreamExportBlock)
        FlushStream();
}

void TZNStreamExport::FlushStream()
{
    if (FPending.isEmpty())
        return;
    // The buffer is emptied before the write, so after a failed write Close does not send the same
    // bytes again.
    const QByteArray bytes = std::exchange(FPending, QByteArray());
    if (FFile) {
        FFile->Write(bytes);
        return;
    }
    if (FStream && FStream->write(bytes) == bytes.size())
        return;
    const QString reason = FStream ? FStream->errorString() : QString();
    // A stream the caller handed over has no file name of ours.
    if (FCallerStream)
        throw EWriteError(Format(QStringLiteral("Der Datenstrom kann nicht geschrieben werden.\r\n%s"), {reason}));
    throw EWriteError(Format(QStringLiteral("Die Datei %s kann nicht geschrieben werden.\r\n%s"), {FileName, reason}));
}
