#include "base/diagnosissink.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// Entries may come from worker threads; the sink itself serialises its writes.
QMutex &SinkMutex()
{
    static QMutex mutex;
    return mutex;
}

TDiagnosisSink &CurrentSink()
{
    static TDiagnosisSink sink;
    return sink;
}

} // namespace

TDiagnosisSink SetDiagnosisSink(TDiagnosisSink sink)
{
    QMutexLocker lock(&SinkMutex());
    std::swap(CurrentSink(), sink);
    return sink;
}

void WriteDiagnosis(const QString &tag, const QString &text)
{
    TDiagnosisSink sink;
    {
        QMutexLocker lock(&SinkMutex());
        sink = CurrentSink();
    }
    if (sink)
        sink(tag, text);
}
