/*
 * Shows a folder tree beside a file list, with a model for each so that they can differ in filter
 * and root path. A folder made current in the tree passes through ShowFolder to ShowFolderPath,
 * which roots the icon list and the details list at it; opening a folder in a list goes through
 * SetCurrentFolder and moves the tree along. The lists see the files through the FThumbnails
 * proxy, so indexes must be mapped between it and FFiles. The root path of FFiles records the
 * folder shown.
 */
#include "forms/dokumentansicht.h"

#include "forms/dokumentthumbnails.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>

namespace {

constexpr int AnsichtDesignTreeWidth = 153;

QString AnsichtCleanPath(const QString &path)
{
    return QDir::cleanPath(path);
}

} // namespace

TDokumentAnsicht::TDokumentAnsicht(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    FFolders = new QFileSystemModel(this);
    FFolders->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    FFolders->setReadOnly(false);
    FFiles = new QFileSystemModel(this);
    FFiles->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    FFiles->setReadOnly(false);
    FThumbnails = new TDokumentThumbnails(this);
    FThumbnails->setSourceModel(FFiles);

    FTree = new QTreeView;
    FTree->setObjectName(QStringLiteral("jst") + name);
    FTree->setModel(FFolders);
    for (int column = 1; column < FFolders->columnCount(); ++column)
        FTree->hideColumn(column);
    FTree->setHeaderHidden(true);
    FList = new QListView;
    FList->setObjectName(QStringLiteral("jsl") + name);
    FList->setModel(FThumbnails);
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Double click is left out of the edit triggers because it opens the entry.
    FList->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    FDetails = new QTreeView;
    FDetails->setObjectName(QStringLiteral("jsl") + name + QStringLiteral("Details"));
    FDetails->setModel(FThumbnails);
    FDetails->setRootIsDecorated(false);
    FDetails->setItemsExpandable(false);
    FDetails->setSortingEnabled(true);
    FDetails->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FDetails->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    FStack = new QStackedWidget;
    FStack->addWidget(FList);
    FStack->addWidget(FDetails);
    FStack->setCurrentWidget(FDetails);

    FSplitter = new QSplitter(Qt::Horizontal);
    FSplitter->addWidget(FTree);
    FSplitter->addWidget(FStack);
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setSizes({AnsichtDesignTreeWidth, 400});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSplitter);

    // Must come after setModel, which gives the tree a new selection model.
    connect(FTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { ShowFolder(current); });
    connect(FList, &QAbstractItemView::activated, this, &TDokumentAnsicht::OpenListEntry);
    connect(FDetails, &QAbstractItemView::activated, this, &TDokumentAnsicht::OpenListEntry);
    // The file types are named by the desktop's own words ("Anwendungsprotokoll"),
    // known only once the folder is read.
    connect(FFiles, &QFileSystemModel::directoryLoaded, this, &TDokumentAnsicht::WidenColumnsToTheirTexts,
            Qt::QueuedConnection);
    // A model's listing of a folder, read before a folder in it was made (a
    // record's folder made as the view is pointed at it), may come in after
    // that and take the new folder's entry away again: the view would fall
    // back to the file system's root. It points at its folder anew then.
    connect(FFolders, &QAbstractItemModel::rowsRemoved, this, &TDokumentAnsicht::KeepRoot, Qt::QueuedConnection);
    connect(FFiles, &QAbstractItemModel::rowsRemoved, this, &TDokumentAnsicht::KeepShownFolder,
            Qt::QueuedConnection);
    SetRoot(QDir::homePath());
}

// The path is kept in FRoot because the tree's root index turns invalid when the model drops that
// entry, and KeepRoot then needs the path. Selection and current entry are cleared so that no
// folder of the former root stays marked.
void TDokumentAnsicht::SetRoot(const QString &folder)
{
    const QString path = AnsichtCleanPath(folder);
    FRoot = path;
    FFolders->setRootPath(path);
    FTree->setRootIndex(FFolders->index(path));
    FTree->selectionModel()->clearSelection();
    FTree->setCurrentIndex(QModelIndex());
    ShowFolder(FFolders->index(path));
}

QString TDokumentAnsicht::RootPath() const
{
    return FFolders->filePath(FTree->rootIndex());
}

QString TDokumentAnsicht::CurrentFolder() const
{
    return FFiles->rootPath();
}

void TDokumentAnsicht::SetCurrentFolder(const QString &folder)
{
    const QModelIndex index = FFolders->index(AnsichtCleanPath(folder));
    if (!index.isValid())
        return;
    // The root itself has no row in the tree that could be made current, so the list is pointed at
    // it directly.
    if (index == FTree->rootIndex()) {
        FTree->setCurrentIndex(QModelIndex());
        ShowFolder(index);
        return;
    }
    FTree->setCurrentIndex(index);
    FTree->scrollTo(index);
    // If the folder was already current, setCurrentIndex sends no currentChanged, so the list is
    // set here as well.
    ShowFolder(index);
}

void TDokumentAnsicht::ShowFolder(const QModelIndex &treeIndex)
{
    ShowFolderPath(treeIndex.isValid() ? FFolders->filePath(treeIndex) : RootPath());
}

void TDokumentAnsicht::ShowFolderPath(const QString &path)
{
    // Both lists are rooted together, whichever is visible. Switching between them therefore keeps
    // the folder, and KeepShownFolder can check one of them for both.
    FFiles->setRootPath(path);
    const QModelIndex root = FThumbnails->mapFromSource(FFiles->index(path));
    FList->setRootIndex(root);
    FDetails->setRootIndex(root);
}

void TDokumentAnsicht::KeepRoot()
{
    // Acts when the tree has lost its root entry while the folder still exists on disk; a folder
    // that is really gone is left alone.
    if (FTree->rootIndex().isValid() || FRoot.isEmpty() || !QFileInfo(FRoot).isDir())
        return;
    // Read before SetRoot, which moves the list to the root. The slash in the comparison keeps
    // siblings out: with the root /a/b, the folder /a/bc is not below it.
    const QString shown = CurrentFolder();
    SetRoot(FRoot);
    if (shown != FRoot && shown.startsWith(FRoot + u'/') && QFileInfo(shown).isDir())
        SetCurrentFolder(shown);
}

void TDokumentAnsicht::KeepShownFolder()
{
    // The model's root path still names the folder after the list's index for it has become
    // invalid, so the index can be looked up again from it.
    const QString shown = CurrentFolder();
    if (FDetails->rootIndex().isValid() || shown.isEmpty() || !QFileInfo(shown).isDir())
        return;
    ShowFolderPath(shown);
}

void TDokumentAnsicht::OpenListEntry(const QModelIndex &index)
{
    const QString path = FFiles->filePath(FThumbnails->mapToSource(index));
    // isDir follows links, so a link to a folder is entered like a folder.
    if (QFileInfo(path).isDir())
        SetCurrentFolder(path);
    else
        Q_EMIT FileOpened(path);
}

void TDokumentAnsicht::SetView(QChar letter)
{
    switch (letter.unicode()) {
    case u'M':
    case u'K':
    case u'S':
    case u'L': {
        FThumbnails->SetEnabled(letter == u'M');
        const bool large = letter == u'M' || letter == u'K';
        FList->setViewMode(letter == u'L' ? QListView::ListMode : QListView::IconMode);
        // Set on each switch, because a QListView property that was once set explicitly no longer
        // follows setViewMode.
        FList->setFlow(letter == u'L' ? QListView::TopToBottom : QListView::LeftToRight);
        FList->setWrapping(true);
        FList->setResizeMode(QListView::Adjust);
        const int iconSize = letter == u'M' ? TDokumentThumbnails::ThumbnailSize : large ? 48 : 16;
        FList->setIconSize(QSize(iconSize, iconSize));
        FStack->setCurrentWidget(FList);
        break;
    }
    case u'D':
        FThumbnails->SetEnabled(false);
        FStack->setCurrentWidget(FDetails);
        break;
    default:
        return;
    }
    FView = letter;
    ShowFolder(FFolders->index(CurrentFolder()));
}

int TDokumentAnsicht::SortColumn() const
{
    return FDetails->header()->sortIndicatorSection();
}

bool TDokumentAnsicht::SortDescending() const
{
    return FDetails->header()->sortIndicatorOrder() == Qt::DescendingOrder;
}

// Goes through the details view even while it is hidden: the sort acts on the model both lists
// share, and the header keeps the column and order that SortColumn and SortDescending report.
void TDokumentAnsicht::SortBy(int column, bool descending)
{
    if (column < 0 || column >= FFiles->columnCount())
        column = 0;
    FDetails->sortByColumn(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QStringList TDokumentAnsicht::ColumnCaptions() const
{
    QStringList captions;
    for (int column = 0; column < FFiles->columnCount(); ++column)
        captions << FFiles->headerData(column, Qt::Horizontal).toString();
    return captions;
}

int TDokumentAnsicht::TreeWidth() const
{
    return FSplitter->sizes().value(0);
}

void TDokumentAnsicht::SetTreeWidth(int width)
{
    const QList<int> sizes = FSplitter->sizes();
    // The total width is kept: sizes of 153 and 400 with a new width of 200 leave 353 for the
    // list. At least 1 is asked for when the width exceeds the total.
    FSplitter->setSizes({width, std::max(1, sizes.value(0) + sizes.value(1) - width)});
}

void TDokumentAnsicht::Refresh()
{
    // Fetched first because the next line clears the root path it comes from. The clearing is
    // needed since setRootPath does nothing for a path that is already set.
    const QString folder = CurrentFolder();
    FFiles->setRootPath(QString());
    ShowFolder(FFolders->index(folder));
}

QStringList TDokumentAnsicht::SelectedPaths() const
{
    QStringList paths;
    if (FTree->hasFocus()) {
        for (const QModelIndex &index : FTree->selectionModel()->selectedRows())
            paths << FFolders->filePath(index);
        return paths;
    }
    const auto *view = static_cast<QAbstractItemView *>(ActiveList());
    // In the details a selected row brings an index for each column; taking column 0 gives one
    // path per entry.
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes())
        if (index.column() == 0)
            paths << FFiles->filePath(FThumbnails->mapToSource(index));
    return paths;
}

void TDokumentAnsicht::SelectAndRename(const QString &path)
{
    auto *view = static_cast<QAbstractItemView *>(ActiveList());
    const QModelIndex index = FThumbnails->mapFromSource(FFiles->index(path));
    if (!index.isValid())
        return;
    view->setCurrentIndex(index);
    view->edit(index);
}

QWidget *TDokumentAnsicht::ActiveList() const
{
    // SelectedPaths and SelectAndRename cast this to QAbstractItemView without a check, so a page
    // added to the stack must be an item view too.
    return FStack->currentWidget();
}

// Only ever wider: a width the user gave a column stays where the texts fit.
void TDokumentAnsicht::WidenColumnsToTheirTexts()
{
    // Column 0, the name, is left out. resizeColumnToContents can also narrow a column, so the
    // earlier width is put back then: 120 stays 120 when the texts need 90.
    for (int column = 1; column < FDetails->header()->count(); ++column) {
        const int before = FDetails->columnWidth(column);
        FDetails->resizeColumnToContents(column);
        if (FDetails->columnWidth(column) < before)
            FDetails->setColumnWidth(column, before);
    }
}
