#pragma once
// The reminder window "Erinnerung": the reminder's text and the choice to run
// it now (the default), to be asked again at the next program start or end,
// or to be reminded again in a number of days.

#include "tools/reminders.h"

TReminderAnswer ShowReminder(const TReminderRequest &request);
