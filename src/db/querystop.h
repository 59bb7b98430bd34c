#pragma once
// Reads of a list that the user can stop.
//
// What a list reads is the user's own doing: a condition written in SQL, or
// conditions loaded from a file, can keep the server busy for minutes or for
// ever (a small table joined with itself six times), and a read the program
// waits for in its own thread leaves every window dead meanwhile, Escape and
// the title bar's X included. So such a read (RunStoppable) runs on a thread
// of its own while the program's thread waits for it. When it has not ended
// within a second, the presenter the window layer installs shows the wait
// with "Abbrechen" until it ends; "Abbrechen" asks the engine to cancel what
// the connection runs, and the read then ends with EQueryStopped, a silent
// abort: what called the read ends without an error report, and the window
// that wants to say more catches it.
//
// While a wait is shown (QueryWaitShown) the program's thread serves the
// wait alone: the windows below it take no input, and work that a timer
// would start (the keep-alive, the countdowns of the windows) waits, as it
// would reach the database that the read holds.
//
// The read runs directly, as any other statement does, when no presenter is
// installed (the lower floors' tests, the import tool), off the program's
// thread, and inside another read that is waited for.
//
//   RunStoppable(&provider, [&] { source.Open(); });

#include "base/exceptions.h"

#include <functional>

// The read was stopped by the user ("Abbrechen").
TESSARO_EXCEPTION(EQueryStopped, EAbort)

// How a connection's running statement is cancelled: CancelRunning from the
// program's thread while the read runs on the other; ClearCancel once it has
// ended, so that a cancel that came too late does not hit the next statement.
class IQueryCancel {
public:
    virtual ~IQueryCancel() = default;
    virtual void CancelRunning() = 0;
    virtual void ClearCancel() = 0;
};

// One read waited for, as its presenter sees it.
class TQueryWait {
public:
    virtual ~TQueryWait() = default;
    virtual bool Finished() const = 0;
    // `wake` runs once the read has ended, on the reading thread (at once
    // when it has already ended): a presenter posts itself an event there.
    virtual void WhenFinished(std::function<void()> wake) = 0;
    // "Abbrechen": the engine is asked to cancel the read; once is enough.
    virtual void Stop() = 0;
    virtual bool Stopped() const = 0;
};

class IQueryWaitPresenter {
public:
    virtual ~IQueryWaitPresenter() = default;
    // Shows the wait; returns once wait.Finished().
    virtual void Present(TQueryWait &wait) = 0;
};

// Installs the presenter (none: reads run directly); returns the one before.
IQueryWaitPresenter *SetQueryWaitPresenter(IQueryWaitPresenter *presenter);
// True while a presenter shows a wait.
bool QueryWaitShown();
// How long a read runs before its wait is shown, in milliseconds (1000); a
// test may shorten it, 0 restores it.
void SetQueryWaitDelay(int ms);

// Runs `read` as described above; what it raises is raised here, a read the
// user stopped as EQueryStopped. Without `cancel` the read runs directly.
void RunStoppable(IQueryCancel *cancel, const std::function<void()> &read);
