#pragma once
// The folder in which the embedded engine keeps its lock files (the
// variable FIREBIRD_LOCK, read when the engine loads).
//
// The engine's own default is one folder for the whole machine under /tmp,
// which Debian's Firebird package makes for its own user and group alone:
// an account outside that group cannot start the engine at all, and a
// program killed while it held the engine's mutex there stops every engine
// on the machine. So the programs of one account (Tessaro, the import tool,
// the template tool) share a folder of the account's own:
//
//   $XDG_RUNTIME_DIR/tessaro-firebird      (usually /run/user/<uid>/...)
//   <tmp>/tessaro-firebird-<uid>           without a runtime folder of the account
//
// made for the account alone (0700) and refused when it belongs to
// another. Two programs of the account on one company (a second window, the
// import tool while Tessaro runs) meet there, as the engine needs. A
// FIREBIRD_LOCK naming another folder is taken as it is (it must be a
// folder the account may write); one naming the account's own folder is
// how a program started by another of the account (the import tool)
// finds it, and joins it as the others do.
//
// In its own folder, each program holds a shared lock on a marker file
// while it runs, and notes itself in a file named after its process. The
// first program of the account to start finds no other holder: what lies
// in the folder then belongs to no running program and is removed before
// the engine loads, so a program killed with the engine's mutex held stops
// nothing after it. A note of a program that did not end by itself (killed,
// crashed, ended because its engine hung) is told in a German notice.

#include <QString>

struct TEngineLockFolder {
    QString Folder;
    // Empty, or what the first program found of one that did not end by
    // itself, for the user.
    QString Notice;
};

// The account's own folder (without looking at FIREBIRD_LOCK).
QString AccountEngineLockFolder();

// Makes the folder (FIREBIRD_LOCK's, else the account's own) when missing,
// joins the programs using it and points FIREBIRD_LOCK at it. Call before
// the engine loads. Raises Exception with a German message naming the
// folder when it cannot be made or used. A second call in the same process
// joins nothing again.
TEngineLockFolder UseEngineLockFolder();
