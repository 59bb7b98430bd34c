#pragma once
// The log-in named at the start: the short code "USR" and the password
// "PASS" of the command line ("USR=abc PASS=geheim", read with
// GetParamValue). The password may come instead from the environment
// variable TESSARO_PASS, which other users cannot read in the process list;
// it is removed from the environment as soon as it is read, so that no
// program started later inherits it, and its bytes in the environment block
// the process started with are overwritten, so that the process's own
// environment (/proc/<pid>/environ) no longer shows it either. A password
// given as "PASS=..." is overwritten in the program's own argument memory as
// soon as it is read (ClearPasswordArguments), so that the process list
// (/proc/<pid>/cmdline, ps) shows "PASS=" without it for the rest of the
// run. The program reads the parameters as it starts. Neither value is ever
// logged, nor handed to another running copy.

#include <QString>
#include <QStringList>

struct TLoginParameters {
    QString User;
    QString Password;
};

inline constexpr const char *LoginPasswordVariable = "TESSARO_PASS";

// From the arguments (without the program name) and, when they hold no
// "PASS", from TESSARO_PASS; the variable is removed either way.
TLoginParameters ReadLoginParameters(const QStringList &arguments);

// Overwrites with zero bytes the value of every "PASS" argument (any letter
// case; everything behind "PASS" and its separator) where the process keeps
// its arguments. For main's argc and argv, after the parameters were read.
void ClearPasswordArguments(int argc, char **argv);

// The parameters of this run: read from the program's arguments at the
// first call, then kept until the first log-in takes them.
TLoginParameters TakeStartLoginParameters();
// What the next TakeStartLoginParameters gives (the program start; tests).
void SetStartLoginParameters(const TLoginParameters &parameters);

// The arguments without the log-in parameters ("USR", "PASS" in any letter
// case, with whatever follows them): what may go to another program.
QStringList WithoutLoginParameters(const QStringList &arguments);
