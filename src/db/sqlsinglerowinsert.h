#pragma once
// Whether a statement's text is an INSERT ... VALUES without a select
// anywhere (words inside literals, quoted names and comments do not count):
// such a statement writes exactly its one row or fails, so its count is
// known without asking the server, which costs a sixth of a bulk insert.

#include <QString>

bool IsSingleRowInsert(const QString &sql);
