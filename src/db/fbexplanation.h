#pragma once
// The German explanation of a Firebird error for the user, chosen by the
// status codes: one table for both access layers, so a wrong login, a missing
// file or a locked row reads the same whichever layer met it.

#include "base/dberror.h"
#include "db/fbmessages.h"

#include <QList>
#include <QString>

// The explanation of the first code in the table's order that `codes` holds
// (the specific causes come before the general ones), with the constraint
// name filled in; empty when none of the codes has one.
QString FBErrorExplanation(const QList<qint64> &codes, const QString &constraintName);

// The engine's refusal of a statement a user wrote (a condition of his
// filter) in German sentences, one per cause it names ("Die Spalte K.NAMEX
// gibt es nicht."); the German explanation of the codes when it names no
// cause we know, else a sentence with the error's number. Lines and columns
// the engine names are left out: they count in the statement the program
// built around the condition, not in what the user wrote.
QString FBRefusalText(const EDatabaseError &error);

// "<context>: <explanation>\n<server text>", without the explanation line
// when there is none and without the server text when it is empty.
QString FBErrorMessage(const QString &context, const QString &explanation, const QString &serverText);

// What the status entries say of the database file: a file the program may
// not write ("no permission for read-write access to database"), a damaged
// one (shorter than its pages say, not a database, corrupt), a write the
// disk did not take (diskFull: the operating system's error among them), or
// a file another process's embedded engine holds ("already opened with
// engine instance").
// serverText: the text of the status, for what only the text tells (Qt's
// driver passes on no arguments of the engine's free-text message).
EDatabaseError::TFileProblem FBFileProblem(const QList<TFbStatusEntry> &entries, bool diskFull,
                                           const QString &serverText = QString());
// The German explanation of such a problem, with what the user can do; empty for none.
QString FBFileProblemExplanation(EDatabaseError::TFileProblem problem);
// The error's text without the explanation of its file problem, for a
// message that says that explanation above it: the database's own words.
QString FBMessageBesideExplanation(const EDatabaseError &e);
