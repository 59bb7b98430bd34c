#pragma once
// The user's look of the library's controls: the string value "PaintStyle"
// under HKEY_CURRENT_USER "Software\Wendamar\Components" ("WinXP" or
// "Win9x"). Read at program start by the group box and the XP button, each
// mapping it to its own styles.

#include <QString>
#include <optional>

// The stored text; none when the value was missing (then "WinXP" has been
// written for the next start) or the registry could not be read.
std::optional<QString> ReadPaintStyleSetting();
