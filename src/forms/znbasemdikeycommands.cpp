// One command per key. Several commands can hold the same key at the same
// moment: the positions grid's "Einfügen" and the window's "Neu" (Ins), the
// window's "Telefonnummer wählen" and its frame's "Schließen" (Ctrl+W), the
// frame's "Schließen" and the main window's (Ctrl+F4). Qt then runs none of
// them. Here the nearest one runs: the focused part's own command, then the
// window's, then the main window's, then the frame's. A shared command the
// window gave no behaviour holds no key.

#include "forms/znbasemdifrm.h"

#include "forms/znbasemdiaction.h"
#include "forms/znmainrefs.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// The first command found that runs something, and whether Qt sees more
// than one command holding the key (those that run nothing among them).
struct TKeyHolders {
    QAction *First = nullptr;
    QList<QAction *> All;

    void Add(QAction *action)
    {
        if (All.contains(action))
            return;
        All << action;
        const auto *shared = dynamic_cast<const TZNBaseMDIAction *>(action);
        if (!First && (!shared || shared->Runs()))
            First = action;
    }
    bool Several() const { return All.size() > 1; }
};

bool HoldsKey(const QAction *action, const QKeySequence &key)
{
    return action->isEnabled() && action->shortcuts().contains(key);
}

// Whether a user reaches the command where it is shown: on a shown, enabled
// control, or in a menu that is reached so.
bool Reachable(const QAction *action, int depth = 0)
{
    for (QObject *place : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(place)) {
            if (depth < 4 && Reachable(menu->menuAction(), depth + 1))
                return true;
        } else if (auto *widget = qobject_cast<QWidget *>(place); widget && widget->isVisible() && widget->isEnabled()) {
            return true;
        }
    }
    return false;
}

bool HeldForTheWindow(const QAction *action)
{
    return action->shortcutContext() == Qt::WindowShortcut || action->shortcutContext() == Qt::ApplicationShortcut;
}

// The commands of the focused control and of the parts around it that keep
// a key for themselves (a grid with its own commands).
void PartCommands(QWidget *focus, const QWidget *window, const QKeySequence &key, TKeyHolders &holders)
{
    for (QWidget *part = focus; part && part != window; part = part->parentWidget())
        for (QAction *action : part->actions())
            if (HoldsKey(action, key) && (action->shortcutContext() == Qt::WidgetWithChildrenShortcut ||
                                          (part == focus && action->shortcutContext() == Qt::WidgetShortcut)))
                holders.Add(action);
}

void WindowCommands(QList<QAction *> actions, const QKeySequence &key, TKeyHolders &holders)
{
    for (QAction *action : actions)
        if (HeldForTheWindow(action) && HoldsKey(action, key) && Reachable(action))
            holders.Add(action);
}

bool InsideSubWindow(const QObject *object)
{
    for (const QObject *o = object; o; o = o->parent())
        if (qobject_cast<const QMdiSubWindow *>(o))
            return true;
    return false;
}

// The main window's own commands, not those of the list windows in it.
QList<QAction *> MainWindowCommands()
{
    QList<QAction *> commands;
    if (QWidget *main = MainWindowRefs().MainWindow)
        for (QAction *action : main->findChildren<QAction *>())
            if (!InsideSubWindow(action))
                commands << action;
    return commands;
}

} // namespace

QAction *TfrmZNBaseMDI::KeyCommand(QWidget *focus, const QKeySequence &key)
{
    TKeyHolders holders;
    PartCommands(focus, this, key, holders);
    WindowCommands(findChildren<QAction *>() + actions(), key, holders);
    // A letter typed into a field is no command's key here.
    if (holders.All.isEmpty() && !(key[0].keyboardModifiers() & ~Qt::ShiftModifier) && QChar(key[0].key()).isPrint())
        return nullptr;
    WindowCommands(MainWindowCommands(), key, holders);
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()); frame && frame->systemMenu())
        for (QAction *action : frame->systemMenu()->actions())
            if (action->isEnabled() && action->shortcuts().contains(key))
                holders.Add(action);
    return holders.Several() ? holders.First : nullptr;
}

bool TfrmZNBaseMDI::TakeHeldKey(QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    const QKeySequence pressed(key->keyCombination().key() | (key->modifiers() & ~Qt::KeypadModifier));
    if (event->type() == QEvent::ShortcutOverride) {
        FKeyCommand = KeyCommand(QApplication::focusWidget(), pressed);
        FHeldKey = pressed;
        if (!FKeyCommand)
            return false;
        // Taken from the shortcuts: the key comes as a key press, here.
        event->accept();
        return true;
    }
    if (!FKeyCommand || FHeldKey != pressed)
        return false;
    QPointer<QAction> command = FKeyCommand;
    FKeyCommand = nullptr;
    command->trigger();
    return true;
}
