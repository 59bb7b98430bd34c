#pragma once
// TLLComponent: the print layer's one door to the report engine. One
// component is one engine job (llengine.h): it opens the job when created,
// fixes its options and file-name extensions, remembers the window that
// engine dialogs belong to, and offers one method per engine call the
// program uses. It checks no result itself: every caller decides which
// results it tests, and the print-data object reports engine errors
// (TCustomDrucken::IsLLError).
//
// A window that prints or designs keeps one component for its lifetime and
// hands it to the print-data objects it prints with:
//
//   TLLComponent *ll = GetLLComponent(this);
//   drucken->LLComponent = ll; drucken->Print();
//   DropLLComponent(ll);
//
// Main thread only.

#include "printing/llengine.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <array>

// The name of the engine's extension module, looked for along PATH and in
// the program folder.
inline constexpr const char *LLExtensionModuleName = "cmll10si.llx";

class TLLComponent {
public:
    TLLComponent();
    ~TLLComponent() = default;
    TLLComponent(const TLLComponent &) = delete;
    TLLComponent &operator=(const TLLComponent &) = delete;

    TLLEngineJob &EngineJob() { return FEngineJob; }
    // The window engine dialogs, the preview and the designer open over.
    QWidget *ParentWindow() const { return FParentWindow; }

    int ZNDefineVariableStart();
    int ZNDefineFieldStart();
    int ZNDefineVariableExt(const QString &name, const QString &value, qint32 type);
    int ZNDefineFieldExt(const QString &name, const QString &value, qint32 type);
    int ZNDefineVariableExtHandle(const QString &name, const QImage &picture, qint32 type);
    int ZNDefineFieldExtHandle(const QString &name, const QImage &picture, qint32 type);
    // True only when the engine answers 1.
    bool ZNPrintIsVariableUsed(const QString &name);
    bool ZNPrintIsFieldUsed(const QString &name);
    int ZNPrintWithBoxStart(int kind, const QString &projectFile, int destination, int boxType, const QString &title);
    int ZNPrint();
    int ZNPrintFields();
    int ZNPrintFieldsEnd();
    int ZNPrintEnd(int flag);
    int ZNPrintSetBoxText(const QString &text, int percent);
    int ZNPrintOptionsDialog(const QString &title);
    int ZNPrintSetOptionString(int index, const QString &value);
    int ZNSetOptionString(int index, const QString &value);
    // Empty when the engine has no text for the option.
    int ZNGetOptionString(int index, QString &value);
    int ZNXSetParameter(int extensionType, const QString &extensionName, const QString &key, const QString &value);
    int ZNDefineLayout(const QString &title, int kindFlags, const QString &projectFile);
    int ZNDesignerProhibitAction(int menuId);
    int ZNViewerProhibitSendTo();
    // mayPrint is asked before the preview's "Drucken" prints (none: always).
    int ZNPreviewDisplay(const QString &projectFile, const QString &tempPath, std::function<bool()> mayPrint = {});
    int ZNPreviewDeleteFiles(const QString &projectFile, const QString &tempPath);
    int ZNPrinterSetup(int kind, const QString &projectFile);
    // With device settings they replace those of the printer file, else only the printer changes.
    int ZNSetPrinterInPrinterFile(int kind, const QString &projectFile, int index, const QString &printer,
                                  const TLLPrinterSettings *device = nullptr);
    int ZNGetPrinterFromPrinterFile(int kind, const QString &projectFile, QString &printer);
    // The engine's own explanation of its last error, empty when it has none.
    QString ZNGetErrorText() const { return FEngineJob.ErrorText(); }

private:
    QPointer<QWidget> FParentWindow;
    TLLEngineJob FEngineJob;
};

// The full path of the extension module, empty when there is none.
QString FindLLExtensionModule();

// A new component, made under the hourglass; the owner is not used.
TLLComponent *GetLLComponent(QWidget *owner);
// Frees the component (closing its job) and clears the variable.
void DropLLComponent(TLLComponent *&component);

// Five slots for components kept for reuse. Nothing puts one there, so
// GetLLComponent always makes a new one; FreeLLPool frees what the slots
// hold, at the end of the print layer and at shutdown.
std::array<TLLComponent *, 5> &LLComponentPool();
void FreeLLPool();
