#pragma once
// Window titles shown whole. In the workspace the frame draws its title in
// a bold font beside its icon and buttons, and its style cuts the title a
// little before the place ends; a window of its own gets its title from the
// desktop, in the desktop's font (a bold sans of 8 points), centred between
// the frame's icon on the left and its buttons on the right. A window is
// never narrower than its title needs there, as far as the room allows.
//
//   KeepTitleWhole(*dialog);   // on showing it and whenever its title or layout changes

#include <QString>

class QMdiSubWindow;
class QWidget;

// The width the frame in the workspace needs for its title.
int FrameTitleWidth(const QMdiSubWindow &frame);
// The width a window of its own needs for its title on the desktop.
int DesktopTitleWidth(const QWidget &window);
// The same for the title as the desktop shows it, where that is more than
// the window's own title (a program's name the desktop adds after it).
int DesktopTitleWidth(const QWidget &window, const QString &shownTitle);
// A window of its own: its least width raised to its title's and its
// layout's, within the screen. Windows of a fixed width stay as they are.
void KeepTitleWhole(QWidget &window);
void KeepTitleWhole(QWidget &window, const QString &shownTitle);
