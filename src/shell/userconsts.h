#pragma once
// Small constants of the user and rights windows.

#include <QChar>
#include <QString>

// The character of every password field (the base library's: the bullet
// while visual themes are on, else "*").
QChar C_PASS();
// What a password column shows for a stored password, and what the password
// dialog's repeat field holds until it is retyped: seven password characters.
QString S_DUMMYPASS();
