#pragma once
// Whether the server writes each page of a database through to the disk at
// once (forced writes). A database in use keeps them on; a new one that is
// built under a temporary name, and counts for nothing until it is complete,
// does without them while it is built.

#include <QString>

// Switches the forced writes of the database file on or off through an
// attachment of its own as this user; raises EDatabaseError when the file
// cannot be attached.
void SetForcedWrites(const QString &file, const QString &user, bool on);
// The same with a password, for a server that asks for one.
void SetForcedWrites(const QString &file, const QString &user, const QString &password, bool on);
