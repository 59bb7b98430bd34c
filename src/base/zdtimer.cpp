/*
 * Runs a handler at a set interval from one of two tick sources, a window timer or a worker
 * thread, and both end in Timer. The setters for switch, interval, handler and mode store their
 * value and call UpdateTimer, which stops the running source and starts a fresh one if Active
 * allows it. While FLoading is set nothing starts; Loaded clears it and applies the stored switch.
 */
#include "base/zdtimer.h"

#include "base/zdappexception.h"
#include "base/zdtimerthread.h"

TzdCustomThreadTimer::TzdCustomThreadTimer(QObject *owner) : QObject(owner)
{
    FWindowTimer.setTimerType(Qt::PreciseTimer);
    connect(&FWindowTimer, &QTimer::timeout, this, &TzdCustomThreadTimer::Timer);
}

TzdCustomThreadTimer::~TzdCustomThreadTimer()
{
    FDestroying = true;
    StopTimer();
}

void TzdCustomThreadTimer::SetEnabled(bool value)
{
    if (FLoading) {
        FStoredEnabled = value;
        return;
    }
    if (value == FEnabled)
        return;
    FEnabled = value;
    UpdateTimer();
}

void TzdCustomThreadTimer::SetInterval(quint32 value)
{
    if (value == FInterval.load())
        return;
    FInterval = value;
    UpdateTimer();
}

void TzdCustomThreadTimer::SetOnTimer(TNotifyEvent handler)
{
    // A handler is compared by presence: a function object has no identity.
    const bool changed = bool(handler) != bool(FOnTimer) || handler;
    FOnTimer = std::move(handler);
    if (changed)
        UpdateTimer();
}

void TzdCustomThreadTimer::SetThreaded(bool value)
{
    if (value == FThreaded)
        return;
    // Stops whichever source runs, so UpdateTimer can skip its own stop while FRearming is set.
    StopTimer();
    FThreaded = value;
    FRearming = true;
    UpdateTimer();
    FRearming = false;
}

void TzdCustomThreadTimer::SetPriority(QThread::Priority value)
{
    if (value == FPriority)
        return;
    FPriority = value;
    if (FWorker)
        FWorker->setPriority(value);
}

void TzdCustomThreadTimer::Loaded()
{
    // Cleared first, or SetEnabled would only store the value again.
    FLoading = false;
    SetEnabled(FStoredEnabled);
}

void TzdCustomThreadTimer::Timer()
{
    if (FDestroying || !FOnTimer)
        return;
    // Nothing may escape into Qt's event loop. In threaded mode Timer must also return normally,
    // so that the posted tick can mark itself done and release the waiting worker.
    try {
        FOnTimer(this);
    } catch (...) {
        ApplicationHandleException(std::current_exception());
    }
}

bool TzdCustomThreadTimer::Active() const
{
    return FEnabled && FOnTimer && FInterval.load() > 0;
}

void TzdCustomThreadTimer::StopTimer()
{
    if (FWorker) {
        // A stopped worker is not reused: with FWorker null, the next start creates a new one.
        TzdTimerThread *worker = std::exchange(FWorker, nullptr);
        worker->Stop();
        if (FDestroying)
            delete worker; // returns at once: the worker never waits for us
    }
    FWindowTimer.stop();
}

void TzdCustomThreadTimer::UpdateTimer()
{
    if (FLoading)
        return;
    const bool active = Active();
    if (!FRearming)
        StopTimer();
    if (FThreaded) {
        if (active) {
            if (FWorker) {
                FWorker->SetInterval(FInterval.load());
            } else {
                FWorker = new TzdTimerThread(this, FInterval.load(), FPriority);
                // A stopped worker ends by itself and is freed then.
                connect(FWorker, &QThread::finished, FWorker, &QObject::deleteLater);
            }
            if (FWorker->Suspended())
                FWorker->Resume();
        } else if (FWorker) {
            if (!FWorker->Suspended())
                FWorker->DoSuspend();
            FWorker->SetInterval(FInterval.load());
        }
        return;
    }
    // QTimer takes an int, so an interval of 4000000000 is capped at 2147483647 ms instead of
    // turning negative.
    if (active)
        FWindowTimer.start(int(qMin<quint32>(FInterval.load(), quint32(INT_MAX))));
}
