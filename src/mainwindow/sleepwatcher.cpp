/*
 * Follows the computer's sleep and waking over the system D-Bus and calls Suspending and Resumed.
 * A delay lock, held while awake, gives Suspending time to finish; it is released afterwards and
 * taken anew on waking. Without the bus no signal arrives and no lock is taken.
 */
#include "mainwindow/sleepwatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

const char *const kSleepService = "org.freedesktop.login1";
const char *const kSleepPath = "/org/freedesktop/login1";
const char *const kSleepInterface = "org.freedesktop.login1.Manager";

} // namespace

TSleepWatcher::TSleepWatcher(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    FActive = bus.connect(QString::fromLatin1(kSleepService), QString::fromLatin1(kSleepPath),
                          QString::fromLatin1(kSleepInterface), QStringLiteral("PrepareForSleep"), this,
                          SLOT(PrepareForSleep(bool)));
    if (FActive)
        TakeDelayLock();
}

// The login manager waits for the lock's release (at most its configured
// delay) before the computer sleeps.
void TSleepWatcher::TakeDelayLock()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kSleepService),
                                                       QString::fromLatin1(kSleepPath),
                                                       QString::fromLatin1(kSleepInterface), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Brelvik Tessaro")
         << QStringLiteral("Die Datenbank wird geschlossen") << QStringLiteral("delay");
    const QDBusReply<QDBusUnixFileDescriptor> reply = QDBusConnection::systemBus().call(call);
    // A refused lock leaves an empty descriptor: the sleep signal still arrives, but nothing holds
    // the sleep back for Suspending.
    FDelayLock = reply.isValid() ? reply.value() : QDBusUnixFileDescriptor();
}

void TSleepWatcher::PrepareForSleep(bool start)
{
    if (start) {
        // Suspending must finish its work before it returns, because the lock is released right
        // after.
        if (Suspending)
            Suspending();
        FDelayLock = QDBusUnixFileDescriptor(); // the computer may sleep now
        return;
    }
    // The old lock went with the last sleep, so the next one needs a new lock, taken before
    // Resumed starts its work.
    TakeDelayLock();
    if (Resumed)
        Resumed();
}
