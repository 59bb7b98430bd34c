/*
 * Puts German file details and, while enabled, scaled pictures over a QFileSystemModel. data()
 * answers the details first, then the icon of column 0 from a cache keyed by path; everything else
 * passes through.
 */
#include "forms/dokumentthumbnails.h"

#include "controls/germanfiledetails.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QImageReader>
#include <QPixmap>

void TDokumentThumbnails::SetEnabled(bool enabled)
{
    if (FEnabled == enabled)
        return;
    beginResetModel();
    FEnabled = enabled;
    FCache.clear();
    endResetModel();
}

QVariant TDokumentThumbnails::data(const QModelIndex &index, int role) const
{
    if (const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel())) {
        const QVariant german = GermanFileDetail(*files, mapToSource(index), role);
        if (german.isValid())
            return german;
    }
    if (!FEnabled || role != Qt::DecorationRole || index.column() != 0)
        return QIdentityProxyModel::data(index, role);
    const QString file = QIdentityProxyModel::data(index, QFileSystemModel::FilePathRole).toString();
    const QFileInfo info(file);
    if (!info.isFile())
        return QIdentityProxyModel::data(index, role);
    // A new entry has an invalid date, so the first look loads the picture. A null icon is kept
    // too: a file that is no picture is not read again until its date changes.
    TCached &cached = FCache[file];
    if (cached.Changed != info.lastModified()) {
        cached.Changed = info.lastModified();
        cached.Icon = Thumbnail(file);
    }
    return cached.Icon.isNull() ? QIdentityProxyModel::data(index, role) : QVariant(cached.Icon);
}

QIcon TDokumentThumbnails::Thumbnail(const QString &file)
{
    QImageReader reader(file);
    if (!reader.canRead())
        return QIcon();
    // Only scaled down: a small picture keeps its size.
    const QSize size = reader.size();
    // Set before read(), so the reader delivers the small form: 1920x1080 becomes 96x54, 50x40
    // stays.
    if (size.isValid() && (size.width() > ThumbnailSize || size.height() > ThumbnailSize))
        reader.setScaledSize(size.scaled(ThumbnailSize, ThumbnailSize, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
