#pragma once
// TDokumentAnsicht: one folder view of the document explorer: a folder tree
// beside a file list that shows the folder selected in the tree. The list
// has the five views of the explorer's view buttons, by their stored
// letters: "M" thumbnails (pictures read and scaled), "K" large icons, "S"
// small icons, "L" list, "D" details. Both read the file system through
// their own models, which load in the background.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QWidget>

class QFileSystemModel;
class QListView;
class QModelIndex;
class QSplitter;
class QStackedWidget;
class QTreeView;
class TDokumentThumbnails;

class TDokumentAnsicht : public QWidget {
    Q_OBJECT
public:
    explicit TDokumentAnsicht(const QString &name, QWidget *parent = nullptr);

    // Roots the tree at the folder and selects it.
    void SetRoot(const QString &folder);
    QString RootPath() const;
    // The folder selected in the tree, which the list shows.
    QString CurrentFolder() const;
    // Selects a folder below the root (and shows it in the list).
    void SetCurrentFolder(const QString &folder);

    // One of "MKSLD"; any other letter leaves the view as it is.
    void SetView(QChar letter);
    QChar View() const { return FView; }
    int SortColumn() const;
    bool SortDescending() const;
    void SortBy(int column, bool descending);
    QStringList ColumnCaptions() const;

    int TreeWidth() const;
    void SetTreeWidth(int width);

    // Reads the shown folder again.
    void Refresh();
    // The selected entries: of the tree when it has the focus, else of the list.
    QStringList SelectedPaths() const;
    // Selects the entry of the list's folder and starts renaming it.
    void SelectAndRename(const QString &path);

    QTreeView *Tree() const { return FTree; }
    QListView *List() const { return FList; }
    QTreeView *Details() const { return FDetails; }
    // The list widget in use for the view (the list or the details).
    QWidget *ActiveList() const;

Q_SIGNALS:
    // An entry of the list was opened (double click, Enter) that is no folder.
    void FileOpened(const QString &path);

private:
    void ShowFolder(const QModelIndex &treeIndex);
    void ShowFolderPath(const QString &path);
    // Point the tree at its root and the list at its folder again when a
    // late listing of the models took their entries away while they exist.
    void KeepRoot();
    void KeepShownFolder();
    void WidenColumnsToTheirTexts();
    void OpenListEntry(const QModelIndex &index);

    QSplitter *FSplitter = nullptr;
    QFileSystemModel *FFolders = nullptr;
    QFileSystemModel *FFiles = nullptr;
    TDokumentThumbnails *FThumbnails = nullptr;
    QTreeView *FTree = nullptr;
    QStackedWidget *FStack = nullptr;
    QListView *FList = nullptr;
    QTreeView *FDetails = nullptr;
    QChar FView = u'D';
    // The folder the tree is rooted at, as last set.
    QString FRoot;
};
