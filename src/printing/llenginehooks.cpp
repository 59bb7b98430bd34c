/*
 * Keeps the one set of engine hooks the program runs with, built from the desktop's printers,
 * boxes and windows at first use, and lets a caller swap it and later put back the set it
 * replaced.
 */
#include "printing/llenginehooks.h"

#include "printing/lldesigner.h"
#include "printing/lloptionsdialog.h"
#include "printing/llpreviewwindow.h"
#include "printing/llprogressbox.h"

bool ILLPrinterPort::DefaultDeviceSettings(const QString &printer, TLLPrinterSettings &settings)
{
    if (!PrinterNames().contains(printer))
        return false;
    // Starts from defaults, so nothing the caller had in settings survives; for an unknown printer
    // settings stays untouched.
    settings = TLLPrinterSettings();
    settings.Printer = printer;
    return true;
}

namespace {

TLLEngineHooks DesktopHooks()
{
    TLLEngineHooks hooks;
    hooks.Printers = QtPrinterPort();
    hooks.Progress = [](QWidget *parent, const QString &title) -> std::unique_ptr<ILLProgress> {
        return std::make_unique<TLLProgressBox>(parent, title);
    };
    hooks.OptionsDialog = ShowLLOptionsDialog;
    hooks.Preview = ShowLLPreview;
    hooks.PrinterSetup = ShowLLPrinterSetup;
    hooks.Designer = ShowLLDesigner;
    return hooks;
}

TLLEngineHooks &Hooks()
{
    static TLLEngineHooks hooks = DesktopHooks();
    return hooks;
}

template <class T>
void Fill(T &member, const T &desktop)
{
    if (!member)
        member = desktop;
}

} // namespace

// Refers to the live set, so a later SetLLEngineHooks shows through it; copy it to keep a state.
const TLLEngineHooks &LLEngineHooks()
{
    return Hooks();
}

TLLEngineHooks SetLLEngineHooks(const TLLEngineHooks &hooks)
{
    TLLEngineHooks previous = Hooks();
    Hooks() = hooks;
    const TLLEngineHooks desktop = DesktopHooks();
    Fill(Hooks().Printers, desktop.Printers);
    Fill(Hooks().Progress, desktop.Progress);
    Fill(Hooks().OptionsDialog, desktop.OptionsDialog);
    Fill(Hooks().Preview, desktop.Preview);
    Fill(Hooks().PrinterSetup, desktop.PrinterSetup);
    Fill(Hooks().Designer, desktop.Designer);
    return previous;
}
