#pragma once
// The pictures of a file list in thumbnail view: while switched on, a
// picture file shows itself scaled down instead of its type's icon. The
// pictures are read once per file and change time, and only their scaled
// form is kept. Sizes and dates show in German (controls/germanfiledetails.h).

#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QIdentityProxyModel>

class TDokumentThumbnails : public QIdentityProxyModel {
public:
    static constexpr int ThumbnailSize = 96;

    using QIdentityProxyModel::QIdentityProxyModel;

    void SetEnabled(bool enabled);
    bool Enabled() const { return FEnabled; }
    QVariant data(const QModelIndex &index, int role) const override;

    // The scaled picture of a file; a null icon for files that are no
    // picture or cannot be read.
    static QIcon Thumbnail(const QString &file);

private:
    struct TCached {
        QDateTime Changed;
        QIcon Icon;
    };
    bool FEnabled = false;
    mutable QHash<QString, TCached> FCache;
};
