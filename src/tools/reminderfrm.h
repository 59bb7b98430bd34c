#pragma once
// The reminder window "Erinnerung": the reminder's text and the choice to run
// it now (the default), to be asked again at the next program start or end,
// or to be reminded again in a number of days. Without the program's
// message windows (no desktop, scripted answers) it asks instead through
// the message box whether to run it now (Ja) or not (Nein, the answer of a
// run without a person; nothing is stored then).

#include "tools/reminders.h"

TReminderAnswer ShowReminder(const TReminderRequest &request);
