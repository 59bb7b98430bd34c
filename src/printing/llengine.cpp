/*
 * Runs one print job at a time from a form file to finished pages, and keeps options, definitions,
 * export settings and previews across jobs. PrintWithBoxStart loads, compiles and checks the form
 * and builds the layout; from then on the job counts as running. Print, PrintFields and
 * PrintFieldsEnd drive that layout, which was built on the shared values. PrintEnd takes the
 * pages, delivers them and frees the job. An error passed through Result during a running job
 * marks it as failed, and PrintEnd then delivers nothing.
 */
#include "printing/llengine.h"

#include "base/diagnosissink.h"
#include "base/zdmsgbox.h"
#include "printing/llcompiledproject.h"
#include "printing/llconsts.h"
#include "printing/llenginehooks.h"
#include "printing/llexport.h"
#include "printing/lllayout.h"
#include "printing/llprinterfile.h"
#include "printing/llprojectfile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

// The engine allows one designer per application.
bool &DesignerOpen()
{
    static bool open = false;
    return open;
}

QString ExportKey(const QString &format, const QString &key)
{
    // Format and key are matched without regard to case: pdf with Export.File gives
    // PDF|export.file. An empty format gives the key used for formats without a value of their
    // own.
    return format.toUpper() + u'|' + key.toLower();
}

// The form's printer file names a printer the system does not have: the
// user learns so before the job goes to the default printer.
void TellPrinterMissing(QWidget *parent, const QString &missing, const QString &instead)
{
    const QString text = QStringLiteral("Der Drucker \"%1\" aus der Druckereinstellung des Formulars ist nicht "
                                        "vorhanden.\r\nEs wird auf dem Drucker \"%2\" gedruckt.")
                             .arg(missing, instead);
    WriteDiagnosis(QStringLiteral("ListLabel"), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    MsgBox(parent, text, MB_ICONWARNING);
}

QString FolderOf(const QString &path)
{
    QString folder = QDir::fromNativeSeparators(QString(path).replace(u'\\', u'/'));
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

} // namespace

TLLEngineJob::TLLEngineJob() = default;

TLLEngineJob::~TLLEngineJob()
{
    // A job still running is dropped without delivering its pages.
    EndJob();
}

// Logs and records a result: an error stores its text and, during a running job, sets FJobFailed,
// which only the next successful start clears. LL_WRN_REPEAT_DATA asks for another call and is no
// error. Success clears the text of an earlier error.
int TLLEngineJob::Result(const QString &call, int result, const QString &errorText)
{
    const bool failed = result < 0 && result != LL_WRN_REPEAT_DATA;
    FErrorText = failed ? errorText : QString();
    if (failed && Running())
        FJobFailed = true;
    if (FDebug > 0)
        WriteDiagnosis(QStringLiteral("ListLabel"), QStringLiteral("%1 = %2").arg(call).arg(result));
    return result;
}

QString TLLEngineJob::FileOf(int kind, const QString &projectFile, QString TExtensions::*which) const
{
    // A kind without extensions of its own gets the defaults of TExtensions, so the path forms/inv
    // with Project gives forms/inv.lld. The mask drops flags added to the kind.
    return projectFile + u'.' + FExtensions.value(kind & LL_PROJECT_MASK).*which;
}

const TLLPages &TLLEngineJob::Pages() const
{
    // During a job the reference points into the layout, so it ends with PrintEnd; fetch it again
    // afterwards.
    return FLayout ? FLayout->Pages() : FLastPages;
}

// ---- options --------------------------------------------------------------------------------------

int TLLEngineJob::SetOption(int option, qint64 value)
{
    FOptions.insert(option, value);
    return Result(QStringLiteral("LlSetOption(%1, %2)").arg(option).arg(value), LL_OK);
}

int TLLEngineJob::SetOptionString(int option, const QString &value)
{
    FOptionStrings.insert(option, value);
    return Result(QStringLiteral("LlSetOptionString(%1)").arg(option), LL_OK);
}

int TLLEngineJob::GetOptionString(int option, QString &value) const
{
    value = FOptionStrings.value(option);
    return LL_OK;
}

int TLLEngineJob::SetFileExtensions(int kind, const QString &project, const QString &printer, const QString &sketch)
{
    // The extensions come without a dot, since FileOf adds it. If one is empty, none is changed.
    if (project.isEmpty() || printer.isEmpty() || sketch.isEmpty())
        return Result(QStringLiteral("LlSetFileExtensions"), LL_ERR_PARAMETER);
    FExtensions.insert(kind & LL_PROJECT_MASK, {project, printer, sketch});
    return Result(QStringLiteral("LlSetFileExtensions"), LL_OK);
}

int TLLEngineJob::SetDebug(int level)
{
    FDebug = level;
    return Result(QStringLiteral("LlSetDebug(%1)").arg(level), LL_OK);
}

// ---- definitions -------------------------------------------------------------------------------------

int TLLEngineJob::DefineVariableStart()
{
    FValues.ClearVariables();
    return LL_OK;
}

int TLLEngineJob::DefineFieldStart()
{
    FValues.ClearFields();
    return LL_OK;
}

int TLLEngineJob::Define(bool asField, const QString &name, const TLLValue &value, qint32 type)
{
    if (name.trimmed().isEmpty())
        return Result(QStringLiteral("LlDefine"), LL_ERR_PARAMETER);
    // Type 0 is stored as LL_TEXT. A successful definition bypasses Result and leaves the last
    // error text in place.
    FValues.Define(asField, name, value, type ? type : LL_TEXT);
    return LL_OK;
}

int TLLEngineJob::DefineVariableExt(const QString &name, const QString &value, qint32 type)
{
    return Define(false, name, TLLValue::FromDefinition(value, type), type);
}

int TLLEngineJob::DefineFieldExt(const QString &name, const QString &value, qint32 type)
{
    return Define(true, name, TLLValue::FromDefinition(value, type), type);
}

int TLLEngineJob::DefineVariableExtHandle(const QString &name, const QImage &picture, qint32 type)
{
    return Define(false, name, TLLValue::FromPicture(picture), type);
}

int TLLEngineJob::DefineFieldExtHandle(const QString &name, const QImage &picture, qint32 type)
{
    return Define(true, name, TLLValue::FromPicture(picture), type);
}

// ---- the job -----------------------------------------------------------------------------------------------

int TLLEngineJob::PrintWithBoxStart(int kind, const QString &projectFile, int destination, int boxType,
                                    QWidget *parent, const QString &title)
{
    const QString call = QStringLiteral("LlPrintWithBoxStart(%1)").arg(projectFile);
    if (Running())
        return Result(call, LL_ERR_PRINTING_JOB);
    // Project and compiled form stay in locals until the checks have passed, so a start that fails
    // leaves no running job.
    auto project = std::make_unique<TLLProject>();
    int result = LoadLLProject(FileOf(kind, projectFile, &TExtensions::Project), *project);
    if (result == LL_OK && project->Kind != (kind & LL_PROJECT_MASK))
        result = LL_ERR_BAD_PROJECT;
    if (result != LL_OK)
        return Result(call, result);
    TLLPrinterSettings printer;
    // The printer file may be missing, so its result is not checked. An orientation in it
    // overrides the form's and must do so before compiling, which works from the changed page.
    LoadLLPrinterFile(FileOf(kind, projectFile, &TExtensions::Printer), printer);
    if (printer.Orientation != TLLPrinterSettings::FormOrientation)
        project->Page.Landscape = printer.Orientation == TLLPrinterSettings::Landscape;
    auto compiled = std::make_unique<TLLCompiledProject>(*project);
    result = compiled->Check(FValues);
    if (result != LL_OK)
        return Result(call, result, compiled->ErrorText());

    FPrinters = LLEngineHooks().Printers;
    const bool known = FPrinters->PrinterNames().contains(printer.Printer);
    // If the file names Lager and the system has only Office as default, FPrinter is Office and,
    // when printing, the user is told. Preview and export need no printer, so only printing
    // refuses an empty name.
    FPrinter = known ? printer.Printer : FPrinters->DefaultPrinter();
    FDestination = destination & LL_PRINT_DESTINATION_MASK;
    if (FDestination == LL_PRINT_NORMAL && FPrinter.isEmpty())
        return Result(call, LL_ERR_NO_PRINTER);
    if (FDestination == LL_PRINT_NORMAL && !known && !printer.Printer.isEmpty())
        TellPrinterMissing(parent, printer.Printer, FPrinter);
    // Moving the pointers leaves the objects where they are, so references between them stay
    // valid. Once FLayout is set, Running is true.
    FProject = std::move(project);
    FCompiled = std::move(compiled);
    FLayout = std::make_unique<TLLLayout>(*FCompiled, FValues);
    FProjectFile = projectFile;
    FTitle = title;
    // The job starts with the format from SetOptionString; PrintSetOptionString and the dialog
    // change only the job's copy.
    FExportFormat = FOptionStrings.value(LL_PRNOPTSTR_EXPORT);
    FJobFailed = false;
    // The list of the last export goes now, so after a job that writes no file the caller finds it
    // empty.
    FOptionStrings.remove(LL_OPTIONSTR_EXPORTFILELIST);
    if (boxType != LL_BOXTYPE_NONE)
        FProgress = LLEngineHooks().Progress(parent, title);
    return Result(call, LL_OK);
}

int TLLEngineJob::PrintIsVariableUsed(const QString &name) const
{
    if (!Running())
        return LL_ERR_PRINTING_JOB;
    return FCompiled->IsVariableUsed(name, FValues) ? 1 : 0;
}

int TLLEngineJob::PrintIsFieldUsed(const QString &name) const
{
    if (!Running())
        return LL_ERR_PRINTING_JOB;
    return FCompiled->IsFieldUsed(name, FValues) ? 1 : 0;
}

int TLLEngineJob::PrintSetBoxText(const QString &text, int percent)
{
    if (!Running())
        return Result(QStringLiteral("LlPrintSetBoxText"), LL_ERR_PRINTING_JOB);
    // SetText returns false when the user cancels. Result then marks the job as failed, so
    // PrintEnd delivers nothing. Without a progress box there is no way to abort here.
    if (FProgress && !FProgress->SetText(text, percent))
        return Result(QStringLiteral("LlPrintSetBoxText"), LL_ERR_USER_ABORTED);
    return LL_OK;
}

int TLLEngineJob::PrintSetOptionString(int index, const QString &value)
{
    const QString call = QStringLiteral("LlPrintSetOptionString(%1, %2)").arg(index).arg(value);
    if (!Running())
        return Result(call, LL_ERR_PRINTING_JOB);
    // Other indexes are accepted without effect. The format is stored in the spelling
    // LLExportFormat returns; an empty return means it is not supported.
    if (index == LL_PRNOPTSTR_EXPORT) {
        if (LLExportFormat(value).isEmpty())
            return Result(call, LL_ERR_EXPORT_FORMAT, LLExportFormatRefused(value));
        FExportFormat = LLExportFormat(value);
    }
    return Result(call, LL_OK);
}

int TLLEngineJob::PrintOptionsDialog(QWidget *parent, const QString &title)
{
    const QString call = QStringLiteral("LlPrintOptionsDialog");
    if (!Running())
        return Result(call, LL_ERR_PRINTING_JOB);
    TLLOptionsRequest request;
    request.Parent = parent;
    request.Title = title;
    request.Destination = FDestination;
    request.Printers = FPrinters->PrinterNames();
    request.Printer = FPrinter;
    request.ExportFormat = FExportFormat.isEmpty() ? QStringLiteral("PDF") : FExportFormat;
    // The dialog opens with the file set by XSetParameter or an earlier dialog for this format,
    // PDF when none is chosen.
    const QString path = ExportParameter(request.ExportFormat, QStringLiteral("Export.Path"));
    const QString file = ExportParameter(request.ExportFormat, QStringLiteral("Export.File"));
    request.ExportFile = file.isEmpty() ? QString() : QDir(FolderOf(path)).filePath(file);
    const int result = LLEngineHooks().OptionsDialog(request);
    // A negative result, such as an abort, marks the job as failed through Result; nothing from
    // the dialog is taken over.
    if (result != LL_OK)
        return Result(call, result);
    if (FDestination == LL_PRINT_NORMAL) {
        if (!request.Printers.contains(request.Printer))
            return Result(call, LL_ERR_NO_PRINTER);
        FPrinter = request.Printer;
    }
    if (FDestination == LL_PRINT_EXPORT) {
        if (LLExportFormat(request.ExportFormat).isEmpty())
            return Result(call, LL_ERR_EXPORT_FORMAT, LLExportFormatRefused(request.ExportFormat));
        FExportFormat = LLExportFormat(request.ExportFormat);
        // The chosen path is split into folder and file name, as ExportParameter expects:
        // D:/Out/list.pdf gives D:/Out and list.pdf. The values outlive the job and serve later
        // exports and, for PDF, the preview.
        const QFileInfo info(request.ExportFile);
        FExportParameters.insert(ExportKey(FExportFormat, QStringLiteral("Export.Path")), info.path());
        FExportParameters.insert(ExportKey(FExportFormat, QStringLiteral("Export.File")), info.fileName());
    }
    return Result(call, LL_OK);
}

int TLLEngineJob::Print()
{
    if (!Running())
        return Result(QStringLiteral("LlPrint"), LL_ERR_PRINTING_JOB);
    const int result = FLayout->Print();
    return Result(QStringLiteral("LlPrint"), result, FLayout->ErrorText());
}

int TLLEngineJob::PrintFields()
{
    if (!Running())
        return Result(QStringLiteral("LlPrintFields"), LL_ERR_PRINTING_JOB);
    // Only a list has a table to fill. On another kind the call is an error and the job is marked
    // as failed.
    if (!FProject->IsList())
        return Result(QStringLiteral("LlPrintFields"), LL_ERR_NO_TABLEOBJECT);
    const int result = FLayout->PrintFields();
    return Result(QStringLiteral("LlPrintFields"), result, FLayout->ErrorText());
}

int TLLEngineJob::PrintFieldsEnd()
{
    if (!Running())
        return Result(QStringLiteral("LlPrintFieldsEnd"), LL_ERR_PRINTING_JOB);
    if (!FProject->IsList())
        return Result(QStringLiteral("LlPrintFieldsEnd"), LL_ERR_NO_TABLEOBJECT);
    const int result = FLayout->PrintFieldsEnd();
    return Result(QStringLiteral("LlPrintFieldsEnd"), result, FLayout->ErrorText());
}

int TLLEngineJob::PrintEnd(int /*flag*/)
{
    // Ending without a running job does nothing and succeeds.
    if (!Running())
        return LL_OK;
    FLayout->Finish();
    // The pages must leave the layout before EndJob frees it. A failed job still keeps them for
    // Pages, but ends with LL_OK, as the failing call has already returned its error.
    FLastPages = FLayout->TakePages();
    const int result = FJobFailed ? LL_OK : Deliver();
    const QString errorText = FErrorText;
    EndJob();
    return Result(QStringLiteral("LlPrintEnd"), result, errorText);
}

int TLLEngineJob::Deliver()
{
    FErrorText.clear();
    switch (FDestination) {
    case LL_PRINT_NORMAL: return FPrinters->PrintPages(FPrinter, FLastPages, FTitle);
    // The preview keeps its own copy of the pages, so a later job does not disturb it unless it
    // previews the same form, which replaces the entry.
    case LL_PRINT_PREVIEW: FPreviews.insert(FProjectFile, {FLastPages, FPrinter}); return LL_OK;
    case LL_PRINT_EXPORT:
    case LL_PRINT_FILE: return WriteExport();
    default: return LL_ERR_PARAMETER;
    }
}

QString TLLEngineJob::ExportParameter(const QString &format, const QString &key) const
{
    const auto own = FExportParameters.constFind(ExportKey(format, key));
    // A value for the format wins over one set with an empty extension name: with PDF|export.path
    // missing, |export.path is used.
    return own != FExportParameters.cend() ? own.value() : FExportParameters.value(ExportKey(QString(), key));
}

int TLLEngineJob::WriteExport()
{
    const QString format = FExportFormat.isEmpty() ? QStringLiteral("PDF") : FExportFormat;
    if (LLExportFormat(format).isEmpty()) {
        FErrorText = LLExportFormatRefused(format);
        return LL_ERR_EXPORT_FORMAT;
    }
    const QString file = ExportParameter(format, QStringLiteral("Export.File"));
    if (file.isEmpty()) {
        FErrorText = QStringLiteral("Für den Export ist keine Datei angegeben.");
        return LL_ERR_EXPORT_FILE;
    }
    const QString fileName = QDir(FolderOf(ExportParameter(format, QStringLiteral("Export.Path")))).filePath(file);
    if (!WriteLLExport(format, fileName, FLastPages, FTitle, FErrorText))
        return LL_ERR_EXPORT_FILE;
    // Set only after the file is written; GetOptionString with this option gives it to the caller.
    FOptionStrings.insert(LL_OPTIONSTR_EXPORTFILELIST, fileName);
    return LL_OK;
}

int TLLEngineJob::XSetParameter(int extensionType, const QString &extensionName, const QString &key,
                                const QString &value)
{
    if (extensionType != LL_LLX_EXTENSIONTYPE_EXPORT)
        return Result(QStringLiteral("LlXSetParameter"), LL_ERR_PARAMETER);
    FExportParameters.insert(ExportKey(extensionName, key), value);
    return Result(QStringLiteral("LlXSetParameter(%1, %2)").arg(extensionName, key), LL_OK);
}

void TLLEngineJob::EndJob()
{
    // Freed in reverse order of need: the layout was built on the compiled form, and that on the
    // project.
    FProgress.reset();
    FLayout.reset();
    FCompiled.reset();
    FProject.reset();
}

// ---- preview -------------------------------------------------------------------------------------------------

int TLLEngineJob::PreviewDisplay(const QString &projectFile, const QString & /*tempPath*/, QWidget *parent,
                                 std::function<bool()> mayPrint)
{
    const QString call = QStringLiteral("LlPreviewDisplay(%1)").arg(projectFile);
    const auto it = FPreviews.constFind(projectFile);
    if (it == FPreviews.cend() || it.value().Pages.empty())
        return Result(call, LL_ERR_NO_PREVIEWFILES);
    TLLPreviewRequest request;
    request.Parent = parent;
    request.Title = FTitle;
    // The pages are lent, not copied: the entry in FPreviews must stay untouched while the hook
    // runs.
    request.Pages = &it.value().Pages;
    request.Printers = LLEngineHooks().Printers;
    request.Printer = it.value().Printer;
    request.SendToProhibited = FViewerProhibited.contains(LL_VIEWER_SENDTO);
    request.MayPrint = std::move(mayPrint);
    const QString pdf = QStringLiteral("PDF");
    const QString file = ExportParameter(pdf, QStringLiteral("Export.File"));
    if (!file.isEmpty())
        request.ExportFile = QDir(FolderOf(ExportParameter(pdf, QStringLiteral("Export.Path")))).filePath(file);
    return Result(call, LLEngineHooks().Preview(request));
}

int TLLEngineJob::PreviewDeleteFiles(const QString &projectFile, const QString & /*tempPath*/)
{
    FPreviews.remove(projectFile);
    return Result(QStringLiteral("LlPreviewDeleteFiles"), LL_OK);
}

int TLLEngineJob::ViewerProhibitAction(int action)
{
    // Action 0 lifts all prohibitions; other numbers add to them, and a repeated one changes
    // nothing for the lookup in PreviewDisplay.
    if (action == 0)
        FViewerProhibited.clear();
    else
        FViewerProhibited << action;
    return LL_OK;
}

// ---- designer and printer ------------------------------------------------------------------------------------

int TLLEngineJob::DefineLayout(QWidget *parent, const QString &title, int kindFlags, const QString &projectFile)
{
    const QString call = QStringLiteral("LlDefineLayout(%1)").arg(projectFile);
    if (DesignerOpen())
        return Result(call, LL_ERR_TASK_ACTIVE);
    if (!LLEngineHooks().Designer)
        return Result(call, LL_ERR_NO_DESIGNER, QStringLiteral("Der Formulardesigner ist nicht verfügbar."));
    DesignerOpen() = true;
    // The guard is set only after both refusals, so a refused second designer does not reset the
    // flag of the open one. It clears the flag on every way out.
    const auto closed = qScopeGuard([] { DesignerOpen() = false; });
    TLLDesignRequest request;
    request.Parent = parent;
    request.Title = title;
    request.Kind = kindFlags;
    request.ProjectFile = FileOf(kindFlags, projectFile, &TExtensions::Project);
    request.SketchFile = FileOf(kindFlags, projectFile, &TExtensions::Sketch);
    request.ProhibitedActions = FDesignerProhibited;
    // The designer works on the live values of this job object, not on a copy.
    request.Values = &FValues;
    return Result(call, LLEngineHooks().Designer(request));
}

int TLLEngineJob::DesignerProhibitAction(int menuId)
{
    if (menuId == 0)
        FDesignerProhibited.clear();
    else
        FDesignerProhibited << menuId;
    return LL_OK;
}

int TLLEngineJob::PrinterSetup(QWidget *parent, int kind, const QString &projectFile)
{
    const QString file = FileOf(kind, projectFile, &TExtensions::Printer);
    TLLPrinterSettings settings;
    // The loaded settings are kept and only the printer is replaced, so an orientation in the file
    // survives. If the dialog does not return LL_OK, the file is not written.
    LoadLLPrinterFile(file, settings);
    TLLPrinterSetupRequest request;
    request.Parent = parent;
    request.Kind = kind;
    request.ProjectFile = FileOf(kind, projectFile, &TExtensions::Project);
    request.Printers = LLEngineHooks().Printers->PrinterNames();
    request.Printer = settings.Printer.isEmpty() ? LLEngineHooks().Printers->DefaultPrinter() : settings.Printer;
    const int result = LLEngineHooks().PrinterSetup(request);
    if (result != LL_OK)
        return Result(QStringLiteral("LlPrinterSetup"), result);
    settings.Printer = request.Printer;
    return Result(QStringLiteral("LlPrinterSetup"), SaveLLPrinterFile(file, settings) ? LL_OK : LL_ERR_CFG_NOT_FOUND);
}

int TLLEngineJob::SetPrinterInPrinterFile(int kind, const QString &projectFile, int /*index*/, const QString &printer,
                                          const TLLPrinterSettings *device)
{
    const QString file = FileOf(kind, projectFile, &TExtensions::Printer);
    TLLPrinterSettings settings;
    if (device)
        settings = *device;
    else
        LoadLLPrinterFile(file, settings);
    settings.Printer = printer;
    return Result(QStringLiteral("LlSetPrinterInPrinterFile"),
                  SaveLLPrinterFile(file, settings) ? LL_OK : LL_ERR_CFG_NOT_FOUND);
}

int TLLEngineJob::GetPrinterFromPrinterFile(int kind, const QString &projectFile, QString &printer) const
{
    TLLPrinterSettings settings;
    const bool found = LoadLLPrinterFile(FileOf(kind, projectFile, &TExtensions::Printer), settings);
    // Set even when the file is not found, so the caller's old value never remains.
    printer = settings.Printer;
    return found ? LL_OK : LL_ERR_NOTFOUND;
}
