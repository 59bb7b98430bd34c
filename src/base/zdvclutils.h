#pragma once
// The nested wait cursor and two window helpers.

#include <Qt>

class QWidget;

// The first StartWait shows cursor over the whole program (the cursor from
// before comes back with the last StopWait); every further call only counts.
// Meant for the main thread.
void StartWait(Qt::CursorShape cursor = Qt::WaitCursor);
// Ends one level; nothing when no level is open.
void StopWait();
// The number of open levels.
int WaitLevel();

// Centres the window on the screen it is on (the primary one when it has
// none yet): left = screen width div 2 - window width div 2, likewise top.
void RecenterForm(QWidget *form);
// Restores a minimised window (else shows it) and brings it to the front;
// false when there is no window.
bool BringFormToFront(QWidget *form);
