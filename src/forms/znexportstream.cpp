#include "forms/znexportstream.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/format.h"

#include <QSaveFile>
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
    auto file = std::make_unique<QSaveFile>(FileName);
    if (!file->open(QIODevice::WriteOnly))
        throw EFCreateError(Format(QStringLiteral("Die Datei %s kann nicht erstellt werden.\r\n%s"),
                                   {FileName, file->errorString()}));
    FFile = std::move(file);
    FStream = FFile.get();
    return TZNExport::Open();
}

void TZNStreamExport::Close()
{
    FlushStream();
    TZNExport::Close();
    if (FCallerStream || !FFile)
        return;
    std::unique_ptr<QSaveFile> file = std::move(FFile);
    FStream = nullptr;
    if (!file->commit())
        throw EWriteError(Format(QStringLiteral("Die Datei %s kann nicht geschrieben werden.\r\n%s"),
                                 {FileName, file->errorString()}));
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
    if (!FStream || FPending.size() >= StreamExportBlock)
        FlushStream();
}

void TZNStreamExport::FlushStream()
{
    if (FPending.isEmpty())
        return;
    const bool written = FStream && FStream->write(FPending) == FPending.size();
    FPending.resize(0);
    if (written)
        return;
    const QString reason = FStream ? FStream->errorString() : QString();
    // A stream the caller handed over has no file name of ours.
    if (FCallerStream)
        throw EWriteError(Format(QStringLiteral("Der Datenstrom kann nicht geschrieben werden.\r\n%s"), {reason}));
    throw EWriteError(Format(QStringLiteral("Die Datei %s kann nicht geschrieben werden.\r\n%s"), {FileName, reason}));
}
