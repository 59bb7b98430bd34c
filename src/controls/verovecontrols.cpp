/*
 * Keeps the program-wide cursor, with the earlier ones on a stack, and offers helpers for widgets
 * and windows that hold no state of their own. A push saves the cursor then shown and a pop brings
 * it back, so the two belong in pairs; both go through SetScreenCursor, which keeps the stored
 * shape and Qt's override in step. The helpers that depend on a control's class find it by
 * qobject_cast, so a subclass is treated like its base and the order of the tests counts.
 */
#include "controls/verovecontrols.h"

#include "base/diagnosissink.h"
#include "base/zdmsgbox.h"
#include "base/zdxputils.h"
#include "controls/zdcheckbox.h"
#include "controls/zdctrlhelpers.h"
#include "controls/zddbctrls.h"
#include "controls/zdhelpcontext.h"
#include "controls/zdpagecontrol.h"
#include "controls/zdspeedbutton.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// Entries 0 to Count - 1 hold the cursors to return to; the one shown now is in Screen, not on the
// stack.
struct TCursorStack {
    Qt::CursorShape Entries[CursorStackSize] = {};
    int Count = 0;
    Qt::CursorShape Screen = Qt::ArrowCursor;
};

TCursorStack &CursorStack()
{
    static TCursorStack stack;
    return stack;
}

QString ClassName(const QWidget *control)
{
    return QString::fromLatin1(control->metaObject()->className());
}

} // namespace

Qt::CursorShape ScreenCursor()
{
    return CursorStack().Screen;
}

void SetScreenCursor(Qt::CursorShape cursor)
{
    TCursorStack &stack = CursorStack();
    // Qt stacks its override cursors, but here one is enough: leaving the arrow sets it, further
    // shapes replace it, and going back to the arrow removes it. Setting a second one would leave
    // the first behind after the single restore.
    const bool had = stack.Screen != Qt::ArrowCursor;
    stack.Screen = cursor;
    if (!qApp)
        return;
    if (cursor == Qt::ArrowCursor) {
        if (had)
            QApplication::restoreOverrideCursor();
    } else if (had) {
        QApplication::changeOverrideCursor(QCursor(cursor));
    } else {
        QApplication::setOverrideCursor(QCursor(cursor));
    }
}

void SCPush(Qt::CursorShape cursor)
{
    TCursorStack &stack = CursorStack();
    if (stack.Count >= CursorStackSize)
        return;
    // With the arrow shown, pushing the wait cursor stores the arrow at 0 and makes Count 1; the
    // pop lowers Count to 0 and then reads entry 0.
    stack.Entries[stack.Count++] = stack.Screen;
    SetScreenCursor(cursor);
}

void SCPop()
{
    TCursorStack &stack = CursorStack();
    if (stack.Count == 0) {
        SetScreenCursor(Qt::ArrowCursor);
        WriteDiagnosis(QStringLiteral("System"), QStringLiteral("SCPop: Stack zu klein"));
        return;
    }
    SetScreenCursor(stack.Entries[--stack.Count]);
}

int SCDepth()
{
    return CursorStack().Count;
}

// Reading clears the flag, so a second call answers false until the next edit; a caller that needs
// the answer twice must keep it. A null control fails each cast and is reported as "nil".
bool IsModified(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        const bool modified = edit->isModified();
        edit->setModified(false);
        return modified;
    }
    if (auto *text = qobject_cast<QTextEdit *>(control)) {
        const bool modified = text->document()->isModified();
        text->document()->setModified(false);
        return modified;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        const bool modified = plain->document()->isModified();
        plain->document()->setModified(false);
        return modified;
    }
    MsgBox(QStringLiteral("IsModified: Klasse ") + (control ? ClassName(control) : QStringLiteral("nil"))
               + QStringLiteral(" wird nicht unterstützt!"),
           MB_OK);
    return false;
}

void ResetFocus(QWidget *form)
{
    // focusWidget() answers for an inactive window too, with the control that would get the focus
    // there.
    if (form)
        SendExitEnter(form->focusWidget());
}

bool EditisWritable(QWidget *control)
{
    // isEnabled() is also false when only a parent is disabled.
    if (!control || !control->isEnabled())
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return !edit->isReadOnly();
    if (auto *text = qobject_cast<QTextEdit *>(control))
        return !text->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        return !plain->isReadOnly();
    return true;
}

void ReadOnlyToControls(const QList<QWidget *> &controls, bool readOnly, const QString &hint)
{
    for (QWidget *control : controls) {
        if (!control)
            continue;
        control->setToolTip(hint);
        control->setToolTipDuration(hint.isEmpty() ? 0 : -1);
        // The first matching class decides, so the data-aware controls are tested before the plain
        // check boxes, whose branch disables. With readOnly false, combo boxes and plain check
        // boxes are enabled, whatever had disabled them.
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setReadOnly(readOnly);
        else if (auto *text = qobject_cast<QTextEdit *>(control))
            text->setReadOnly(readOnly);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
            plain->setReadOnly(readOnly);
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
            spin->setReadOnly(readOnly); // date pickers
        else if (qobject_cast<QComboBox *>(control))
            control->setEnabled(!readOnly); // a combo box has no read-only state
        else if (auto *dbCheck = qobject_cast<TzdDBCheckBox *>(control))
            dbCheck->SetDBReadOnly(readOnly);
        else if (auto *dbRadio = qobject_cast<TzdDBRadioGroup *>(control))
            dbRadio->SetReadOnly(readOnly);
        else if (qobject_cast<TzdCheckBox *>(control) || qobject_cast<QCheckBox *>(control))
            control->setEnabled(!readOnly);
        else if (qobject_cast<TzdSpeedButton *>(control) || qobject_cast<QRadioButton *>(control))
            continue;
        else
            MsgBox(QStringLiteral("ReadOnlyToControls: ") + ClassName(control) + u'.' + control->objectName()
                       + QStringLiteral(" wird nicht unterstützt."),
                   MB_OK);
    }
}

void HideTabs(TzdPageControl *pageControl)
{
    if (!pageControl || pageControl->count() == 0)
        return;
    // Read before the bar is hidden and set again afterwards, so the page stays even if hiding
    // should change the index.
    const int active = pageControl->currentIndex();
    pageControl->tabBar()->hide();
    pageControl->setCurrentIndex(active);
}

void ThemeButtons(const QList<QWidget *> &buttons)
{
    const bool themed = ThemesEnabled();
    for (QWidget *button : buttons) {
        if (!button)
            continue;
        // The 6 pixels of difference are split so that the centre stays: y 100 with height 15
        // becomes y 97 with height 21, both centred at 107.5. The height alone tells whether a
        // button was adjusted, so a repeated call changes nothing.
        if (themed && button->height() == 15)
            button->setGeometry(button->x(), button->y() - 3, button->width(), 21);
        else if (!themed && button->height() == 21)
            button->setGeometry(button->x(), button->y() + 3, button->width(), 15);
    }
}

bool InObjects(const QWidget *control, const QList<QWidget *> &controls)
{
    return controls.contains(const_cast<QWidget *>(control));
}

void PopupUnderControl(QMenu *menu, QWidget *control)
{
    // popup() returns at once, so the menu must outlive this call.
    if (menu && control)
        menu->popup(control->mapToGlobal(QPoint(0, control->height())));
}

bool ExistsMaximizedMDIChild()
{
    // MDI children are not top-level windows themselves, hence the search below each of those,
    // hidden ones included.
    for (QWidget *window : QApplication::topLevelWidgets())
        for (const QMdiSubWindow *child : window->findChildren<QMdiSubWindow *>())
            if (child->isMaximized())
                return true;
    return false;
}

namespace {

QWidget *ApplicationWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The main window comes before the active one, which may be just a dialog. Qt counts a
    // minimised window as visible, so it is found here too.
    for (QWidget *window : windows)
        if (window->isVisible() && qobject_cast<QMainWindow *>(window))
            return window;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *window : windows)
        if (window->isVisible())
            return window;
    return nullptr;
}

} // namespace

void ShowApplication()
{
    QWidget *window = ApplicationWindow();
    if (!window)
        return;
    // Raising does not restore a minimised window, so that comes first.
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}

void ShowHelp()
{
    ShowHelpContext(0);
}
