// Reads the user can stop, on both access layers: a read that keeps the
// server busy is shown to the presenter after the delay, "Abbrechen" ends it
// with EQueryStopped at once, and the connection serves the next statement;
// a short read is not shown at all, and what a read raises comes through.
// The user's SQL condition, read on a connection of its own under the Qt
// driver, is stopped there.

#include "objecttestdb.h"

#include "db/querystop.h"
#include "db/zndbobject.h"
#include "db/znquery.h"

#include <QThread>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Forty rows joined with themselves six times: hours of work for the server.
const QString kEndlos = QStringLiteral(
    "select count(*) from ADRESSEN a, ADRESSEN b, ADRESSEN c, ADRESSEN d, ADRESSEN e, ADRESSEN f "
    "where a.LFDNR + b.LFDNR + c.LFDNR + d.LFDNR + e.LFDNR + f.LFDNR < 0");

// Presses "Abbrechen" as soon as the wait is shown.
class TStopAtOnce : public IQueryWaitPresenter {
public:
    TStopAtOnce() : FPrevious(SetQueryWaitPresenter(this)) { SetQueryWaitDelay(100); }
    ~TStopAtOnce() override
    {
        SetQueryWaitPresenter(FPrevious);
        SetQueryWaitDelay(0);
    }
    void Present(TQueryWait &wait) override
    {
        ++Shown;
        Shown += QueryWaitShown() ? 0 : 100;
        wait.Stop();
        while (!wait.Finished())
            QThread::msleep(5);
    }
    int Shown = 0;

private:
    IQueryWaitPresenter *FPrevious;
};

class QueryStop : public ObjectLayerTest {
protected:
    void SetUp() override
    {
        ObjectLayerTest::SetUp();
        for (int i = 1; i <= 40; ++i)
            Data->AddRow(i, QStringLiteral("Name %1").arg(i));
    }
};

} // namespace

TEST_P(QueryStop, AStoppedReadEndsAtOnceAndTheConnectionGoesOn)
{
    TStopAtOnce presenter;
    std::unique_ptr<TZNDBQuery> endlos = Data->Provider().GetZNDBQuery(kEndlos);
    QElapsedTimer seit;
    seit.start();
    EXPECT_THROW(RunStoppable(&Data->Provider(), [&] { endlos->Dataset().Open(); }), EQueryStopped);
    EXPECT_LT(seit.elapsed(), 10000);
    EXPECT_EQ(presenter.Shown, 1);
    EXPECT_FALSE(QueryWaitShown());
    EXPECT_EQ(Data->Value(QStringLiteral("select count(*) from ADRESSEN")).toInt(), 40);

    // A short read comes without the wait; its result and its refusal come through.
    std::unique_ptr<TZNDBQuery> kurz = Data->Provider().GetZNDBQuery(QStringLiteral("select count(*) from ADRESSEN"));
    RunStoppable(&Data->Provider(), [&] { kurz->Dataset().Open(); });
    EXPECT_EQ(kurz->Dataset().Fields()[0].AsInteger(), 40);
    kurz->Dataset().Close();
    std::unique_ptr<TZNDBQuery> falsch = Data->Provider().GetZNDBQuery(QStringLiteral("select NAMEX from ADRESSEN"));
    EXPECT_THROW(RunStoppable(&Data->Provider(), [&] { falsch->Dataset().Open(); }), EDatabaseError);
    EXPECT_EQ(presenter.Shown, 1);
}

TEST_P(QueryStop, TheUsersConditionIsStoppedWhereItIsRead)
{
    TStopAtOnce presenter;
    TZNObjHandle<TAdressen> object = TAdressen::GetObjHandle();
    object->SetStoppable(true);
    object->Set_FltFilter(QStringLiteral("ADRESSEN.LFDNR in (select a.LFDNR from ADRESSEN a, ADRESSEN b, ADRESSEN c, "
                                         "ADRESSEN d, ADRESSEN e, ADRESSEN f where a.LFDNR + b.LFDNR + c.LFDNR + "
                                         "d.LFDNR + e.LFDNR + f.LFDNR < 0)"));
    QElapsedTimer seit;
    seit.start();
    EXPECT_THROW(object->GetCount(), EQueryStopped);
    EXPECT_THROW(object->Open(), EQueryStopped);
    EXPECT_LT(seit.elapsed(), 20000);
    EXPECT_EQ(presenter.Shown, 2);
    object->Set_FltFilter(QString());
    EXPECT_EQ(object->GetCount(), 40);
}

INSTANTIATE_TEST_SUITE_P(BothLayers, QueryStop, ::testing::Values("IBObjects", "DBExpress"));
