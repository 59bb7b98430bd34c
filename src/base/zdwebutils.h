#pragma once
// Web addresses in the browser.

#include <QString>

// The browser program named in the registry stand-in (classes root, key
// "http\shell\open\command", default value); empty when none is named, which
// is the usual case on Linux: the desktop's browser is used then.
QString DefaultWebbrowser();
// The program of a command line: the text between the first two double
// quotes when it begins with one, else the text up to the first blank.
QString BrowserProgramOfCommand(const QString &command);
// Opens the address in the named browser when asked and one is named, else
// through the desktop. True when that succeeded.
bool Navigate(const QString &address, bool useDefaultBrowser = true);
