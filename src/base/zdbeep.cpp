/*
 * Passes each beep to the one installed handler, or without one to QApplication::beep, which takes
 * no account of the kind.
 */
#include "base/zdbeep.h"

#include <QApplication>
#include <utility>

namespace {

TBeepHandler &Handler()
{
    static TBeepHandler handler;
    return handler;
}

} // namespace

void SystemBeep(TSystemBeep kind)
{
    if (Handler())
        Handler()(kind);
    else
        QApplication::beep();
}

TBeepHandler SetBeepHandler(TBeepHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}
