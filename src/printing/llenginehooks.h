#pragma once
// What the report engine shows and where it prints, behind hooks: the
// printers (QPrinter), the progress box (QProgressDialog), the print-options
// dialog, the preview window, the printer choice and the designer
// (lldesigner.h). The program runs with the desktop's versions; tests put
// scripted ones in their place, so no test opens a window or reaches a real
// printer.
//
//   TLLEngineHooks hooks = LLEngineHooks();
//   hooks.Preview = [&](const TLLPreviewRequest &r) { shown = r.Pages; return LL_OK; };
//   TLLEngineHooksGuard guard(hooks);   // the old hooks come back at the end of the scope

#include "printing/lldisplaylist.h"
#include "printing/llprinterfile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TLLJobValues;

// The printers of the system. The system's default printer is only read,
// never changed.
class ILLPrinterPort {
public:
    virtual ~ILLPrinterPort() = default;
    virtual QStringList PrinterNames() = 0;
    // Empty when the system has none.
    virtual QString DefaultPrinter() = 0;
    // Prints the pages as one job; LL_OK or an engine error code.
    virtual int PrintPages(const QString &printer, const TLLPages &pages, const QString &title) = 0;
    // The settings a job on the printer starts from when nobody chose any;
    // false when the system does not know the printer. The printers here
    // impose no orientation of their own, so the form keeps its own.
    virtual bool DefaultDeviceSettings(const QString &printer, TLLPrinterSettings &settings);
};
// The desktop's printers through QPrinter.
std::shared_ptr<ILLPrinterPort> QtPrinterPort();

// The progress box of a running job.
class ILLProgress {
public:
    virtual ~ILLProgress() = default;
    // False once the user pressed "Abbrechen".
    virtual bool SetText(const QString &text, int percent) = 0;
};

struct TLLPreviewRequest {
    QWidget *Parent = nullptr;
    QString Title;
    const TLLPages *Pages = nullptr;
    QString Printer;          // the printer the preview's print button prints on
    bool SendToProhibited = false;
    std::shared_ptr<ILLPrinterPort> Printers;
    QString ExportFile;       // the file "Als PDF speichern" proposes (full path), empty: none
    // Asked before "Drucken" prints, as the print's other outputs ask
    // before they begin; false prints nothing. None: always allowed.
    std::function<bool()> MayPrint;
};

struct TLLOptionsRequest {
    QWidget *Parent = nullptr;
    QString Title;
    int Destination = 0;      // LL_PRINT_NORMAL, _PREVIEW or _EXPORT
    QStringList Printers;
    QString Printer;          // in and out
    QString ExportFormat;     // in and out
    QString ExportFile;       // in and out: full path of the export file
};

struct TLLDesignRequest {
    QWidget *Parent = nullptr;
    QString Title;
    int Kind = 0;             // project kind with its flags
    QString ProjectFile;      // with extension
    QString SketchFile;       // with extension, beside the project
    QList<int> ProhibitedActions;
    // What the program defined before the call: the names the form may use,
    // with the values of the first record.
    const TLLJobValues *Values = nullptr;
};

struct TLLPrinterSetupRequest {
    QWidget *Parent = nullptr;
    int Kind = 0;
    QString ProjectFile;      // with extension
    QStringList Printers;
    QString Printer;          // in and out
};

struct TLLEngineHooks {
    std::shared_ptr<ILLPrinterPort> Printers;
    std::function<std::unique_ptr<ILLProgress>(QWidget *parent, const QString &title)> Progress;
    // LL_OK, or LL_ERR_USER_ABORTED when cancelled.
    std::function<int(TLLOptionsRequest &request)> OptionsDialog;
    std::function<int(const TLLPreviewRequest &request)> Preview;
    std::function<int(TLLPrinterSetupRequest &request)> PrinterSetup;
    // LL_OK when the designer was closed (saved or not), else an engine error.
    std::function<int(const TLLDesignRequest &request)> Designer;
};

// The hooks in force; the desktop's until someone installs others.
const TLLEngineHooks &LLEngineHooks();
// Returns the hooks in force before; members left empty take the desktop's.
TLLEngineHooks SetLLEngineHooks(const TLLEngineHooks &hooks);

class TLLEngineHooksGuard {
public:
    explicit TLLEngineHooksGuard(const TLLEngineHooks &hooks) : FPrevious(SetLLEngineHooks(hooks)) {}
    ~TLLEngineHooksGuard() { SetLLEngineHooks(FPrevious); }
    TLLEngineHooksGuard(const TLLEngineHooksGuard &) = delete;
    TLLEngineHooksGuard &operator=(const TLLEngineHooksGuard &) = delete;

private:
    TLLEngineHooks FPrevious;
};
