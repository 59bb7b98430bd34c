#pragma once
// Where the base library's diagnosis entries go. The diagnosis log sits above
// this library; when it starts it installs itself here, and until then (or in
// a program without it) entries are dropped.

#include <QString>
#include <functional>

using TDiagnosisSink = std::function<void(const QString &tag, const QString &text)>;

// Installs the sink (an empty function removes it); returns the previous one.
TDiagnosisSink SetDiagnosisSink(TDiagnosisSink sink);
// One entry with its tag, e.g. WriteDiagnosis("Profiler", "00:00:01'250").
void WriteDiagnosis(const QString &tag, const QString &text);
