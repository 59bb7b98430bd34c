// The library's timer: window-timer and threaded mode, restarts, errors in
// the handler, and destruction while a threaded tick is on its way.

#include "base/zdmsgboxscript.h"
#include "base/zdtimer.h"
#include "base/zdtimerthread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Ticks counted with their times since the start.
struct TTickLog {
    QElapsedTimer Clock;
    QList<qint64> Times;
    TNotifyEvent Handler(int busyMs = 0)
    {
        return [this, busyMs](QObject *) {
            Times << Clock.elapsed();
            if (busyMs > 0)
                QThread::msleep(busyMs);
        };
    }
};

} // namespace

TEST(ZdTimer, RunsOnlyWhenEnabledWithAHandlerAndAnInterval)
{
    struct TCase {
        bool Enabled;
        bool Handler;
        quint32 Interval;
        bool Threaded;
        bool Runs;
    };
    const TCase cases[] = {
        {false, true, 20, false, false}, // a new timer is disabled
        {true, false, 20, false, false}, {true, true, 0, false, false}, {true, true, 20, false, true},
        {false, true, 20, true, false},  {true, false, 20, true, false}, {true, true, 0, true, false},
        {true, true, 20, true, true},
    };
    for (const TCase &c : cases) {
        TTickLog log;
        log.Clock.start();
        TzdTimer timer;
        timer.SetThreaded(c.Threaded);
        timer.SetInterval(c.Interval);
        if (c.Handler)
            timer.SetOnTimer(log.Handler());
        timer.SetEnabled(c.Enabled);
        // A timer that runs is waited for as long as a loaded machine may
        // keep it from its first tick; one that must not run gets six of
        // its intervals.
        QElapsedTimer waited;
        waited.start();
        do
            QTest::qWait(20);
        while (c.Runs && log.Times.isEmpty() && waited.elapsed() < 5000);
        if (!c.Runs)
            QTest::qWait(100);
        EXPECT_EQ(!log.Times.isEmpty(), c.Runs) << c.Enabled << c.Handler << c.Interval << c.Threaded;
    }
}

TEST(ZdTimer, AFormStreamStartsTheTimerOnlyAfterLoading)
{
    TTickLog log;
    TzdTimer timer;
    timer.BeginLoading();
    timer.SetInterval(10);
    timer.SetOnTimer(log.Handler());
    timer.SetEnabled(true);
    QTest::qWait(60);
    EXPECT_TRUE(log.Times.isEmpty());
    timer.Loaded();
    EXPECT_TRUE(timer.Enabled());
    QTest::qWait(80);
    EXPECT_FALSE(log.Times.isEmpty());
}

// Periods measured on a busy machine can come out late once; a timer that
// really waits the handler's time on top is late in every attempt.
template <typename Measure> bool HoldsInOneOfThreeAttempts(Measure measure)
{
    for (int attempt = 0; attempt < 3; ++attempt)
        if (measure())
            return true;
    return false;
}

// The ticks of a threaded timer of 300 ms whose handler works busyMs.
static QList<qint64> ThreadedTicks(int busyMs, int count)
{
    TTickLog log;
    TzdTimer timer;
    timer.SetThreaded(true);
    timer.SetInterval(300);
    timer.SetOnTimer(log.Handler(busyMs));
    log.Clock.start();
    timer.SetEnabled(true);
    const bool enough = QTest::qWaitFor([&] { return log.Times.size() >= count; }, 5000);
    timer.SetEnabled(false);
    return enough ? log.Times : QList<qint64>();
}

TEST(ZdTimer, ThreadedTicksComeAfterOneIntervalAndTakeTheHandlersTimeOffTheNextWait)
{
    EXPECT_TRUE(HoldsInOneOfThreeAttempts([] {
        const QList<qint64> times = ThreadedTicks(200, 4);
        if (times.size() < 4)
            return false;
        // One full interval first, then about 300 ms apart, not 500: the
        // handler's time is subtracted from the next wait.
        const double period = double(times[3] - times[0]) / 3;
        return times[0] >= 280 && period > 270 && period < 420;
    }));
}

TEST(ZdTimer, AHandlerSlowerThanTheIntervalIsFollowedByTheNextTickAtOnce)
{
    EXPECT_TRUE(HoldsInOneOfThreeAttempts([] {
        const QList<qint64> times = ThreadedTicks(400, 3);
        return times.size() >= 3 && times[2] - times[1] < 560; // 400 ms of work, no further 300 ms wait
    }));
}

TEST(ZdTimer, AnErrorInTheHandlerIsReportedEachTickAndTheTimerGoesOn)
{
    for (const bool threaded : {false, true}) {
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Zeitgeber kaputt")).Answer(mrOk, QStringLiteral("Zeitgeber kaputt"));
        int ticks = 0;
        TzdTimer timer;
        timer.SetThreaded(threaded);
        timer.SetInterval(20);
        timer.SetOnTimer([&](QObject *) {
            if (++ticks <= 2)
                throw Exception(QStringLiteral("Zeitgeber kaputt"));
        });
        timer.SetEnabled(true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 3000));
        timer.SetEnabled(false);
        EXPECT_GE(ticks, 3) << threaded;
        EXPECT_EQ(answers.Remaining(), 0) << threaded;
    }
}

TEST(ZdTimer, SwitchingThreadedStopsTheOldMechanismFirst)
{
    TTickLog log;
    TzdTimer timer;
    timer.SetInterval(150);
    timer.SetOnTimer(log.Handler());
    log.Clock.start();
    timer.SetEnabled(true);
    QTest::qWait(400);
    timer.SetThreaded(true);
    const qsizetype before = log.Times.size();
    QTest::qWait(15); // far less than one interval: neither mechanism may tick
    EXPECT_EQ(log.Times.size(), before);
    QTest::qWait(400);
    EXPECT_GT(log.Times.size(), before);
}

// A tick the worker has posted but the main thread has not run yet is
// dropped when the timer goes; destroying never waits for the worker's
// interval nor for the main thread.
TEST(ZdTimer, DestroyingAThreadedTimerDropsItsPendingTickAndReturnsAtOnce)
{
    int ticks = 0;
    auto timer = std::make_unique<TzdTimer>();
    timer->SetThreaded(true);
    timer->SetInterval(10);
    timer->SetOnTimer([&](QObject *) { ++ticks; });
    timer->SetEnabled(true);
    QThread::msleep(60); // the worker posts a tick and waits for it
    QElapsedTimer clock;
    clock.start();
    timer.reset();
    EXPECT_LT(clock.elapsed(), 500);
    QCoreApplication::processEvents();
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);

    // A long interval: the worker is waiting, not ticking.
    TzdTimer slow;
    slow.SetThreaded(true);
    slow.SetInterval(60000);
    slow.SetOnTimer([&](QObject *) { ++ticks; });
    slow.SetEnabled(true);
    clock.restart();
    slow.SetEnabled(false);
    EXPECT_LT(clock.elapsed(), 500);
}

TEST(ZdTimer, SubtractMin0NeverGoesBelowZero)
{
    EXPECT_EQ(TzdTimerThread::SubtractMin0(100, 30), 70u);
    EXPECT_EQ(TzdTimerThread::SubtractMin0(30, 100), 0u);
    EXPECT_EQ(TzdTimerThread::SubtractMin0(30, 30), 0u);
}
