#pragma once
// The German explanation of a Firebird error for the user, chosen by the
// status codes: one table for both access layers, so a wrong login, a missing
// file or a locked row reads the same whichever layer met it.

#include <QList>
#include <QString>

// The explanation of the first code in the table's order that `codes` holds
// (the specific causes come before the general ones), with the constraint
// name filled in; empty when none of the codes has one.
QString FBErrorExplanation(const QList<qint64> &codes, const QString &constraintName);

// "<context>: <explanation>\n<server text>", without the explanation line
// when there is none and without the server text when it is empty.
QString FBErrorMessage(const QString &context, const QString &explanation, const QString &serverText);
