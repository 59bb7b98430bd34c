#pragma once
// Checking a typed password against a stored PASSWORT of BENUTZER or
// BENRECHT. Only two stored forms are accepted: no password (the empty
// text, recognised without key derivation) and a salted hash, recomputed
// with its own salt and compared in constant time (schema/userpassword.h).
// Anything else - a damaged hash, or the clear or scrambled password of an
// earlier version - cannot be read; it is a wrong password for every input
// and is written to the diagnosis log without its value, so that an
// administrator sets the password again.
//
//   if (StoredPasswordMatches(user->Get_PASSWORT(), typed, "Benutzer " + user->Get_KUERZEL())) ...

#include <QString>

// owner names the row in the diagnosis log ("Benutzer ABC", "Recht 4099").
bool StoredPasswordMatches(const QString &stored, const QString &typed, const QString &owner);
// True when the stored form holds no password.
bool StoredPasswordIsEmpty(const QString &stored);
// True when a matching stored hash was made with less work than today's
// hashes: the log-in then stores MakePasswordHash of the typed password.
bool PasswordRehashDue(const QString &stored);
