#pragma once
// What "Tessaro --help" (or "-h") prints: the start parameters of the
// log-in (USR=, PASS=, and TESSARO_PASS in their place), "/GFix", and the
// remote commands the program carries out when they stand on its command
// line, each with what it does; in German, as the program speaks.

#include <QString>
#include <QStringList>

// True when the arguments (without the program name) ask for the help.
bool AsksForCommandLineHelp(const QStringList &arguments);
// The help text, lines ended by "\n".
QString CommandLineHelp();
