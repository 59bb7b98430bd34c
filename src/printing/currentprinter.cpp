/*
 * Keeps the chosen printer in one function-local static shared by getter and setter; the setter
 * writes it only after both checks pass, so a refused name leaves the earlier choice in place.
 */
#include "printing/currentprinter.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "printing/llenginehooks.h"

namespace {

QString &CurrentPrinterSlot()
{
    static QString printer;
    return printer;
}

} // namespace

QString CurrentPrinter()
{
    return CurrentPrinterSlot();
}

bool SetCurrentPrinter(const QString &name)
{
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Kein Standarddrucker definiert"), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (!LLEngineHooks().Printers->PrinterNames().contains(name)) {
        MsgBox(Format(QStringLiteral("Treiber zu %s nicht vorhanden"), {name}), MB_OK | MB_ICONERROR);
        return false;
    }
    CurrentPrinterSlot() = name;
    return true;
}
