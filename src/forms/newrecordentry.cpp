/*
 * Builds menu entries whose callbacks look the window class up at each call, so a class registered
 * after the entry was built is still found.
 */
#include "forms/newrecordentry.h"

#include "forms/znbasemdifrm.h"

#include <QAction>

namespace {

void NewRecordIn(const QString &windowClass)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(windowClass);
    if (!cls)
        return;
    auto *window = GetMDIForm(*cls, nullptr, 0, 0, false);
    // The factory may yield no window, and a disabled action is left alone.
    if (window && window->actTBNew && window->actTBNew->isEnabled())
        window->actTBNew->trigger();
}

} // namespace

TMenuEntry NewRecordEntry(const char *caption, const char *windowClass, int order)
{
    // The callbacks capture this copy, so they outlive the caller's pointer.
    const QString cls = QString::fromLatin1(windowClass);
    TMenuEntry entry;
    entry.Caption = QString::fromUtf8(caption);
    entry.Menu = mmAktionen;
    entry.Order = order;
    entry.Execute = [cls] { NewRecordIn(cls); };
    entry.Available = [cls] { return ModuleRegistry().FindWindowClass(cls) != nullptr; };
    return entry;
}
