#pragma once
// TSleepWatcher: the computer's suspend and resume as the login manager
// (logind, on the system bus) announces them with "PrepareForSleep". To have
// the time to close the database before the computer sleeps, it holds a
// delay lock of the login manager for "sleep", given back once Suspending
// has run and taken again after the resume. Without a system bus or login
// manager (a container, a test) it stays inactive and nothing happens.

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <functional>

class TSleepWatcher : public QObject {
    Q_OBJECT
public:
    explicit TSleepWatcher(QObject *parent = nullptr);

    // Called on the main thread before the computer sleeps and after it woke.
    std::function<void()> Suspending;
    std::function<void()> Resumed;

    bool Active() const { return FActive; }

private Q_SLOTS:
    void PrepareForSleep(bool start);

private:
    void TakeDelayLock();

    bool FActive = false;
    QDBusUnixFileDescriptor FDelayLock;
};
