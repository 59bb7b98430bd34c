#pragma once
// The status line of the diagnosis switch "Statusbar": what the table
// objects did since the program started, whether a transaction runs, and
// the last status text (kept instead of shown while the switch is on).
//   "Select: 3  OpenLfdnr: 1  OpenEmpty: 0  Summe: 4  Insert: 0  Write: 2
//    Delete: 0  Objektinits: 5  Aktive Objekte: 1 Transaction aktiv!  <text>"

#include <QString>

QString MainDiagnosisStatusLine(bool inTransaction);
