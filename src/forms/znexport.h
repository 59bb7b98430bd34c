#pragma once
// TZNExport: the run loop shared by every export format. An export reads the
// rows of its pipe and writes title, rows and fields in its format; the
// formats override the write operations and call the inherited ones so that
// the counters stay right.
//
// A run (Execute): Init -> Open -> title -> rows -> Close. Init and Open are
// not guarded: a file that cannot be created reaches the caller as its
// exception. An exception while writing the title or a row ends the run with
// "Fehler beim Exportieren aufgetreten." (shown unless ExceptionDialog is off)
// and Close still runs: RunFailed then tells a format that writes a file to
// drop it, so the old file stays as it was. Cancelling in onNext ends a run
// that counts as good.
//
// The row filter looks at every item, selected or not: a lock column with
// "J" (any case) refuses the row; with MarkedOnly, a mark column without "J"
// refuses it. ExportMax counts written rows, the title included.
//
// One pipe may serve several exports, but only one runs on it at a time (each
// export's Init puts its own data objects on the items). The export does not
// own its pipe.

#include <QString>
#include <functional>
#include <exception>

class TZNExportBaseItem;
class TZNExportPipe;

class TZNExport {
public:
    using TExportNextEvent = std::function<void(TZNExport &sender, bool &cancel)>;
    using TNotifyEvent = std::function<void(TZNExport &sender)>;

    TZNExport() = default;
    virtual ~TZNExport() = default;
    TZNExport(const TZNExport &) = delete;
    TZNExport &operator=(const TZNExport &) = delete;

    // ---- settings ----------------------------------------------------------------------
    bool ExceptionDialog = true;
    int ExportMax = 0;
    TZNExportPipe *ZNExportPipe = nullptr;
    TExportNextEvent onNext;
    TNotifyEvent OnExportedRow;
    bool SingleRow = false;
    bool WithTitle = false;
    bool MachineReadable = false;
    bool MarkedOnly = false;

    // ---- run state (until the next Init) ------------------------------------------------
    int ExportedRows() const { return FExportedRows; }
    int WrittenRows() const { return FWrittenRows; }
    int WrittenFields() const { return FWrittenFields; }
    int RecordCount() const { return FRecordCount; }
    const QString &LastErrorClass() const { return FLastErrorClass; }
    const QString &LastErrorMessage() const { return FLastErrorMessage; }
    const QString &LastErrorText() const { return FLastErrorText; }

    // ---- the run -------------------------------------------------------------------------
    virtual bool CanExportField(TZNExportBaseItem &item);
    virtual bool CanExportRow();
    virtual void Close() {}
    virtual void ExportField(TZNExportBaseItem &item);
    virtual void ExportRow();
    virtual void ExportTitle();
    virtual void ExportTitleField(TZNExportBaseItem &item);
    virtual bool Init();
    virtual bool Open() { return true; }
    virtual bool Execute();

protected:
    // The title and rows are through: what an export held back goes out
    // here, so that its failure is reported as the run's.
    virtual void EndRows() {}
    // Records the failure and shows text + "\r\n(class: message)" when
    // ExceptionDialog is set.
    void EPrint(const QString &text, const std::exception &error);
    // CR LF and LF become one blank each; a lone CR stays.
    static QString RemoveCRLF(const QString &text);
    // The value of the current row the formats write.
    QString ValueOf(const TZNExportBaseItem &item) const;
    bool Cancelled() const { return FCancel; }
    // The run ended with an exception in the title or a row (until the next Init).
    bool RunFailed() const { return FRunFailed; }

private:
    void RunRows();
    bool ExportCurrentRow();
    void CollectRunItems();

    bool FCancel = false;
    bool FRunFailed = false;
    int FExportedRows = 0;
    int FWrittenRows = 0;
    int FWrittenFields = 0;
    int FRecordCount = 0;
    QString FLastErrorClass, FLastErrorMessage, FLastErrorText;
    // Fixed for the run once the export is open: the items each row writes,
    // and those that may refuse a row (lock and mark columns). A list has
    // many columns and writes few, so a row does not ask every one again.
    std::vector<TZNExportBaseItem *> FRunItems;
    std::vector<const TZNExportBaseItem *> FRowChecks;
};
