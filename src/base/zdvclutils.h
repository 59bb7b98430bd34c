#pragma once
// The nested wait cursor.

#include <Qt>

// The first StartWait shows cursor over the whole program (the cursor from
// before comes back with the last StopWait); every further call only counts.
// Meant for the main thread.
void StartWait(Qt::CursorShape cursor = Qt::WaitCursor);
// Ends one level; nothing when no level is open.
void StopWait();
// The number of open levels.
int WaitLevel();
