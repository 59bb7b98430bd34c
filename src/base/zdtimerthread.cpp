/*
 * Produces the ticks of a threaded timer: run waits an interval, posts a tick to the main thread,
 * waits for its end and then waits out the rest of the interval. The owner steers it through flags
 * in a shared state, changed under one mutex and announced by one condition variable. The worker
 * and each posted tick hold their own reference to that state, so it outlives whichever of them
 * ends first.
 */
#include "base/zdtimerthread.h"

#include "base/zdtimer.h"

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

struct TzdTimerThreadState {
    std::mutex Mutex;
    std::condition_variable Wake;
    bool Signalled = false; // the stop event, reset by the wait that sees it
    // Stays set after Stop, so WaitForTick and late ticks still see the stop once Wait has reset
    // Signalled.
    bool Terminated = false;
    bool Suspended = false;
    bool HasBeenSuspended = false;
    bool TickDone = false;
    std::atomic<quint32> Interval{1000};

    // True when the time ran out, false when Stop signalled.
    bool Wait(quint32 milliseconds)
    {
        std::unique_lock lock(Mutex);
        for (;;) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
            const bool woken = Wake.wait_until(lock, until, [this] { return Signalled || Suspended; });
            if (Signalled) {
                Signalled = false;
                return false;
            }
            if (!woken)
                return true;
            // Suspended: held until resumed or stopped, then a full interval.
            Wake.wait(lock, [this] { return Signalled || !Suspended; });
            // Read again here, so an interval changed during the suspension counts.
            milliseconds = Interval.load();
        }
    }
    // Until the posted tick ran, or the worker is stopped.
    void WaitForTick()
    {
        std::unique_lock lock(Mutex);
        Wake.wait(lock, [this] { return TickDone || Terminated; });
    }
    void Signal(const std::function<void()> &change)
    {
        {
            // Changing the flags under the mutex keeps a waiter from testing its condition,
            // missing the change and then sleeping through the notification.
            std::lock_guard lock(Mutex);
            change();
        }
        Wake.notify_all();
    }
    bool IsTerminated()
    {
        std::lock_guard lock(Mutex);
        return Terminated;
    }
};

TzdTimerThread::TzdTimerThread(TzdCustomThreadTimer *timer, quint32 interval, QThread::Priority priority)
    : FState(std::make_shared<TzdTimerThreadState>()), FTimer(timer)
{
    // The interval is set before start because the new thread reads it for its first wait.
    FState->Interval = interval;
    start(priority);
}

TzdTimerThread::~TzdTimerThread()
{
    // A QThread must not be destroyed while it runs, so the stop is followed by a wait for its
    // end.
    Stop();
    wait();
}

void TzdTimerThread::Stop()
{
    FState->Signal([this] {
        FState->Terminated = true;
        FState->Signalled = true;
        FState->Suspended = false;
    });
}

void TzdTimerThread::DoSuspend()
{
    FState->Signal([this] {
        FState->HasBeenSuspended = true;
        FState->Suspended = true;
    });
}

void TzdTimerThread::Resume()
{
    FState->Signal([this] { FState->Suspended = false; });
}

bool TzdTimerThread::Suspended() const
{
    std::lock_guard lock(FState->Mutex);
    return FState->Suspended;
}

void TzdTimerThread::SetInterval(quint32 interval)
{
    // Wakes nobody: a wait in progress keeps its length, and the new value counts from the next
    // one.
    FState->Interval = interval;
}

void TzdTimerThread::run()
{
    const std::shared_ptr<TzdTimerThreadState> state = FState;
    if (!state->Wait(state->Interval.load()))
        return;
    while (!state->IsTerminated()) {
        // TickDone is cleared before the post. Cleared afterwards, it could erase the end of a
        // fast tick, and the worker would then wait until stopped.
        state->Signal([&state] {
            state->HasBeenSuspended = false;
            state->TickDone = false;
        });
        const auto start = std::chrono::steady_clock::now();
        PostTick();
        state->WaitForTick();
        quint32 elapsed = 0;
        {
            // With an interval of 250 and 100 ms from post to end, the next wait is 150 ms; after
            // 300 ms it is 0. A suspension during the tick leaves elapsed at 0, so a full interval
            // follows.
            std::lock_guard lock(state->Mutex);
            if (!state->HasBeenSuspended)
                elapsed = quint32(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - start)
                                      .count());
        }
        if (!state->Wait(SubtractMin0(state->Interval.load(), elapsed)))
            break;
    }
}

void TzdTimerThread::PostTick()
{
    // Runs on the main thread; the timer may be gone or have stopped this
    // worker by then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [state = FState, timer = FTimer] {
            if (!state->IsTerminated() && timer)
                timer->Timer();
            state->Signal([&state] { state->TickDone = true; });
        },
        Qt::QueuedConnection);
}
