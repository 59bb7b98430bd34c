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

// The least file size a company needs (bytes): the database engine keeps
// its lock table in a file it maps into memory (1 MB, growing by as much),
// and a company begins as a copy of the template beside the program
// ("leer.fdb", 4.9 MB as built) and grows from there: after its first start
// it is half as large again. The limit must leave it room to double.
qint64 CompanyFileSizeNeeded();

// A file-size limit below that is refused at the start, before the engine
// loads: a write into the engine's mapping past the limit is no failed call
// but a bus error that ends the process on the spot, and a limit that cuts
// the company's first build short leaves the engine waiting for ever inside
// its create. The German text naming the limit, what is needed and what to
// do, with "<program> wird beendet"; empty when there is no limit or it is
// large enough.
QString FileSizeLimitTooSmallText(const QString &program);
