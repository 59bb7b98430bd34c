#pragma once
// Starting a helper program and waiting for its end, as the shell starts
// the article-data converter and the import tool. The program gets its
// parameters as separate arguments (never a command interpreter's line):
// the parameter text is split as a command line is, blanks separating and
// double quotes holding an argument together ("-a \"zwei Worte\"" gives the
// two arguments -a and zwei Worte). Its working folder is its own folder.
//
// The calling thread blocks until the program ends, without time limit.

#include <QString>
#include <QStringList>

// True when the program could be started (whatever it answered at its end).
bool ProcessExecute(const QString &program, const QString &parameters);
bool ProcessExecute(const QString &program, const QStringList &arguments);
