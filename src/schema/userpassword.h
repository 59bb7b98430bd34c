#pragma once
// The stored form of login and function passwords (PASSWORT of BENUTZER and
// BENRECHT): a salted PBKDF2-HMAC-SHA256 hash that names its own method and
// cost, so that a later, stronger setting still reads the older hashes:
//
//   $pbkdf2-sha256$<iterations>$<salt, Base64>$<hash, Base64>
//
// (standard Base64 alphabet without the "=" padding). Databases of earlier
// versions hold the reversible scrambled form (Encrypt of base/zdstr.h) or
// the password in clear; PasswordMatches still accepts both, and a
// successful log-in with such a form stores a hash in its place:
//
//   if (PasswordMatches(user->Get_PASSWORT(), typed)) {
//       if (NeedsRehash(user->Get_PASSWORT()))
//           user->Set_PASSWORT(MakePasswordHash(typed));   // then Post
//       ...
//
// Neither a password nor its stored form is ever written to a log.

#include <QString>

// The work factor of new hashes. Raising it makes NeedsRehash true for the
// hashes made before, which the next log-in replaces.
inline constexpr int PasswordHashIterations = 310000;
// The largest work factor a stored hash may name; a larger one is taken for
// damage (it would hold the log-in for minutes).
inline constexpr int PasswordHashMaxIterations = 10000000;
// Random salt and derived key, in bytes.
inline constexpr int PasswordSaltBytes = 16;
inline constexpr int PasswordHashBytes = 32;
// The longest stored form; the PASSWORT columns are declared at least this wide.
inline constexpr int PasswordHashMaxLength = 15 + 8 + 1 + 22 + 1 + 43;

// A new hash with a fresh random salt. The overload with a work factor is
// for callers that must match an older setting; it must lie in
// 1..PasswordHashMaxIterations (else ERangeError).
QString MakePasswordHash(const QString &password);
QString MakePasswordHash(const QString &password, int iterations);

// Whether stored is a well-formed hash of this kind.
bool IsPasswordHash(const QString &stored);

// Whether password is the one stored: a hash is recomputed with its own salt
// and work factor (a damaged hash matches nothing); any other stored text is
// an earlier form, scrambled or clear, and matches the password it holds. An
// empty stored value is the empty password of earlier versions.
bool PasswordMatches(const QString &stored, const QString &password);

// The stored form of a password a user sets: the empty text when there is
// none, else a fresh hash. "No password" is kept recognisable without key
// derivation: an empty password hides nothing, and a user's 217 right rows
// start without one, so checking an unprotected right costs no hashing.
QString StoredPasswordForm(const QString &password);
// Whether stored holds no password: the empty text, or the scrambled empty
// text of earlier versions. Never derives a key.
bool IsEmptyPasswordForm(const QString &stored);

// True when the stored form should be replaced by MakePasswordHash after a
// successful match: it is no hash, or a hash with less work than today's.
bool NeedsRehash(const QString &stored);
