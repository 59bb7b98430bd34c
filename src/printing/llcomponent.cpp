/*
 * Wraps one engine job for the print code. The constructor sets the job's options, and the ZN
 * methods pass their arguments on to it, some after adding the parent window, cutting flags from
 * the project kind or turning an answer into bool. Result codes of the int methods go back
 * unchanged, so checking them is the caller's task. Components are held by plain pointers, singly
 * or in a pool of five slots, and end through DropLLComponent or FreeLLPool.
 */
#include "printing/llcomponent.h"

#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "printing/llconsts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

// Searches the folders of PATH in order, then the program folder; the first file found wins, and
// an empty string means there is none.
QString FindLLExtensionModule()
{
    const QString name = QString::fromLatin1(LLExtensionModuleName);
    // Empty PATH entries are skipped, as QDir would take them for the current folder; the test of
    // ProgrammPfad below prevents the same.
    for (const QString &folder : qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    if (PrgData().ProgrammPfad.isEmpty())
        return {};
    const QFileInfo inProgramFolder(QDir(PrgData().ProgrammPfad), name);
    return inProgramFolder.isFile() ? inProgramFolder.absoluteFilePath() : QString();
}

// The window active at construction becomes the parent of the later dialogs; it is null when no
// window of the program is active.
TLLComponent::TLLComponent() : FParentWindow(QApplication::activeWindow())
{
    const QString extension = FindLLExtensionModule();
    if (!extension.isEmpty())
        FEngineJob.SetOptionString(LL_OPTIONSTR_LLXPATHLIST, extension);
    FEngineJob.SetOption(LL_OPTION_SORTVARIABLES, 1);
    FEngineJob.SetOption(LL_OPTION_VARSCASESENSITIVE, 0);
    FEngineJob.SetOption(LL_OPTION_SUPPORTPAGEBREAK, 1);
    FEngineJob.SetOption(LL_OPTION_XLATVARNAMES, 0);
    if (DGS().dbgListLabel)
        FEngineJob.SetDebug(1);
    for (int kind : {LL_PROJECT_LABEL, LL_PROJECT_LIST, LL_PROJECT_CARD})
        FEngineJob.SetFileExtensions(kind, QStringLiteral("lld"), QStringLiteral("llp"), QStringLiteral("lls"));
}

int TLLComponent::ZNDefineVariableStart()
{
    return FEngineJob.DefineVariableStart();
}

int TLLComponent::ZNDefineFieldStart()
{
    return FEngineJob.DefineFieldStart();
}

int TLLComponent::ZNDefineVariableExt(const QString &name, const QString &value, qint32 type)
{
    return FEngineJob.DefineVariableExt(name, value, type);
}

int TLLComponent::ZNDefineFieldExt(const QString &name, const QString &value, qint32 type)
{
    return FEngineJob.DefineFieldExt(name, value, type);
}

int TLLComponent::ZNDefineVariableExtHandle(const QString &name, const QImage &picture, qint32 type)
{
    return FEngineJob.DefineVariableExtHandle(name, picture, type);
}

int TLLComponent::ZNDefineFieldExtHandle(const QString &name, const QImage &picture, qint32 type)
{
    return FEngineJob.DefineFieldExtHandle(name, picture, type);
}

bool TLLComponent::ZNPrintIsVariableUsed(const QString &name)
{
    // Only the answer 1 counts as used; another value, such as an error code, reads as not used.
    return FEngineJob.PrintIsVariableUsed(name) == 1;
}

bool TLLComponent::ZNPrintIsFieldUsed(const QString &name)
{
    return FEngineJob.PrintIsFieldUsed(name) == 1;
}

int TLLComponent::ZNPrintWithBoxStart(int kind, const QString &projectFile, int destination, int boxType,
                                      const QString &title)
{
    // Only the low 16 bits of the kind reach the engine: 0x10002 is passed on as 2.
    return FEngineJob.PrintWithBoxStart(kind & 0xFFFF, projectFile, destination, boxType, FParentWindow, title);
}

int TLLComponent::ZNPrint()
{
    return FEngineJob.Print();
}

int TLLComponent::ZNPrintFields()
{
    return FEngineJob.PrintFields();
}

int TLLComponent::ZNPrintFieldsEnd()
{
    return FEngineJob.PrintFieldsEnd();
}

// The flag is ignored; the engine gets 0 whatever the caller passes.
int TLLComponent::ZNPrintEnd(int /*flag*/)
{
    return FEngineJob.PrintEnd(0);
}

int TLLComponent::ZNPrintSetBoxText(const QString &text, int percent)
{
    return FEngineJob.PrintSetBoxText(text, percent);
}

int TLLComponent::ZNPrintOptionsDialog(const QString &title)
{
    return FEngineJob.PrintOptionsDialog(FParentWindow, title);
}

int TLLComponent::ZNPrintSetOptionString(int index, const QString &value)
{
    return FEngineJob.PrintSetOptionString(index, value);
}

int TLLComponent::ZNSetOptionString(int index, const QString &value)
{
    return FEngineJob.SetOptionString(index, value);
}

int TLLComponent::ZNGetOptionString(int index, QString &value)
{
    return FEngineJob.GetOptionString(index, value);
}

int TLLComponent::ZNXSetParameter(int extensionType, const QString &extensionName, const QString &key,
                                  const QString &value)
{
    return FEngineJob.XSetParameter(extensionType, extensionName, key, value);
}

int TLLComponent::ZNDefineLayout(const QString &title, int kindFlags, const QString &projectFile)
{
    return FEngineJob.DefineLayout(FParentWindow, title, kindFlags & 0xFFFF, projectFile);
}

int TLLComponent::ZNDesignerProhibitAction(int menuId)
{
    return FEngineJob.DesignerProhibitAction(menuId);
}

int TLLComponent::ZNViewerProhibitSendTo()
{
    return FEngineJob.ViewerProhibitAction(LL_VIEWER_SENDTO);
}

int TLLComponent::ZNPreviewDisplay(const QString &projectFile, const QString &tempPath,
                                   std::function<bool()> mayPrint)
{
    return FEngineJob.PreviewDisplay(projectFile, tempPath, FParentWindow, std::move(mayPrint));
}

int TLLComponent::ZNPreviewDeleteFiles(const QString &projectFile, const QString &tempPath)
{
    return FEngineJob.PreviewDeleteFiles(projectFile, tempPath);
}

int TLLComponent::ZNPrinterSetup(int kind, const QString &projectFile)
{
    return FEngineJob.PrinterSetup(FParentWindow, kind, projectFile);
}

int TLLComponent::ZNSetPrinterInPrinterFile(int kind, const QString &projectFile, int index, const QString &printer,
                                            const TLLPrinterSettings *device)
{
    return FEngineJob.SetPrinterInPrinterFile(kind, projectFile, index, printer, device);
}

int TLLComponent::ZNGetPrinterFromPrinterFile(int kind, const QString &projectFile, QString &printer)
{
    return FEngineJob.GetPrinterFromPrinterFile(kind, projectFile, printer);
}

// The caller owns the new component and ends it through DropLLComponent. The owner argument has no
// effect.
TLLComponent *GetLLComponent(QWidget * /*owner*/)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard takes the wait cursor back even if the constructor throws; override cursors stack,
    // so one left over would stay for the whole program.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    return new TLLComponent;
}

// Deleting null does nothing, so an empty slot may be passed; clearing the caller's pointer lets a
// second call pass without effect.
void DropLLComponent(TLLComponent *&component)
{
    delete component;
    component = nullptr;
}

// Slots start as null. The array holds plain pointers, so its own end deletes no component;
// FreeLLPool has to do it.
std::array<TLLComponent *, 5> &LLComponentPool()
{
    static std::array<TLLComponent *, 5> pool{};
    return pool;
}

void FreeLLPool()
{
    // The reference is needed: with a copy the pool would keep pointers to deleted components.
    for (TLLComponent *&slot : LLComponentPool())
        DropLLComponent(slot);
}
