#pragma once
// A new company ("Mandant"): a copy of the empty company database
// "leer.fdb" (from the program folder, else from the folder of the database
// files, "PfadzurServerDB") under the company's name in that folder, entered
// into Data.ini and made the current company. The copy is not opened here:
// the main window's next Initialize brings it up to the program's structure.
//
// The user's own companies (the program's first company "Firma" in its
// folder of the data folder, opened embedded) each get a folder of their own
// beside it: "<data folder>/<name>/<name>.fdb".
//
// Refused, each with its message and in this order: a name that is no valid
// file name, a name with letters the company list (Data.ini, Windows-1252)
// cannot hold (and "]", which would end its section's name), named in the
// message, no "PfadzurServerDB", a
// "PfadzurServerDB" that is no folder, no template, a company file of that
// name already there. Without a
// Data.ini one is made in the folder of the database files; when the entry
// cannot be written, the copy (and a Data.ini made for it) is removed again
// and the current company stays.

#include <QString>

// True when the company was made current (the user has been told otherwise).
// nameRefused, when given, tells whether the name itself was refused (not
// valid as a file name, letters the list cannot hold, or taken): another
// name may then succeed.
bool CreateMandant(const QString &name, bool *nameRefused = nullptr);
// True when the name may stand as a file name on any system the program
// shares its folder with.
bool IsValidMandantFileName(const QString &name);

// The program's own first company carries the name "Firma" until the user
// names his firm (the options' "Firmenname"): then its entry in Data.ini
// and the program INI take that name, so that the company list shows it.
// Only that company, only while it is named "Firma", and only with a name
// that may stand as a file name, that the list can hold and no other
// company has; its files stay where they are. True when it was renamed.
bool NameOwnMandant(const QString &firmaName);
