#pragma once
// The tools module: the user administration (useradminfrm.h), the backup and
// check reminders (reminders.h). What it brings into the program it hands to
// the hooks that wait for it: the user administration becomes the call of
// the main window's "Benutzerverwaltung" and of the first administrator's
// log-in (SetUserAdminCall).
//
//   RegisterToolsModule();   // once, before the main window is made

void RegisterToolsModule();
