#pragma once
// Putting a rebuilt company file in the place of the database it was made
// from (a restore, a correction on a copy): the database is kept beside it
// under the first free name of "<database>.bak", "<database>.1.bak",
// "<database>.2.bak", ...; a file kept by an earlier run is never deleted or
// overwritten. The rebuilt file takes the database's name. Only local
// files, with no connection open on either.
//
//   const QString kept = ReplaceDatabaseFile(database + ".restore", database);
//
// Returns the name the database is kept under. Raises EDatabaseError naming
// the database when a rename fails; the database then keeps its name and
// content.

#include <QString>

QString ReplaceDatabaseFile(const QString &replacement, const QString &database);
