#pragma once
// Putting a rebuilt company file in the place of the database it was made
// from (a restore, a correction on a copy): the database becomes
// "<database>.bak" (one generation, replacing an older one), the rebuilt file
// takes its name. Only local files, with no connection open on either.
//
//   ReplaceDatabaseFile(database + ".restore", database);
//
// Raises EDatabaseError naming the database when a rename fails; the
// database then keeps its name and content.

#include <QString>

// The name the replaced database keeps beside the new one.
QString ReplacedDatabaseFile(const QString &database);

void ReplaceDatabaseFile(const QString &replacement, const QString &database);
