// The life cycle of a list window: its stored place and grid layout, the
// hand-over to the window-state pool, dialogs on table objects, choosing a
// record for a requester, the question on closing with a pending edit,
// activation and the task-bar button, and the order of the destruction.

#include "forms/znbasemdifrm.h"


#include "base/exceptions.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/titlewidth.h"
#include "controls/verovecontrols.h"
#include "db/vavoraror.h"
#include "db/zndbobject.h"
#include "db/znobjectdataset.h"
#include "db/znpoolobject.h"
#include "forms/auswahlablehnung.h"
#include "forms/btpoolmod.h"
#include "forms/setupcontrols.h"
#include "forms/zngridbasefra.h"
#include "forms/znmainrefs.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

namespace {

// Brings the caller to the front once the closing frame is gone, unless a
// window opened meanwhile (defined below).
void ReturnToCallerLater(TfrmZNBaseMDI *caller, QMdiSubWindow *closingFrame);

// True when some part of the place lies on a screen. A top-level window's
// place is on the desktop; an MDI child's is in its area, which a screen
// holds, so a place beyond every screen's size is off the area too.
bool LifecycleOnSomeScreen(const QRect &place, bool topLevel)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return true;
    for (const QScreen *screen : screens) {
        const QRect shown = topLevel ? screen->geometry() : QRect(QPoint(0, 0), screen->size());
        if (shown.intersects(place))
            return true;
    }
    return false;
}

// The place moved and shrunk as far as needed to lie wholly in the room: a
// stored size from a larger screen or a window grown while it served a pick
// never reaches beyond what the user sees.
QRect LifecycleWithin(const QRect &place, const QRect &room)
{
    const QSize size = place.size().boundedTo(room.size());
    const QPoint at(qBound(room.left(), place.x(), room.left() + room.width() - size.width()),
                    qBound(room.top(), place.y(), room.top() + room.height() - size.height()));
    return QRect(at, size);
}

// A task-bar button's width: as wide as this while the bar has room, never
// narrower than that.
constexpr int TaskButtonWidth = 110;
constexpr int TaskButtonMinWidth = 40;

// Where a new task-bar button goes: after the buttons already there, before
// a closing stretch.

int LifecycleTaskButtonIndex(const QBoxLayout &layout)
{
    int index = layout.count();
    while (index > 0 && layout.itemAt(index - 1)->spacerItem())
        --index;
    return index;
}

bool LifecycleEditing(const TZNDBObject *object)
{
    if (!object)
        return false;
    const TDataSetState state = object->State();
    return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert;
}

} // namespace

// ---- position and grid layout -------------------------------------------------------------------

void TfrmZNBaseMDI::LoadWindowPlace()
{
    if (!SavePosition || !SetupStoresExist())
        return;
    TBTSetup &setup = UserSetup();
    if (!HasWindowPos(setup, *this))
        return;
    const QRect before = geometry();
    LoadWindowPos(setup, *this, FWindowRect);
    // A stored place that no screen shows (another monitor set-up, a damaged
    // value) would hide the window: it takes the default place instead.
    const QRect place(FWindowRect.Left, FWindowRect.Top, FWindowRect.Right, FWindowRect.Bottom);
    if (!LifecycleOnSomeScreen(place, FNormalWindow || !MainWindowRefs().MdiArea)) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        setGeometry(before);
        FWindowRect = TRect{0, 0, 0, 0};
        return;
    }
    FPlaceStored = true;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if ((FNormalWindow || !MainWindowRefs().MdiArea) && screen && !isMaximized())
        setGeometry(LifecycleWithin(geometry(), screen->availableGeometry()));
}

void TfrmZNBaseMDI::SaveWindowPlace()
{
    if (!SavePosition || !SetupStoresExist())
        return;
    SaveWindowPos(UserSetup(), *this, *PlacementFrame());
}

QWidget *TfrmZNBaseMDI::PlacementFrame()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub;
    return this;
}

void TfrmZNBaseMDI::PlaceInMdiArea(QMdiArea &area)
{
    const bool maximized = windowState() & Qt::WindowMaximized;
    setWindowState(windowState() & ~Qt::WindowMaximized);
    const QSize inner = size();
    QMdiSubWindow *sub = area.addSubWindow(this);
    // However the window ends (closed, or ended as a dialog by Escape or a
    // button, which frees it without a close), its frame goes with it: left
    // behind, the empty frame would cover the workspace and stay in the
    // window list.
    connect(this, &QObject::destroyed, sub, &QObject::deleteLater);
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub](Qt::WindowStates before, Qt::WindowStates now) {
        // The frame of the window the user works in takes no focus from a
        // click: a control without focus of its own (a toolbar button, a
        // label) leaves the focus in the field, which is left only when the
        // button's command asks for it. Taken by the frame, the field would
        // be left by the press, its question would stand before the button
        // came up, and the click would be lost. A frame in the back takes
        // the focus, so that a click anywhere on it brings its window forward.
        sub->setFocusPolicy((now & Qt::WindowActive) ? Qt::TabFocus : Qt::StrongFocus);
        if ((now & Qt::WindowActive) && !(before & Qt::WindowActive))
            FormActivate();
        else if (!(now & Qt::WindowActive) && (before & Qt::WindowActive))
            FormDeactivate();
    });
    sub->show();
    // The stored size is the window's own; the frame adds its border. What
    // the window grew to while it was built does not count.
    const QSize border = sub->size() - size();
    if (FPlaceStored) {
        const QSize stored = FWindowRect.Right > 0 && FWindowRect.Bottom > 0
                                 ? QSize(FWindowRect.Right, FWindowRect.Bottom)
                                 : inner;
        sub->setGeometry(LifecycleWithin(QRect(QPoint(FWindowRect.Left, FWindowRect.Top), stored + border),
                                         area.viewport()->rect()));
    } else {
        // The first opening: at least the size the window was built for (its
        // toolbar in one row, its grid's columns, a scrolling card whole), as
        // far as the workspace shows it; the frame alone would fit only what
        // its layout asks at least.
        const QSize designed = (inner.expandedTo(sizeHint()) + border).boundedTo(area.viewport()->size());
        sub->resize(sub->size().expandedTo(designed));
    }
    GrowFrameToLayout();
    if (maximized)
        sub->showMaximized();
}

// Never smaller than its layout and its title need, as far as the
// workspace allows: a stored or built size below it would crush the
// window's fields. Grown, it still lies wholly inside the workspace: its
// lower buttons must not slip under the task bar.
void TfrmZNBaseMDI::GrowFrameToLayout()
{
    auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!frame || !frame->mdiArea() || frame->isMaximized())
        return;
    const QRect room = frame->mdiArea()->viewport()->rect();
    const QSize border = frame->size() - size();
    const QRect grown(frame->pos(), frame->size().expandedTo(minimumSizeHint() + border));
    const QRect inside = LifecycleWithin(grown, room);
    if (inside != frame->geometry())
        frame->setGeometry(inside);
}

// Its title whole in the frame, as far as the workspace is wide.
QSize TfrmZNBaseMDI::minimumSizeHint() const
{
    QSize least = TfrmZNBase::minimumSizeHint();
    const auto *frame = qobject_cast<const QMdiSubWindow *>(parentWidget());
    if (!frame || !frame->mdiArea())
        return least;
    const int border = frame->width() - width();
    const int title = qMin(FrameTitleWidth(*frame), frame->mdiArea()->viewport()->width()) - border;
    least.setWidth(qMax(least.width(), title));
    return least;
}

void TfrmZNBaseMDI::LoadSetupData()
{
    TfrmZNBase::LoadSetupData();
    if (ActiveGridFrame)
        ActiveGridFrame->LoadSetupData();
}

void TfrmZNBaseMDI::AfterCreate()
{
    TfrmZNBase::AfterCreate();
    PrepareCallback();
    FPoolBroughtFrame = FormularPoolObject && FormularPoolObject->GridFrame;
    // A frame from the pool still has its layout; it let go of its rows when
    // it was parked and shows the parked object's rows again.
    if (SaveGrid && ActiveGridFrame && !FPoolBroughtFrame)
        ActiveGridFrame->LoadGridSettings();
    if (FPoolBroughtFrame && ActiveGridFrame == FormularPoolObject->GridFrame)
        ActiveGridFrame->SetDataSource(ActiveGridFrame->DBObject ? ActiveGridFrame->DBObject
                                                                 : FormularPoolObject->ZNDBObject);
    if (!FormularPoolObject || !FormularPoolObject->HoldsWindowState)
        return;
    RecordCount = FormularPoolObject->RecordCount;
    PageRows = FormularPoolObject->PageRows;
    Page = FormularPoolObject->Page;
    LastPage = FormularPoolObject->LastPage;
    if (PageLabel)
        PageLabel->setText(FormularPoolObject->PageCaption);
}

// ---- the window-state pool ----------------------------------------------------------------------

void TfrmZNBaseMDI::HandOverToPool()
{
    TFormularPoolObject *pool = FormularPoolObject;
    if (!pool)
        return;
    FormularPoolObject = nullptr;
    pool->HoldsWindowState = true;
    pool->RecordCount = RecordCount;
    pool->PageRows = PageRows;
    pool->Page = Page;
    pool->LastPage = LastPage;
    pool->PageCaption = PageLabel ? PageLabel->text() : QString();
    if (pool->GridFrame && pool->GridFrame != ActiveGridFrame) {
        // The window made a frame of its own: the one parked before is stale.
        pool->GridFrame->DestroyStep();
        delete pool->GridFrame;
        pool->GridFrame = nullptr;
    }
    if (ActiveGridFrame) {
        // Off the window, so that it survives it.
        ActiveGridFrame->Release();
        pool->GridFrame = ActiveGridFrame;
        ActiveGridFrame = nullptr;
    }
    // The pool's table object stays the pool's, whoever owns the others.
    if (ActiveZNDBObj == pool->ZNDBObject)
        ActiveZNDBObj = nullptr;
    if (MasterZNDBObj == pool->ZNDBObject)
        MasterZNDBObj = nullptr;
    DropFPO(pool);
}

// ---- dialogs and selections ---------------------------------------------------------------------

void TfrmZNBaseMDI::PrepareMDIDialog(TfrmZNBase *caller, TZNDBObject *activeObj, TfraGridBase *gridFrame,
                                     TZNDBObject *masterObj, TfraGridBase *masterGridFrame, quint8 dialogMode)
{
    FCaller = caller;
    if (caller) {
        caller->setEnabled(false);
        FReEnableCaller = true;
    }
    FDialogMode = dialogMode;
    if (activeObj)
        ActiveZNDBObj = activeObj;
    if (gridFrame)
        ActiveGridFrame = gridFrame;
    if (masterObj)
        MasterZNDBObj = masterObj;
    if (masterGridFrame)
        MasterGridFrame = masterGridFrame;
    PrepareCallback();
    if (!ActiveZNDBObj)
        return;
    if (DataSource) {
        FDataSourceRows = std::make_unique<TZNObjectDataSet>(*ActiveZNDBObj);
        DataSource->SetDataSet(FDataSourceRows.get());
    }
    if (dialogMode == 1)
        DoEdit();
    else if (dialogMode == 2)
        DoNew();
}

namespace {

// Brings the caller to the front once the closing frame is gone, unless a
// window was opened in the meantime: that one keeps the front.
QList<QWidget *> OpenWindows(QMdiArea *area)
{
    QList<QWidget *> open;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            open << window;
    if (area)
        for (QMdiSubWindow *frame : area->subWindowList())
            open << frame;
    return open;
}

void ReturnToCallerLater(TfrmZNBaseMDI *caller, QMdiSubWindow *closingFrame)
{
    QPointer<QMdiArea> area = closingFrame ? closingFrame->mdiArea() : nullptr;
    const QList<QWidget *> before = OpenWindows(area);
    const QPointer<TfrmZNBaseMDI> served = closingFrame ? qobject_cast<TfrmZNBaseMDI *>(closingFrame->widget()) : nullptr;
    QTimer::singleShot(0, caller, [caller, area, before, served] {
        // The choice was refused: the list still serves it and keeps the front.
        if (served && served->SelectionCaller())
            return;
        for (QWidget *open : OpenWindows(area))
            if (!before.contains(open))
                return;
        caller->BringToFront();
    });
}

} // namespace

void TfrmZNBaseMDI::ChooseSelection()
{
    TfrmZNBaseMDI *requester = FSelectionCaller;
    TZNDBObject *chosen = ActiveZNDBObj;
    if (!requester || !chosen)
        return;
    if (DGS().dbgWindows)
        DGS().LogXML(QStringLiteral("Auswahl"),
                     XMLLogAttribute(QStringLiteral("Formular"), ClassName()) + u' '
                         + XMLLogAttribute(QStringLiteral("Object"), chosen->ClassName()) + u' '
                         + XMLLogAttribute(QStringLiteral("ID"), QString::number(chosen->LogID())) + u' '
                         + XMLLogAttribute(QStringLiteral("Lfdnr"),
                                           chosen->Get_Active() && !chosen->IsEmpty()
                                               ? QString::number(chosen->Get_LFDNR())
                                               : QStringLiteral("0")),
                     QString());
    if (!chosen->Get_Active() || chosen->IsEmpty())
        return;
    // A choice the database refused is no choice: the list stays open.
    if (!PostPendingEdit())
        return;
    requester->setEnabled(true);
    // The user goes on in the window that asked, not in whichever window
    // was active before this one; a window the choice opens keeps the front.
    ReturnToCallerLater(requester, qobject_cast<QMdiSubWindow *>(parentWidget()));
    const QPointer<TfrmZNBaseMDI> asking = requester;
    TakeSelectionRefusal(*requester);
    requester->RcvAuswahl(this, chosen);
    // A record the requester refused was no choice: this window stays open
    // (it may be the user's own one) for another choice or its cancel.
    if (asking && TakeSelectionRefusal(*asking)) {
        asking->setEnabled(false);
        return;
    }
    FSelectionCaller = nullptr;
    close();
}

// ---- closing, activation, edit mode -------------------------------------------------------------

bool TfrmZNBaseMDI::PostPendingEdit()
{
    try {
        PostActiveForWindow();
        return true;
    } catch (const EAbort &) {
        return false; // silent: whoever aborted has said why
    } catch (...) {
        // Shown and logged; the edit stays pending for the user to mend.
        ApplicationHandleException(std::current_exception());
        return false;
    }
}

void TfrmZNBaseMDI::closeEvent(QCloseEvent *event)
{
    if (!FEditAnswered && !MayCloseWithEdit()) {
        event->ignore();
        return;
    }
    // The dialog's own close ends in done(): answered once is enough.
    const QScopedValueRollback<bool> answered(FEditAnswered, true);
    TfrmZNBase::closeEvent(event);
}

// Escape (the dialog's reject), the toolbar's X of a modal window and OK or
// cancel end the window here without a close event: the pending edit is
// asked for as on closing, so that the window never leaves an edit open in
// its table object.
void TfrmZNBaseMDI::done(int result)
{
    if (!FEditAnswered && !MayCloseWithEdit())
        return;
    const QScopedValueRollback<bool> answered(FEditAnswered, true);
    TfrmZNBase::done(result);
}

void TfrmZNBaseMDI::keyPressEvent(QKeyEvent *event)
{
    if (FSelectionCaller && !isModal() && event->matches(QKeySequence::Cancel)) {
        CancelSelection();
        return;
    }
    TfrmZNBase::keyPressEvent(event);
}

void TfrmZNBaseMDI::CancelSelection()
{
    FSelectionCancelled = FSelectionCaller != nullptr;
    // A window that stays open (its pending edit kept) cancelled nothing.
    if (!close())
        FSelectionCancelled = false;
}

bool TfrmZNBaseMDI::MayCloseWithEdit()
{
    if (!LifecycleEditing(ActiveZNDBObj))
        return true;
    if (UnsavedNewRowUntouched()) {
        DropUnsavedNewRow();
        return true;
    }
    return AskCloseWithPendingEdit();
}

bool TfrmZNBaseMDI::AskCloseWithPendingEdit()
{
    // Without a person nothing is decided: the window and its edit stay.
    const int answer = MsgBoxKeepingData(this, QStringLiteral("Möchten Sie die Änderungen speichern?"),
                                         QStringLiteral("Fenster schließen"), MB_YESNOCANCEL | MB_ICONQUESTION,
                                         mrCancel);
    switch (answer) {
    case mrYes:
        // A post the window refused (it has said why) keeps the window open.
        return PostPendingEdit() && !LifecycleEditing(ActiveZNDBObj);
    case mrNo:
        DoCancel();
        return true;
    default:
        return false;
    }
}

// ---- the new row written at once ----------------------------------------------------------------

void TfrmZNBaseMDI::NewRowWrittenAtOnce()
{
    FUnsavedNewRow = 0;
    FNewRowValues.clear();
    if (!ActiveZNDBObj || !ActiveZNDBObj->ExistsDS())
        return;
    FUnsavedNewRow = ActiveZNDBObj->Get_LFDNR();
    for (const auto &field : ActiveZNDBObj->WorkDataset().Fields())
        FNewRowValues << field->AsVariant();
}

bool TfrmZNBaseMDI::HoldsUnsavedNewRow() const
{
    return FUnsavedNewRow != 0 && ActiveZNDBObj && LifecycleEditing(ActiveZNDBObj) && ActiveZNDBObj->ExistsDS()
           && ActiveZNDBObj->Get_LFDNR() == FUnsavedNewRow;
}

// Nothing typed or set since it was written, pending typing included.
bool TfrmZNBaseMDI::UnsavedNewRowUntouched()
{
    if (!HoldsUnsavedNewRow())
        return false;
    try {
        WritePendingValues();
    } catch (...) {
        return false; // what was typed cannot even be written: touched
    }
    const auto &fields = ActiveZNDBObj->WorkDataset().Fields();
    if (qsizetype(fields.Count()) != FNewRowValues.size())
        return false;
    for (int i = 0; i < fields.Count(); ++i)
        if (!fields[i].Calculated() && fields[i].AsVariant() != FNewRowValues[i])
            return false;
    return true;
}

void TfrmZNBaseMDI::DropUnsavedNewRow()
{
    FUnsavedNewRow = 0;
    FNewRowValues.clear();
    ActiveZNDBObj->Cancel();
    ActiveZNDBObj->Delete();
}

void TfrmZNBaseMDI::WritePendingValues()
{
    if (FDataSourceRows)
        FDataSourceRows->UpdateRecord();
}

TfrmZNBaseMDI *TfrmZNBaseMDI::WaitedFor() const
{
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *window = qobject_cast<TfrmZNBaseMDI *>(form.data());
            window && window != this && window->isVisible()
            && (window->FSelectionCaller == this || (window->FIsDialog && window->FCaller == this)))
            return window;
    return nullptr;
}

void TfrmZNBaseMDI::FormActivate()
{
    // A window waiting for a pick or for its dialog stays behind it, greyed:
    // whatever makes it the active window (a click on its frame, its task-bar
    // button, the window manager handing the activation back to the
    // workspace's last window), the window it waits for comes to the front
    // again with the focus, so that what the user types goes there.
    if (!isEnabled())
        if (TfrmZNBaseMDI *waitedFor = WaitedFor()) {
            QTimer::singleShot(0, waitedFor, [waitedFor] { waitedFor->BringToFront(); });
            return;
        }
    if (FTaskButton)
        FTaskButton->SetDown(true);
}

void TfrmZNBaseMDI::FormDeactivate()
{
    // A failed post has been shown and keeps the edit; nothing more here.
    DropEditMode();
}

bool TfrmZNBaseMDI::event(QEvent *event)
{
    // An MDI child hears of its activation through its sub-window.
    if (PlacementFrame() == this) {
        if (event->type() == QEvent::WindowActivate)
            FormActivate();
        else if (event->type() == QEvent::WindowDeactivate)
            FormDeactivate();
    }
    return TfrmZNBase::event(event);
}

void TfrmZNBaseMDI::Set_Hidden(bool value)
{
    if (FHidden == value)
        return;
    FHidden = value;
    PlacementFrame()->setVisible(!value);
}

void TfrmZNBaseMDI::BringToFront()
{
    Set_Hidden(false);
    QWidget *frame = PlacementFrame();
    if (frame->isMinimized())
        frame->showNormal();
    frame->show();
    frame->raise();
    frame->activateWindow();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

// ---- the task-bar button ------------------------------------------------------------------------

void TfrmZNBaseMDI::CreateTaskButton()
{
    const TMainWindowRefs &refs = MainWindowRefs();
    FTaskButton = new TzdTaskButton(refs.Taskbar);
    FTaskButton->setObjectName(QStringLiteral("tskbtn") + objectName().mid(3));
    FTaskButton->SetForm(this);
    FTaskButton->SetAllowAllUp(false);
    FTaskButton->SetShowCaption(true);
    // As wide as a caption needs up to a fixed width; with many windows open
    // the buttons share the bar, so the main window never grows beyond the
    // screen for them.
    FTaskButton->setMinimumWidth(TaskButtonMinWidth);
    FTaskButton->setMaximumWidth(TaskButtonWidth);
    FTaskButton->setSizePolicy(QSizePolicy::Expanding, FTaskButton->sizePolicy().verticalPolicy());
    SetFlatTaskButton(refs.FlatTaskButtons);
    if (QMenu *menu = refs.TaskbarMenu) {
        FTaskButton->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(FTaskButton, &QWidget::customContextMenuRequested, menu, [menu, button = FTaskButton](QPoint at) {
            // The menu's commands act on the window of the button it was opened on.
            menu->setProperty("popupComponent", QVariant::fromValue<QObject *>(button));
            menu->popup(button->mapToGlobal(at));
        });
    }
    FTaskButton->SetGroupIndex(10);
    if (refs.Taskbar)
        if (auto *row = qobject_cast<QBoxLayout *>(refs.Taskbar->layout()))
            row->insertWidget(LifecycleTaskButtonIndex(*row), FTaskButton);
    FTaskButton->SetDown(true);
    FTaskButton->SetCaption(windowTitle());
    FTaskButton->setToolTip(windowTitle());
    FTaskButton->setEnabled(isEnabled());
    FTaskButton->OnClick = [this](QObject *) { BringToFront(); };
    FTaskButton->OnMiddleClick = [this](QObject *) { close(); };
}

void TfrmZNBaseMDI::SetFlatTaskButton(bool flat)
{
    if (!FTaskButton)
        return;
    FTaskButton->SetFlat(flat);
    FTaskButton->SetSeparators(flat ? TzdSeparators(spRight) : TzdSeparators());
}

// ---- destruction ----------------------------------------------------------------------------------

void TfrmZNBaseMDI::StartDestroy()
{
    TfrmZNBase::StartDestroy();
    SaveWindowPlace();
    if (SaveGrid && ActiveGridFrame)
        ActiveGridFrame->SaveGridSettings();
    HandOverToPool();
    ReleaseCallers();
    UnprepareCallback();
    ReleaseObjects();
    if (FNormalWindow)
        ShowApplication();
}

void TfrmZNBaseMDI::ReleaseCallers()
{
    auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    // Closing the window the user works in, he returns to the window that
    // opened it (or that it picked for), not to whichever was active before.
    const bool active = frame && frame->mdiArea() && frame->mdiArea()->activeSubWindow() == frame;
    TfrmZNBaseMDI *backTo = nullptr;
    const bool picking = FSelectionCaller != nullptr;
    if (TfrmZNBaseMDI *requester = FSelectionCaller) {
        FSelectionCaller = nullptr;
        requester->setEnabled(true);
        requester->RcvAuswahlCancel(this);
        ReturnToCallerLater(requester, frame);
    }
    if (ExistsParent()) {
        auto *list = qobject_cast<TfrmZNBaseMDI *>(FCaller.data());
        if (FReEnableCaller) {
            FCaller->setEnabled(true);
            if (list)
                ReturnToCallerLater(list, frame);
        } else if (list && !picking && active && list->isVisible()) {
            backTo = list;
        }
        if (list)
            list->RcvClose(this);
    }
    if (backTo && active)
        ReturnToCallerLater(backTo, frame);
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *list = qobject_cast<TfrmZNBaseMDI *>(form.data()); list && list->FCaller == this)
            list->FCaller = nullptr;
}

void TfrmZNBaseMDI::ReleaseObjects()
{
    if (FDataSourceRows) {
        if (DataSource && DataSource->DataSet() == FDataSourceRows.get())
            DataSource->SetDataSet(nullptr);
        FDataSourceRows->Detach();
        FDataSourceRows.reset();
    }
    if (OwnsObjects) {
        if (MasterZNDBObj == ActiveZNDBObj)
            MasterZNDBObj = nullptr;
        if (ActiveZNDBObj)
            DropPool(ActiveZNDBObj);
        if (MasterZNDBObj)
            DropPool(MasterZNDBObj);
    }
    ActiveZNDBObj = nullptr;
    MasterZNDBObj = nullptr;
}
