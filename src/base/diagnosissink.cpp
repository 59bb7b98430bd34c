#include "base/diagnosissink.h"

#include "base/hook.h"

namespace {

// Entries may come from worker threads; the sink itself serialises its writes.
THook<void(const QString &, const QString &)> &Sink()
{
    static THook<void(const QString &, const QString &)> sink;
    return sink;
}

} // namespace

TDiagnosisSink SetDiagnosisSink(TDiagnosisSink sink)
{
    return Sink().Set(std::move(sink));
}

void WriteDiagnosis(const QString &tag, const QString &text)
{
    Sink()(tag, text);
}
