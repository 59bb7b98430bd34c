/*
 * Sends text lines to one process-wide receiver, or to standard error when none is installed. One
 * mutex guards both replacing the receiver and sending.
 */
#include "db/debugviewer.h"

#include <QMutex>
#include <QMutexLocker>
#include <cstdio>

namespace {

QMutex &ViewerMutex()
{
    static QMutex mutex;
    return mutex;
}

TDebugViewer &Viewer()
{
    static TDebugViewer viewer;
    return viewer;
}

} // namespace

TDebugViewer SetDebugViewer(TDebugViewer viewer)
{
    QMutexLocker lock(&ViewerMutex());
    std::swap(Viewer(), viewer);
    return viewer;
}

void SendToDebugViewer(const QString &line)
{
    QMutexLocker lock(&ViewerMutex()); // lines from several threads stay whole
    if (Viewer()) {
        // Runs with the mutex held, so a receiver must not call SendToDebugViewer or
        // SetDebugViewer itself.
        Viewer()(line);
        return;
    }
    const QByteArray bytes = QStringLiteral("DGS: %1\n").arg(line).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
