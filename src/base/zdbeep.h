#pragma once
// The system beeps of the program (a read-only box refusing a change, a
// message box's picture). They go to an exchangeable handler: the desktop's
// bell by default, a counter in tests.

#include <functional>

enum TSystemBeep { sbDefault, sbInformation, sbExclamation, sbError, sbQuestion };

void SystemBeep(TSystemBeep kind);

using TBeepHandler = std::function<void(TSystemBeep kind)>;
// Installs a handler (empty: the desktop's bell) and answers the one before.
TBeepHandler SetBeepHandler(TBeepHandler handler);
