#pragma once
// Secrets kept out of everything written down: a text that is logged (a
// command line, a command list handed to another program, connection
// parameters) has the value of every key named like a password replaced by
// "***" first.
//
//   MaskSecrets("\"/OpenCust=4711\",\"PASS=geheim\"")  // "\"/OpenCust=4711\",\"PASS=***\""
//   MaskSecrets("Tessaro USR=ADM PASS=geheim")          // "Tessaro USR=ADM PASS=***"
//
// A key is the run of letters, digits, "_", "." and "$" before an "=" that
// starts the text or follows a blank, a line end, a comma, a semicolon, a
// quote, "/", "&" or "?". The value ends with its item: inside a quoted
// item at the item's closing quote (a doubled quote belongs to the value),
// a value of its own in quotes at its closing quote, otherwise at the next
// blank, line end, comma, semicolon, "&" or quote.

#include <QString>

inline constexpr const char *MaskedSecret = "***";

// The key names a password: it contains "pass", "pwd", "kennwort" or
// "secret", letter case ignored ("PASS", "DBPassword", "Passwort").
bool IsSecretName(const QString &name);

// The text with the value of each such key replaced by "***".
QString MaskSecrets(const QString &text);
