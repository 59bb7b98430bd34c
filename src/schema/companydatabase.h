#pragma once
// Building a new company database. The file is built under a temporary name
// beside its real one: the open sequence creates the tables with their
// default rows, the server objects and the role, then every company-wide
// settings key is written, the database is closed and only then the file
// takes its real name. A machine that stops meanwhile leaves no company
// behind, only the unfinished file, which the next build removes first; so
// a start after any interruption ends with the company a clean start makes.
// Nothing in the file can be lost, so the open sequence asks none of its
// questions before changing the structure.
// Since nothing of the unfinished file counts, it is built without waiting
// for the disk after each statement; its forced writes are switched on and
// all of it is on the disk before it takes its name.
//
// Two processes building the same company take turns: the second waits for
// the first and then finds the company made.

#include <QString>

class TdmBTKV;
struct TOpenDatabaseView;

// The name the unfinished file carries while it is built.
QString UnfinishedCompanyDatabase(const QString &file);

// Builds the embedded company database `file` through the module, unless it
// exists by the time this process may build it; the module is closed
// afterwards. The open steps are shown through the view. False when the
// open sequence was refused or failed (the user has been told): nothing is
// left behind. Raises when the folder, the lock beside the file or the
// database file cannot be made, or when the file cannot take its name.
bool CreateCompanyDatabase(TdmBTKV &module, const QString &file, const TOpenDatabaseView &view);
