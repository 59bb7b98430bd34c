// A list window on 100,000 users through the grid frame of the list windows:
// it opens with the first packet, fetches on as the grid scrolls, sorts on
// the server, marks with the space key, gives its selection list and keeps
// its stored layout word for word across a close and a reopen.

#include "largelistwindow.h"

#include "db/dataset.h"
#include "db/zndbobject.h"
#include "forms/zngridmodel.h"
#include "schema/markobj.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kLargeListRows = 100000;

class LargeGridList : public ::testing::Test {
protected:
    void SetUp() override { TfrmGrosseListe::FillUsers(Host, kLargeListRows); }
    void TearDown() override { Host.CloseAll(); }

    TfrmGrosseListe *Open() { return GetMDIForm<TfrmGrosseListe>(nullptr); }
    QVariant Db(const QString &sql) { return Host.Data->Db.Value(sql); }
    QByteArray StoredLayout() { return Db(QStringLiteral("select BIN from SETUPBIN where SCHLUESSEL = 'TSTgrdGrosseListe'")).toByteArray(); }
    // The record numbers can be marked once an address of that number exists.
    void Markable(qint64 lfdnr)
    {
        Host.Data->Db.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART) values (%1, '%1', 'K');").arg(lfdnr));
    }
    static void Focus(TfraGridBase &frame, int row)
    {
        frame.GridControl()->setFocus();
        frame.GridControl()->selectionModel()->setCurrentIndex(frame.Model().index(row, 2),
                                                               QItemSelectionModel::NoUpdate);
    }

    TListWindowHost Host;
};

TEST_F(LargeGridList, OpensWithOnePacketFetchesOnScrollingAndSortsOnTheServer)
{
    TfrmGrosseListe *window = Open();
    ASSERT_TRUE(window);
    TfraGrosseListe *frame = window->Frame();
    TZNGridModel &model = frame->Model();
    TDataSet &rows = window->ActiveZNDBObj->WorkDataset();
    EXPECT_FALSE(model.HoldAllRows());
    EXPECT_EQ(model.rowCount(), TfrmGrosseListe::PacketRows);
    EXPECT_FALSE(rows.AllFetched());

    // Scrolling to the end of what is there fetches the next packets, not all.
    QTableView *grid = frame->GridControl();
    for (int i = 0; i < 3; ++i) {
        grid->scrollToBottom();
        QCoreApplication::processEvents();
    }
    EXPECT_GT(model.rowCount(), TfrmGrosseListe::PacketRows);
    EXPECT_LT(model.rowCount(), kLargeListRows / 10);
    EXPECT_FALSE(rows.AllFetched());

    // A header click reopens the object in the database's order of names,
    // again with one packet; a second click turns it round.
    const int selects = window->ActiveZNDBObj->SelectGenerations();
    grid->horizontalHeader()->sectionClicked(3);
    EXPECT_GT(window->ActiveZNDBObj->SelectGenerations(), selects);
    // In German, as the column is declared: no collation of its own.
    EXPECT_FALSE(window->ActiveZNDBObj->QuerySlave().OrderByText.contains(QStringLiteral("collate")));
    EXPECT_EQ(model.rowCount(), TfrmGrosseListe::PacketRows);
    EXPECT_EQ(model.Text(0, 3), Db(QStringLiteral("select min(NAME) from BENUTZER")).toString());
    EXPECT_EQ(model.Text(1, 3), QStringLiteral("Name 000001"));
    grid->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(model.Text(0, 3), Db(QStringLiteral("select max(NAME) from BENUTZER")).toString());
    EXPECT_EQ(model.rowCount(), TfrmGrosseListe::PacketRows);
    EXPECT_EQ(frame->Design.Views[0].Columns[3].SortOrder, TGridSortOrder::Descending);
}

// Ctrl+End reads the last packet of the list, not every row before it; the
// earlier rows come as the user scrolls up to them, in the list's order, and
// Ctrl+Home opens the list at its start again.
TEST_F(LargeGridList, CtrlEndReadsTheLastRowsAndScrollingUpTheEarlierOnes)
{
    TfrmGrosseListe *window = Open();
    TfraGrosseListe *frame = window->Frame();
    TZNGridModel &model = frame->Model();
    QTableView *grid = frame->GridControl();
    TDataSet &rows = window->ActiveZNDBObj->WorkDataset();
    grid->horizontalHeader()->sectionClicked(3); // by name
    const QString last = Db(QStringLiteral("select max(NAME) from BENUTZER")).toString();
    const QString beforeLast =
        Db(QStringLiteral("select max(NAME) from BENUTZER where NAME < '%1'").arg(last)).toString();

    Focus(*frame, 0);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(rows.AllFetched());
    EXPECT_EQ(model.rowCount(), TfrmGrosseListe::PacketRows);
    EXPECT_EQ(grid->currentIndex().row(), model.rowCount() - 1);
    EXPECT_EQ(model.Text(model.rowCount() - 1, 3), last);
    EXPECT_EQ(model.Text(model.rowCount() - 2, 3), beforeLast);
    EXPECT_EQ(window->ActiveZNDBObj->Get_LFDNR(), model.RowLfdnr(model.rowCount() - 1));

    // Scrolled to the top of what is there: the packet before it comes in
    // above, the rows in view stay, and the list stays in order.
    const QString firstHeld = model.Text(0, 3);
    grid->scrollToTop();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), 2 * TfrmGrosseListe::PacketRows);
    EXPECT_EQ(model.Text(TfrmGrosseListe::PacketRows, 3), firstHeld);
    EXPECT_LE(grid->rowAt(0), TfrmGrosseListe::PacketRows);
    EXPECT_GE(grid->rowAt(grid->viewport()->height() - 1), TfrmGrosseListe::PacketRows);
    for (int row = 1; row < model.rowCount(); ++row)
        ASSERT_LT(model.Text(row - 1, 3), model.Text(row, 3)) << row;
    EXPECT_EQ(model.Text(model.rowCount() - 1, 3), last);

    // Up on the first row held reads the packet before it, too.
    grid->selectionModel()->setCurrentIndex(model.index(0, 3), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(model.rowCount(), 3 * TfrmGrosseListe::PacketRows);
    EXPECT_EQ(grid->currentIndex().row(), TfrmGrosseListe::PacketRows - 1);

    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.rowCount(), TfrmGrosseListe::PacketRows);
    EXPECT_EQ(model.Text(0, 3), Db(QStringLiteral("select min(NAME) from BENUTZER")).toString());
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

TEST_F(LargeGridList, MarksWithSpaceGivesItsSelectionAndKeepsItsLayoutWordForWord)
{
    TfrmGrosseListe *window = Open();
    TfraGrosseListe *frame = window->Frame();
    TZNGridModel &model = frame->Model();
    TZNDBObject &users = *window->ActiveZNDBObj;

    Focus(*frame, 10);
    const qint64 tenth = users.Get_LFDNR();
    EXPECT_EQ(model.RowLfdnr(10), tenth);
    Markable(tenth);
    QTest::keyClick(frame->GridControl(), Qt::Key_Space);
    EXPECT_TRUE(window->Marks->isMark(tenth));
    EXPECT_EQ(users.Get_LFDNR(), model.RowLfdnr(11)); // moved on
    EXPECT_EQ(model.data(model.index(10, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.data(model.index(11, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);

    // Three highlighted rows with the cursor on a fourth: those three, and
    // the object stays on the fourth. The first is highlighted alone (the
    // row the cursor stood on loses its highlight), the others join it.
    frame->SetMultiSelect(true);
    QItemSelectionModel *selection = frame->GridControl()->selectionModel();
    for (int row : {3, 5, 7})
        selection->select(model.index(row, 2), (row == 3 ? QItemSelectionModel::ClearAndSelect
                                                         : QItemSelectionModel::Select)
                                                   | QItemSelectionModel::Rows);
    Focus(*frame, 40);
    const qint64 current = users.Get_LFDNR();
    std::vector<qint64> chosen = frame->SelectionList().Items();
    std::sort(chosen.begin(), chosen.end());
    std::vector<qint64> expected{model.RowLfdnr(3), model.RowLfdnr(5), model.RowLfdnr(7)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(chosen, expected);
    EXPECT_EQ(users.Get_LFDNR(), current);

    // The layout: moved and widened columns and the sort are stored when the
    // window closes, and a reopened window stores the very same lines.
    QHeaderView *header = frame->GridControl()->horizontalHeader();
    header->moveSection(3, 2);
    frame->GridControl()->setColumnWidth(2, 111);
    header->sectionClicked(3);
    window->close();
    TListWindowHost::FlushClosedWindows();
    const QByteArray first = StoredLayout();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(first.contains("colKUERZEL.Width=111"));
    EXPECT_TRUE(first.contains("colNAME.Sorted=1"));

    window = Open();
    EXPECT_EQ(window->Frame()->View()->Columns[2].Name, QStringLiteral("colNAME"));
    EXPECT_EQ(window->Frame()->GridControl()->columnWidth(window->Frame()->View()->IndexOf(QStringLiteral("colKUERZEL"))), 111);
    window->close();
    TListWindowHost::FlushClosedWindows();
    EXPECT_EQ(StoredLayout(), first);
}

} // namespace
