/*
 * Delivers messages to one handler function by three routes that meet in Dispatch: directly from
 * SendMessage, through the event queue from PostMessage, and from Qt timers as WM_TIMER. FTimers
 * translates between the caller's timer ids and the ids Qt hands out.
 */
#include "base/zdutilwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>

namespace {

// A type of its own, registered with Qt, is what lets event() cast to TMessageEvent without a
// further check.
const QEvent::Type kMessageEvent = QEvent::Type(QEvent::registerEventType());

class TMessageEvent : public QEvent {
public:
    explicit TMessageEvent(const TMessage &message) : QEvent(kMessageEvent), Message(message) {}
    TMessage Message;
};

} // namespace

TzdUtilWindow::TzdUtilWindow(const TWndMethod &method, const QString &className) : FMethod(method)
{
    setObjectName(className.isEmpty() ? QStringLiteral("TPUtilWindowEx") : className);
}

qintptr TzdUtilWindow::Dispatch(TMessage &message)
{
    message.Result = 0;
    if (FMethod)
        FMethod(message);
    return message.Result;
}

void TzdUtilWindow::SetTimer(quintptr id, int milliseconds)
{
    // Without this the old Qt timer would go on firing with no entry in FTimers to find or stop it
    // by.
    KillTimer(id);
    FTimers.insert(id, startTimer(qMax(0, milliseconds)));
}

void TzdUtilWindow::KillTimer(quintptr id)
{
    const auto found = FTimers.constFind(id);
    if (found == FTimers.constEnd())
        return;
    killTimer(found.value());
    FTimers.erase(found);
}

bool TzdUtilWindow::event(QEvent *event)
{
    if (event->type() == kMessageEvent) {
        Dispatch(static_cast<TMessageEvent *>(event)->Message);
        return true;
    }
    return QObject::event(event);
}

void TzdUtilWindow::timerEvent(QTimerEvent *event)
{
    for (auto it = FTimers.constBegin(); it != FTimers.constEnd(); ++it) {
        if (it.value() == event->timerId()) {
            TMessage message;
            message.Msg = WM_TIMER;
            message.WParam = it.key();
            // The handler may call SetTimer or KillTimer and so change FTimers; the iterator must
            // not be used after this call.
            Dispatch(message);
            return;
        }
    }
}

TzdUtilWindow *AllocateHWndEx(const TWndMethod &method, const QString &className)
{
    return new TzdUtilWindow(method, className);
}

void DeallocateHWndEx(TzdUtilWindow *window)
{
    delete window;
}

qintptr SendMessage(TzdUtilWindow *window, quint32 msg, quintptr wParam, qintptr lParam)
{
    if (!window)
        return 0;
    TMessage message{msg, wParam, lParam, 0};
    return window->Dispatch(message);
}

bool PostMessage(TzdUtilWindow *window, quint32 msg, quintptr wParam, qintptr lParam)
{
    if (!window)
        return false;
    // Qt's queue takes ownership of the event. The handler's result is dropped, since the caller
    // has long gone on.
    QCoreApplication::postEvent(window, new TMessageEvent(TMessage{msg, wParam, lParam, 0}));
    return true;
}
