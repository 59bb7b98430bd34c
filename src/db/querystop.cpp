#include "db/querystop.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr int kDefaultDelayMs = 1000;

IQueryWaitPresenter *&Presenter()
{
    static IQueryWaitPresenter *presenter = nullptr;
    return presenter;
}

std::atomic<int> &OwnDelay()
{
    static std::atomic<int> delay{0};
    return delay;
}

// Reads waited for now on the program's thread (a read inside the wait of
// another runs directly).
int &Waiting()
{
    static int waiting = 0;
    return waiting;
}

std::atomic<int> &Shown()
{
    static std::atomic<int> shown{0};
    return shown;
}

bool OnProgramThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// One read on the reading thread, as the program's thread and the presenter
// share it.
class TRead : public TQueryWait {
public:
    TRead(IQueryCancel &cancel, const std::function<void()> &read) : FCancel(cancel), FRead(read) {}

    void Run()
    {
        std::exception_ptr error;
        try {
            FRead();
        } catch (...) {
            error = std::current_exception();
        }
        std::function<void()> wake;
        {
            // Told under the lock: once the program's thread sees the end,
            // it may let this read go, its lock and signal with it.
            std::lock_guard lock(FMutex);
            FFinished = true;
            FError = error;
            wake = std::move(FWake);
            FDone.notify_all();
        }
        // The presenter's wake touches only what the presenter holds until it hears it.
        if (wake)
            wake();
    }

    // Waits up to `ms`, for ever with a negative one; true when the read has ended.
    bool WaitFor(int ms)
    {
        std::unique_lock lock(FMutex);
        if (ms < 0) {
            FDone.wait(lock, [this] { return FFinished; });
            return true;
        }
        return FDone.wait_for(lock, std::chrono::milliseconds(ms), [this] { return FFinished; });
    }

    std::exception_ptr Error() const
    {
        std::lock_guard lock(FMutex);
        return FError;
    }

    bool Finished() const override
    {
        std::lock_guard lock(FMutex);
        return FFinished;
    }

    void WhenFinished(std::function<void()> wake) override
    {
        {
            std::lock_guard lock(FMutex);
            if (!FFinished) {
                FWake = std::move(wake);
                return;
            }
        }
        wake();
    }

    void Stop() override
    {
        if (FStopped.exchange(true) || Finished())
            return;
        FCancel.CancelRunning();
    }

    bool Stopped() const override { return FStopped; }

private:
    IQueryCancel &FCancel;
    const std::function<void()> &FRead;
    mutable std::mutex FMutex;
    std::condition_variable FDone;
    bool FFinished = false;
    std::exception_ptr FError;
    std::function<void()> FWake;
    std::atomic<bool> FStopped{false};
};

// The one thread that runs the reads: they come one at a time from the
// program's thread, which waits for each.
class TReader {
public:
    TReader()
    {
        std::thread([this] { Loop(); }).detach();
    }

    void Start(TRead &read)
    {
        {
            std::lock_guard lock(FMutex);
            FNext = &read;
        }
        FWake.notify_one();
    }

private:
    void Loop()
    {
        for (;;) {
            TRead *read = nullptr;
            {
                std::unique_lock lock(FMutex);
                FWake.wait(lock, [this] { return FNext != nullptr; });
                read = std::exchange(FNext, nullptr);
            }
            read->Run();
        }
    }

    std::mutex FMutex;
    std::condition_variable FWake;
    TRead *FNext = nullptr;
};

TReader &Reader()
{
    // Never destroyed: the thread waits for work until the process ends.
    static TReader *reader = new TReader;
    return *reader;
}

} // namespace

IQueryWaitPresenter *SetQueryWaitPresenter(IQueryWaitPresenter *presenter)
{
    return std::exchange(Presenter(), presenter);
}

bool QueryWaitShown()
{
    return Shown() > 0;
}

void SetQueryWaitDelay(int ms)
{
    OwnDelay() = ms;
}

void RunStoppable(IQueryCancel *cancel, const std::function<void()> &read)
{
    IQueryWaitPresenter *presenter = Presenter();
    if (!cancel || !presenter || Waiting() > 0 || !OnProgramThread()) {
        read();
        return;
    }
    ++Waiting();
    TRead run(*cancel, read);
    {
        struct TLeave {
            TRead &Run;
            // The read may not outlive this frame: whatever the presenter did,
            // it has ended before the frame goes.
            ~TLeave()
            {
                Run.WaitFor(-1);
                --Waiting();
            }
        } leave{run};
        Reader().Start(run);
        const int delay = OwnDelay() > 0 ? OwnDelay().load() : kDefaultDelayMs;
        if (!run.WaitFor(delay)) {
            ++Shown();
            struct TUnshow {
                ~TUnshow() { --Shown(); }
            } unshow;
            presenter->Present(run);
        }
    }
    if (run.Stopped()) {
        // A cancel that came when the read had ended would stop the next statement.
        cancel->ClearCancel();
        // The engine's "operation was cancelled", in whatever words the layer wrapped it.
        if (run.Error())
            throw EQueryStopped(QStringLiteral("Das Lesen wurde abgebrochen."));
    }
    if (std::exception_ptr error = run.Error())
        std::rethrow_exception(error);
}
