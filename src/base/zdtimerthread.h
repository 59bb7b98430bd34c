#pragma once
// TzdTimerThread: the worker of a threaded TzdTimer. It waits one interval,
// hands the tick to the main thread and waits for the handler's end, then
// waits the interval less the handler's time, until it is stopped.
//
// The worker never blocks on the main thread: the tick is posted, and the
// wait for its end also ends on Stop. What the worker and the posted ticks
// share lives in one shared state, so a tick that arrives after its worker
// or timer is gone finds the stop flag set (or its timer gone) and is
// dropped.

#include <QPointer>
#include <QThread>
#include <memory>

class TzdCustomThreadTimer;
struct TzdTimerThreadState;

class TzdTimerThread : public QThread {
public:
    TzdTimerThread(TzdCustomThreadTimer *timer, quint32 interval, QThread::Priority priority);
    ~TzdTimerThread() override;

    // Ends the worker without waiting for the rest of its interval.
    void Stop();
    // Holds the worker until Resume (it then starts a full interval).
    void DoSuspend();
    void Resume();
    bool Suspended() const;
    void SetInterval(quint32 interval);

    // A - B when A > B, else 0.
    static quint32 SubtractMin0(quint32 a, quint32 b) { return a > b ? a - b : 0; }

protected:
    void run() override;

private:
    void PostTick();

    std::shared_ptr<TzdTimerThreadState> FState;
    QPointer<TzdCustomThreadTimer> FTimer;
};
