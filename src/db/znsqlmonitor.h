#pragma once
// TZNSQLMonitor: copies every statement that the Qt driver layer's connection
// traces into the diagnosis log ("SQL-Monitor" elements) and/or to the debug
// viewer. The connection calls Trace(category, text) for each traced event
// while the monitor is attached and active; the native Firebird layer has no
// such trace, so there the monitor stays unattached and traces nothing.

#include <QString>
#include <functional>

class TVavoraror;
class TZNDBProviderFactory;

// The names of the trace categories 0 to 10 ("Prepare" ... "DataOut");
// "Kategorie <n>" for any other number.
QString SQLTraceCategoryName(int category);

class TZNSQLMonitor {
public:
    // Writes to that log; without one, to the process-wide DGS() as it is at
    // each entry.
    explicit TZNSQLMonitor(TVavoraror *log = nullptr);
    ~TZNSQLMonitor();
    TZNSQLMonitor(const TZNSQLMonitor &) = delete;
    TZNSQLMonitor &operator=(const TZNSQLMonitor &) = delete;

    bool dbgDBSQLMonitor = false;     // write each statement into the log
    bool dbgDBGXDBSQLMonitor = false; // send each statement to the debug viewer
    int MaxTraceCount = 0;            // keeps no trace list of its own

    bool Active() const { return FActive; }
    void SetActive(bool active) { FActive = active; }
    bool Attached() const { return bool(FDetach); }
    // Called by the connection the monitor is attached to; detach is what
    // undoes the attachment (called when the monitor goes away).
    void SetAttachment(std::function<void()> detach);
    void Detach();

    // The component's own trace event, called first for every traced event.
    std::function<void(int category, const QString &text)> OnTrace;
    // One traced event of the connection; nothing while the monitor is inactive.
    void Trace(int category, const QString &text);

private:
    TVavoraror &Log() const;

    TVavoraror *FLog;
    bool FActive = false;
    std::function<void()> FDetach;
};

// Attaches the monitor to the trace of the connection of a factory of the Qt
// driver layer (TZNDBDBXProviderFactory). False when the factory is of
// another layer or has no connection. A monitor follows one connection at a
// time; attaching it again moves it.
bool AttachSQLMonitor(TZNSQLMonitor &monitor, TZNDBProviderFactory &factory);
