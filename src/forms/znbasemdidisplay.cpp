// How a list window shows its record: the guarded display hooks, the
// observers that call them, the form messages 101 to 103, leaving edit mode,
// and the keys the window sees before its controls.

#include "forms/znbasemdifrm.h"

#include "base/assertion.h"
#include "base/exceptions.h"
#include "base/zdappexception.h"
#include "controls/zdpanel.h"
#include "controls/znformlistbox.h"
#include "db/zndbobject.h"
#include "forms/znformrights.h"
#include "forms/zngridbasefra.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

namespace {

// Observer method ids of a list window on its subjects.
enum TBaseMDIObserver { boActive = 1, boMaster = 2, boGridFrame = 3 };

// The notification codes of the table objects (TZNDBObject) and frames.
enum TBaseMDINotification { bnData = 1, bnBeforeEdit = 4, bnAfterEdit = 5, bnRowLeft = 8, bnRowJoined = 9 };

// Why a table object reported data: 3 row re-read and 4 edit cancelled leave
// the detail data as they are. The data layer sends 0 (reason unknown): the
// detail data are shown again then, never left stale.
bool DisplayShowsDetailFor(int reason)
{
    return reason != 3 && reason != 4;
}

// Runs the hook unless it is running already; the counter stays right when
// the hook raises.
void DisplayGuarded(int &level, const std::function<void()> &hook)
{
    if (level > 0)
        return;
    ++level;
    const auto done = qScopeGuard([&level] { --level; });
    hook();
}

TObservable::TCallback DisplayCallback(TfrmZNBaseMDI *window, void (TfrmZNBaseMDI::*notify)(int, int))
{
    return [window, notify](void *, int code, int value) {
        (window->*notify)(code, value);
        return 0;
    };
}

} // namespace

// ---- display hooks ----------------------------------------------------------------------------

void TfrmZNBaseMDI::DoPrintData()
{
    DisplayGuarded(FPrintDataLevel, [this] { PrintData(); });
}

void TfrmZNBaseMDI::DoPrintDetailData()
{
    DisplayGuarded(FPrintDetailDataLevel, [this] { PrintDetailData(); });
}

void TfrmZNBaseMDI::DoPrintMasterData()
{
    DisplayGuarded(FPrintMasterDataLevel, [this] { PrintMasterData(); });
}

void TfrmZNBaseMDI::PrintData()
{
    Assert(FPrintDataLevel > 0, objectName() + QStringLiteral(".PrintData wurde direkt aufgerufen!"));
}

void TfrmZNBaseMDI::PrintDetailData()
{
    Assert(FPrintDetailDataLevel > 0, objectName() + QStringLiteral(": PrintDetailData wurde direkt aufgerufen!"));
}

void TfrmZNBaseMDI::PrintMasterData()
{
    Assert(FPrintMasterDataLevel > 0, objectName() + QStringLiteral(": PrintMasterData wurde direkt aufgerufen!"));
}

// ---- observers --------------------------------------------------------------------------------

void TfrmZNBaseMDI::PrepareCallback()
{
    UnprepareCallback();
    if (ActiveZNDBObj) {
        ActiveZNDBObj->Observable().AddObserver(this, boActive,
                                                DisplayCallback(this, &TfrmZNBaseMDI::ActiveObserverNotify));
        FObservedActive = ActiveZNDBObj;
    }
    if (MasterZNDBObj) {
        MasterZNDBObj->Observable().AddObserver(this, boMaster,
                                                DisplayCallback(this, &TfrmZNBaseMDI::MasterObserverNotify));
        FObservedMaster = MasterZNDBObj;
    }
    if (ActiveGridFrame) {
        ActiveGridFrame->Observable().AddObserver(
            this, boGridFrame, DisplayCallback(this, &TfrmZNBaseMDI::ActiveGridFrameObserverNotify));
        FObservedGridFrame = ActiveGridFrame;
    }
}

void TfrmZNBaseMDI::UnprepareCallback()
{
    // From the subjects registered on, also when the references changed since.
    if (FObservedActive)
        FObservedActive->Observable().RemoveObserver(this, boActive);
    if (FObservedMaster)
        FObservedMaster->Observable().RemoveObserver(this, boMaster);
    if (FObservedGridFrame)
        FObservedGridFrame->Observable().RemoveObserver(this, boGridFrame);
    FObservedActive = nullptr;
    FObservedMaster = nullptr;
    FObservedGridFrame = nullptr;
}

void TfrmZNBaseMDI::ActiveObserverNotify(int code, int value)
{
    const auto update = qScopeGuard([this] { UpdateActions(); });
    switch (code) {
    case bnData:
        // Re-reading one row (form message 102) shows it once, when done.
        if (FReReadLevel > 0)
            break;
        DoPrintData();
        if (DisplayShowsDetailFor(value))
            DoPrintDetailData();
        break;
    case bnBeforeEdit:
        // An edit started elsewhere (a grid, a descendant) needs the right too.
        if (!FEditRightAsked && ChangeRightIdent != 0 && !FormPasswordOK(ChangeRightIdent))
            throw EAbort(QStringLiteral("Keine Berechtigung zum Ändern"));
        break;
    case bnAfterEdit:
        SaveValues();
        break;
    case bnRowLeft:
        // Deleted or moved elsewhere: the count no longer holds it.
        RowLeft();
        break;
    case bnRowJoined:
        // A new record saved: the count holds it too.
        RowJoined();
        break;
    default:
        break;
    }
}

void TfrmZNBaseMDI::MasterObserverNotify(int code, int)
{
    if (code == bnData)
        DoPrintMasterData();
}

void TfrmZNBaseMDI::ActiveGridFrameObserverNotify(int code, int)
{
    if (code != bnData)
        return;
    DoPrintData();
    if (FPostLevel == 0)
        DoPrintDetailData();
}

// ---- form messages and edit mode --------------------------------------------------------------

void TfrmZNBaseMDI::RcvFormMessage(TfrmZNBase *sender, int code, qint64 messageData, const QString &text)
{
    TfrmZNBase::RcvFormMessage(sender, code, messageData, text);
    switch (code) {
    case 101:
        DoPrintData();
        break;
    case 102:
        if (ActiveZNDBObj && ReReadActiveRow(messageData)) {
            SetButtonRefreshTimer(6);
            DoPrintData();
        }
        break;
    case 103:
        actTBRefresh->trigger();
        break;
    default:
        break;
    }
}

bool TfrmZNBaseMDI::ReReadActiveRow(qint64 lfdnr)
{
    ++FReReadLevel;
    const auto done = qScopeGuard([this] { --FReReadLevel; });
    return ActiveZNDBObj->RefreshARow(lfdnr);
}

bool TfrmZNBaseMDI::DropEditMode()
{
    if (!TfrmZNBase::DropEditMode())
        return false;
    if (!ActiveZNDBObj)
        return true;
    // A message shown by a failing post deactivates the window, which leaves
    // edit mode again: that call finds the edit still pending.
    if (FDropEditModeLevel > 0)
        return false;
    const TDataSetState state = ActiveZNDBObj->State();
    if (state != TDataSetState::dsEdit && state != TDataSetState::dsInsert)
        return true;
    ++FDropEditModeLevel;
    const auto left = qScopeGuard([this] { --FDropEditModeLevel; });
    // A failed post leaves the edit as the user left it; the caller learns
    // it is unsaved.
    return PostPendingEdit();
}

// ---- keys -------------------------------------------------------------------------------------

void TfrmZNBaseMDI::CanReturnForNextCtrl(QWidget *, bool &)
{
}

namespace {

// Controls in which Enter keeps its own meaning: memos (line break), trees
// and grids (their own keys), and everything on a grid frame.
bool KeyEnterIsOwnedBy(QWidget *control)
{
    if (qobject_cast<QTextEdit *>(control) || qobject_cast<QPlainTextEdit *>(control)
        || qobject_cast<QTreeView *>(control) || qobject_cast<QTableView *>(control))
        return true;
    for (QWidget *w = control; w; w = w->parentWidget())
        if (qobject_cast<TfraGridBase *>(w) || qobject_cast<QAbstractItemView *>(w))
            return true;
    return false;
}

} // namespace

void TfrmZNBaseMDI::MoveOnFrom(QWidget *control)
{
    // Queued, as the key still reaches the control first.
    QPointer<QWidget> from = control;
    QMetaObject::invokeMethod(
        this,
        [from] {
            if (!from)
                return;
            QWidget *next = from->nextInFocusChain();
            while (next && next != from && !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)))
                next = next->nextInFocusChain();
            if (next && next != from)
                next->setFocus(Qt::TabFocusReason);
        },
        Qt::QueuedConnection);
}

bool TfrmZNBaseMDI::BaseMDIKeyPress(QWidget *control, QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier && key == Qt::Key_Insert) {
        actTBNew->trigger();
        return true;
    }
    if (modifiers == Qt::NoModifier && (key == Qt::Key_F3 || key == Qt::Key_F7)) {
        actKLShowList->trigger();
        return true;
    }
    if (modifiers == Qt::ControlModifier && key == Qt::Key_Space) {
        ShowLabelListe();
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && EnterMovesOn && !KeyEnterIsOwnedBy(control)) {
        bool allow = true;
        CanReturnForNextCtrl(control, allow);
        if (allow)
            MoveOnFrom(control);
    }
    return false;
}

bool TfrmZNBaseMDI::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Resize && (watched == this || watched == panToolbar)) ||
        (event->type() == QEvent::Show && watched == this))
        LayoutToolbarPanel();
    // Controls added while the window opens can ask for more room than the
    // frame was given; once they have settled, the frame grows to it.
    if (event->type() == QEvent::Show && watched == this)
        QTimer::singleShot(0, this, [this] { GrowFrameToLayout(); });
    // A toolbar button shown or hidden with its action, or grown with its
    // caption, moves the others.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent ||
         event->type() == QEvent::Resize) &&
        watched->isWidgetType() && static_cast<QWidget *>(watched)->parentWidget() == panToolbar &&
        FToolbarControls.contains(static_cast<QWidget *>(watched)))
        LayoutToolbarPanel();
    // The window sees its controls' keys first; each key once, at the
    // control that has it (the application passes it on to the parents too).
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) && watched->isWidgetType()) {
        auto *control = static_cast<QWidget *>(watched);
        QWidget *focus = QApplication::focusWidget();
        const bool focusInside = focus && isAncestorOf(focus);
        if ((focusInside && control == focus) || (!focusInside && control == this)) {
            if (TakeHeldKey(event))
                return true;
            if (event->type() == QEvent::KeyPress)
                return BaseMDIKeyPress(control, static_cast<QKeyEvent *>(event));
        }
    }
    return TfrmZNBase::eventFilter(watched, event);
}
