/*
 * Keeps one timer for the process, which StartProfiler restarts and StopProfiler only reads, so
 * repeated stops report growing spans from the same start.
 */
#include "base/profiler.h"

#include "base/diagnosissink.h"
#include "base/format.h"
#include "base/zdmsgbox.h"

#include <QElapsedTimer>

namespace {

// A monotonic clock: a change of the system time does not falsify the span.
QElapsedTimer &ProfilerStart()
{
    static QElapsedTimer timer;
    return timer;
}

QString SpanText(std::chrono::milliseconds span)
{
    const qint64 ms = span.count();
    // Hours are not wrapped at 24 and milliseconds are not padded: 3723004 ms gives 01:02:03'4.
    return Format("%.2d:%.2d:%.2d'%d", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
}

} // namespace

void StartProfiler()
{
    ProfilerStart().start();
}

std::chrono::milliseconds StopProfiler(bool show)
{
    const std::chrono::milliseconds span(ProfilerStart().isValid() ? ProfilerStart().elapsed() : 0);
    const QString text = SpanText(span);
    WriteDiagnosis(QStringLiteral("Profiler"), text);
    if (show)
        MsgBox(text);
    return span;
}
