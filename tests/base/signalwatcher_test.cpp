/*
 * Raises real signals in the test process and checks that the watcher reports them through
 * OnSignal, and only while the event loop runs. A foreign handler is installed first, so that the
 * test can see it displaced while the watcher lives and restored once the watcher is gone.
 */
#include "base/signalwatcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

void OtherHandler(int) {}

void InstallOther(int signal)
{
    struct sigaction action {};
    action.sa_handler = OtherHandler;
    sigaction(signal, &action, nullptr);
}

bool OtherInstalled(int signal)
{
    struct sigaction current {};
    // A null new action only queries the current one.
    sigaction(signal, nullptr, &current);
    return current.sa_handler == OtherHandler;
}

} // namespace

TEST(SignalWatcher, EndSignalsArriveOnTheEventLoopAndHandlersComeBack)
{
    for (int signal : TSignalWatcher::EndSignals())
        InstallOther(signal);
    {
        TSignalWatcher watcher;
        std::vector<int> arrived;
        watcher.OnSignal = [&arrived](int signal) { arrived.push_back(signal); };
        for (int signal : TSignalWatcher::EndSignals()) {
            ASSERT_TRUE(TSignalWatcher::Handles(signal));
            ASSERT_EQ(raise(signal), 0); // the process goes on
        }
        EXPECT_TRUE(arrived.empty()) << "only from the event loop";
        // Ends the wait with a failed check instead of a hang if a signal is lost.
        const QDeadlineTimer deadline(5000);
        while (arrived.size() < 3 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(arrived, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));

        // The database engine takes SIGINT and SIGTERM as it starts.
        InstallOther(SIGTERM);
        watcher.Reinstall();
        EXPECT_TRUE(TSignalWatcher::Handles(SIGTERM));
        InstallOther(SIGINT);
        // No Reinstall() this time: running the event loop must be enough.
        const QDeadlineTimer second(5000);
        while (!TSignalWatcher::Handles(SIGINT) && !second.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(TSignalWatcher::Handles(SIGINT)) << "taken back by itself";
    }
    for (int signal : TSignalWatcher::EndSignals()) {
        EXPECT_TRUE(OtherInstalled(signal)) << signal;
        // Later tests must not inherit the handler that ignores these signals.
        std::signal(signal, SIG_DFL);
    }
}
