#pragma once
// Splitting an SQL script into statements, the way isql reads it: at the
// terminator (";" unless "SET TERM" changes it), never inside string
// literals, quoted names, comments or the body of a procedure, trigger or
// EXECUTE BLOCK. Empty statements are dropped; "SET TERM" lines are not
// statements of their own.

#include <QString>
#include <QStringList>

QStringList SplitSQLScript(const QString &script);
