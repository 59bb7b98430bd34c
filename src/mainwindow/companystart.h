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

#include <QList>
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

// A company of the company list: its name, server and database file as
// Data.ini names them; or the program's own company, which Data.ini does
// not name (Own), with its file in the data folder.
struct TMandantEntry {
    QString Name;
    QString Server;
    QString File;
    bool Own = false;
};

// Every company of Data.ini, in its order, with its entry.
QList<TMandantEntry> ListedMandanten();
// What the program offers when it cannot open the current company (the
// program data name it): the companies whose entries name a database that
// a file system takes, the current one among them (to be tried again);
// when none but the current one does, the program's own company as well,
// unless the current one is that. Empty when nothing else is there.
QList<TMandantEntry> MandantenToOffer();
// Makes the company the current one and writes the program INI. The own
// company first gets its entry in Data.ini: under its own name, unless an
// entry of that name names a database of its own, then under the first
// free "Firma 2", "Firma 3", ... False when the entry cannot be written
// (the user has been told).
bool MakeMandantCurrent(const TMandantEntry &entry);
