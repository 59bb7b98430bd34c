/*
 * Gives the size and date columns of a file list their German text. The proxy maps its index to
 * the source model, asks the free function and keeps that answer only if it is valid; otherwise
 * the usual proxy answer stands.
 */
#include "controls/germanfiledetails.h"

#include "base/formatsettings.h"
#include "base/qttranslations.h"

#include <QDateTime>
#include <QFileSystemModel>

namespace {

// The columns of QFileSystemModel.
constexpr int kFileSizeColumn = 1;
constexpr int kFileDateColumn = 3;

} // namespace

QVariant GermanFileDetail(const QFileSystemModel &model, const QModelIndex &index, int role)
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    if (index.column() == kFileDateColumn)
        return model.lastModified(index).toString(FormatSettings().ShortDateFormat + QStringLiteral(" hh:mm"));
    if (index.column() == kFileSizeColumn && !model.isDir(index))
        return ProgramLocale().formattedDataSize(model.size(index));
    return QVariant();
}

QVariant TGermanFileDetails::data(const QModelIndex &index, int role) const
{
    if (const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel())) {
        // The proxy may sort or filter, so its row 3 can be row 7 of the model, which understands
        // only its own indexes.
        const QVariant german = GermanFileDetail(*files, mapToSource(index), role);
        if (german.isValid())
            return german;
    }
    return QSortFilterProxyModel::data(index, role);
}
