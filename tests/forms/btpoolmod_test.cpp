// The window-state pool between list windows: one parked state per class,
// the later of two windows wins; refreshing a parked state re-reads its rows
// and keeps it parked, and does nothing when none is parked.

#include "formssupport/listwindowhost.h"

#include "db/zndbobject.h"
#include "db/znleakpool.h"

#include <gtest/gtest.h>

namespace {

int PoolRowCount(TZNDBObject &rows)
{
    int count = 0;
    for (rows.First(); !rows.Eof(); rows.Next())
        ++count;
    return count;
}

class FormularPool : public ::testing::Test {
protected:
    void SetUp() override { Host.AddUser(-5, QStringLiteral("ABC")); }
    void TearDown() override { Host.CloseAll(); }

    TListWindowHost Host;
};

TEST_F(FormularPool, OfTwoWindowsClosedOneAfterTheOtherOnlyTheLaterStaysParked)
{
    TfrmStubBenutzer *first = GetMDIForm<TfrmStubBenutzer>(nullptr);
    // A second window of the class while the first is open gets a new state.
    TfrmStubBenutzer *second = GetMDIForm<TfrmStubBenutzer>(nullptr, 0, 0, true);
    ASSERT_TRUE(first && second && first != second);
    TZNDBObject *firstRows = first->ActiveZNDBObj;
    TZNDBObject *secondRows = second->ActiveZNDBObj;
    ASSERT_NE(firstRows, secondRows);
    second->RecordCount = 7;

    second->close();
    TListWindowHost::FlushClosedWindows();
    ASSERT_TRUE(ParkedFPO(TFPOStubBenutzer::PoolID));
    EXPECT_EQ(ParkedFPO(TFPOStubBenutzer::PoolID)->ZNDBObject, secondRows);
    first->RecordCount = 3;
    first->close();
    TListWindowHost::FlushClosedWindows();

    // The first window's state replaced the second's, whose rows went back.
    const TFormularPoolObject *parked = ParkedFPO(TFPOStubBenutzer::PoolID);
    ASSERT_TRUE(parked);
    EXPECT_EQ(parked->ZNDBObject, firstRows);
    EXPECT_EQ(parked->RecordCount, 3);
    EXPECT_EQ(LeakPoolObjects(), std::vector<TZNDBObject *>({firstRows}));
    FreeBTPool();
    EXPECT_EQ(ParkedFPO(TFPOStubBenutzer::PoolID), nullptr);
    EXPECT_TRUE(LeakPoolObjects().empty());
}

TEST_F(FormularPool, RefreshReReadsTheParkedRowsAndKeepsThemParked)
{
    // Nothing parked: nothing happens.
    const int opens = ZNDBObjectCounters().Opens;
    RefreshFPO<TFPOStubBenutzer>();
    EXPECT_EQ(ParkedFPO(TFPOStubBenutzer::PoolID), nullptr);
    EXPECT_EQ(ZNDBObjectCounters().Opens, opens);

    TfrmStubBenutzer *users = GetMDIForm<TfrmStubBenutzer>(nullptr);
    TZNDBObject *rows = users->ActiveZNDBObj;
    const int before = PoolRowCount(*rows);
    users->close();
    TListWindowHost::FlushClosedWindows();

    // Rows changed behind the parked list's back.
    Host.AddUser(-6, QStringLiteral("XYZ"));
    EXPECT_EQ(PoolRowCount(*ParkedFPO(TFPOStubBenutzer::PoolID)->ZNDBObject), before);
    RefreshFPO<TFPOStubBenutzer>();
    ASSERT_EQ(ParkedFPO(TFPOStubBenutzer::PoolID)->ZNDBObject, rows);
    EXPECT_EQ(PoolRowCount(*rows), before + 1);
    EXPECT_TRUE(rows->Get_Active());
}

} // namespace
