#pragma once
// TzdTimer: raises OnTimer every Interval milliseconds on the main thread,
// from a window timer (QTimer) or, with Threaded, from a worker thread of
// its own whose ticks are run on the main thread.
//
//   auto *repeat = new TzdTimer(button);
//   repeat->SetInterval(250);
//   repeat->OnTimer = [this](QObject *) { Step(); };
//   repeat->SetEnabled(true);           // a new timer is disabled
//
// The timer runs only while Enabled, with a handler, and with Interval > 0;
// every change of these (or of Threaded) stops it and starts it again, so
// changing Interval restarts the count. An error raised by the handler goes
// to the application's exception handler and the timer goes on.
//
// Threaded mode: the first tick comes one interval after the start; the time
// the handler took is taken off the next wait, so a slow handler does not
// stretch the period, and one slower than the interval is followed by the
// next tick at once. The worker never waits for the main thread: a tick is
// posted, and the worker waits for its end or for its own stop, so stopping
// or destroying the timer returns at once. A tick still on its way when its
// timer is stopped or destroyed is dropped.

#include "base/controltypes.h"

#include <QObject>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

class TzdTimerThread;

class TzdCustomThreadTimer : public QObject {
public:
    explicit TzdCustomThreadTimer(QObject *owner = nullptr);
    ~TzdCustomThreadTimer() override;

    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool value);
    quint32 Interval() const { return FInterval.load(); }
    void SetInterval(quint32 value);
    bool Threaded() const { return FThreaded; }
    void SetThreaded(bool value);
    QThread::Priority Priority() const { return FPriority; }
    void SetPriority(QThread::Priority value);
    // Setting the handler restarts the timer as the other settings do.
    void SetOnTimer(TNotifyEvent handler);
    const TNotifyEvent &OnTimer() const { return FOnTimer; }

    // While a window is being built from its stored form, Enabled is only
    // kept; Loaded applies it.
    void BeginLoading() { FLoading = true; }
    void Loaded();

    // Runs the handler; what it raises is reported, never passed on.
    void Timer();

private:
    void UpdateTimer();
    void StopTimer();
    bool Active() const;

    bool FStoredEnabled = false;
    bool FEnabled = false;
    std::atomic<quint32> FInterval{1000};
    bool FThreaded = false;
    bool FRearming = false;
    bool FLoading = false;
    bool FDestroying = false;
    QThread::Priority FPriority = QThread::NormalPriority;
    TNotifyEvent FOnTimer;
    QTimer FWindowTimer;
    TzdTimerThread *FWorker = nullptr;
};

class TzdTimer : public TzdCustomThreadTimer {
public:
    using TzdCustomThreadTimer::TzdCustomThreadTimer;
};
