#pragma once
// A write the disk did not take whole: the disk is full, the user's quota is
// used up, or the process may write no bigger file (a file-size limit). The
// program says so in one German sentence whichever of them it was; the
// system's own texts ("File too large", "Unknown error") tell the user
// nothing he can act on.
//
// A file-size limit (ulimit -f) ends a process with SIGXFSZ at the write
// past it, in the middle of an export or of the database engine's work,
// unless the process ignores that signal: then the write fails (EFBIG), and
// the program reports it like a full disk. IgnoreFileSizeSignal is called
// first in main, before anything is written.

#include <QString>

// "Der Datenträger hat nicht alle Daten aufgenommen ...".
QString DiskFullText();
// ENOSPC, EFBIG or EDQUOT.
bool IsDiskFullError(int error);
// The system's texts of those errors, as the system's messages carry them.
bool NamesDiskFullError(const QString &systemText);

void IgnoreFileSizeSignal();
