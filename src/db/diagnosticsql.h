#pragma once
// Which diagnostic statements of the support file may run. The support file
// arrives from outside (by mail, from a download), so its statements only
// read: one SELECT (or WITH ... SELECT) per line, no second statement behind a
// ";", and no generator step (GEN_ID, NEXT VALUE FOR), which no rollback takes
// back. Everything else is refused with the reason. The statements also run in
// a transaction that is rolled back, so a procedure called by a select leaves
// nothing behind either.

#include <QString>

// Empty when the statement is a plain select; otherwise why it is refused.
QString ReadOnlySelectProblem(const QString &sql);
