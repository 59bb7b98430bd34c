/*
 * Shows one data set either as a flat table or, while columns are grouped, as a tree over the same
 * row model. FView holds column order, widths, sorting and grouping: TakeArrangement reads the
 * user's header changes back into it, and ApplyView pushes it out to both widgets, the group panel
 * and the footer. The data set's record and the view's current row are kept in step by
 * GridCurrentChanged and FollowDataSet, which share the flag FFollowing so that neither answers
 * the other. Methods pass rows as rows of FModel, so tree indexes go through RowOf first. Events
 * of both widgets enter at eventFilter, which feeds paging, marks, incremental search and header
 * dragging.
 */
#include "forms/zngridbasefra.h"

#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "base/exceptions.h"
#include "base/znbcd.h"
#include "controls/headertitles.h"
#include "db/zndbobject.h"
#include "db/znpoolobject.h"
#include "forms/zngridcellpainter.h"
#include "forms/zngridexportdialog.h"
#include "forms/zngridfooter.h"
#include "forms/zngridfreifeld.h"
#include "forms/zngridgroupmodel.h"
#include "forms/zngridgrouppanel.h"
#include "forms/zngridmodel.h"
#include "forms/zngridrowheader.h"
#include "forms/zngridsave.h"
#include "forms/zngridsumwidths.h"
#include "forms/znformrights.h"
#include "schema/markobj.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The hook lives in a function-local static, so it is built on first use and can be installed
// during the static initialisation of another source file. It is empty until then, which is why
// PopupMenuExportClick tests it before each call.
TShowExportDialog &ShowExportDialogHook()
{
    static TShowExportDialog hook;
    return hook;
}

} // namespace

// Hands back the hook that was installed before, so a caller can put it back later; an empty
// function switches the dialog off.
TShowExportDialog SetShowExportDialog(TShowExportDialog hook)
{
    return std::exchange(ShowExportDialogHook(), std::move(hook));
}

TfraGridBase::TfraGridBase(QWidget *parent) : TfraZNBase(parent)
{
    BuildControls();
}

TfraGridBase::~TfraGridBase()
{
    // The QObject children are deleted only after this body, in the base class destructor, so the
    // model can still be used here to let go of the rows.
    FModel->SetDataSet(nullptr);
}

void TfraGridBase::DetachView()
{
    // FView is cleared last: if the model signals a reset during these calls, ShowFooter still
    // reads the old view. The view must therefore be alive when this is called.
    FModel->SetDataSet(nullptr);
    FModel->SetView(nullptr);
    FView = nullptr;
}

// The order matters in places: the group model is built over FModel, and a selection model exists
// only once setModel has run, so the connections to it stand at the end. A later setModel on
// either widget would bring a new selection model without them.
void TfraGridBase::BuildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FGroupPanel = new TGridGroupPanel(this);
    // The panel reports a grouping level, 0 for the outermost, not a column number.
    FGroupPanel->OnDraggedOff = [this](int level) { DropGroupLevel(level); };
    layout->addWidget(FGroupPanel);
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FModel = new TZNGridModel(this);
    FGrid->setModel(FModel);
    FGrid->setItemDelegate(new TZNGridCellPainter(FGrid));
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the cells of editable columns open an editor (the model's flags).
    FGrid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // Typed text goes through the frame, so that the write runs over the table object with its
    // Edit and Post; the result says whether it was stored.
    FModel->CellEdited = [this](int row, int column, const QString &text) { return WriteCell(row, column, text); };
    FGrid->setContextMenuPolicy(Qt::DefaultContextMenu);
    FGrid->horizontalHeader()->setSectionsMovable(true);
    FGrid->horizontalHeader()->setSortIndicatorShown(true);
    FGrid->horizontalHeader()->setSectionsClickable(true);
    FGrid->setVerticalHeader(new TGridRowHeader(FGrid));
    FGrid->verticalHeader()->setDefaultSectionSize(17);
    // Both the view and its viewport are watched, because a scroll area gets its key events itself
    // and its mouse events on the viewport. The header's viewport is watched for drags to the
    // group panel.
    FGrid->installEventFilter(this);
    FGrid->viewport()->installEventFilter(this);
    FGrid->horizontalHeader()->viewport()->installEventFilter(this);
    layout->addWidget(FGrid);
    FGroupTree = new QTreeView(this);
    FGroupTree->setObjectName(QStringLiteral("GroupTree"));
    FGroupModel = new TZNGridGroupModel(*FModel, this);
    FGroupModel->AfterRebuild = [this] { GroupTreeRebuilt(); };
    FGroupTree->setModel(FGroupModel);
    FGroupTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGroupTree->setSelectionMode(QAbstractItemView::SingleSelection);
    FGroupTree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    // Lets the tree skip measuring each row; it holds only as long as all rows, group rows
    // included, have the same height.
    FGroupTree->setUniformRowHeights(true);
    FGroupTree->setContextMenuPolicy(Qt::DefaultContextMenu);
    // TakeArrangement reads the column order from the flat grid's header only, so a section moved
    // in the tree would not reach the view.
    FGroupTree->header()->setSectionsMovable(false);
    FGroupTree->header()->setSectionsClickable(true);
    FGroupTree->header()->setSortIndicatorShown(true);
    FGroupTree->setVisible(false);
    FGroupTree->installEventFilter(this);
    FGroupTree->viewport()->installEventFilter(this);
    FGroupTree->header()->viewport()->installEventFilter(this);
    layout->addWidget(FGroupTree);
    FFooter = new TGridFooterBar(this);
    FFooter->setVisible(false);
    layout->addWidget(FFooter);
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { HeaderClicked(column); });
    // A list read from its end reads its earlier rows as the user scrolls up to them.
    connect(FGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == FGrid->verticalScrollBar()->minimum())
            FetchRowsBefore();
    });
    connect(FModel, &TZNGridModel::CurrentRowChanged, this, [this](int row) { FollowDataSet(row); });
    // Footer texts are worked out once and handed to the bar, so they have to be formed anew after
    // each model reset.
    connect(FModel, &QAbstractItemModel::modelReset, this, [this] { ShowFooter(); });
    connect(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { GridCurrentChanged(current.row()); });
    // Tree and grid use the same column numbers, so both headers share one click handler.
    connect(FGroupTree->header(), &QHeaderView::sectionClicked, this, [this](int column) { HeaderClicked(column); });
    connect(FGroupTree->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { GridCurrentChanged(FGroupModel->SourceRow(current)); });
}

// The search starts at the control itself, so a frame passed in is returned as it is; of nested
// frames the innermost wins. Null when there is none.
TfraGridBase *TfraGridBase::ParentGridFrame(QWidget *control)
{
    for (QWidget *each = control; each; each = each->parentWidget())
        if (auto *frame = qobject_cast<TfraGridBase *>(each))
            return frame;
    return nullptr;
}

void TfraGridBase::StartCreate()
{
    TfraZNBase::StartCreate();
    // The right that both export handlers pass to FormPasswordOK. It is set after the base class
    // has run.
    ExportRightIdent = 59;
}

void TfraGridBase::StartDestroy()
{
    // The reference handed out by SelectionList ends here.
    FSelectionList.reset();
    TfraZNBase::StartDestroy();
}

// A popupKind of 1 builds the menu with the entry for the group panel, 2 builds it without;
// another value builds none, and with no menu at hand the context menu is switched off on both
// widgets.
void TfraGridBase::InitGrid(TGridView *view, const QString &lfdnrColumn, const QString &markColumn, int popupKind)
{
    FView = view;
    FLfdnrColumn = lfdnrColumn;
    FMarkColumn = markColumn;
    FModel->SetView(view);
    // The model gets a function instead of the pointer, so a Mark assigned after InitGrid is found
    // as well.
    FModel->SetMarks([this] { return Mark; }, markColumn);
    if (popupKind == 1 || popupKind == 2)
        FPopup = GeneratePopupMenu(popupKind == 1);
    for (QAbstractItemView *rows : {static_cast<QAbstractItemView *>(FGrid), static_cast<QAbstractItemView *>(FGroupTree)}) {
        rows->setContextMenuPolicy(FPopup ? Qt::CustomContextMenu : Qt::NoContextMenu);
        if (FPopup)
            connect(rows, &QWidget::customContextMenuRequested, this, [this, rows](const QPoint &pos) {
                PopupMenuPopup();
                // For a scroll area the requested position is in viewport coordinates, so it is
                // mapped from the viewport and not from the widget, whose headers would shift the
                // menu.
                FPopup->popup(rows->viewport()->mapToGlobal(pos));
            });
    }
    ApplyView();
}

QString TfraGridBase::GridName() const
{
    return FView ? FView->Name : QString();
}

// The rows shown are the object's work data set; OrderByGrid, GoToEnd and GoToStart compare
// against it to tell whether the grid stands on the object's own rows. A null object leaves the
// model without rows.
void TfraGridBase::SetDataSource(TZNDBObject *object)
{
    DBObject = object;
    FModel->SetDataSet(object ? &object->WorkDataset() : nullptr);
}

void TfraGridBase::Release()
{
    // The model drops the rows while the object is still bound; the base class comes last.
    FModel->SetDataSet(nullptr);
    DBObject = nullptr;
    TfraZNBase::Release();
}

// ---- popup ---------------------------------------------------------------------------

QMenu *TfraGridBase::GeneratePopupMenu(bool withGroupEntry)
{
    // The tags 1 to 3 match the places in the table of PopupMenuClick; entries with tag 0 have
    // handlers of their own.
    auto *menu = new QMenu(FGrid);
    auto add = [this, menu](const QString &caption, int tag, auto handler) {
        QAction *action = menu->addAction(caption);
        action->setData(tag);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // This entry has to stay the first one: PopupMenuPopup looks only at the first action and
    // tells by its being checkable whether the menu has the entry at all.
    if (withGroupEntry)
        add(QStringLiteral("Gruppierungsleiste"), 0, [this] { PopupMenuGroupByClick(); })->setCheckable(true);
    add(QStringLiteral("nach HTML speichern"), 1, [this] { PopupMenuClick(1); });
    add(QStringLiteral("nach Excel speichern"), 2, [this] { PopupMenuClick(2); });
    add(QStringLiteral("nach XML speichern"), 3, [this] { PopupMenuClick(3); });
    add(QStringLiteral("Export"), 0, [this] { PopupMenuExportClick(); });
    if (withGroupEntry)
        connect(menu, &QMenu::aboutToShow, this, [this] { PopupMenuPopup(); });
    return menu;
}

// The panel can also be switched through SetShowGroupPanel or by a new view, so the tick is read
// from the view each time the menu opens.
void TfraGridBase::PopupMenuPopup()
{
    if (!FPopup || FPopup->actions().isEmpty())
        return;
    QAction *first = FPopup->actions().first();
    if (first->isCheckable())
        first->setChecked(ShowGroupPanel());
}

void TfraGridBase::PopupMenuGroupByClick()
{
    // The click has already flipped the action's own tick, so the new state is derived from the
    // view instead.
    SetShowGroupPanel(!ShowGroupPanel());
}

// Runs the three save entries along one path: right, file dialog, save, message. Tag 2, for
// example, takes kinds[1] and so ends in SaveToXLSX. A cancelled dialog leaves without a message.
void TfraGridBase::PopupMenuClick(int tag)
{
    struct TSaveKind {
        unsigned Format;
        int DefaultFormat;
        void (TfraGridBase::*Save)(const QString &);
    };
    static const TSaveKind kinds[] = {{gefHTML, 0, &TfraGridBase::SaveToHTML},
                                      {gefExcel, 1, &TfraGridBase::SaveToXLSX},
                                      {gefXML, 3, &TfraGridBase::SaveToXML}};
    // The tag is tested before the right, because the check shows its own message when it refuses
    // and should not run for a tag that saves nothing.
    if (tag < 1 || tag > 3 || !FormPasswordOK(ExportRightIdent))
        return;
    const TSaveKind &kind = kinds[tag - 1];
    TzdSaveDialog &dialog = GetExportGridDialog(kind.Format, kind.DefaultFormat);
    if (!dialog.Execute())
        return;
    const QString fileName = dialog.GetFileName();
    try {
        (this->*kind.Save)(fileName);
    } catch (const EGridSaveError &e) {
        // Only save errors are turned into a message here; other exceptions go on to the caller.
        // The return keeps the success message from following the error.
        MsgError(this, e.Message());
        return;
    }
    MsgInfo(QStringLiteral("Die Tabelle wurde nach %s exportiert."), {fileName});
}

void TfraGridBase::PopupMenuExportClick()
{
    TDataSet *dataSet = FModel->DataSet();
    if (!dataSet || !FormPasswordOK(ExportRightIdent))
        return;
    const TShowExportDialog &hook = ShowExportDialogHook();
    // Without a table object the dialog gets the data set itself; with one it gets a clone and a
    // null data set. The hook can tell the two cases by which argument is null.
    if (!DBObject) {
        if (hook)
            hook(nullptr, dataSet, *this);
        return;
    }
    TZNDBObject *clone = DBObject->Clone();
    // DropPool runs when the method is left, also by an exception or without a hook, so the hook
    // must not keep the clone beyond its call.
    const auto dropped = qScopeGuard([&clone] { DropPool(clone); });
    if (hook)
        hook(clone, nullptr, *this);
}

// ---- saves -----------------------------------------------------------------------------

namespace {

// Collects what the three file formats save. The frame must have a view, as it is dereferenced
// below. Taking the arrangement first puts the columns in the order the user sees, and it has to
// happen before column numbers are collected, since it can renumber them.
TGridTable GridTableOf(TfraGridBase &frame)
{
    frame.TakeArrangement();
    TZNGridModel &model = frame.Model();
    // A data set read in packets may hold only part of its rows. The rest is fetched and the model
    // reloaded, so that rowCount below covers them; a unidirectional set is left as it is.
    if (TDataSet *rows = model.DataSet(); rows && rows->Active() && !rows->Unidirectional() && !rows->AllFetched()) {
        rows->FetchAll();
        model.Reload();
    }
    TGridTable table;
    std::vector<int> columns;
    const TGridView &view = *frame.View();
    // Hidden columns and those without a field are left out. Grouped columns are kept: the tree
    // hides them, but their Visible flag is still set. The collected numbers keep captions and
    // values in the same order.
    for (size_t i = 0; i < view.Columns.size(); ++i)
        if (view.Columns[i].Visible && model.ColumnField(int(i))) {
            columns.push_back(int(i));
            table.Captions << view.Columns[i].Caption;
        }
    // The rows are taken from the flat model, so a grouped grid is saved without group rows and in
    // the model's order.
    for (int row = 0; row < model.rowCount(); ++row) {
        QVariantList values;
        for (int column : columns) {
            TField *field = model.ColumnField(column);
            // Numbers are passed on as values, everything else as the text the grid shows.
            values << (field->IsNumeric() ? model.Value(row, column) : QVariant(model.Text(row, column)));
        }
        table.Rows.push_back(values);
    }
    return table;
}

} // namespace

void TfraGridBase::SaveToHTML(const QString &fileName)
{
    SaveGridTableToHTML(GridTableOf(*this), fileName);
}

void TfraGridBase::SaveToXLSX(const QString &fileName)
{
    SaveGridTableToXLSX(GridTableOf(*this), fileName);
}

void TfraGridBase::SaveToXML(const QString &fileName)
{
    SaveGridTableToXML(GridTableOf(*this), fileName);
}

// ---- view and arrangement ------------------------------------------------------------------

void TfraGridBase::TakeArrangement()
{
    if (!FView)
        return;
    // Walks the header from left to right and copies the view's columns in that order. With A, B,
    // C and C dragged to the front, the logical indexes come as 2, 0, 1 and the view becomes C, A,
    // B. Column numbers taken before the call may then be stale, so callers remember the name
    // instead.
    QHeaderView *header = FGrid->horizontalHeader();
    std::vector<TGridColumn> arranged;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || logical >= int(FView->Columns.size()))
            continue;
        TGridColumn column = FView->Columns[size_t(logical)];
        // A hidden section reports size 0; keeping the stored width lets the column return as wide
        // as it was.
        if (!header->isSectionHidden(logical))
            column.Width = header->sectionSize(logical);
        arranged.push_back(column);
    }
    // If header and view do not cover the same columns, the view stays untouched, as the partial
    // list would drop some. Equal sizes are also what std::equal below relies on.
    if (arranged.size() != FView->Columns.size())
        return;
    // Changed widths alone are already on the header; only a new order renumbers the columns and
    // needs ApplyView.
    const bool moved = !std::equal(arranged.begin(), arranged.end(), FView->Columns.begin(),
                                   [](const TGridColumn &a, const TGridColumn &b) { return a.Name == b.Name; });
    FView->Columns = std::move(arranged);
    if (moved)
        ApplyView();
}

void TfraGridBase::ApplyView()
{
    FModel->SetView(FView);
    if (!FView)
        return;
    QHeaderView *header = FGrid->horizontalHeader();
    // Undoes the user's moves. Going upwards, the places below i are already right, so afterwards
    // column i stands at place i and the header agrees with the order in FView->Columns.
    for (int i = 0; i < header->count(); ++i)
        header->moveSection(header->visualIndex(i), i);
    for (size_t i = 0; i < FView->Columns.size(); ++i) {
        const TGridColumn &column = FView->Columns[i];
        FGrid->setColumnHidden(int(i), !column.Visible);
        FGrid->setColumnWidth(int(i), column.Width);
    }
    // The header can show one indicator, so of several sorted columns only the first gets it; a
    // negative result means unsorted and clears it.
    const int sorted = FView->FirstSortedColumn();
    if (sorted >= 0)
        header->setSortIndicator(sorted, FView->Columns[size_t(sorted)].SortOrder == TGridSortOrder::Descending
                                             ? Qt::DescendingOrder : Qt::AscendingOrder);
    else
        header->setSortIndicator(-1, Qt::AscendingOrder);
    // No column narrower than its title, whatever width it was given.
    KeepHeaderTitlesWhole(*header);
    // A table view has a single switch for its grid, so either kind of line turns on both.
    FGrid->setShowGrid(FView->HorzLines || FView->VertLines);
    FGroupPanel->setVisible(FView->ShowGroupPanel);
    // ShowGrouping copies the sort indicator from the grid's header, so it comes after that was
    // set. ShowFooter follows, because it picks its header by whether the group model is active.
    ShowGrouping();
    ShowFooter();
}

void TfraGridBase::HeaderClicked(int column)
{
    // The user's moves and widths are taken into the view first, so the
    // re-sorted grid keeps them; the clicked column may have moved with them.
    if (!FView || column < 0 || column >= int(FView->Columns.size()))
        return;
    const QString name = FView->Columns[size_t(column)].Name;
    TakeArrangement();
    GridColumnClick(FView->IndexOf(name));
}

// ---- grouping ---------------------------------------------------------------------------

bool TfraGridBase::Grouped() const
{
    // Asks the view, whereas ItemView asks the group model. Between a change to the view and the
    // next ShowGrouping the two can differ.
    return FView && !FView->GroupedColumns().empty();
}

// Each widget has its own selection model and current index, so code for selection, focus or
// scrolling has to go through here to reach the one in use.
QAbstractItemView *TfraGridBase::ItemView() const
{
    if (FGroupModel->Active())
        return FGroupTree;
    return FGrid;
}

bool TfraGridBase::inLoadGroupList() const
{
    return FGroupModel->Rebuilding();
}

// Replaces the whole grouping; the order of the numbers gives the levels, and an empty list ends
// the grouping. Numbers outside the view are passed over.
void TfraGridBase::GroupByColumns(const std::vector<int> &columns)
{
    if (!FView)
        return;
    // Named first: taking the user's arrangement may move the columns.
    QStringList names;
    for (int column : columns)
        if (column >= 0 && column < int(FView->Columns.size()))
            names << FView->Columns[size_t(column)].Name;
    TakeArrangement();
    for (TGridColumn &column : FView->Columns)
        column.GroupIndex = -1;
    // For the columns {3, 1} the first gets level 0 and the second level 1. A name that comes
    // twice is skipped the second time, as its GroupIndex is no longer negative, so the levels
    // stay without gaps.
    int place = 0;
    for (const QString &name : names)
        if (TGridColumn *column = FView->FindColumn(name); column && column->GroupIndex < 0)
            column->GroupIndex = place++;
    ApplyView();
}

// Brings tree, grid and panel in line with the grouping in the view. It covers three cases:
// grouping switched on or off, grouping changed while on, and no grouping before or after.
void TfraGridBase::ShowGrouping()
{
    const bool grouped = Grouped();
    // The groups' captions and the tree's lines stand in the first column
    // the tree shows: the grouped ones are hidden there.
    int captionColumn = 0;
    // With column 0 grouped, column 1 hidden and column 2 plainly visible, the result is 2. If no
    // column qualifies it stays 0.
    for (size_t i = 0; FView && i < FView->Columns.size(); ++i)
        if (FView->Columns[i].Visible && FView->Columns[i].GroupIndex < 0) {
            captionColumn = int(i);
            break;
        }
    FGroupModel->SetCaptionColumn(captionColumn);
    FGroupTree->setTreePosition(captionColumn);
    if (grouped != FGroupModel->Active()) {
        // A grouping grid holds every row; without grouping the object's
        // packets decide again.
        if (grouped)
            FModel->SetHoldAllRows(true);
        // All rows are held before the groups are formed and given up only after grouping is off,
        // so groups are not built over a partly read list.
        FGroupModel->SetActive(grouped);
        if (!grouped)
            ChooseGridMode();
    } else if (grouped) {
        // Still grouped, but levels or columns may have changed, so the tree is formed again.
        FGroupModel->Rebuild();
    }
    QHeaderView *tree = FGroupTree->header();
    for (size_t i = 0; FView && i < FView->Columns.size(); ++i) {
        // A grouped column is hidden in the tree only; its Visible flag stays, so it shows again
        // once the level is dropped.
        FGroupTree->setColumnHidden(int(i), !FView->Columns[i].Visible || FView->Columns[i].GroupIndex >= 0);
        FGroupTree->setColumnWidth(int(i), FView->Columns[i].Width);
    }
    tree->setSortIndicator(FGrid->horizontalHeader()->sortIndicatorSection(), FGrid->horizontalHeader()->sortIndicatorOrder());
    FGroupTree->setSelectionMode(FGrid->selectionMode());
    FGroupTree->setVisible(grouped);
    FGrid->setVisible(!grouped);
    QStringList captions;
    for (int column : FView ? FView->GroupedColumns() : std::vector<int>())
        captions << FView->Columns[size_t(column)].Caption;
    FGroupPanel->SetCaptions(captions);
}

// Adds the column as the innermost level: {4} and column 1 give {4, 1}. Columns without a field
// name and those already grouped are refused.
void TfraGridBase::AddGroupColumn(int column)
{
    if (!FView || column < 0 || column >= int(FView->Columns.size()) || FView->Columns[size_t(column)].FieldName.isEmpty())
        return;
    std::vector<int> columns = FView->GroupedColumns();
    if (std::find(columns.begin(), columns.end(), column) != columns.end())
        return;
    columns.push_back(column);
    GroupByColumns(columns);
}

void TfraGridBase::DropGroupLevel(int level)
{
    if (!FView)
        return;
    std::vector<int> columns = FView->GroupedColumns();
    if (level < 0 || level >= int(columns.size()))
        return;
    // The levels below move up, as GroupByColumns numbers them anew: {4, 1, 2} without level 1
    // becomes {4, 2}.
    columns.erase(columns.begin() + level);
    GroupByColumns(columns);
}

// Turns a section dragged onto the group panel into a new grouping level. The event must be a
// mouse press, move or release, as it is cast unchecked; eventFilter sees to that. True means the
// header must not get the event.
bool TfraGridBase::HeaderDragEvent(QHeaderView *header, QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint pos = mouse->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
        // The press is only remembered and still reaches the header, so ordinary clicks, moves and
        // resizing go on working. Another button, or a press beside the sections, stores -1 and so
        // starts no drag.
        FHeaderPressColumn = mouse->button() == Qt::LeftButton ? header->logicalIndexAt(pos) : -1;
        FHeaderPressPos = pos;
        return false;
    }
    if (FHeaderPressColumn < 0 || !FGroupPanel->ContainsGlobal(header->viewport()->mapToGlobal(pos)))
        return false;
    if (event->type() == QEvent::MouseMove)
        return true; // over the panel the header shows no move target
    if (event->type() != QEvent::MouseButtonRelease || mouse->button() != Qt::LeftButton)
        return false;
    // Taken and cleared in one step, so one press gives at most one drop.
    const int column = std::exchange(FHeaderPressColumn, -1);
    // Back over the pressed section first: the header then ends its move
    // where it began (and, released outside the section, clicks nothing).
    FHeaderReplaying = true;
    // While the flag is set, eventFilter passes the two events made below on to the header instead
    // of sending them back in here. The guard clears it even if a handler throws.
    const auto replayed = qScopeGuard([this] { FHeaderReplaying = false; });
    QMouseEvent back(QEvent::MouseMove, QPointF(FHeaderPressPos.x(), pos.y()), mouse->globalPosition(), Qt::NoButton,
                     Qt::LeftButton, mouse->modifiers());
    QCoreApplication::sendEvent(header->viewport(), &back);
    QMouseEvent release(QEvent::MouseButtonRelease, mouse->position(), mouse->globalPosition(), mouse->button(),
                        mouse->buttons(), mouse->modifiers());
    QCoreApplication::sendEvent(header->viewport(), &release);
    // Comes after the replayed release: grouping reads the header's order and may move its
    // sections, so the header's own drag must have ended.
    AddGroupColumn(column);
    return true;
}

void TfraGridBase::GroupTreeRebuilt()
{
    // Spanning is kept by the tree view for single rows, not by the model, so it has to be set
    // again for the rows of each rebuild.
    for (int row = 0; row < FGroupModel->rowCount(); ++row)
        FGroupTree->setFirstColumnSpanned(row, QModelIndex(), FGroupModel->Spans(FGroupModel->index(row, 0)));
    // Deeper group rows span as well.
    std::vector<QModelIndex> parents;
    for (int row = 0; row < FGroupModel->rowCount(); ++row)
        parents.push_back(FGroupModel->index(row, 0));
    // Visits the groups with a stack instead of recursion; each group row is pushed once, when its
    // parent is looked at.
    while (!parents.empty()) {
        const QModelIndex parent = parents.back();
        parents.pop_back();
        for (int row = 0; row < FGroupModel->rowCount(parent); ++row) {
            const QModelIndex child = FGroupModel->index(row, 0, parent);
            // Relies on the children of a group being of one kind, deeper groups or data rows: the
            // first data row ends the loop, which spares walking long groups.
            if (!FGroupModel->IsGroup(child))
                break;
            FGroupTree->setFirstColumnSpanned(row, parent, FGroupModel->Spans(child));
            parents.push_back(child);
        }
    }
    WidenColumnsForSums(*this);
    // Last, so that observers are told when spans and widths are already in place.
    GridAfterLoadGroupList();
}

void TfraGridBase::GridAfterLoadGroupList()
{
    Observable().Notify(1, 0);
}

void TfraGridBase::FullExpand()
{
    if (FGroupModel->Active())
        FGroupTree->expandAll();
}

int TfraGridBase::RowOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    // An index of the tree has to be translated, as its row counts within its parent; an index of
    // the flat grid already is the model's row. An invalid index gives -1.
    return index.model() == FGroupModel ? FGroupModel->SourceRow(index) : index.row();
}

std::vector<int> TfraGridBase::SelectedRows() const
{
    std::vector<int> rows;
    // Group rows without a source row drop out here. Qt does not promise sorted rows, so callers
    // must not rely on their order.
    for (const QModelIndex &index : ItemView()->selectionModel()->selectedRows())
        if (const int row = RowOf(index); row >= 0)
            rows.push_back(row);
    return rows;
}

// Rows may stay partly read only if the object reads in packets and nothing needs them all.
// Packets of 50 without footer and grouping give false; a footer, whose sums need each row, or a
// grouping gives true, as does a missing object.
void TfraGridBase::ChooseGridMode()
{
    const bool dynamic = DBObject && DBObject->WorkDataset().PacketRecords() > 0;
    const bool footer = FView && FView->ShowFooter;
    FModel->SetHoldAllRows(!dynamic || footer || Grouped());
}

QString TfraGridBase::FooterText(int column) const
{
    if (!FView || column < 0 || column >= int(FView->Columns.size()) || !FView->Columns[size_t(column)].FooterSum)
        return {};
    // A summary function set in the view replaces the model's own sum for each column with a
    // footer.
    if (FView->FooterSummary)
        return FView->FooterSummary(column);
    return FModel->FooterSum(column).Text(FModel->SumDecimals(column));
}

void TfraGridBase::ShowFooter()
{
    if (!FView || !FView->ShowFooter) {
        FFooter->setVisible(false);
        WidenColumnsForSums(*this);
        return;
    }
    std::map<int, QString> texts;
    for (size_t i = 0; i < FView->Columns.size(); ++i)
        if (FView->Columns[i].FooterSum)
            texts[int(i)] = FooterText(int(i));
    // The bar follows the header of the widget in use; after a switch between table and tree this
    // has to run again, as ApplyView does.
    FFooter->SetHeader(FGroupModel->Active() ? FGroupTree->header() : FGrid->horizontalHeader());
    FFooter->SetTexts(std::move(texts));
    FFooter->setVisible(true);
    WidenColumnsForSums(*this);
}

// ---- current row ----------------------------------------------------------------------

void TfraGridBase::GridCurrentChanged(int row)
{
    if (FFollowing || row < 0)
        return;
    TDataSet *rows = FModel->DataSet();
    const int dataRow = FModel->DataRow(row);
    // Records count from 1 and data rows from 0, so data row 4 is record 5. If the data set is
    // already there, nothing is moved.
    if (!rows || dataRow < 0 || rows->RecNo() == dataRow + 1)
        return;
    FFollowing = true;
    const auto done = qScopeGuard([this] { FFollowing = false; });
    rows->SetRecNo(dataRow + 1);
}

// Stores an edited cell through the table object. False tells the model that nothing was written:
// no object, no field, no such row, or a failed save.
bool TfraGridBase::WriteCell(int row, int column, const QString &text)
{
    TField *field = FModel->ColumnField(column);
    TDataSet *rows = FModel->DataSet();
    const int dataRow = FModel->DataRow(row);
    if (!DBObject || !field || !rows || dataRow < 0)
        return false;
    // Edit works on the object's current record, so that has to be the edited row first.
    if (rows->RecNo() != dataRow + 1)
        rows->SetRecNo(dataRow + 1);
    try {
        DBObject->Edit();
        // A number typed is read with the current value as its default:
        // an empty or unreadable text leaves it as it is.
        if (field->IsNumeric())
            field->SetAsBcd(FmtStrToBcdDef(text.trimmed(), field->AsBcd()));
        else
            field->SetAsString(text);
        DBObject->Post();
    } catch (const Exception &error) {
        // Edit, the conversion and Post can each fail; Cancel gives up the started change before
        // the message is shown.
        DBObject->Cancel();
        MsgError(error.Message());
        return false;
    }
    return true;
}

void TfraGridBase::FollowDataSet(int row)
{
    if (FFollowing || row < 0)
        return;
    FFollowing = true;
    const auto done = qScopeGuard([this] { FFollowing = false; });
    QAbstractItemView *view = ItemView();
    const QModelIndex current = view->currentIndex();
    if (RowOf(current) == row)
        return;
    // The cell stays in the user's column; an invalid index reports column -1, which becomes 0.
    const int column = std::max(current.column(), 0);
    const QModelIndex target =
        FGroupModel->Active() ? FGroupModel->IndexOfSourceRow(row, column) : FModel->index(row, column);
    if (!target.isValid())
        return;
    // The row the table object stands on (a pick opened on the caller's
    // value, a record stepped to) is the one the user sees highlighted and
    // in view; rows the user highlighted himself, several of them, stay.
    const bool keepsHighlights = view->selectionModel()->selectedRows().size() > 1;
    view->selectionModel()->setCurrentIndex(target, keepsHighlights ? QItemSelectionModel::NoUpdate
                                                                    : QItemSelectionModel::ClearAndSelect
                                                                          | QItemSelectionModel::Rows);
    view->scrollTo(target);
}

// ---- selection -------------------------------------------------------------------------

TzdInt64List &TfraGridBase::SelectionList()
{
    // One list serves all calls, and each call clears and refills it. A caller that needs an
    // earlier result must copy it first.
    if (!FSelectionList)
        FSelectionList = std::make_unique<TzdInt64List>();
    FSelectionList->Clear();
    if (DBObject && DBObject->ExistsDS())
        FillSelectionList(*FSelectionList);
    return *FSelectionList;
}

void TfraGridBase::FillSelectionList(TzdInt64List &list)
{
    // The highlighted rows are read where they are; the table object stays
    // on its row, so its window does not follow the walk.
    // A grouping grid holds its rows and gives the key of every highlighted
    // row; none highlighted gives the current one.
    const std::vector<int> selected = SelectedRows();
    // In the flat grid, none or one highlighted row means the object's current record. In the
    // tree, exactly one highlighted row goes on to the loop below, which reads that row's own key.
    if (selected.size() <= 1 && !(FGroupModel->Active() && selected.size() == 1)) {
        // The key is narrowed to 32 bits with sign before it is widened again, here and in the
        // loop, so both ways give the same number for the same record.
        list.Add(qint64(qint32(DBObject->Get_LFDNR())));
        // Reading the list has a side effect here: a single highlight in the flat grid is removed.
        if (selected.size() == 1)
            ClearSelection();
        return;
    }
    for (int row : selected)
        list.Add(qint64(qint32(FModel->RowLfdnr(row))));
}

bool TfraGridBase::MultiSelect() const
{
    return FGrid->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TfraGridBase::SetMultiSelect(bool multi)
{
    const auto mode = multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    FGrid->setSelectionMode(mode);
    // Both widgets are set, so the mode survives a switch to or from grouping; MultiSelect can
    // then ask the grid alone.
    FGroupTree->setSelectionMode(mode);
}

int TfraGridBase::SelectedCount() const
{
    return int(SelectedRows().size());
}

void TfraGridBase::ClearSelection()
{
    ItemView()->selectionModel()->clearSelection();
}

void TfraGridBase::SelectAll()
{
    ItemView()->selectAll();
}

bool TfraGridBase::ShowGroupPanel() const
{
    return FView && FView->ShowGroupPanel;
}

void TfraGridBase::SetShowGroupPanel(bool show)
{
    if (!FView)
        return;
    FView->ShowGroupPanel = show;
    FGroupPanel->setVisible(show);
    // Forgets a header press made before the switch, so that its release is not taken for a drop
    // on the panel.
    FHeaderPressColumn = -1;
}

TField *TfraGridBase::FocusedField() const
{
    return FModel->ColumnField(ItemView()->currentIndex().column());
}

void TfraGridBase::SetFocusedField(TField *field)
{
    if (!field || !FView)
        return;
    for (int column = 0; column < FModel->columnCount(); ++column)
        if (FModel->ColumnField(column) == field) {
            // Only the column changes: the row stays, so the data set does not move, and NoUpdate
            // leaves the highlighted rows alone. Without a current cell the first row is used.
            const QModelIndex current = ItemView()->currentIndex();
            const QModelIndex target = current.isValid() ? current.siblingAtColumn(column)
                                                         : ItemView()->model()->index(0, column);
            ItemView()->selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
            return;
        }
}

// ---- navigation -----------------------------------------------------------------------

void TfraGridBase::Delete()
{
    if (DBObject && DBObject->ExistsDS())
        DBObject->Delete();
}

// The four steps share this one test for an active object. Only the object is moved; the view
// follows through CurrentRowChanged and FollowDataSet.
void TfraGridBase::MoveObject(void (TZNDBObject::*step)())
{
    if (DBObject && DBObject->Get_Active())
        (DBObject->*step)();
}

void TfraGridBase::First()
{
    MoveObject(&TZNDBObject::First);
}

void TfraGridBase::Prior()
{
    MoveObject(&TZNDBObject::Prior);
}

void TfraGridBase::Next()
{
    MoveObject(&TZNDBObject::Next);
}

void TfraGridBase::Last()
{
    MoveObject(&TZNDBObject::Last);
}

void TfraGridBase::Refresh()
{
    // Repaints the cells and works out the footer again; it does not read the records anew.
    ItemView()->viewport()->update();
    ShowFooter();
}

void TfraGridBase::LabelFreifeld(const QString &prefix)
{
    if (!FView)
        return;
    LabelGridFreifeld(*FView, prefix);
    // The captions were changed inside the view, so the model is given the same view again to take
    // them up.
    FModel->SetView(FView);
}

// ---- sort -------------------------------------------------------------------------------

TOrderByData TfraGridBase::OrderByData() const
{
    if (!FView)
        return {};
    // Unsorted gives a negative number; the test of the field below catches that too, so Columns
    // is indexed only with a column that has a field.
    const int column = FView->FirstSortedColumn();
    TField *field = FModel->ColumnField(column);
    if (!field)
        return {};
    return {TOrderByFieldData{field->FieldName(), FView->Columns[size_t(column)].SortOrder == TGridSortOrder::Descending}};
}

void TfraGridBase::OrderByGrid(TZNDBObject *object)
{
    if (!object || !FView)
        return;
    // The grid lets go of the rows while the object reads them anew, so it
    // does not follow every step of the reopening.
    const TOrderByData order = OrderByData();
    // The object may be one the grid does not show; then it is sorted without touching the model.
    const bool attached = object->Get_Active() && FModel->DataSet() == &object->WorkDataset();
    if (attached)
        FModel->SetDataSet(nullptr);
    // Runs also when OrderBy throws, so the grid does not stay without rows. The data set is asked
    // for again at that time.
    const auto reattach = qScopeGuard([this, object, attached] {
        if (attached)
            FModel->SetDataSet(&object->WorkDataset());
    });
    // German, as the columns are declared (Ä with A, ß as ss), through the
    // column's index; a number kept as text sorts as the list's own order
    // sorts it.
    object->OrderBy(order);
}

// ---- marks ------------------------------------------------------------------------------

TField *TfraGridBase::LfdnrField() const
{
    return DBObject ? DBObject->FindField(FModel->LfdnrField) : nullptr;
}

int TfraGridBase::MarkColumnIndex() const
{
    // Without a mark column the result is -1, which no valid index has as its column, so
    // GridMouseDown then finds no mark cell.
    return FView && !FMarkColumn.isEmpty() ? FView->IndexOf(FMarkColumn) : -1;
}

void TfraGridBase::ToggleMark(qint64 lfdnr)
{
    // A key of 0 counts as no record.
    if (!Mark || lfdnr == 0)
        return;
    Mark->ToggleMark(lfdnr);
    ItemView()->viewport()->update();
}

void TfraGridBase::ToggleCurrentMark()
{
    // Works on the object bound to the marks, which need not be DBObject.
    TZNDBObject *bound = Mark ? Mark->BoundObject : nullptr;
    if (!bound || !bound->ExistsDS())
        return;
    ToggleMark(bound->Get_LFDNR());
    // Stepping on lets the user mark one record after another with the same key.
    bound->Next();
}

// The key is passed by reference: 0 on return means it was used, and eventFilter then keeps it
// from the view. OnGridKeyDown comes first and can change or consume it.
void TfraGridBase::GridKeyDown(int &key, Qt::KeyboardModifiers shift)
{
    if (OnGridKeyDown)
        OnGridKeyDown(ItemView(), key, shift);
    // Enter on the number pad carries the keypad modifier; without removing it the test for no
    // modifier would fail there.
    const Qt::KeyboardModifiers modifiers = shift & ~Qt::KeypadModifier;
    if (EnterAsDblClick && (key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        key = 0;
        GridDblClick();
    } else if (Mark && key == Qt::Key_M && modifiers == Qt::AltModifier)
        ToggleCurrentMark();
    else if (SearchKeyDown(key, modifiers))
        key = 0;
}

// A null character on return means the key was used. With marks bound to an open object, the space
// toggles a mark and does not reach the search.
void TfraGridBase::GridKeyPress(QChar &key)
{
    if (OnGridKeyPress)
        OnGridKeyPress(ItemView(), key);
    if (Mark && key == u' ' && Mark->BoundObject && Mark->BoundObject->ExistsDS()) {
        ToggleCurrentMark();
        key = QChar();
    } else if (!key.isNull() && key.isPrint() && SearchTyped(key)) {
        key = QChar();
    }
}

// ---- incremental search -------------------------------------------------------------------

bool TfraGridBase::IsAutoSearch() const
{
    return FView && FView->IncSearch;
}

int TfraGridBase::FindRow(int column, const QString &text, int from, int direction) const
{
    if (!FGroupModel->Active())
        return FModel->FindText(column, text, from, direction);
    // In the tree the search follows the order on the screen, so the next hit is the next one the
    // user sees. Start and result are still rows of FModel.
    const std::vector<int> order = FGroupModel->SourceRowsInTreeOrder();
    return FModel->FindText(column, text, from, direction, &order);
}

int TfraGridBase::CurrentRow() const
{
    return RowOf(ItemView()->currentIndex());
}

bool TfraGridBase::SearchTyped(QChar key)
{
    if (!IsAutoSearch())
        return false;
    const QModelIndex current = ItemView()->currentIndex();
    const int column = current.isValid() ? current.column() : -1;
    if (!FModel->ColumnField(column))
        return false;
    // No current row, or a group row without a source row, starts the search at row 0.
    const int row = std::max(RowOf(current), 0);
    // Another column or a row the user moved to starts a new search.
    if (column != FSearchColumn || row != FSearchRow)
        FSearchText.clear();
    const QString wanted = FSearchText + key;
    // The longer text is looked for from the current row. If the text was "Me" and nothing matches
    // "Mex", the text stays "Me" and the cursor stays put, yet the key counts as used.
    const int found = FindRow(column, wanted, row, 0);
    if (found < 0)
        return true;
    FSearchText = wanted;
    FSearchColumn = column;
    // Must be the row that gets the focus: the next key continues the search only if the current
    // row still equals it.
    FSearchRow = found;
    FocusRow(found, column);
    return true;
}

bool TfraGridBase::SearchKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // These keys belong to the search only while it has text and the user is still on its last
    // hit; otherwise they keep their usual meaning.
    if (FSearchText.isEmpty() || RowOf(ItemView()->currentIndex()) != FSearchRow)
        return false;
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        FSearchText.clear();
        return true;
    }
    if (key == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
        // Only the text gets shorter; the cursor stays on the hit until the next letter or Ctrl+Up
        // or Ctrl+Down.
        FSearchText.chop(1);
        return true;
    }
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && modifiers == Qt::ControlModifier) {
        const int found = FindRow(FSearchColumn, FSearchText, FSearchRow, key == Qt::Key_Up ? 1 : 2);
        if (found >= 0) {
            FSearchRow = found;
            FocusRow(found, FSearchColumn);
        }
        // Used up even without a further hit, so the view does not move the cursor itself.
        return true;
    }
    return false;
}

void TfraGridBase::FocusRow(int row, int column)
{
    const QModelIndex index =
        FGroupModel->Active() ? FGroupModel->IndexOfSourceRow(row, column) : FModel->index(row, column);
    if (!index.isValid())
        return;
    // NoUpdate keeps the highlights, but the change of row still reaches GridCurrentChanged and
    // moves the data set along.
    ItemView()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    ItemView()->scrollTo(index);
}

void TfraGridBase::GridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &pos)
{
    if (OnGridMouseDown)
        OnGridMouseDown(ItemView(), button, shift, pos.x(), pos.y());
    if (!Mark || button != Qt::LeftButton)
        return;
    const QModelIndex index = ItemView()->indexAt(pos);
    // RowOf keeps group rows out, as they have no record to mark.
    if (index.isValid() && index.column() == MarkColumnIndex() && RowOf(index) >= 0)
        MarkCellClicked(RowOf(index));
}

void TfraGridBase::GridDblClick()
{
    if (OnGridDblClick)
        OnGridDblClick(ItemView());
}

void TfraGridBase::FetchAllRows(QAbstractItemModel *model)
{
    // Ends once the model reports nothing more to fetch; a null model is passed over.
    while (model && model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
}

void TfraGridBase::GoToEnd(QAbstractItemView *view)
{
    TDataSet *rows = FModel->DataSet();
    // Reopening at the end spares reading all the packets between. That is possible only for the
    // flat grid on the object's own, partly read rows; in other cases the rest is fetched.
    const bool packets = view == FGrid && DBObject && rows == &DBObject->WorkDataset() && !FModel->HoldAllRows()
                         && rows->Active() && !rows->AllFetched() && !rows->FromEnd();
    if (packets)
        DBObject->OpenAtEnd();
    else
        FetchAllRows(view->model());
}

void TfraGridBase::GoToStart()
{
    TDataSet *rows = FModel->DataSet();
    // Only a list read from its end with rows still missing lacks its first record, so only that
    // one is opened again from the start.
    if (DBObject && rows == &DBObject->WorkDataset() && rows->Active() && rows->FromEnd() && !rows->AllFetched())
        DBObject->Open();
}

// Ctrl+End and Ctrl+Home go to the last or first record, as in a list of
// records, not to a corner cell: the column the user reads stays on the screen.
void TfraGridBase::GoToRowInSameColumn(bool last)
{
    QAbstractItemModel *model = FGrid->model();
    const int rows = model ? model->rowCount(FGrid->rootIndex()) : 0;
    if (rows == 0)
        return;
    // Without a current cell the leftmost column on the screen is taken; columnAt gives -1 if
    // there is none, which becomes 0 below.
    const int column = FGrid->currentIndex().isValid() ? FGrid->currentIndex().column() : FGrid->columnAt(0);
    const QModelIndex target = model->index(last ? rows - 1 : 0, std::max(column, 0), FGrid->rootIndex());
    FGrid->setCurrentIndex(target);
    FGrid->scrollTo(target);
}

void TfraGridBase::FetchRowsBefore()
{
    if (!FModel->CanFetchFront())
        return;
    const int top = std::max(FGrid->rowAt(0), 0);
    const int before = FModel->rowCount();
    FModel->FetchFront();
    // The new rows come in front and push the old ones down. With row 0 on top and the count going
    // from 100 to 150, row 50 is now the record that was on top, so scrolling there keeps the
    // picture still.
    const int added = FModel->rowCount() - before;
    if (added > 0)
        FGrid->scrollTo(FModel->index(top + added, std::max(FGrid->currentIndex().column(), 0)),
                        QAbstractItemView::PositionAtTop);
}

// Sees the events before the widgets do. Returning true keeps an event from its widget; mouse
// presses and double clicks on cells are passed on, so selecting and editing still work.
bool TfraGridBase::eventFilter(QObject *watched, QEvent *event)
{
    const bool headers = watched == FGrid->horizontalHeader()->viewport() || watched == FGroupTree->header()->viewport();
    if (headers && !FHeaderReplaying &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
         event->type() == QEvent::MouseButtonRelease))
        return HeaderDragEvent(static_cast<QHeaderView *>(watched->parent()), event) ||
               TfraZNBase::eventFilter(watched, event);
    const bool rows = watched == FGrid || watched == FGroupTree;
    const bool cells = watched == FGrid->viewport() || watched == FGroupTree->viewport();
    if (rows && event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        int key = keyEvent->key();
        const bool control = keyEvent->modifiers() & Qt::ControlModifier;
        const bool toEnd = key == Qt::Key_End && control;
        const bool toStart = key == Qt::Key_Home && control;
        // Rows are fetched before the key is handled, so that the move that follows finds them. Up
        // and Page Up fetch only when the first loaded row is on top or the grid is empty.
        if (toEnd)
            GoToEnd(static_cast<QAbstractItemView *>(watched));
        else if (toStart)
            GoToStart();
        else if ((key == Qt::Key_Up || key == Qt::Key_PageUp) && watched == FGrid && FGrid->rowAt(0) <= 0)
            FetchRowsBefore();
        GridKeyDown(key, keyEvent->modifiers());
        if (key == 0)
            return true;
        // Only the flat grid moves this way; the tree handles the key itself after the rows were
        // fetched.
        if ((toEnd || toStart) && watched == FGrid) {
            GoToRowInSameColumn(toEnd);
            return true;
        }
        const QString text = keyEvent->text();
        // Only a key that yields a single character without Ctrl or Alt counts as typing, so
        // shortcuts do not get into the search.
        if (text.size() == 1 && !(keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QChar character = text.front();
            GridKeyPress(character);
            if (character.isNull())
                return true;
        }
    } else if (cells && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        GridMouseDown(mouse->button(), mouse->modifiers(), mouse->position().toPoint());
    } else if (cells && event->type() == QEvent::MouseButtonDblClick) {
        GridDblClick();
    }
    return TfraZNBase::eventFilter(watched, event);
}
