#pragma once
// Opening the company database at start: the company the program data name,
// or, when none is set up yet, the program's own embedded company "Firma" in
// its data folder, built on the first start (complete, or not at all: see
// companydatabase.h). The database is opened through the shared data module
// with the full structure check, in logged steps.
//
// The first start of a user on the desktop makes the user's settings as an
// installation would (PrepareUserSettings): the program INI with its
// defaults and the first-start mark, the own company's folder as the folder
// of the database files, and a Data.ini that lists the own company.

#include "db/prgfolders.h"

#include <QString>

class QTextStream;
class TdmBTKV;

// OwnMandantName, DefaultCompanyDatabase and OwnCompanyFolder come from
// db/prgfolders.h: the import tool opens the same company.

// Names the own company when the program data name none; true when the
// company to open is the own one (no server, its file), which is then built
// when it is not there yet.
bool OwnCompanyToOpen();

// Whether the own company may be built now that its file is not there: on
// a computer where nobody has logged in yet (a first start, also one cut
// short) it is made without a word; else the user is told which file was not
// found and asked before a new, empty company takes its place ("Nein", and
// a run nobody can answer, make none).
bool MayBuildMissingOwnCompany();

// Before the start reads its settings: says (in German, naming it) when the
// user's config folder cannot be written, and the program then goes on with
// its defaults; else makes the first start's files when there is no program
// INI yet (TPrgData::MakeFirstInstallation).
void PrepareUserSettings();
// The first start ended because no company could be opened or made (its
// administrator refused, say): the next start counts as the first one
// still, with the windows of a first start ("ErsterStart=ja" in the user's
// program INI).
void KeepFirstStart();

// Reads the program data, builds the default company when it is not there
// yet and runs the open sequence on the module; the steps go to out.
// False when the open failed or was refused (the user has been told).
bool OpenCompany(TdmBTKV &module, QTextStream &out);
