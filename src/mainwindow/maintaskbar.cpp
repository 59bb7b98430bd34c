// The task bar's two popups: the one of a list window's task button
// (restore, minimise, maximise, close that window) and the one of the bar
// itself (its place, the flat look, hiding it). The bar's settings are the
// user's: "TaskbarPosition", "TaskbarFlat", "TaskbarHide".

#include "mainwindow/mainfrm.h"

#include "controls/zdtaskbutton.h"
#include "forms/znbasemdifrm.h"
#include "forms/znmainrefs.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// The window of the task button the popup was opened on; none when it is
// gone or disabled.
QWidget *TaskButtonWindow(const QMenu *menu)
{
    // The button comes from the menu's dynamic property; if that is unset or holds another type,
    // the cast gives null and the actions do nothing.
    auto *button = qobject_cast<TzdTaskButton *>(menu->property("popupComponent").value<QObject *>());
    QWidget *window = button ? button->Form() : nullptr;
    return window && window->isEnabled() ? window : nullptr;
}

// A list window inside the main window moves and sizes with its frame.
QWidget *TaskButtonFrame(QWidget *window)
{
    // The walk starts at the window itself and ends at the nearest MDI frame; a window outside the
    // MDI area has none and serves as its own frame.
    for (QWidget *w = window; w; w = w->parentWidget())
        if (auto *frame = qobject_cast<QMdiSubWindow *>(w))
            return frame;
    return window;
}

} // namespace

void TfrmMain::CreateTaskBarMenus()
{
    popTaskBar = new QMenu(this);
    popTaskBar->setObjectName(QStringLiteral("popTaskBar"));
    // One popup serves the task buttons, so each action looks its window up when it fires and not
    // when the menu is built.
    actTaskWiederherstellen = popTaskBar->addAction(QStringLiteral("Wiederherstellen"), this, [this] {
        if (QWidget *window = TaskButtonWindow(popTaskBar)) {
            QWidget *frame = TaskButtonFrame(window);
            // Only a minimised frame is set back to normal: showNormal on a maximised one would
            // lose its size, where bringing it to the front is enough.
            if (frame->isMinimized())
                frame->showNormal();
            if (auto *mdi = qobject_cast<TfrmZNBaseMDI *>(window))
                mdi->BringToFront();
            else
                frame->raise();
        }
    });
    actTaskMinimieren = popTaskBar->addAction(QStringLiteral("Minimieren"), this, [this] {
        if (QWidget *window = TaskButtonWindow(popTaskBar))
            TaskButtonFrame(window)->showMinimized();
    });
    actTaskMaximieren = popTaskBar->addAction(QStringLiteral("Maximieren"), this, [this] {
        if (QWidget *window = TaskButtonWindow(popTaskBar))
            TaskButtonFrame(window)->showMaximized();
    });
    popTaskBar->addSeparator();
    actTaskSchliessen = popTaskBar->addAction(QStringLiteral("Schließen"), this, [this] {
        if (QWidget *window = TaskButtonWindow(popTaskBar))
            window->close();
    });
    actTaskSchliessen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    // Limited to the menu itself, because actCloseActiveWindow uses the same key; with two wider
    // contexts Qt could find the key ambiguous and trigger neither action.
    actTaskSchliessen->setShortcutContext(Qt::WidgetShortcut);
    // The same key in the main window closes the active list window.
    auto *closeActive = new QAction(this);
    closeActive->setObjectName(QStringLiteral("actCloseActiveWindow"));
    closeActive->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(closeActive, &QAction::triggered, this, [this] {
        QMdiSubWindow *active = mdiMain->activeSubWindow();
        // A disabled window is left alone, the same rule TaskButtonWindow applies to the popup.
        if (active && active->widget() && active->widget()->isEnabled())
            active->widget()->close();
    });
    addAction(closeActive);
    connect(popTaskBar, &QMenu::aboutToShow, this, &TfrmMain::UpdateTaskButtonPopup);

    popTaskBarProps = new QMenu(this);
    popTaskBarProps->setObjectName(QStringLiteral("popTaskBarProps"));
    actTaskbarAusrichtung = popTaskBarProps->addAction(QString(), this, [this] {
        // The flag is read again after this call, so the stored letter follows the place
        // PlaceTaskbar leaves the bar in: "B" for bottom, "T" for top. Without setup stores the
        // bar still moves, but nothing is saved.
        PlaceTaskbar(!FTaskbarBottom);
        if (SetupStoresExist())
            UserSetup().WriteString(QStringLiteral("TaskbarPosition"),
                                    FTaskbarBottom ? QStringLiteral("B") : QStringLiteral("T"));
    });
    actTaskbarFlat = popTaskBarProps->addAction(QStringLiteral("Flache Schaltflächen"), this, [this](bool flat) {
        SetFlatTaskButtons(flat);
        if (SetupStoresExist())
            UserSetup().WriteBool(QStringLiteral("TaskbarFlat"), flat);
    });
    actTaskbarFlat->setCheckable(true);
    popTaskBarProps->addSeparator();
    popTaskBarProps->addAction(QStringLiteral("Ausblenden"), this, [this] {
        panTaskbar->hide();
        if (SetupStoresExist())
            UserSetup().WriteBool(QStringLiteral("TaskbarHide"), true);
    });
    connect(popTaskBarProps, &QMenu::aboutToShow, this, &TfrmMain::UpdateTaskBarProps);
    panTaskbar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panTaskbar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { popTaskBarProps->popup(panTaskbar->mapToGlobal(at)); });
    // The placement action was created without a text, so caption and tick are filled in once here
    // and then again before each showing.
    UpdateTaskBarProps();
}

// Sets the popup's entries by the state of the window behind the button; without a usable window
// all three are disabled. An active maximised window, for example, leaves only "Minimieren"
// enabled, while a normal window in the background has all three.
void TfrmMain::UpdateTaskButtonPopup()
{
    QWidget *window = TaskButtonWindow(popTaskBar);
    QWidget *frame = window ? TaskButtonFrame(window) : nullptr;
    // The MDI area knows only its own frames, so a window standing outside it is recognised as
    // active by isActiveWindow.
    const bool active = frame && (mdiMain->activeSubWindow() == frame || frame->isActiveWindow());
    actTaskWiederherstellen->setEnabled(frame && (!active || frame->isMinimized()));
    actTaskMinimieren->setEnabled(frame && !frame->isMinimized());
    actTaskMaximieren->setEnabled(frame && !frame->isMaximized());
}

void TfrmMain::UpdateTaskBarProps()
{
    // Named after the place a click moves the bar to.
    actTaskbarAusrichtung->setText(QStringLiteral("Ausrichtung: ")
                                   + (FTaskbarBottom ? QStringLiteral("oben") : QStringLiteral("unten")));
    // setChecked does not emit triggered, so bringing the tick up to date neither runs the
    // action's handler nor writes the user's setting.
    actTaskbarFlat->setChecked(MainWindowRefs().FlatTaskButtons);
}

// Sets the shared flag, from which UpdateTaskBarProps takes its tick, and then switches the list
// windows already open one by one. Frames holding any other kind of widget are passed over.
void TfrmMain::SetFlatTaskButtons(bool flat)
{
    MainWindowRefs().FlatTaskButtons = flat;
    for (QMdiSubWindow *frame : mdiMain->subWindowList())
        if (auto *window = qobject_cast<TfrmZNBaseMDI *>(frame->widget()))
            window->SetFlatTaskButton(flat);
}
