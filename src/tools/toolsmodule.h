#pragma once
// The tools module: the user administration (useradminfrm.h), the backup and
// check reminders (reminders.h) and the maintenance actions (maintenance.h).
// What it brings into the program it hands to the hooks that wait for it:
// the user administration becomes the call of the main window's
// "Benutzerverwaltung" and of the first administrator's log-in
// (SetUserAdminCall); the reminders, the backup and the check become the
// registry's services the main window calls at its start and end and from
// "Datenbank-Diagnose"; "E&xtras" gets "Datensicherung" ("erstellen",
// "zurückholen") and "Datenimport" (the import tool while it is installed,
// the master-data imports through the wizard of vqsmimp.h), "A&ufträge" the
// "Umsatzstatistik" entries while their windows are registered; "&Hilfe"
// gets "Programm aktualisieren" (webupdatefrm.h), "E&xtras" / "Datenexport"
// "Allgemeiner Datenexport" (exportdbfrm.h, right 33).
//
//   RegisterToolsModule();   // once, before the main window is made

void RegisterToolsModule();
