#include "tools/impdbfmemo.h"

#include "base/pdxtable.h"
#include "tools/impquelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

constexpr qint64 kDBase3Block = 512;
const QByteArray kDBase4Mark("\xFF\xFF\x08\x00", 4);

// A memo file of the table: the first of the suffixes that is there
// (compared without regard to case).
QString MemoFileOf(const QString &table, bool &foxPro)
{
    const QFileInfo info(table);
    for (const char *suffix : {".fpt", ".dbt"}) {
        const QString found = FindFileNoCase(info.absolutePath(), info.completeBaseName() + QLatin1String(suffix));
        if (!found.isEmpty()) {
            foxPro = qstrcmp(suffix, ".fpt") == 0;
            return found;
        }
    }
    return QString();
}

} // namespace

TImpDbfMemos::TImpDbfMemos(const QString &table)
{
    FFileName = MemoFileOf(table, FFoxPro);
    if (FFileName.isEmpty())
        throw EImpQuelle(QStringLiteral("Die Memodatei der dBase-Tabelle (\"%1.dbt\" oder \".fpt\") fehlt.")
                             .arg(QDir::toNativeSeparators(QFileInfo(table).absolutePath() + u'/'
                                                           + QFileInfo(table).completeBaseName())));
    QFile file(FFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EImpQuelle(QStringLiteral("Die Memodatei \"%1\" lässt sich nicht öffnen: %2")
                             .arg(QDir::toNativeSeparators(FFileName), file.errorString()));
    FBytes = file.readAll();
    // FoxPro gives its block size big-endian at byte 6, dBase IV little-endian
    // at byte 20; dBase III leaves it empty and means 512.
    if (FFoxPro && FBytes.size() >= 8)
        FBlockSize = qFromBigEndian<quint16>(FBytes.constData() + 6);
    else if (!FFoxPro && FBytes.size() >= 22)
        FBlockSize = qFromLittleEndian<quint16>(FBytes.constData() + 20);
    if (FBlockSize <= 0)
        FBlockSize = kDBase3Block;
}

QByteArray TImpDbfMemos::Read(qint64 block, bool *binary) const
{
    if (binary)
        *binary = false;
    const qint64 start = block * FBlockSize;
    if (block <= 0 || start >= FBytes.size())
        throw EImpQuelle(QStringLiteral("Das Memo in Block %1 liegt außerhalb der Memodatei \"%2\".")
                             .arg(block)
                             .arg(QDir::toNativeSeparators(FFileName)));
    if (FFoxPro)
        return FoxPro(start, binary);
    if (FBytes.mid(start, 4) == kDBase4Mark)
        return DBase4(start);
    return DBase3(start);
}

void TImpDbfMemos::Require(qint64 end) const
{
    if (end > FBytes.size())
        throw EImpQuelle(QStringLiteral("Die Memodatei \"%1\" ist unvollständig.").arg(QDir::toNativeSeparators(FFileName)));
}

QByteArray TImpDbfMemos::FoxPro(qint64 start, bool *binary) const
{
    Require(start + 8);
    const quint32 type = qFromBigEndian<quint32>(FBytes.constData() + start);
    const qint64 length = qFromBigEndian<quint32>(FBytes.constData() + start + 4);
    Require(start + 8 + length);
    if (binary)
        *binary = type != 1;
    return FBytes.mid(start + 8, length);
}

QByteArray TImpDbfMemos::DBase4(qint64 start) const
{
    // Writers differ on whether the length counts the eight bytes of the
    // block's start: as many bytes as it says are taken (the block's zero
    // padding follows the text), the text ends at its end mark.
    Require(start + 8);
    const qint64 length = qFromLittleEndian<quint32>(FBytes.constData() + start + 4);
    QByteArray memo = FBytes.mid(start + 8, length);
    const qsizetype end = memo.indexOf('\x1F');
    return end < 0 ? memo : memo.left(end);
}

QByteArray TImpDbfMemos::DBase3(qint64 start) const
{
    const qsizetype end = FBytes.indexOf('\x1A', start);
    return FBytes.mid(start, end < 0 ? -1 : end - start);
}
