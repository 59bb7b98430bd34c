#pragma once
// The framework's helpers on the screen, windows and controls: the cursor
// stack around longer work, the modified flag of edits, committing a pending
// edit, switching groups of controls to read-only, hiding tabs, adjusting
// small buttons to visual themes, placing a menu under a control, bringing
// the program to the front and calling its help. The labels' quick-jump
// list is ShowLabelListe (znformlistbox.h).

#include <QList>
#include <QString>
#include <Qt>

class QMenu;
class QWidget;
class TzdPageControl;

// ---- the cursor stack (main thread) ---------------------------------------------
// The program-wide screen cursor (ArrowCursor: the default, no override).
Qt::CursorShape ScreenCursor();
void SetScreenCursor(Qt::CursorShape cursor);
inline constexpr int CursorStackSize = 51;
// Keeps the screen cursor and shows cursor; a push beyond 51 entries is
// ignored (the cursor stays as it is).
void SCPush(Qt::CursorShape cursor);
// Back to the cursor of the matching push; on an empty stack the default
// cursor and the diagnosis entry "SCPop: Stack zu klein" (tag "System").
void SCPop();
int SCDepth();

// ---- controls ----------------------------------------------------------------------
// An edit's modified flag, reset on reading; other classes are reported
// ("IsModified: Klasse <class> wird nicht unterstützt!") and answer false.
bool IsModified(QWidget *control);
// Focus-out and focus-in to the window's focused control: a data-aware
// editor writes its pending text and takes it up again.
void ResetFocus(QWidget *form);
// False for no control or a disabled one; edits: not read-only; anything
// else enabled: true.
bool EditisWritable(QWidget *control);
// Sets each control's hint (shown exactly when not empty) and its read-only
// state by class: edits, date pickers and data-aware controls read-only,
// plain check boxes and combo boxes disabled, speed and radio buttons
// unchanged. An unknown class is reported
// ("ReadOnlyToControls: <class>.<name> wird nicht unterstützt.") and the
// rest is still done.
void ReadOnlyToControls(const QList<QWidget *> &controls, bool readOnly, const QString &hint);
// Hides every tab of the page control, keeping the page shown.
void HideTabs(TzdPageControl *pageControl);
// With visual themes buttons 15 high become 21 and move 3 up; without, 21
// become 15 and move 3 down; other heights stay.
void ThemeButtons(const QList<QWidget *> &buttons);
bool InObjects(const QWidget *control, const QList<QWidget *> &controls);
// The menu at the control's left edge directly below it.
void PopupUnderControl(QMenu *menu, QWidget *control);

// ---- the application ------------------------------------------------------------------
// True when a document window (an MDI child) of the program is maximised.
bool ExistsMaximizedMDIChild();
// Brings the program's window (its main window, else its active or first
// shown window) to the foreground.
void ShowApplication();
// The program's help: its contents (context 0) through the installed handler.
void ShowHelp();
