#pragma once
// Building a new company database. The file is built under a temporary name
// beside its real one: the open sequence creates the tables with their
// default rows, the server objects and the role, then every company-wide
// settings key and the main store ("Hauptlager") are written, the database
// is closed and only then the file
// takes its real name. A machine that stops meanwhile leaves no company
// behind, only the unfinished file, which the next build removes first; so
// a start after any interruption ends with the company a clean start makes.
// Nothing in the file can be lost, so the open sequence asks none of its
// questions before changing the structure.
// Since nothing of the unfinished file counts, it is built without waiting
// for the disk after each statement; its forced writes are switched on and
// all of it is on the disk before it takes its name.
//
// Two processes building the same company take turns through a lock file
// beside it ("tessaro.fdb.lock"): the second waits for the first and then
// finds the company made. A lock that no running copy of this program holds
// - an empty or unreadable file (what a power loss right after its creation
// leaves), one naming a process that is gone or another program - is taken
// over after a short wait, with a line in the log. One that another running
// copy holds is waited for, but not for ever: then the start is refused
// with a message naming the file and the process.

#include <QString>
#include <functional>

class QLockFile;
class TdmBTKV;
struct TOpenDatabaseView;

// How long a start waits at the lock of a company being built.
struct TCompanyLockWait {
    int StaleMs = 1000;   // a lock held by none of our programs, before it is taken over
    int LiveMs = 120000;  // a lock another running copy holds, before the start is refused
};

// Takes the lock as the wait says; `log` gets the line of a lock taken over
// and of a wait begun. Raises EFCreateError when another running copy still
// holds it after the wait (its message names the file and the process) or
// the lock cannot be made at all.
void LockCompanyBuild(QLockFile &lock, const TCompanyLockWait &wait, const std::function<void(const QString &)> &log);

// The name the unfinished file carries while it is built.
QString UnfinishedCompanyDatabase(const QString &file);

// Builds the embedded company database `file` through the module, unless it
// exists by the time this process may build it; the module is closed
// afterwards. The open steps are shown through the view. False when the
// open sequence was refused or failed (the user has been told): nothing is
// left behind. Raises when the folder, the lock beside the file or the
// database file cannot be made, or when the file cannot take its name.
bool CreateCompanyDatabase(TdmBTKV &module, const QString &file, const TOpenDatabaseView &view);
