#pragma once
// A hidden helper object whose messages go to one handler: the balloon hint
// and other non-visual parts use it to receive posted messages and timer
// ticks. Windows' utility windows become plain objects here; a message is
// a TMessage delivered by SendMessage (at once) or PostMessage (through the
// event loop).

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

inline constexpr quint32 WM_TIMER = 0x0113;
inline constexpr quint32 WM_USER = 0x0400;

struct TMessage {
    quint32 Msg = 0;
    quintptr WParam = 0;
    qintptr LParam = 0;
    qintptr Result = 0;
};
using TWndMethod = std::function<void(TMessage &message)>;

class TzdUtilWindow : public QObject {
public:
    TzdUtilWindow(const TWndMethod &method, const QString &className);

    QString ClassName() const { return objectName(); }
    // Hands the message to the handler; without one the result is 0.
    qintptr Dispatch(TMessage &message);

    // Timer ticks arrive as WM_TIMER with the timer's id in WParam. Setting
    // an id again restarts it.
    void SetTimer(quintptr id, int milliseconds);
    void KillTimer(quintptr id);

protected:
    bool event(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    TWndMethod FMethod;
    QHash<quintptr, int> FTimers; // message id -> Qt timer id
};

// A new helper window; the class name defaults to "TPUtilWindowEx". The
// caller frees it with DeallocateHWndEx.
TzdUtilWindow *AllocateHWndEx(const TWndMethod &method, const QString &className = QString());
void DeallocateHWndEx(TzdUtilWindow *window);

qintptr SendMessage(TzdUtilWindow *window, quint32 msg, quintptr wParam = 0, qintptr lParam = 0);
// False without a window.
bool PostMessage(TzdUtilWindow *window, quint32 msg, quintptr wParam = 0, qintptr lParam = 0);
