#pragma once
// A new company ("Mandant"): a copy of the empty company database
// "leer.fdb" (from the program folder, else from the folder of the database
// files, "PfadzurServerDB") under the company's name in that folder, entered
// into Data.ini and made the current company. The copy is not opened here:
// the main window's next Initialize brings it up to the program's structure.
//
// Refused, each with its message and in this order: a name that is no valid
// file name, no "PfadzurServerDB", a "PfadzurServerDB" that is no folder,
// no template, a company file of that name already there. Without a
// Data.ini one is made in the folder of the database files; when the entry
// cannot be written, the copy (and a Data.ini made for it) is removed again
// and the current company stays.

#include <QString>

// True when the company was made current (the user has been told otherwise).
bool CreateMandant(const QString &name);
// True when the name may stand as a file name on any system the program
// shares its folder with.
bool IsValidMandantFileName(const QString &name);
