/*
 * Carries a signal from its handler to the event loop through a pipe: SignalToPipe writes the
 * signal number as one byte, the socket notifier wakes ReadSignals, and that calls OnSignal. The
 * pipe and the saved handlers are globals because a signal handler gets no object to work on, so
 * the constructor insists on one watcher at a time. A timer keeps calling Reinstall until the
 * destructor puts the saved handlers back.
 */
#include "base/signalwatcher.h"

#include "base/assertion.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace {

// The pipe from the handler to the event loop: the handler may do nothing
// but write a byte.
int gSignalPipe[2] = {-1, -1};
std::map<int, struct sigaction> gPreviousActions;

void SignalToPipe(int signal)
{
    // write may change errno while the interrupted code is about to read its own.
    const int saved = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = write(gSignalPipe[1], &number, 1);
    errno = saved;
}

void InstallSignalHandler(int signal)
{
    struct sigaction action {};
    action.sa_handler = SignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction previous {};
    sigaction(signal, &action, &previous);
    gPreviousActions.try_emplace(signal, previous); // the first one found is given back
}

} // namespace

const QList<int> &TSignalWatcher::EndSignals()
{
    static const QList<int> endSignals = {SIGTERM, SIGINT, SIGHUP};
    return endSignals;
}

TSignalWatcher::TSignalWatcher(QObject *parent) : QObject(parent)
{
    Assert(gSignalPipe[0] < 0, QStringLiteral("Es gibt schon einen TSignalWatcher"));
    // Non-blocking at both ends: a full pipe must not hang the handler, and ReadSignals reads
    // until nothing is left.
    if (pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("pipe2");
    FNotifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TSignalWatcher::ReadSignals);
    for (int signal : EndSignals())
        InstallSignalHandler(signal);
    FReinstall = new QTimer(this);
    connect(FReinstall, &QTimer::timeout, this, &TSignalWatcher::Reinstall);
    FReinstall->start(500);
}

TSignalWatcher::~TSignalWatcher()
{
    // The handlers go back first, so that SignalToPipe no longer writes once the pipe is closed;
    // the notifier goes before the descriptor it watches.
    for (const auto &[signal, previous] : gPreviousActions)
        sigaction(signal, &previous, nullptr);
    gPreviousActions.clear();
    delete FNotifier;
    close(gSignalPipe[0]);
    close(gSignalPipe[1]);
    gSignalPipe[0] = gSignalPipe[1] = -1;
}

bool TSignalWatcher::Handles(int signal)
{
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SignalToPipe;
}

void TSignalWatcher::Reinstall()
{
    for (int signal : EndSignals())
        if (!Handles(signal))
            InstallSignalHandler(signal);
}

void TSignalWatcher::ReadSignals()
{
    char numbers[16];
    ssize_t count;
    while ((count = read(gSignalPipe[0], numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < count; ++i)
            if (OnSignal)
                OnSignal(int(numbers[i]));
}
