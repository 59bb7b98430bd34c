#pragma once
// TSignalWatcher: the signals that ask a program to end - SIGTERM (a logout,
// a shutdown, a plain "kill"), SIGINT (Ctrl+C) and SIGHUP (its terminal
// closed) - turned into a call on the main thread's event loop, so that the
// program ends the way closing it does instead of where it stands.
//
//   TSignalWatcher watcher;
//   watcher.OnSignal = [&](int) { main.close(); };
//
// The watcher takes the signals over from whatever handled them before: the
// database engine's client library shuts the engine down on SIGINT and
// SIGTERM, which would leave the program running without its database. The
// engine installs its handlers when it first attaches a database; the
// watcher takes them back every half second, and at once when its owner
// calls Reinstall (after the company was opened). The handlers found first
// come back when the watcher goes. One watcher at a time; main thread only.

#include <QObject>
#include <functional>

class QSocketNotifier;
class QTimer;

class TSignalWatcher : public QObject {
public:
    explicit TSignalWatcher(QObject *parent = nullptr);
    ~TSignalWatcher() override;
    TSignalWatcher(const TSignalWatcher &) = delete;
    TSignalWatcher &operator=(const TSignalWatcher &) = delete;

    // Takes each signal back that another handler took meanwhile.
    void Reinstall();
    // Whether this watcher handles the signal now.
    static bool Handles(int signal);

    // SIGTERM, SIGINT and SIGHUP.
    static const QList<int> &EndSignals();

    // Called on the main thread for every signal that came.
    std::function<void(int signal)> OnSignal;

private:
    void ReadSignals();

    QSocketNotifier *FNotifier = nullptr;
    QTimer *FReinstall = nullptr;
};
