#pragma once
// Window helpers: centring a window on its screen, bringing it to the front,
// the label that names a control, and a control that turns with the mouse
// wheel only when it has the focus.

#include <QList>

class QGridLayout;
class QLabel;
class QString;
class QWidget;

// Centres the window on the screen it is on (the primary one when it has
// none yet): left = screen width div 2 - window width div 2, likewise top.
void RecenterForm(QWidget *form);
// Restores a minimised window (else shows it) and brings it to the front;
// false when there is no window.
bool BringFormToFront(QWidget *form);
// A label with the text that names buddy (its "&" key moves the focus there).
QLabel *Beschriftung(const QString &text, QWidget *buddy = nullptr);
// Shows or hides the control together with the labels below root that name it.
void MitBeschriftungZeigen(QWidget *root, QWidget *control, bool visible);
// Tab goes through the controls in this order (those left out of the chain
// or hidden are passed over as Tab passes them).
void TabFolge(const QList<QWidget *> &controls);
// The controls of the grid that Tab can reach, in reading order: row by row,
// each left to right; or, with spaltenJeBlock > 0, in blocks of that many
// columns (a label and its field: 2), each block top to bottom. A cell
// holding a layout gives its controls in their order.
QList<QWidget *> LeseFolge(QGridLayout *grid, int spaltenJeBlock = 0);
// What names the control for its user: the text of the label whose buddy it
// is, else of the label (or check box) before it in its row of a grid or
// form layout, or right before it in a row or column of controls (to its
// left, or above it), without the mnemonic "&" and a closing ":"; a label
// the window hides names nothing. Empty when none names it.
QString ControlCaption(const QWidget *control);
// The control (a combo or spin box in a table or a scrolling page) takes
// the wheel only when it has the focus; without it the wheel goes to what
// lies under it, which scrolls, and a wheel turn gives it no focus. A turn
// meant for the page thus never changes a value unseen.
void WheelOnlyWhenFocused(QWidget *control);
