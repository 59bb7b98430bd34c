#include "db/appterminate.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

TTerminateHandler &Handler()
{
    static TTerminateHandler handler;
    return handler;
}

// Queued, so that the request also holds when it comes before the event loop
// has started (during start-up), and the running event is finished first.
void QuitEventLoop()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace

TTerminateHandler SetTerminateHandler(TTerminateHandler handler)
{
    std::swap(Handler(), handler);
    return handler;
}

void TerminateApplication()
{
    if (Handler())
        Handler()();
    else
        QuitEventLoop();
}
