#pragma once
// TfraGridBase: the abstract grid frame through which a list window shows its
// table object. List windows and record dialogs program only against this
// interface; the concrete frames implement the grid itself.
//
// The table object and the marks belong to the window (or to the window-state
// pool that keeps a frame between two openings of a window class), never to
// the frame.
//
// The frame holds one Qt table view over a TZNGridModel of the table
// object's rows, laid out by the frame's designed TGridView (zngridview.h).
// What the two grid generations do differently is left to the concrete
// frames (TfraGridQG5, TfraGridQG3): the layout format, what a header click
// does to the sort, and which record a click on the mark column marks. The
// rest lives here:
//   - the popup ("Gruppierungsleiste", the three saves, "Export"),
//   - the selection list (record numbers of the highlighted rows),
//   - marks by space, Alt+M and a click on the mark column, drawn from the
//     mark store's cache,
//   - the sort given to the table object as its ORDER BY, on the server,
//   - exact decimal footer sums over all rows,
//   - the grid's key, mouse and double-click events passed to the window.
// Life cycle: GetGridFrame makes the frame (its StartCreate calls InitGrid
// with the designed view), the window sets Mark and the events, then calls
// LoadGridSettings; SaveGridSettings when the window closes.

#include "base/zdintlist.h"
#include "db/znqueryslave.h"
#include "forms/znbasefra.h"
#include "forms/zngridview.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

class QAbstractItemModel;
class QAbstractItemView;
class QHeaderView;
class QMouseEvent;
class QMenu;
class QTableView;
class QTreeView;
class TDataSet;
class TField;
class TGridFooterBar;
class TGridGroupPanel;
class TMark;
class TZNDBObject;
class TZNGridGroupModel;
class TZNGridModel;

class TfraGridBase : public TfraZNBase {
    Q_OBJECT
public:
    using TGridNotifyEvent = std::function<void(QObject *sender)>;
    using TGridKeyEvent = std::function<void(QObject *sender, int &key, Qt::KeyboardModifiers shift)>;
    using TGridKeyPressEvent = std::function<void(QObject *sender, QChar &key)>;
    using TGridMouseEvent =
        std::function<void(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;

    explicit TfraGridBase(QWidget *parent = nullptr);
    ~TfraGridBase() override;

    // A frame of the class on parent showing the object (none: no rows yet).
    template <class T>
    static T *GetGridFrame(QWidget *parent, TZNDBObject *object)
    {
        T *frame = GetFrame<T>(parent);
        frame->SetDataSource(object);
        return frame;
    }
    // The control itself or the nearest of its parents that is a grid frame.
    static TfraGridBase *ParentGridFrame(QWidget *control);

    // The stored column layout of the grid.
    virtual void LoadGridSettings() = 0;
    virtual void SaveGridSettings() = 0;

    // Right tested before every export out of the frame ("Datenexport
    // Bildschirmliste" unless a family frame sets its own).
    int ExportRightIdent = 59;
    // Put in front of the grid's name to form the key of the stored layout.
    QString GridSettingsPrefix;
    TMark *Mark = nullptr;
    TZNDBObject *DBObject = nullptr;

    TGridNotifyEvent OnGridDblClick;
    // Enter (without Ctrl, Alt or Shift) in the grid does what a double
    // click does: the list windows open the card or pick the row with it.
    bool EnterAsDblClick = false;
    TGridKeyEvent OnGridKeyDown;
    TGridKeyPressEvent OnGridKeyPress;
    TGridMouseEvent OnGridMouseDown;

    // Binds the grid to the object's rows (none: the grid shows nothing).
    void SetDataSource(TZNDBObject *object);
    // Empties the grid and forgets the table object, then leaves the window.
    void Release() override;

    QTableView *GridControl() const { return FGrid; }
    TZNGridModel &Model() const { return *FModel; }
    // While the view groups, the rows are shown as a tree of groups instead
    // of the table; ItemView is whichever of the two shows them.
    QTreeView *GroupTree() const { return FGroupTree; }
    TZNGridGroupModel &GroupModel() const { return *FGroupModel; }
    QAbstractItemView *ItemView() const;
    bool Grouped() const;
    // Groups by the columns in this order (none: no grouping).
    void GroupByColumns(const std::vector<int> &columns);
    QMenu *PopupMenu() const { return FPopup; }
    // The designed view (set by InitGrid).
    TGridView *View() const { return FView; }
    // The grid's component name: with the prefix, the key of its layout.
    QString GridName() const;
    QString LayoutKey() const { return GridSettingsPrefix + GridName(); }

    // Record numbers of the highlighted rows (see FillSelectionList); valid
    // until the next call; empty without a table object or a row.
    TzdInt64List &SelectionList();

    bool ShowGroupPanel() const;
    void SetShowGroupPanel(bool show);
    // The strip above the grid: a column header dragged onto it groups by
    // that column, a caption dragged off it drops that grouping level.
    TGridGroupPanel *GroupPanel() const { return FGroupPanel; }
    // The grouping is being rebuilt (row changes meanwhile are not the user's).
    bool inLoadGroupList() const;
    TField *FocusedField() const;
    // Focuses the first column bound to the field; none: nothing changes.
    void SetFocusedField(TField *field);
    bool MultiSelect() const;
    void SetMultiSelect(bool multi);
    int SelectedCount() const;
    void ClearSelection();
    void SelectAll();
    virtual void Delete();
    void First();
    void Prior();
    void Next();
    void Last();
    void FullExpand();
    void Refresh();
    // Captions of free-field columns from the company settings.
    void LabelFreifeld(const QString &prefix);
    // The grid's sort as the object's ORDER BY (on the server, in German).
    void OrderByGrid(TZNDBObject *object);
    TOrderByData OrderByData() const;
    // Commands and objects of the window for frames that take them.
    virtual void UserCommand(const QString &, qint64) {}
    virtual void UserObject(const QString &, QObject *) {}

    // The popup's entries (tags as their captions: 1 HTML, 2 Excel, 3 XML).
    virtual void PopupMenuClick(int tag);
    void PopupMenuGroupByClick();
    void PopupMenuExportClick();
    void PopupMenuPopup();

    // Writes every row of the grid (all fetched first) in the grid's column
    // order; raises on a failed write, leaving an existing file intact.
    void SaveToHTML(const QString &fileName);
    void SaveToXLSX(const QString &fileName);
    void SaveToXML(const QString &fileName);

    // The text typed so far into the incremental search.
    QString SearchText() const { return FSearchText; }
    // The footer text of a column with a footer sum: the view's own
    // handler's where it has one, else the exact decimal sum.
    QString FooterText(int column) const;
    TGridFooterBar *FooterBar() const { return FFooter; }
    // The view as the user arranged it in the grid (order, widths).
    void TakeArrangement();
    // The view shown in the grid (after a layout was loaded).
    void ApplyView();

protected:
    void StartCreate() override;
    void StartDestroy() override;

    // Binds the designed view; lfdnrColumn and markColumn name its columns
    // (empty: none). popupKind 1: popup with the group entry, 2: without,
    // other: none.
    void InitGrid(TGridView *view, const QString &lfdnrColumn, const QString &markColumn, int popupKind);
    QMenu *GeneratePopupMenu(bool withGroupEntry);

    // The numbers of the highlighted rows into the list.
    virtual void FillSelectionList(TzdInt64List &list);
    virtual void GridKeyDown(int &key, Qt::KeyboardModifiers shift);
    virtual void GridKeyPress(QChar &key);
    virtual void GridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &pos);
    virtual void GridDblClick();
    // Whether typing into the grid starts an incremental search: the view's
    // own switch (a frame may ask further).
    virtual bool IsAutoSearch() const;
    // The incremental search's walk (TZNGridModel::FindText) in the order
    // the rows are shown: the tree's while the view groups.
    int FindRow(int column, const QString &text, int from, int direction) const;
    // The grid-model row of the current row of the view showing the rows
    // (-1: none or a group row).
    int CurrentRow() const;
    // The grouping was rebuilt: observers get code 1, value 0.
    virtual void GridAfterLoadGroupList();
    // What a click on a column header does to the sort.
    virtual void GridColumnClick(int column) = 0;
    // A click on the mark cell of a row.
    virtual void MarkCellClicked(int row) = 0;
    // Toggles the mark of the mark store's bound object's current record,
    // repaints, moves on one row.
    void ToggleCurrentMark();
    void ToggleMark(qint64 lfdnr);
    int MarkColumnIndex() const;
    // The view's hold-all switch: grid mode for a dynamically fetching object
    // without a footer, all rows otherwise.
    void ChooseGridMode();
    // The table object's current row in the grid.
    void FollowDataSet(int row);
    // A text typed into an editable cell: the row made current, put into
    // edit, the field set and the row posted through the table object; a
    // failed post is cancelled and shown. True when it was written.
    virtual bool WriteCell(int row, int column, const QString &text);
    // Unbinds rows and view: a derived frame that owns its design calls it
    // in its destructor, before the design goes.
    void DetachView();

    bool eventFilter(QObject *watched, QEvent *event) override;
    static void FetchAllRows(QAbstractItemModel *model);
    // Ctrl+End: the last row of the result, not of the packets read so far.
    // A list read in packets opens at its end (its last packet read first,
    // the earlier ones as the user moves up) instead of reading every row.
    void GoToEnd(QAbstractItemView *view);
    // Ctrl+Home on a list read from its end opens it at its start again.
    void GoToStart();
    // The packet before the first row shown of a list read from its end;
    // the rows in view stay in place.
    void GoToRowInSameColumn(bool last);
    void FetchRowsBefore();

    TGridView *FView = nullptr;
    QString FLfdnrColumn;
    QString FMarkColumn;

private:
    void BuildControls();
    void MoveObject(void (TZNDBObject::*step)());
    void GridCurrentChanged(int row);
    void ShowFooter();
    TField *LfdnrField() const;
    // Shows the table or the group tree as the view groups or not.
    void HeaderClicked(int column);
    void ShowGrouping();
    void GroupTreeRebuilt();
    // A header pressed and released over the group panel groups by its
    // column; the header's own move of the section is undone first.
    bool HeaderDragEvent(QHeaderView *header, QEvent *event);
    void AddGroupColumn(int column);
    void DropGroupLevel(int level);
    // Incremental search: a typed character extends the search text of the
    // focused column and moves to the first row from the current one whose
    // text starts with it; a character that matches nowhere is refused.
    // Backspace shortens the text, Escape drops it, Ctrl+Down and Ctrl+Up
    // go to the next and previous match. False when the key is not the
    // search's (no search on the view or the column has no field).
    bool SearchTyped(QChar key);
    bool SearchKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Focuses the grid-model row in the view that shows it.
    void FocusRow(int row, int column);
    // The grid-model row of an index of the table or the tree (-1: a group).
    int RowOf(const QModelIndex &index) const;
    // The rows (not groups) highlighted in the view that shows them.
    std::vector<int> SelectedRows() const;

    QTableView *FGrid = nullptr;
    TZNGridModel *FModel = nullptr;
    QTreeView *FGroupTree = nullptr;
    TZNGridGroupModel *FGroupModel = nullptr;
    TGridGroupPanel *FGroupPanel = nullptr;
    TGridFooterBar *FFooter = nullptr;
    QMenu *FPopup = nullptr;
    std::unique_ptr<TzdInt64List> FSelectionList;
    QString FSearchText;
    int FSearchColumn = -1;
    int FSearchRow = -1;
    QPoint FHeaderPressPos;
    int FHeaderPressColumn = -1;
    bool FHeaderReplaying = false;
    bool FFollowing = false;
};

// The hook through which the export wizard is reached: the source object
// (a clone of the list's object; none when the frame shows a bare dataset),
// the dataset otherwise, and the frame whose visible columns it starts with.
// The shell installs it; until then the export entry does nothing.
using TShowExportDialog = std::function<void(TZNDBObject *source, TDataSet *dataSet, TfraGridBase &grid)>;
TShowExportDialog SetShowExportDialog(TShowExportDialog hook);
