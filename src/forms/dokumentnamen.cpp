/*
 * Builds the names of record folders from a record's kind, number and search term, and looks up
 * existing or free names on disk. Nothing here creates or renames a folder; the functions return
 * names, and an empty one means that there is none.
 */
#include "forms/dokumentnamen.h"

#include "base/zdstr.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Numbered variants of new names: "(2)" to "(19)".
constexpr int DokumentNameMaxVariant = 19;

} // namespace

QString DokumentNameStep(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        if (c == u'/' || c.category() == QChar::Other_Control)
            c = u'_';
    return result;
}

QString DokumentRecordFolderName(const TDokumentRecord &record)
{
    const TDokumentArtInfo &info = DokumentArtInfo(record.Art);
    QString name = info.RecordPrefix + DokumentNameStep(Trim(record.Nummer));
    if (info.WithSuchbegriff)
        name += QStringLiteral(" - ") + DokumentNameStep(record.Suchbegriff);
    return name;
}

// Must be put together exactly as in DokumentRecordFolderName, or existing folders are no longer
// found. The closing " - " keeps "KdNr 5 - " from matching "KdNr 50 - ".
QString DokumentRenamePrefix(const TDokumentRecord &record)
{
    const TDokumentArtInfo &info = DokumentArtInfo(record.Art);
    if (!info.WithSuchbegriff)
        return QString();
    return info.RecordPrefix + DokumentNameStep(Trim(record.Nummer)) + QStringLiteral(" - ");
}

QString FindDokumentFolderByPrefix(const QString &kindFolder, const QString &prefix)
{
    const QStringList folders =
        QDir(kindFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &folder : folders)
        if (folder.startsWith(prefix))
            return folder;
    return QString();
}

bool IsPlainDokumentSubPath(const QString &relativePath)
{
    // A leading, trailing or doubled slash yields an empty step, so "/a" and "a//b" are refused,
    // as is an empty path.
    const QStringList steps = relativePath.split(u'/');
    for (const QString &step : steps)
        if (step.isEmpty() || step == u"." || step == u"..")
            return false;
    return true;
}

QString UniqueDokumentName(const QString &folder, const QString &base, const QString &ext)
{
    const QDir dir(folder);
    for (int variant = 1; variant <= DokumentNameMaxVariant; ++variant) {
        const QString name =
            variant == 1 ? base + ext : QStringLiteral("%1 (%2)%3").arg(base).arg(variant).arg(ext);
        const QFileInfo info(dir.filePath(name));
        // exists follows links and is false for one whose target is gone; isSymLink makes such a
        // name count as taken.
        if (!info.exists() && !info.isSymLink())
            return name;
    }
    return QString();
}
