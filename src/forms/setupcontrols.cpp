/*
 * Carries settings between a store and the controls of a dialog, and saves and restores window
 * geometry. The dialog helpers mostly take a load flag, so one list of calls serves both filling
 * and saving; edits are written only when modified, and text that is no number throws an
 * EZNControlException tied to the edit. The TSetup helpers hold the store's recursive lock over
 * their steps, so nested calls can take it again. Restoring a position also asks the window hooks,
 * which tell how many other windows are there.
 */
#include "forms/setupcontrols.h"

#include "base/assertion.h"
#include "base/bcd.h"
#include "base/zdstr.h"
#include "controls/zdcheckbox.h"
#include "controls/zdlabel.h"
#include "controls/zdspeedbutton.h"
#include "db/zncontrolexception.h"
#include "schema/setupbinobj.h"
#include "schema/setupobj.h"
#include "schema/setupvalues.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QWidget>
#include <algorithm>

namespace {

using TLock = QMutexLocker<QRecursiveMutex>;

const QString kNumericMessage = QStringLiteral("Der Wert muss numerisch sein!");

TSetupWindowHooks &WindowHooks()
{
    static TSetupWindowHooks hooks;
    return hooks;
}

// Top-level windows and dialogs, shown or not; menus and tips do not count.
int TopLevelFormCount()
{
    int count = 0;
    const auto widgets = QApplication::topLevelWidgets();
    for (const QWidget *widget : widgets) {
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::Window || type == Qt::Dialog)
            ++count;
    }
    return count;
}

// Only empty hooks are filled, so a caller may set just some of them. The defaults describe a
// program without a main window and without MDI children.
void CompleteHooks(TSetupWindowHooks &hooks)
{
    if (!hooks.IsMdiChild)
        hooks.IsMdiChild = [](const QWidget &) { return false; };
    if (!hooks.AnyMdiChildMaximized)
        hooks.AnyMdiChildMaximized = [] { return false; };
    if (!hooks.MainWindowExists)
        hooks.MainWindowExists = [] { return false; };
    if (!hooks.MainWindowMdiChildCount)
        hooks.MainWindowMdiChildCount = [] { return 0; };
    if (!hooks.FormCount)
        hooks.FormCount = TopLevelFormCount;
}

// A window whose size the user cannot change (a fixed border or a dialog
// border in the original design) keeps its size.
bool IsFixedSize(const QWidget &form)
{
    // A window fixed in one direction only has differing sizes here and counts as resizable.
    return form.minimumSize() == form.maximumSize();
}

// Maximising a window must not disturb the other windows.
bool MayRestoreMaximized(const QWidget &form)
{
    const TSetupWindowHooks &hooks = SetupWindowHooks();
    if (hooks.IsMdiChild(form) && hooks.AnyMdiChildMaximized())
        return false;
    // With a main window, one MDI child may be maximised but two may not. Without one, two open
    // forms still allow it and three do not.
    if (hooks.MainWindowExists())
        return hooks.MainWindowMdiChildCount() < 2;
    return hooks.FormCount() < 3;
}

// A limit of 0 is no limit, and neither is QWIDGETSIZE_MAX, Qt's maximum for a widget nobody has
// restricted. With 200 and 400 as limits, 150 becomes 200 and 500 becomes 400. The maximum is
// applied last and wins if the two contradict each other.
int ApplyConstraint(int size, int minimum, int maximum)
{
    if (minimum > 0 && size < minimum)
        size = minimum;
    if (maximum > 0 && maximum < QWIDGETSIZE_MAX && size > maximum)
        size = maximum;
    return size;
}

[[noreturn]] void RaiseNotNumeric(QLineEdit *edit)
{
    RaiseControlException(edit, kNumericMessage);
}

} // namespace

void RaiseControlException(QWidget *control, const QString &message)
{
    // A disabled or invisible control cannot usefully take the focus; the exception names it in
    // any case.
    if (control->isEnabled() && control->isVisible() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus();
    throw EZNControlException(message, control);
}

void SetSetupWindowHooks(const TSetupWindowHooks &hooks)
{
    WindowHooks() = hooks;
    CompleteHooks(WindowHooks());
}

const TSetupWindowHooks &SetupWindowHooks()
{
    // Completed on reading as well, so callers can call each hook without a check even if none was
    // ever set.
    TSetupWindowHooks &hooks = WindowHooks();
    CompleteHooks(hooks);
    return hooks;
}

// ---- dialog controls -------------------------------------------------------------------------

void LB(TSetup &setup, const QString &key, TzdCheckBox *box)
{
    TLock lock(&setup.Lock());
    box->SetChecked(setup.ReadBool(key));
}

void SB(TSetup &setup, const QString &key, TzdCheckBox *box)
{
    TLock lock(&setup.Lock());
    setup.WriteBool(key, box->Checked());
}

void LSB(TSetup &setup, bool load, const QString &key, TzdCheckBox *box)
{
    load ? LB(setup, key, box) : SB(setup, key, box);
}

void LSS(TSetup &setup, bool load, const QString &key, QLineEdit *edit)
{
    TLock lock(&setup.Lock());
    if (load) {
        // The edit takes no more than the store's value column holds.
        edit->setMaxLength(std::min(edit->maxLength(), TSetup::kMaxValueLength));
        // setText clears the modified mark, so saving straight after loading writes nothing.
        edit->setText(setup.ReadString(key));
    } else if (edit->isModified()) {
        // With the mark cleared, a second save without typing in between does not write again.
        edit->setModified(false);
        setup.WriteString(key, edit->text());
    }
}

// The saving half of LSI and LSI64: a modified edit's text as a number, its
// modified mark kept.
template <class TNumber, class TWrite>
void SaveNumberEdit(QLineEdit *edit, TNumber (*convert)(const QString &), TWrite write)
{
    if (!edit->isModified())
        return;
    TNumber value = 0;
    // Only the conversion stands inside the try, so an error raised by the write is not reported
    // as a wrong number. RaiseNotNumeric does not return, hence the write is reached only with a
    // converted value.
    try {
        value = convert(edit->text());
    } catch (const EConvertError &) {
        RaiseNotNumeric(edit);
    }
    write(value);
}

// Loading shows the stored text without converting it, so a value that is no number still appears
// for the user to correct.
void LSI(TSetup &setup, bool load, const QString &key, QLineEdit *edit)
{
    TLock lock(&setup.Lock());
    if (load)
        edit->setText(setup.ReadString(key));
    else
        SaveNumberEdit<int>(edit, &StrToInt, [&](int value) { setup.WriteInteger(key, value); });
}

// Works as LSI does, for values an int cannot hold, such as 3000000000.
void LSI64(TSetup &setup, bool load, const QString &key, QLineEdit *edit)
{
    TLock lock(&setup.Lock());
    if (load)
        edit->setText(setup.ReadString(key));
    else
        SaveNumberEdit<qint64>(edit, &StrToInt64, [&](qint64 value) { setup.WriteInt64(key, value); });
}

void LSF(TSetup &setup, bool load, const QString &key, QLineEdit *edit)
{
    TLock lock(&setup.Lock());
    if (load) {
        // Shown in the German form; a text that is no decimal as it stands.
        const QString stored = setup.ReadString(key);
        TBcd value;
        edit->setText(TrySetupStrToBcd(stored, value) ? SetupBcdToEditText(value) : stored);
        return;
    }
    // The modified mark is not cleared in this function, so a repeated save checks and writes the
    // value again.
    if (!edit->isModified())
        return;
    TBcd value;
    if (!TrySetupEditTextToBcd(edit->text(), value))
        RaiseNotNumeric(edit);
    setup.WriteBcd(key, value);
}

// Box i stands for value i, so both lists need the same length and order. With the values "A" and
// "B", a stored "B" ticks the second box. A stored text that fits none changes no box. Saving
// writes the value of the first ticked box, and with none ticked the stored value stays.
void LSG(TSetup &setup, bool load, const QString &key, const QList<TzdCheckBox *> &boxes,
         const QStringList &values)
{
    Assert(boxes.size() == values.size(), QStringLiteral("LSG: ungleiche Arraygrössen"));
    TLock lock(&setup.Lock());
    if (load) {
        const QString stored = setup.ReadString(key);
        for (int i = 0; i < values.size(); ++i) {
            if (SameText(values[i], stored)) {
                boxes[i]->SetChecked(true);
                return;
            }
        }
        return;
    }
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->Checked()) {
            setup.WriteString(key, values[i]);
            return;
        }
    }
}

// Keeps the rules of LSG with pressed buttons in place of ticked boxes: the first one that is down
// decides what is saved, and with none down nothing is written.
void LSBG(TSetup &setup, bool load, const QString &key, const QList<TzdSpeedButton *> &buttons,
          const QStringList &values)
{
    Assert(buttons.size() == values.size(), QStringLiteral("LSBG: ungleiche Arraygrössen"));
    TLock lock(&setup.Lock());
    if (load) {
        const QString stored = setup.ReadString(key);
        for (int i = 0; i < values.size(); ++i) {
            if (SameText(values[i], stored)) {
                buttons[i]->SetDown(true);
                return;
            }
        }
        return;
    }
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->Down()) {
            setup.WriteString(key, values[i]);
            return;
        }
    }
}

// ---- window positions ------------------------------------------------------------------------

namespace {

// The key of a window: its class name without the first letter and without
// a namespace.
QString WindowKey(const QWidget &form)
{
    // A class Forms::TfrmProgress gives "frmProgress". The name comes from the meta object, so a
    // window class without Q_OBJECT would use its base class's key, and windows of one class share
    // one saved position. Renaming a class loses its saved position.
    QString name = QString::fromLatin1(form.metaObject()->className());
    const int scope = name.lastIndexOf(QStringLiteral("::"));
    if (scope >= 0)
        name = name.mid(scope + 2);
    return name.mid(1);
}

} // namespace

void SaveWindowPos(TSetup &setup, QWidget &form)
{
    SaveWindowPos(setup, form, form);
}

// The form gives the key and the size, the frame gives the place and the state; they differ when
// the form sits inside another widget that is moved in its stead. A minimised frame writes
// nothing, which keeps the last useful values.
void SaveWindowPos(TSetup &setup, const QWidget &form, const QWidget &frame)
{
    TLock lock(&setup.Lock());
    if (frame.isMinimized())
        return;
    const QString key = WindowKey(form);
    if (frame.isMaximized()) {
        // The rectangle is left alone, so the store keeps the last normal geometry and not that of
        // the maximised window.
        setup.WriteInteger(key + QStringLiteral("State"), 2);
        return;
    }
    setup.WriteInteger(key + QStringLiteral("State"), 0);
    // The last two parts are width and height, not edges: a window of 600 by 400 at 40, 30 is
    // written as 40, 30, 600, 400. LoadWindowPos reads Right and Bottom in the same sense.
    setup.WriteRect(key, TRect{frame.x(), frame.y(), form.width(), form.height()});
}

bool HasWindowPos(TSetup &setup, const QWidget &form)
{
    // ReadRect answers the default only when no part of the value is a number.
    const TRect unreadable{-1, -1, -1, -1};
    return setup.ReadRect(WindowKey(form), unreadable) != unreadable;
}

// The rect works both ways: it can bring in a geometry to use when none is stored, and it returns
// the one the window has in the end. For a window already maximised, neither the window nor the
// rect is changed.
void LoadWindowPos(TSetup &setup, QWidget &form, TRect &rect)
{
    TLock lock(&setup.Lock());
    if (form.isMaximized())
        return;
    const QString key = WindowKey(form);
    const bool resizable = !IsFixedSize(form);
    int left = form.x();
    int top = form.y();
    int width = form.width();
    int height = form.height();

    // Parts missing from the old format keep the window's current value. The four keys are deleted
    // after reading, so later loads take the other branch.
    if (setup.FindSchluessel(key + QStringLiteral("Left"), false) >= 0) {
        // The older format with one key per edge, replaced by the current one.
        left = setup.ReadIntegerDef(key + QStringLiteral("Left"), left);
        top = setup.ReadIntegerDef(key + QStringLiteral("Top"), top);
        if (resizable) {
            width = setup.ReadIntegerDef(key + QStringLiteral("Width"), width);
            height = setup.ReadIntegerDef(key + QStringLiteral("Height"), height);
        }
        for (const char *suffix : {"Left", "Top", "Width", "Height"})
            setup.DeleteKey(key + QLatin1String(suffix));
    } else {
        // With nothing stored, a rect whose Right is not 0 is used as the caller gave it. With
        // Right 0 it counts as empty, and the window's current geometry is the default.
        if (setup.FindSchluessel(key, false) >= 0 || rect.Right == 0)
            rect = setup.ReadRect(key, TRect{left, top, width, height});
        left = rect.Left;
        top = rect.Top;
        if (resizable) {
            width = rect.Right;
            height = rect.Bottom;
        }
    }
    // A window saved at -20 comes back at 0, so its left and top edges are not placed at negative
    // coordinates.
    left = std::max(left, 0);
    top = std::max(top, 0);
    // A damaged size part must not shrink the window to nothing.
    if (width < 0)
        width = form.width();
    if (height < 0)
        height = form.height();
    if (form.windowState() == Qt::WindowNoState) {
        width = ApplyConstraint(width, form.minimumWidth(), form.maximumWidth());
        height = ApplyConstraint(height, form.minimumHeight(), form.maximumHeight());
    }
    form.move(left, top);
    if (resizable)
        form.resize(width, height);
    // Read back from the form instead of copied from the variables, because a fixed size was not
    // changed and Qt may have limited the new one.
    rect = TRect{form.x(), form.y(), form.width(), form.height()};

    if (!MayRestoreMaximized(form))
        return;
    const int state = setup.ReadIntegerDef(key + QStringLiteral("State"), 0);
    // SaveWindowPos writes 2 for maximised and 0 for normal; a stored 1 is treated as normal too.
    // The normal geometry was set before this, so the window has a size to return to when the user
    // restores it.
    if (state > 0 && state != 1 && resizable)
        form.setWindowState(form.windowState() | Qt::WindowMaximized);
}

// ---- free-field captions ---------------------------------------------------------------------

void LabelFreifeld(TSetup &setup, QWidget *control, const QString &prefix)
{
    // A label is handled itself; any other widget passes the call on to its direct children, which
    // do the same, so a whole form can be given. A null control is ignored.
    if (!control)
        return;
    TLock lock(&setup.Lock());
    auto *label = qobject_cast<QLabel *>(control);
    auto *zdLabel = qobject_cast<TzdLabel *>(control);
    if (label || zdLabel) {
        static const QString marker = QStringLiteral("FREIFELD");
        const QString name = control->objectName();
        // For a label lblFreifeld3 the marker starts at 3 and is 8 long, so the rest from 11 on is
        // "3"; with the prefix "Adr" the key is "AdrFreifeld3". Labels without the marker in their
        // name keep their text.
        const int position = name.indexOf(marker, 0, Qt::CaseInsensitive);
        if (position < 0)
            return;
        const QString caption =
            setup.ReadString(prefix + QStringLiteral("Freifeld") + name.mid(position + marker.size()));
        label ? label->setText(caption) : zdLabel->SetCaption(caption);
        return;
    }
    const auto children = control->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        LabelFreifeld(setup, child, prefix);
}

// ---- TSetupBin's edit helpers ----------------------------------------------------------------

void LS(TSetupBin &setup, const QString &key, QLineEdit &edit)
{
    // The modified mark is cleared by setText, and SS relies on that to tell typed text from
    // loaded text.
    edit.setText(setup.ReadString(key));
}

// An edit the user has not touched is not written, so a value changed in the store meanwhile is
// not overwritten by the old text.
void SS(TSetupBin &setup, const QString &key, QLineEdit &edit)
{
    if (!edit.isModified())
        return;
    edit.setModified(false);
    setup.WriteString(key, edit.text());
}

void LSS(TSetupBin &setup, bool load, const QString &key, QLineEdit &edit)
{
    if (load)
        LS(setup, key, edit);
    else
        SS(setup, key, edit);
}

void LSS(TSetupBin &setup, bool load, const QString &key, QPlainTextEdit &memo)
{
    if (load) {
        // The store keeps line ends as CR LF while the memo works with LF alone; the saving part
        // below turns them back.
        memo.setPlainText(setup.ReadString(key).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        // Loading is no change by the user: with the mark left on, the next save would write the
        // text again.
        memo.document()->setModified(false);
        return;
    }
    if (!memo.document()->isModified())
        return;
    // toPlainText gives bare line feeds, so no CR is doubled: "a\nb" is written as "a\r\nb".
    setup.WriteString(key, memo.toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    memo.document()->setModified(false);
}
