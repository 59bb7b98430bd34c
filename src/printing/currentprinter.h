#pragma once
// The program's own default printer. The program prints on it wherever no
// printer was chosen, instead of the desktop's default; the desktop's
// setting, which other programs share, is never changed. Empty (the start):
// the desktop's default applies. Held for the run of the program.
//
//   if (SetCurrentPrinter(comStandarddrucker->currentText())) ...

#include <QString>

// The printer set by SetCurrentPrinter; empty when none was.
QString CurrentPrinter();
// Makes the printer the program's default. Refused with a message, answering
// false: an empty name ("Kein Standarddrucker definiert") and a printer the
// print system does not know.
bool SetCurrentPrinter(const QString &name);
