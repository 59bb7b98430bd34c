#pragma once
// The options module: the program options dialog (einstellungenfrm.h). What
// it brings into the program goes into the module registry
// (forms/moduleregistry.h): the dialog's window class, the entries
// "&Programmoptionen" and "Druckformulare" of the menu "Einstellungen", and
// the dialog as the service ServiceEinstellungen, which the main window's
// side-bar item "Einstellungen" calls, and the country assistant
// TfrmAssiLand as the service ServiceLandAssistent. Subject windows call
// TfrmEinstellungen::ShowDialog themselves.
//
//   RegisterOptionsModule();   // once, before the main window is made

void RegisterOptionsModule();
