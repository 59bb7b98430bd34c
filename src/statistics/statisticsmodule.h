#pragma once
// The statistics module: the windows "TfrmStatistik" (sales evaluations by
// customer, customer group, article and article group) and
// "TfrmReZaStatistik" (invoices and payments by month), registered by class
// name. The main window's statistics entries open them by that name, modal,
// on the native connection; each window loads and stores its own settings
// and grid layouts and clears its work rows when it closes.
//
//   RegisterStatisticsModule();   // once, before the main window is made

void RegisterStatisticsModule();
