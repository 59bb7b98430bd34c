#pragma once
// Putting a rebuilt company file in the place of the database it was made
// from (a restore, a correction on a copy): the database is kept beside it
// under the first free name of "<database>.bak", "<database>.1.bak",
// "<database>.2.bak", ...; a file kept by an earlier run is never deleted or
// overwritten. The rebuilt file then takes the database's name in one
// rename over it, so that whatever happens meanwhile the name holds the old
// company or the new one, never none. Both files are readable and writable
// by their owner alone: each holds every row of the company. Only local
// files, with no connection open on either.
//
//   const QString kept = ReplaceDatabaseFile(database + ".restore", database);
//
// Returns the name the database is kept under. Raises EDatabaseError naming
// the database when it cannot be kept or replaced; the database then keeps
// its name and content, and nothing is kept beside it.

#include <QString>

QString ReplaceDatabaseFile(const QString &replacement, const QString &database);
