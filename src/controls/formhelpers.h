#pragma once
// Two window helpers: centring a window on its screen and bringing it to the front.

class QWidget;

// Centres the window on the screen it is on (the primary one when it has
// none yet): left = screen width div 2 - window width div 2, likewise top.
void RecenterForm(QWidget *form);
// Restores a minimised window (else shows it) and brings it to the front;
// false when there is no window.
bool BringFormToFront(QWidget *form);
