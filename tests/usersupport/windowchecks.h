#pragma once
// What every window owes its user, checked on the window as it is shown:
// each check returns what it found wrong, one German-free line per fault
// naming the control ("QToolButton btnactTBHelp: ..."), empty when the
// window is fine. The window sweep runs them over every registered window;
// a window test may run one for its own window.

#include <QString>
#include <QStringList>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QWidget;

// Menu entries and toolbar buttons without a caption (an icon needs a tooltip).
QStringList UncaptionedEntries(const QList<QMenu *> &menus);
QStringList UncaptionedButtons(QWidget *window);
// Buttons drawn as a bare face: neither a picture nor a text on them (a
// picture the style draws empty where the desktop has no icon theme).
QStringList BlankButtons(QWidget *window);
// Enabled entries and buttons that nothing runs on a click.
QStringList DeadEntries(const QList<QMenu *> &menus);
QStringList DeadButtons(QWidget *window);
// Visible texts that show their mnemonic ampersand as it is written.
QStringList RawAmpersands(QWidget *window);
// Visible buttons lying over a sibling button.
QStringList OverlappingButtons(QWidget *window);
// A window shown smaller than its layout needs for its content (its
// controls are then squeezed below their own minimum).
QStringList UndersizedWindow(QWidget *window);
// Controls drawn smaller than their minimum size, labels cutting their text.
QStringList CrushedControls(QWidget *window);
// Texts the item views cut: a column title narrower than its section needs
// ("Kürzel" shown as "ürze"; bold where the header marks the selected
// columns), a cell's text wider than its column ("ADM" shown as "A…"), in
// the rows the view shows; the entry a choice box shows that its box cuts;
// titles and entries that open a bracket and never close it.
QStringList ClippedItemTexts(QWidget *window);
// A window's title that its frame cuts: in the workspace (in its bold
// font, as the style elides it), or on the desktop (in the desktop's title
// font, centred between the frame's icon and buttons).
QStringList ClippedTitles(QWidget *window);
// A window whose frame reaches beyond what the user sees of it: in the
// workspace, beyond the workspace's visible area (its title buttons or its
// lower edge off the screen, the workspace scrolling); a window of its own,
// beyond the screen.
QStringList FrameBeyondWorkspace(QWidget *window);
// A card in a window of the workspace that scrolls while the workspace has
// room to show more of it: its lower fields hidden for nothing.
QStringList NeedlessScrolling(QWidget *window);
// Rows of tabs that need scroll arrows to show all their tabs.
QStringList TabsNeedingScrollArrows(QWidget *window);
// Fields and buttons that lie outside what the window shows, with no
// scroll bar to reach them.
QStringList UnreachableControls(QWidget *window);
// The window's own Alt letters that are also letters of the menu bar's menus
// (only where both live in one top-level window, where they would compete).
QStringList MnemonicClashes(QWidget *window, const QMenuBar *menuBar);
// Frames of the workspace still shown without a shown window in them (a
// window that closed itself and left its frame behind).
QList<QMdiSubWindow *> EmptyFrames(const QMdiArea *workspace);

// The visible menus of the bar, their submenus included.
QList<QMenu *> MenusOf(const QMenuBar *menuBar);
QList<QMenu *> MenuWithSubmenus(QMenu *menu);
