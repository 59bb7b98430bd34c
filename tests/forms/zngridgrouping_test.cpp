// A grid frame over users of three departments: grouping (the rows as a
// tree of groups over every row of the object, the group-list notice, the
// current row, marks and the selection list in the tree, saves of collapsed
// groups, the grouping kept in the stored layout), the footer cells under
// their columns, the incremental search started by typing, group sums, a
// row's own text colour and a column typed into.

#include "formssupport/gridtestsupport.h"
#include "schemasupport/tableclasstestdb.h"

#include "db/dataset.h"
#include "db/zndbobject.h"
#include "forms/zngridfooter.h"
#include "forms/zngridgroupmodel.h"
#include "forms/zngridgrouppanel.h"
#include "forms/zngridmodel.h"
#include "forms/zngridqg5fra.h"
#include "schema/btobj_system.h"
#include "schema/btsetupbinobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The tests count on these values together: the users are numbered 1 to 30 and dealt round three
// departments, so a group holds ten records, and 30 is more than the packet of 20 the fixture
// sets, so a grid still fetching in packets can be told from one holding its rows.
constexpr int kGroupingUsers = 30;
// These are indexes into the column list that StartCreate builds, counted from 0 with the mark
// column first. Inserting or moving a column there shifts them, and with them the bare 2 (KUERZEL)
// and 3 (NAME) used in the tests.
constexpr int kGroupingDepartmentColumn = 4;
constexpr int kGroupingAttemptsColumn = 5;
// Indexed by the user number modulo 3: users 3, 6 ... 30 are in "Verkauf", 1, 4 ... 28 in "Lager"
// and 2, 5 ... 29 in "Büro". The array is not in alphabetical order, nor are the departments of
// the first three users, so sorted groups can't come about by chance.
const char *const kGroupingDepartments[] = {"Verkauf", "Lager", "Büro"};

// Supplies the view in code, so the grid frame can be tested without a real list window. The tests
// later change this same view through Design.Views[0].
class TfraGroupingGrid : public TfraGridQG5 {
public:
    using TfraGridQG5::TfraGridQG5;

protected:
    void StartCreate() override
    {
        // The base class runs first; the view is then added to the design it leaves.
        TfraGridQG5::StartCreate();
        TGridView view;
        view.Name = QStringLiteral("grdAbteilungen");
        // The mark column has an empty field name. The tests use it as the column that can be
        // neither searched nor grouped by.
        view.Columns = {TestGridColumn(QStringLiteral("colMark"), QString()),
                        TestGridColumn(QStringLiteral("colLFDNR"), QStringLiteral("LFDNR"), false),
                        TestGridColumn(QStringLiteral("colKUERZEL"), QStringLiteral("KUERZEL")),
                        TestGridColumn(QStringLiteral("colNAME"), QStringLiteral("NAME")),
                        TestGridColumn(QStringLiteral("colABTEILUNG"), QStringLiteral("ABTEILUNG")),
                        TestGridColumn(QStringLiteral("colLOGINVERSUCHE"), QStringLiteral("LOGINVERSUCHE"))};
        Design.Views = {view};
        // The address is that of the element stored in the design, not of the local view, which
        // ends with this function.
        InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QStringLiteral("colMark"), 1);
    }
};

// Holds the database, the object, the marks and the frame for one test. The frame works on raw
// pointers to the object and the marks, so those two must outlive it; the members are declared in
// the order in which they depend on each other.
class GridGrouping : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order of the steps matters: the stores and the object need the database, the marks
        // need the object, and the frame needs the marks and the stores that hold its layout.
        Data = std::make_unique<TTableClassDatabase>();
        QString script;
        // Users 7, 14, 21 and 28 get null attempts, which the sums must skip and the colour rule
        // must cope with. Each user also gets an address of the same number, because the marks
        // used here are address marks.
        for (int i = 1; i <= kGroupingUsers; ++i)
            script += QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME, ABTEILUNG, LOGINVERSUCHE) "
                                     "values (%1, 'U%1', 'Name %1', '%2', %3);\n"
                                     "insert into ADRESSEN (LFDNR, NR, ART) values (%1, '%1', 'K');\n")
                          .arg(i)
                          .arg(QString::fromUtf8(kGroupingDepartments[i % 3]))
                          .arg(i % 7 == 0 ? QStringLiteral("null") : QString::number(i));
        Data->Db.Exec(script);
        CreateSetupStores(Data->Provider(), QStringLiteral("ABC"), Data->Generator.get());
        Users = TBenutzer::GetObjHandle();
        // Set before opening, so the first fetch already stops at 20 of the 30 users.
        Users->EnableFetchDynamic(20);
        Users->Open();
        Marks = TestAddressMarks(Data->Provider(), QStringLiteral("ABC"), Users.get());
        Frame = MakeFrame();
    }
    void TearDown() override
    {
        // Taken down in the reverse of SetUp: the frame goes before the marks and the object it
        // points to, and the database last, since the others work on it.
        Frame.reset();
        Marks.reset();
        Users = {};
        FreeSetupStores();
        Data.reset();
    }

    std::unique_ptr<TfraGroupingGrid> MakeFrame()
    {
        // The frame has no parent widget, so the unique pointer is its sole owner.
        std::unique_ptr<TfraGroupingGrid> frame(TfraGridBase::GetGridFrame<TfraGroupingGrid>(nullptr, Users.get()));
        frame->Mark = Marks.get();
        frame->resize(600, 400);
        frame->show();
        // Comes after the mark is set and the frame is shown. It also reads the stored layout, so
        // a second frame made in the same test takes over what the first one saved.
        frame->LoadGridSettings();
        return frame;
    }
    // Fetched anew through Frame at each call, so it stays right after a test has replaced the
    // frame.
    TZNGridGroupModel &Tree() { return Frame->GroupModel(); }
    int MarkedCount() const
    {
        // Counts by record number and not by grid row, so the result doesn't depend on grouping,
        // sorting or collapsed groups.
        int marked = 0;
        for (int i = 1; i <= kGroupingUsers; ++i)
            marked += Marks->isMark(i) ? 1 : 0;
        return marked;
    }
    // The first record row of the top-level group.
    QModelIndex Leaf(int group, int row, int column = 2) { return Tree().index(row, column, Tree().index(group, 0)); }
    void Focus(const QModelIndex &index)
    {
        // Moves the current row with NoUpdate, which leaves the highlighted rows as they are. The
        // selection list test needs this difference between current and highlighted. The index
        // must belong to the tree, not to the table.
        Frame->GroupTree()->setFocus();
        Frame->GroupTree()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }

    std::unique_ptr<TTableClassDatabase> Data;
    TZNObjHandle<TBenutzer> Users;
    std::unique_ptr<TMark> Marks;
    std::unique_ptr<TfraGroupingGrid> Frame;
};

// Follows one grouping through its life: set on the running frame, saved, loaded by a second frame
// and removed again.
TEST_F(GridGrouping, GroupsAreATreeOverEveryRowTheGroupListNoticeFollowsAndTheLayoutKeepsThem)
{
    // The starting point: 20 rows of 30 are there. Without it the later check that grouping holds
    // all rows would prove nothing.
    ASSERT_FALSE(Frame->Model().HoldAllRows());
    EXPECT_EQ(Frame->Model().rowCount(), 20);
    QList<int> notices;
    // Starts as true, so the check for false below passes only if the observer has really run.
    bool loadingDuringNotice = true;
    Frame->Observable().AddObserver(this, 1, [&](void *, int code, int value) {
        notices << code << value;
        loadingDuringNotice = Frame->inLoadGroupList();
        return 0;
    });

    Frame->GroupByColumns({kGroupingDepartmentColumn});
    // One pair in the list means exactly one notice, with code 1 and value 0. A second notice for
    // the same grouping would make the list longer.
    EXPECT_EQ(notices, (QList<int>{1, 0}));
    EXPECT_FALSE(loadingDuringNotice);
    EXPECT_TRUE(Frame->Model().HoldAllRows());
    EXPECT_EQ(Frame->ItemView(), Frame->GroupTree());
    // Asks for visibility relative to the frame, so the answer doesn't depend on whether the frame
    // itself is on the screen.
    EXPECT_TRUE(Frame->GroupTree()->isVisibleTo(Frame.get()));
    EXPECT_FALSE(Frame->GridControl()->isVisibleTo(Frame.get()));
    ASSERT_EQ(Tree().GroupCount(), 3);
    QStringList groups;
    int records = 0;
    for (int group = 0; group < 3; ++group) {
        groups << Tree().index(group, 0).data().toString();
        records += Tree().rowCount(Tree().index(group, 0));
    }
    // The groups are sorted by their text. In the order of the records "Lager" would come first,
    // as user 1 belongs to it.
    EXPECT_EQ(groups, (QStringList{"ABTEILUNG : Büro", "ABTEILUNG : Lager", "ABTEILUNG : Verkauf"}));
    EXPECT_EQ(records, kGroupingUsers);
    EXPECT_EQ(Leaf(1, 0, 3).data().toString(), QStringLiteral("Name 1")); // rows keep the object's order
    EXPECT_FALSE(Frame->GroupTree()->isExpanded(Tree().index(0, 0)));
    Frame->FullExpand();
    for (int group = 0; group < 3; ++group)
        EXPECT_TRUE(Frame->GroupTree()->isExpanded(Tree().index(group, 0)));

    // A save writes every row, also those of collapsed groups.
    Frame->GroupTree()->collapseAll();
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("gruppen.html"));
    // The groups are collapsed at this point, so a save that walked the visible rows would write
    // no user at all.
    Frame->SaveToHTML(html);
    QFile written(html);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    for (int i = 1; i <= kGroupingUsers; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("<td>U%1</td>").arg(i))) << i;

    // The grouping goes into the layout and comes back with it.
    Frame->SaveGridSettings();
    // Reads the stored lines straight from the store under the view's name. The grouped column is
    // kept as its index, here 4 for ABTEILUNG.
    TStringList lines;
    UserSetupBin().ReadStringsDef(QStringLiteral("grdAbteilungen"), lines);
    EXPECT_TRUE(lines.ToQStringList().contains(QStringLiteral("GroupColumnCount=1")));
    EXPECT_TRUE(lines.ToQStringList().contains(QStringLiteral("GroupColumns0=4")));
    // The observer refers to local variables of this test, so it is taken off before its frame
    // goes. The new frame is built before the assignment destroys the old one, so for a moment
    // both stand on the same object.
    Frame->Observable().RemoveObserver(this, 1);
    Frame = MakeFrame();
    EXPECT_TRUE(Frame->Grouped());
    EXPECT_EQ(Tree().GroupCount(), 3);

    // Without grouping the table is back, fetching in packets again.
    Frame->GroupByColumns({});
    EXPECT_EQ(Frame->ItemView(), Frame->GridControl());
    EXPECT_FALSE(Frame->Model().HoldAllRows());
    EXPECT_EQ(Tree().rowCount(), 0);
}

TEST_F(GridGrouping, TheTreeFollowsTheObjectMarksAndGivesItsSelection)
{
    // The names are unique, so a group of the second level holds a single record. Leaf() can't be
    // used here, because the rows below a department are groups themselves.
    Frame->GroupByColumns({kGroupingDepartmentColumn, 3});
    Frame->FullExpand();
    // Two levels: department, then name; the records are below the names.
    const QModelIndex byName = Tree().index(0, 0, Tree().index(0, 0));
    ASSERT_TRUE(Tree().IsGroup(byName));
    const QModelIndex record = Tree().index(0, 2, byName);
    ASSERT_FALSE(Tree().IsGroup(record));
    Focus(record);
    // Kept before the key press, because the space key moves the object on and the marked record
    // could not be found from it afterwards. SourceRow turns the tree's index into a row of the
    // grid model, which knows the record number.
    const qint64 lfdnr = Frame->Model().RowLfdnr(Tree().SourceRow(record));
    EXPECT_EQ(Users->Get_LFDNR(), lfdnr);

    // Space marks it and the object moves on; the tree follows the object.
    QTest::keyClick(Frame->GroupTree(), Qt::Key_Space);
    EXPECT_TRUE(Marks->isMark(lfdnr));
    EXPECT_NE(Users->Get_LFDNR(), lfdnr);
    EXPECT_EQ(Frame->Model().RowLfdnr(Tree().SourceRow(Frame->GroupTree()->currentIndex())), Users->Get_LFDNR());
    EXPECT_EQ(Tree().index(0, 0, byName).siblingAtColumn(0).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // A click on a record's mark cell marks it; on a group row nothing.
    Frame->GroupByColumns({kGroupingDepartmentColumn});
    Frame->FullExpand();
    // The second record of "Verkauf", user 6, in the mark column. The first part marked a user of
    // "Büro", so this one is still unmarked.
    const QModelIndex second = Leaf(2, 1, 0);
    const qint64 secondLfdnr = Frame->Model().RowLfdnr(Tree().SourceRow(second));
    QTest::mouseClick(Frame->GroupTree()->viewport(), Qt::LeftButton, {},
                      Frame->GroupTree()->visualRect(second).center());
    EXPECT_TRUE(Marks->isMark(secondLfdnr));
    // A group row has no record number that could be asked for, so the check compares the number
    // of marks before and after the click.
    const int marked = MarkedCount();
    QTest::mouseClick(Frame->GroupTree()->viewport(), Qt::LeftButton, {},
                      Frame->GroupTree()->visualRect(Tree().index(1, 0)).center());
    EXPECT_EQ(MarkedCount(), marked);

    // Holding its rows, the grid gives the keys of the highlighted records,
    // also of a single one; none highlighted gives the current record.
    Frame->SetMultiSelect(true);
    QItemSelectionModel *selection = Frame->GroupTree()->selectionModel();
    // Clears the highlight before moving the current row, which makes the case of nothing
    // highlighted: the list then holds user 8, the third of "Büro".
    selection->clearSelection();
    Focus(Leaf(0, 2));
    EXPECT_EQ(Frame->SelectionList().Items(), std::vector<qint64>{Users->Get_LFDNR()});
    // As soon as one row is highlighted it replaces the current record instead of joining it: the
    // list holds user 1, not users 1 and 8.
    selection->select(Leaf(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(Frame->SelectionList().Items(), std::vector<qint64>{Frame->Model().RowLfdnr(Tree().SourceRow(Leaf(1, 0)))});
    selection->select(Leaf(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Three rows are highlighted now, but the third is a group row. It adds neither itself nor the
    // records below it, so the count stays at two.
    selection->select(Tree().index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(Frame->SelectionList().Items().size(), 2u);
    EXPECT_EQ(Frame->SelectedCount(), 2);
}

TEST_F(GridGrouping, FooterCellsStandUnderTheirColumnsAndTheViewsOwnHandlerReplacesTheSums)
{
    TGridView &view = Frame->Design.Views[0];
    view.ShowFooter = true;
    view.Columns[kGroupingAttemptsColumn].FooterSum = true;
    // The footer settings were changed after the frame had loaded its layout, so it is loaded
    // again to take them up.
    Frame->LoadGridSettings();
    EXPECT_TRUE(Frame->Model().HoldAllRows());
    TGridFooterBar *footer = Frame->FooterBar();
    ASSERT_TRUE(footer->isVisibleTo(Frame.get()));
    // 1 to 30 add up to 465, less 70 for the four users without attempts. Over the first packet
    // alone the sum would be 189, which is why a footer sum makes the grid hold its rows.
    EXPECT_EQ(footer->CellText(kGroupingAttemptsColumn), QStringLiteral("395")); // 1..30 without 7, 14, 21, 28
    EXPECT_TRUE(footer->CellText(3).isEmpty());

    QHeaderView *header = Frame->GridControl()->horizontalHeader();
    // A function and not a value, because the cell must be measured again after each change to the
    // header.
    const auto cellLeft = [&] { return footer->CellRect(kGroupingAttemptsColumn).left(); };
    // Header and footer have their own coordinates, so the section's position goes through the
    // screen to be compared with the footer cell.
    const int under = footer->mapFromGlobal(header->mapToGlobal(QPoint(header->sectionViewportPosition(kGroupingAttemptsColumn), 0))).x();
    EXPECT_EQ(cellLeft(), under);
    EXPECT_EQ(footer->CellRect(kGroupingAttemptsColumn).width(), header->sectionSize(kGroupingAttemptsColumn));
    const int before = cellLeft();
    // Column 2 stands left of the attempts column, so widening it by 50 pushes the footer cell
    // right by the same 50.
    Frame->GridControl()->setColumnWidth(2, Frame->GridControl()->columnWidth(2) + 50);
    EXPECT_EQ(cellLeft(), before + 50);
    // moveSection takes positions on screen, not column indexes, hence visualIndex for the source.
    // The attempts column becomes the leftmost.
    header->moveSection(header->visualIndex(kGroupingAttemptsColumn), 0);
    EXPECT_LT(cellLeft(), before);
    Frame->GridControl()->setColumnHidden(kGroupingAttemptsColumn, true);
    EXPECT_TRUE(footer->CellRect(kGroupingAttemptsColumn).isEmpty());

    // The handler gets the column's index, 5 here, and its text takes the place of the sum
    // although FooterSum is still set.
    view.FooterSummary = [](int column) { return QStringLiteral("eigen %1").arg(column); };
    // The handler was set on a running frame; the refresh makes the footer ask for its texts
    // again.
    Frame->Refresh();
    EXPECT_EQ(footer->CellText(kGroupingAttemptsColumn), QStringLiteral("eigen 5"));
    EXPECT_EQ(Frame->FooterText(kGroupingAttemptsColumn), QStringLiteral("eigen 5"));
}

TEST_F(GridGrouping, TypingSearchesTheFocusedColumnAndRefusesWhatMatchesNowhere)
{
    Frame->Mark = nullptr; // the space key is the search's then
    QTableView *grid = Frame->GridControl();
    TZNGridModel &model = Frame->Model();
    grid->setFocus();
    // The search works on the column of the current cell, so the test first stands on NAME in the
    // first row.
    grid->selectionModel()->setCurrentIndex(model.index(0, 3), QItemSelectionModel::NoUpdate);
    const auto currentName = [&] { return model.Text(grid->currentIndex().row(), 3); };

    QTest::keyClicks(grid, QStringLiteral("nAME 2"));
    EXPECT_EQ(currentName(), QStringLiteral("Name 2"));
    // Adds to the text already typed, so the search is for "nAME 25". That user lies beyond the
    // first packet of 20, so the search has to reach rows not yet fetched, and the object moves
    // along with it.
    QTest::keyClicks(grid, QStringLiteral("5"));
    EXPECT_EQ(currentName(), QStringLiteral("Name 25"));
    EXPECT_EQ(Users->Get_LFDNR(), 25);
    // No name goes on with "x", so the letter is dropped: neither the search text nor the current
    // row changes, and the next key continues from "nAME 25".
    QTest::keyClicks(grid, QStringLiteral("x"));
    EXPECT_EQ(Frame->SearchText(), QStringLiteral("nAME 25"));
    EXPECT_EQ(currentName(), QStringLiteral("Name 25"));

    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(Frame->SearchText(), QStringLiteral("nAME 2"));
    // The walk may start on any of the matches, as the ring is closed after eleven steps. That
    // gives twelve entries with the first repeated at the end; once the last is removed, eleven
    // different names must remain.
    QStringList visited{currentName()};
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
        visited << currentName();
    }
    // "Name 2" and "Name 20" to "Name 29": eleven matches, then round again.
    EXPECT_EQ(visited.first(), visited.last());
    visited.removeLast();
    visited.removeDuplicates();
    EXPECT_EQ(visited.size(), 11);
    for (const QString &name : visited)
        EXPECT_TRUE(name.startsWith(QStringLiteral("Name 2"))) << name.toStdString();
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_TRUE(Frame->SearchText().isEmpty());

    // A column without a field, or a view without search, leaves typing alone.
    grid->selectionModel()->setCurrentIndex(model.index(0, 0), QItemSelectionModel::NoUpdate);
    QTest::keyClicks(grid, QStringLiteral("n"));
    EXPECT_TRUE(Frame->SearchText().isEmpty());
    // Changed without loading the layout again: the next key typed already goes by the new value.
    Frame->Design.Views[0].IncSearch = false;
    grid->selectionModel()->setCurrentIndex(model.index(0, 3), QItemSelectionModel::NoUpdate);
    QTest::keyClicks(grid, QStringLiteral("n"));
    EXPECT_TRUE(Frame->SearchText().isEmpty());
}

// Drags by mouse: a header pressed in its section and released over the group
// panel above the grid.
void DragHeaderOntoPanel(QHeaderView *header, int column, TGridGroupPanel *panel, int detourColumn = -1)
{
    // The events go to the header's viewport throughout, even above the panel, as a widget keeps
    // receiving the mouse while a button is held on it.
    QWidget *viewport = header->viewport();
    const QPoint press(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    // The panel's centre in the viewport's coordinates. The panel lies above the header, so the
    // height is negative there.
    const QPoint overPanel = viewport->mapFromGlobal(panel->mapToGlobal(panel->rect().center()));
    QTest::mousePress(viewport, Qt::LeftButton, {}, press);
    if (detourColumn >= 0) // a move along the header first: the header starts moving the section
        QTest::mouseMove(viewport, QPoint(header->sectionViewportPosition(detourColumn) + 3, press.y()));
    QTest::mouseMove(viewport, overPanel);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, overPanel);
}

TEST_F(GridGrouping, AHeaderDraggedOntoThePanelGroupsAndACaptionDraggedOffUngroups)
{
    Frame->SetShowGroupPanel(true);
    TGridGroupPanel *panel = Frame->GroupPanel();
    ASSERT_TRUE(panel->isVisibleTo(Frame.get()));
    QHeaderView *header = Frame->GridControl()->horizontalHeader();
    // The positions on screen before the drag. The detour over another section makes the header
    // start moving the column, and the later comparison shows that the drop on the panel took this
    // back.
    std::vector<int> order;
    for (int column = 0; column < header->count(); ++column)
        order.push_back(header->visualIndex(column));
    const int sortedBefore = Frame->Design.Views[0].FirstSortedColumn();

    // Goes by way of column 2 before reaching the panel, the harder case of the two the helper can
    // play.
    DragHeaderOntoPanel(header, kGroupingDepartmentColumn, panel, 2);
    ASSERT_TRUE(Frame->Grouped());
    EXPECT_EQ(Frame->Design.Views[0].GroupedColumns(), std::vector<int>{kGroupingDepartmentColumn});
    EXPECT_EQ(Tree().GroupCount(), 3);
    EXPECT_EQ(panel->Captions(), QStringList{"ABTEILUNG"});
    EXPECT_EQ(Frame->Design.Views[0].FirstSortedColumn(), sortedBefore); // no header click came through
    for (int column = 0; column < header->count(); ++column)
        EXPECT_EQ(header->visualIndex(column), order[size_t(column)]) << column;

    // From the tree's header a second level; the mark column has no field.
    DragHeaderOntoPanel(Frame->GroupTree()->header(), 2, panel);
    DragHeaderOntoPanel(Frame->GroupTree()->header(), 0, panel);
    EXPECT_EQ(Frame->Design.Views[0].GroupedColumns(), (std::vector<int>{kGroupingDepartmentColumn, 2}));
    EXPECT_EQ(panel->Captions(), (QStringList{"ABTEILUNG", "KUERZEL"}));

    // Dragged off the panel, the first level goes; released on it, nothing.
    const auto dragCaption = [&](int level, QPoint release) {
        const QPoint press = panel->CaptionLabel(level)->geometry().center();
        QTest::mousePress(panel, Qt::LeftButton, {}, press);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, release);
    };
    dragCaption(0, panel->rect().center());
    EXPECT_EQ(panel->Captions().size(), 2);
    dragCaption(0, QPoint(panel->width() / 2, panel->height() + 40));
    EXPECT_EQ(Frame->Design.Views[0].GroupedColumns(), std::vector<int>{2});
    // Level 0 again: after the first level went, KUERZEL moved up into its place. Removing it ends
    // the grouping and brings the table back.
    dragCaption(0, QPoint(panel->width() / 2, panel->height() + 40));
    EXPECT_FALSE(Frame->Grouped());
    EXPECT_EQ(Frame->ItemView(), Frame->GridControl());

    // With the panel hidden a header released up there only ends its press.
    Frame->SetShowGroupPanel(false);
    DragHeaderOntoPanel(header, kGroupingDepartmentColumn, panel);
    EXPECT_FALSE(Frame->Grouped());
}

TEST_F(GridGrouping, TypingSearchesAGroupedTreeInItsDisplayedOrder)
{
    Frame->Mark = nullptr;
    Frame->GroupByColumns({kGroupingDepartmentColumn});
    Frame->FullExpand();
    QTreeView *tree = Frame->GroupTree();
    tree->setFocus();
    Focus(Leaf(0, 0, 3));
    // The model's rows as the tree shows them from top to bottom: users 2, 5 ... 29 of "Büro",
    // then "Lager", then "Verkauf". This differs from the record order, which is what lets the
    // test tell the two apart.
    const std::vector<int> shown = Tree().SourceRowsInTreeOrder();
    ASSERT_EQ(shown.size(), size_t(kGroupingUsers));
    // The place of the current record in the displayed order. User 11, for example, is model row
    // 10 but stands at place 3, as the fourth of "Büro".
    const auto place = [&] {
        const int row = Tree().SourceRow(tree->currentIndex());
        return int(std::find(shown.begin(), shown.end(), row) - shown.begin());
    };

    QTest::keyClicks(tree, QStringLiteral("name 1"));
    ASSERT_EQ(Frame->SearchText(), QStringLiteral("name 1"));
    // "Name 1" and "Name 10" to "Name 19": walked top to bottom as shown,
    // wrapping once back to the first match.
    std::vector<int> places{place()};
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(tree, Qt::Key_Down, Qt::ControlModifier);
        places.push_back(place());
    }
    EXPECT_EQ(places.front(), places.back());
    int descents = 0;
    // The matches stand at places 3, 4, 5, 10, 13 to 16 and 23 to 25. The last step, which wraps
    // back to 3, is left out of the count. A walk in record order would go from user 10 at place
    // 13 to user 11 at place 3 and show up as a descent.
    for (size_t i = 1; i + 1 < places.size(); ++i)
        descents += places[i] < places[i - 1] ? 1 : 0;
    EXPECT_EQ(descents, 0);
    EXPECT_LT(places[10], places[11] + kGroupingUsers);
    for (int at : places)
        EXPECT_TRUE(Frame->Model().Text(shown[size_t(at)], 3).startsWith(QStringLiteral("Name 1")));
}

// Three settings made on a running view, each checked through the model: the text of a group sum,
// a colour asked for by row, and a column opened for typing.
TEST_F(GridGrouping, GroupRowsSumTheirRowsARowTakesItsColourAndAnEditableCellWritesTheRow)
{
    // Grouping takes the user's arrangement anew: the column is found again after it.
    const auto versuche = [this] { return Frame->View()->FindColumn(QStringLiteral("colLOGINVERSUCHE")); };
    // Set before grouping and still in force after it. The %s takes the sum, written with one
    // decimal place and a decimal comma.
    versuche()->GroupSumFormat = QStringLiteral("Versuche: %s");
    versuche()->SumDecimals = 1;
    Frame->GroupByColumns({kGroupingDepartmentColumn});
    // "Büro" holds the users 2, 5, 8 ... 29, whose attempts add up to 155 less those of 14 (none): 141.
    const QModelIndex buero = Tree().index(0, 0);
    ASSERT_TRUE(Tree().data(buero).toString().endsWith(QStringLiteral("Büro")));
    EXPECT_EQ(Tree().data(buero.siblingAtColumn(kGroupingAttemptsColumn)).toString(), QStringLiteral("Versuche: 141,0"));
    EXPECT_FALSE(Tree().Spans(buero)) << "the sum must be seen beside the group";
    // Back to the table, where row n shows user n + 1 in the object's order; the row numbers below
    // rely on this.
    Frame->GroupByColumns({});

    // An invalid colour means the row has none of its own, and the model then returns an empty
    // value. Row 0 has 1 attempt and stays plain, row 7 has 8 and turns red, and the null in row 6
    // reads as 0.
    Frame->Model().RowTextColor = [this](int row) {
        return Frame->Model().Value(row, kGroupingAttemptsColumn).toInt() > 5 ? QColor(Qt::red) : QColor();
    };
    EXPECT_EQ(Frame->Model().data(Frame->Model().index(0, 2), Qt::ForegroundRole), QVariant());
    EXPECT_EQ(Frame->Model().data(Frame->Model().index(7, 2), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(Frame->Model().data(Frame->Model().index(6, 2), Qt::ForegroundRole), QVariant()) << "no attempts";

    // The attempts of user 4, which start at 4. The same index serves before and after Editable is
    // set, as the flags follow the column's current setting.
    const QModelIndex zelle = Frame->Model().index(3, kGroupingAttemptsColumn);
    EXPECT_FALSE(Frame->Model().flags(zelle) & Qt::ItemIsEditable);
    versuche()->Editable = true;
    ASSERT_TRUE(Frame->Model().flags(zelle) & Qt::ItemIsEditable);
    EXPECT_TRUE(Frame->Model().setData(zelle, QStringLiteral("12")));
    // Asks the database and not the grid, so it shows that the typed value was written to the row
    // and did not just change on screen.
    EXPECT_EQ(Data->Db.Value(QStringLiteral("select LOGINVERSUCHE from BENUTZER where LFDNR = 4")).toInt(), 12);
    EXPECT_TRUE(Frame->Model().setData(zelle, QStringLiteral("zwölf"))) << "an unreadable number keeps the value";
    EXPECT_EQ(Data->Db.Value(QStringLiteral("select LOGINVERSUCHE from BENUTZER where LFDNR = 4")).toInt(), 12);
    // The grid shows the kept value too. It reads "12" and not "12,0", because SumDecimals shapes
    // the sums and not the cells.
    EXPECT_EQ(Frame->Model().Text(3, kGroupingAttemptsColumn), QStringLiteral("12"));
}

} // namespace
