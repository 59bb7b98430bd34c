#pragma once
// The finance module: accounting hand-over and bank files. What it brings
// into the program goes into the module registry (forms/moduleregistry.h):
// the banking window and its opening in a mode (ServiceBanking), the
// bookings window with its archive and the menu entry "Daten an Fibu/Datev
// übergeben" that opens it (the export wizard opens from there), and the
// Ledrano lookups of client, batch and account (ServiceLedrano), which the
// options' accounting page, the payment entry and the article window call
// through forms/ledranoauswahl.h.
//
//   RegisterFinanceModule();   // once, before the main window is made

void RegisterFinanceModule();
