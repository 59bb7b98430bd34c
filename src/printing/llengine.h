#pragma once
// TLLEngineJob: the program's own report engine, one job per object. It
// answers the calls of the List & Label interface the print layer was made
// for (LlDefineVariableExt, LlPrintWithBoxStart, LlPrint, LlPrintFields ...)
// with the same integer results (llconsts.h): 0 success, LL_WRN_REPEAT_DATA
// "call again", LL_ERR_USER_ABORTED, other negative values errors, each
// with a German ErrorText() where the engine has more to say.
//
// A job: the program defines its variables and fields, starts the job on a
// project file (the form, llprojectfile.h) and a destination, asks which
// names the form uses, then per record defines the values and calls Print,
// PrintFields and PrintFieldsEnd (lllayout.h says what they do) and ends
// with PrintEnd, which hands the pages to the printer, keeps them for the
// preview, or writes the export file. Dialogs, printers and the designer
// are reached through the hooks of llenginehooks.h.
//
// Files beside a project (its path without extension): the project (".lld"
// unless SetFileExtensions says otherwise), the printer file (".llp") and
// the sketch (".lls"). A printer file naming a printer the system does not
// have is said so (message and log) before the job goes to the default
// printer. Variable names are matched without regard to letter
// case. One designer may be open per application. Main thread only.

#include "printing/lldisplaylist.h"
#include "printing/lljobvalues.h"
#include "printing/llproject.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class ILLPrinterPort;
class ILLProgress;
class QWidget;
class TLLCompiledProject;
class TLLLayout;
struct TLLPrinterSettings;

class TLLEngineJob {
public:
    TLLEngineJob();
    ~TLLEngineJob();
    TLLEngineJob(const TLLEngineJob &) = delete;
    TLLEngineJob &operator=(const TLLEngineJob &) = delete;

    // ---- job options ------------------------------------------------------------------------------
    int SetOption(int option, qint64 value);
    qint64 GetOption(int option) const { return FOptions.value(option); }
    int SetOptionString(int option, const QString &value);
    // Option LL_OPTIONSTR_EXPORTFILELIST: the files of the last export, ";"-separated.
    int GetOptionString(int option, QString &value) const;
    int SetFileExtensions(int kind, const QString &project, const QString &printer, const QString &sketch);
    // Level > 0 writes every call with its result to the diagnosis log.
    int SetDebug(int level);

    // ---- definitions ---------------------------------------------------------------------------------
    int DefineVariableStart();
    int DefineFieldStart();
    int DefineVariableExt(const QString &name, const QString &value, qint32 type);
    int DefineFieldExt(const QString &name, const QString &value, qint32 type);
    int DefineVariableExtHandle(const QString &name, const QImage &picture, qint32 type);
    int DefineFieldExtHandle(const QString &name, const QImage &picture, qint32 type);

    // ---- printing ----------------------------------------------------------------------------------------
    int PrintWithBoxStart(int kind, const QString &projectFile, int destination, int boxType, QWidget *parent,
                          const QString &title);
    // 1 when the started job's form uses the name, 0 when not, an error without a job.
    int PrintIsVariableUsed(const QString &name) const;
    int PrintIsFieldUsed(const QString &name) const;
    int PrintSetBoxText(const QString &text, int percent);
    int PrintSetOptionString(int index, const QString &value);
    int PrintOptionsDialog(QWidget *parent, const QString &title);
    int Print();
    int PrintFields();
    int PrintFieldsEnd();
    int PrintEnd(int flag);
    int XSetParameter(int extensionType, const QString &extensionName, const QString &key, const QString &value);

    // ---- preview ------------------------------------------------------------------------------------------
    // mayPrint: see TLLPreviewRequest::MayPrint.
    int PreviewDisplay(const QString &projectFile, const QString &tempPath, QWidget *parent,
                       std::function<bool()> mayPrint = {});
    int PreviewDeleteFiles(const QString &projectFile, const QString &tempPath);
    int ViewerProhibitAction(int action);

    // ---- designer and printer ------------------------------------------------------------------------------
    int DefineLayout(QWidget *parent, const QString &title, int kindFlags, const QString &projectFile);
    int DesignerProhibitAction(int menuId);
    int PrinterSetup(QWidget *parent, int kind, const QString &projectFile);
    // With device settings they replace what the file held, else only the printer changes.
    int SetPrinterInPrinterFile(int kind, const QString &projectFile, int index, const QString &printer,
                                const TLLPrinterSettings *device = nullptr);
    int GetPrinterFromPrinterFile(int kind, const QString &projectFile, QString &printer) const;

    // The engine's own text of the last error, empty when it has none.
    const QString &ErrorText() const { return FErrorText; }
    // The pages of the running or last job.
    const TLLPages &Pages() const;

private:
    struct TExtensions {
        QString Project = QStringLiteral("lld"), Printer = QStringLiteral("llp"), Sketch = QStringLiteral("lls");
    };
    QString FileOf(int kind, const QString &projectFile, QString TExtensions::*which) const;
    int Result(const QString &call, int result, const QString &errorText = QString());
    bool Running() const { return bool(FLayout); }
    int StartPrinter(int kind, const QString &projectFile);
    int Define(bool asField, const QString &name, const TLLValue &value, qint32 type);
    int Deliver();
    int WriteExport();
    QString ExportParameter(const QString &format, const QString &key) const;
    void EndJob();

    QHash<int, qint64> FOptions;
    QHash<int, QString> FOptionStrings;
    QHash<int, TExtensions> FExtensions;
    QHash<QString, QString> FExportParameters; // "FORMAT|key"
    int FDebug = 0;
    QString FErrorText;
    TLLJobValues FValues;

    // the running job
    std::unique_ptr<TLLProject> FProject;
    std::unique_ptr<TLLCompiledProject> FCompiled;
    std::unique_ptr<TLLLayout> FLayout;
    std::unique_ptr<ILLProgress> FProgress;
    std::shared_ptr<ILLPrinterPort> FPrinters;
    QString FProjectFile;
    int FDestination = 0;
    bool FJobFailed = false;  // an error or the user's abort: the job delivers nothing
    QString FPrinter;
    QString FExportFormat;
    QString FTitle;
    TLLPages FLastPages;

    struct TPreview {
        TLLPages Pages;
        QString Printer;
    };
    QHash<QString, TPreview> FPreviews; // by project file
    QList<int> FViewerProhibited, FDesignerProhibited;
};
