#pragma once
// Settings that hold passwords (shop connections, proxies, FTP) are never
// stored in clear. The store scrambles them with the program's reversible
// scrambler (Encrypt of base/zdstr.h) and marks the stored text:
//
//   "{ENC}" followed by the scrambled digits, e.g. "{ENC}30016301133..."
//
// A stored text without the marker is a value from before scrambling and
// reads as it stands; the next write of the key stores it scrambled. An
// empty password stays empty (there is nothing to hide). Scrambling hides a
// password from casual reading of the table and of logs; it is no
// encryption. Such values are never written to a log.

#include "base/exceptions.h"

#include <QString>
#include <QStringList>

TESSARO_EXCEPTION(ESetupSecretTooLong, Exception)

inline const QString kSetupSecretMarker = QStringLiteral("{ENC}");

// The keys of SETUP that hold passwords.
const QStringList &SetupSecretKeys();
// Whether the key holds a password (letter case ignored).
bool IsSetupSecretKey(const QString &key);

// The stored form of a password; raises ESetupSecretTooLong when that form
// would be longer than maxStoredLength (the column's width). Secrets longer
// than 255 bytes are scrambled in pieces joined by "-".
QString ScrambleSetupSecret(const QString &key, const QString &clearText, int maxStoredLength);
// The password of a stored text: unscrambled behind the marker, else as it
// stands. A damaged scrambled text gives an empty password.
QString UnscrambleSetupSecret(const QString &storedText);
bool IsScrambledSetupSecret(const QString &storedText);
// The longest password whose stored form fits maxStoredLength characters.
int MaxSetupSecretLength(int maxStoredLength);
