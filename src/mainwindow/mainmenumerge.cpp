// The main window's menu bar with the active list window's own items merged
// in by their group index (TfrmZNBaseMDI::AddMainMenuItem).

#include "mainwindow/mainfrm.h"

#include "controls/menumerge.h"
#include "controls/mnemonics.h"
#include "forms/znbasemdifrm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

#include <algorithm>

namespace {

int MenuGroupIndex(const QMenu *menu)
{
    return menu->property("GroupIndex").toInt();
}

// An own "Aktionen" or "E&xtras" item shows the main item's entries after
// its own, once.
void AddMainEntries(QMenu &own, QMenu *main)
{
    if (!main || own.property("MainEntriesAdded").toBool())
        return;
    own.setProperty("MainEntriesAdded", true);
    if (!own.actions().isEmpty())
        own.addSeparator();
    MergeMenus(main, &own, false);
}

// A menu shows when it offers something: a visible entry, or a submenu
// that does.
bool OffersEntries(const QMenu *menu)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (!action->menu() || OffersEntries(action->menu()))
            return true;
    }
    return false;
}

// F1 has one action in the main window, its own "Hilfe", which shows the
// topic of the focused control of the active list window, wherever the
// focus is (a list window's own F1 reaches only a focus inside it, and with
// the main window's both would match and cancel each other out). A list
// window's help actions keep their key as the caption of their menu entry,
// but answer it only while the window itself has the focus.
void LeaveHelpKeyToMain(QWidget &window)
{
    for (QAction *action : window.actions())
        if (action->shortcut() == QKeySequence(Qt::Key_F1))
            action->setShortcutContext(Qt::WidgetShortcut);
}

} // namespace

void TfrmMain::MergeActiveWindowMenus()
{
    QMdiSubWindow *active = mdiMain->activeSubWindow();
    auto *window = active ? qobject_cast<TfrmZNBaseMDI *>(active->widget()) : nullptr;
    QList<QMenu *> own = window ? window->MainMenuItems() : QList<QMenu *>();
    QList<QMenu *> merged;
    for (QMenu *menu : std::as_const(FMainMenus)) {
        const bool replaced = std::any_of(own.cbegin(), own.cend(), [menu](const QMenu *item) {
            return MenuGroupIndex(item) == MenuGroupIndex(menu);
        });
        if (!replaced)
            merged << menu;
    }
    for (QMenu *item : std::as_const(own)) {
        if (MenuGroupIndex(item) == mmAktionen)
            AddMainEntries(*item, MainMenuAktionen);
        else if (MenuGroupIndex(item) == mmExtras)
            AddMainEntries(*item, MainMenuExtras);
        merged << item;
    }
    // By group index; an own item after the main items of its index.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const QMenu *a, const QMenu *b) { return MenuGroupIndex(a) < MenuGroupIndex(b); });
    menuBar()->clear();
    for (QMenu *menu : std::as_const(merged))
        menuBar()->addMenu(menu);
    ShowMenusWithEntries();
    for (QMdiSubWindow *frame : mdiMain->subWindowList())
        if (QWidget *inner = frame->widget()) {
            // Every open list window shares the keyboard with the menu bar.
            GiveWayToMenuLetters(*inner, *menuBar());
            LeaveHelpKeyToMain(*inner);
        }
}

void TfrmMain::ShowMenusWithEntries()
{
    for (QAction *item : menuBar()->actions())
        if (QMenu *menu = item->menu())
            // The window menu lists the open windows as it opens.
            item->setVisible(menu == mnuFenster || OffersEntries(menu));
}
