#pragma once
// The diagnosis on the database: the diagnostic statements of vavoraror.ini,
// run after connecting on the provider of the program data, and the SQL
// monitor on the Qt driver layer's connection. It sits above the providers;
// the log it writes to (vavoraror.h) stays a plain writer that every layer
// uses, and holds the switches and statements this runner acts on.
//
// The main window reads vavoraror.ini through the runner (ReadVavoraror:
// the log's switches and the monitor's), calls AfterSimpleConnect after the
// first plain connection and AfterFullConnect after the complete database
// preparation; the diagnosis settings window switches the monitor.
//
// Diagnostic statements ("SQL-Commands") only read: each line is checked by
// diagnosticsql.h, and all of them run in one transaction that is rolled
// back.

#include <QString>
#include <memory>

class TVavoraror;
class TZNDBProvider;
class TZNDBQuery;
class TZNSQLMonitor;

class TDiagnosticsRunner {
public:
    // Works on that log; without one, on the process-wide log DGS() as it is
    // at each entry (it may be ended and made anew meanwhile).
    explicit TDiagnosticsRunner(TVavoraror *log = nullptr);
    ~TDiagnosticsRunner();
    TDiagnosticsRunner(const TDiagnosticsRunner &) = delete;
    TDiagnosticsRunner &operator=(const TDiagnosticsRunner &) = delete;

    TVavoraror &Log() const;

    // The log's switches and statements (TVavoraror::ReadVavoraror), then the
    // monitor's two switches, "Debug"/"SQLMonitor" and "GXDebug"/"SQLMonitor".
    void ReadVavoraror();

    void AfterSimpleConnect();
    void AfterFullConnect();
    // Runs the log's statements once the user agreed; with dbgOnce they are
    // dropped afterwards, otherwise they run again at the next call.
    void RunSQLCommands();

    // ---- the SQL monitor ---------------------------------------------------------
    TZNSQLMonitor *SQLMonitor() const { return FSQLMonitor.get(); }
    // Makes the monitor when there is none (it keeps no trace list) and
    // attaches it to the connection of the program data's provider when that
    // is the Qt driver layer's; with the native layer it stays unattached.
    void CreateSQLMonitor();
    // The monitor's switches; false without a monitor. Switching on makes the
    // monitor, switching off without one does nothing; an attached monitor is
    // activated.
    bool Get_dbgDBSQLMonitor() const;
    bool Get_dbgDBGXDBSQLMonitor() const;
    void Set_dbgDBSQLMonitor(bool on);
    void Set_dbgDBGXDBSQLMonitor(bool on);

private:
    bool ConfirmSQLCommands(int count);
    void RunConfirmedSQLCommands(TZNDBProvider &provider);
    bool RunSQLCommand(TZNDBQuery &query, const QString &key, const QString &sql);
    void RunQuery(TZNDBQuery &query, const QString &name, const QString &sql);
    void SetMonitorSwitch(bool TZNSQLMonitor::*monitorSwitch, bool on);

    TVavoraror *FLog;
    std::unique_ptr<TZNSQLMonitor> FSQLMonitor;
};

// The process-wide runner on DGS(), created at the first call (from any
// thread); it lives to the end of the process.
TDiagnosticsRunner &DiagnosticsRunner();
