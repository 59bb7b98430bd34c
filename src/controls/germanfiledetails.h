#pragma once
// The size and date columns of a file list in German, whatever the
// system's language: Qt's file system model writes them in the system's
// locale ("16 Dec 2026 14:30", "1.5 KiB" under a C locale), while the program
// writes every date and number the German way ("16.12.2026 14:30",
// "1,5 KiB"). The document explorer and the file and folder dialogs show
// their files through this.
//
//   QVariant text = GermanFileDetail(model, sourceIndex, role);
//   if (text.isValid()) return text;     // else the model's own answer

#include <QSortFilterProxyModel>
#include <QVariant>

class QFileSystemModel;

// The display text of the size (column 1) or the change date (column 3) of
// a file of the model; invalid for other columns and roles and for the size
// of a folder.
QVariant GermanFileDetail(const QFileSystemModel &model, const QModelIndex &index, int role);

// A proxy over a file system model with those two columns in German.
class TGermanFileDetails : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    QVariant data(const QModelIndex &index, int role) const override;
};
