#pragma once
// The rights check the windows ask before they open. The rights checker
// belongs to the program shell above this library; the shell installs it at
// start-up. Until then (before the login) every right is refused.

#include <functional>

using TFormRightCheck = std::function<bool(int rightIdent)>;

// Installs the check (an empty function removes it); returns the previous one.
TFormRightCheck SetFormRightCheck(TFormRightCheck check);
// True when the logged-in user may use the right; the check shows its own
// message when it refuses. False while no check is installed.
bool FormPasswordOK(int rightIdent);
