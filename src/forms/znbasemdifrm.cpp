/*
 * Opens list windows and runs what they share: main-menu items, the task-bar button, the selection
 * caller, countdowns and the basic record operations. GetMDIForm first looks for an open window it
 * may take over; failing that, it goes through MDIMayOpen and MDINewWindow, where GetMDIDialog
 * starts at once. Both factories prepare a window before they open it, and FInOpen is set only
 * during the opening step. Apart from this, AllTimerTick drives TimerTick in each open list
 * window, which runs a hook when the count stored by its setter reaches 0.
 */
#include "forms/znbasemdifrm.h"

#include "base/zdmsgbox.h"
#include "controls/zdtaskbutton.h"
#include "db/vavoraror.h"
#include "db/zndbobject.h"
#include "forms/znformrights.h"
#include "forms/znmainrefs.h"
#include "schema/dmbtkv.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopeGuard>

namespace {

void MDIWindowsLog(const QString &text)
{
    if (DGS().dbgWindows)
        DGS().LogXML(QStringLiteral("Windows"), QString(), XMLLogText(text));
}

// A window that list windows open from as children: the main window or a
// list window that is an MDI child itself. Anything else (a modal dialog, a
// top-level list) makes the new list a top-level window.
bool MDIIsMdiWindow(const QWidget *window)
{
    if (window && window == MainWindowRefs().MainWindow)
        return true;
    const auto *list = qobject_cast<const TfrmZNBaseMDI *>(window);
    return list && !list->IsNormalWindow();
}

// The class's own refusal comes first, so no right is checked for a class that cannot be used at
// all. A right of 0 opens without a check.
bool MDIMayOpen(const TFormClass &cls)
{
    if (!cls.CanUseFormular())
        return false;
    const int right = cls.GetRightIdent();
    return right == 0 || FormPasswordOK(right);
}

// A new list window of the class, its creation steps run, placed in the MDI
// area unless it is a top-level window; nullptr when its creation failed.
TfrmZNBaseMDI *MDINewWindow(const TFormClass &cls, bool normal)
{
    TfrmZNBase *made = cls.New();
    auto *window = qobject_cast<TfrmZNBaseMDI *>(made);
    if (!window) {
        // Nothing else owns the form yet, so one that is not a list window has to be deleted here.
        delete made;
        return nullptr;
    }
    window->SetNormalWindow(normal);
    TFormPtr<TfrmZNBase> created = RunFormCreation(window);
    if (!created)
        return nullptr;
    // From here the window owns itself: it is freed when it closes.
    created.release();
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A top-level window is not shown here: OpenMDIForm or OpenMDIDialog does that once it is
    // prepared. Without an MDI area the other kind is shown at once.
    if (!normal && MainWindowRefs().MdiArea)
        window->PlaceInMdiArea(*MainWindowRefs().MdiArea);
    else if (!normal)
        window->show();
    return window;
}

} // namespace

TfrmZNBaseMDI::TfrmZNBaseMDI(QWidget *parent) : TfrmZNBase(parent)
{
    resize(465, 250);
    // Before StartCreate: descendants put the actions on their toolbar there.
    CreateBaseMDIActions();
}

QMenu *TfrmZNBaseMDI::AddMainMenuItem(const QString &caption, int groupIndex)
{
    // Two parts of a window adding to its "Bearbeiten" fill one menu.
    for (QMenu *existing : std::as_const(FMainMenuItems))
        if (existing->title() == caption && existing->property("GroupIndex").toInt() == groupIndex)
            return existing;
    auto *menu = new QMenu(caption, this);
    // The index is stored on the menu because the search above needs it: the same caption under
    // another index makes a second menu.
    menu->setProperty("GroupIndex", groupIndex);
    FMainMenuItems << menu;
    return menu;
}

TfrmZNBaseMDI::~TfrmZNBaseMDI()
{
    // No observer may call a window that is gone.
    UnprepareCallback();
    delete FTaskButton;
}

void TfrmZNBaseMDI::StartCreate()
{
    TfrmZNBase::StartCreate();
    if (objectName().isEmpty())
        setObjectName(ClassName().mid(1)); // TfrmKunden: frmKunden
    LoadWindowPlace();
    CreateTaskButton();
}

void TfrmZNBaseMDI::changeEvent(QEvent *event)
{
    TfrmZNBase::changeEvent(event);
    // Events can arrive before StartCreate has made the button, or after it is gone; the base
    // class has handled them by then.
    if (!FTaskButton)
        return;
    if (event->type() == QEvent::WindowTitleChange) {
        FTaskButton->SetCaption(windowTitle());
        FTaskButton->setToolTip(windowTitle());
        // A longer title wants a wider frame.
        updateGeometry();
        if (isVisible())
            GrowFrameToLayout();
    } else if (event->type() == QEvent::EnabledChange) {
        FTaskButton->setEnabled(isEnabled());
    }
}

bool TfrmZNBaseMDI::ExistsParent() const
{
    // FCaller turns null by itself when the caller is destroyed, so a freed caller ends here.
    if (!FCaller)
        return false;
    if (FCaller == MainWindowRefs().MainWindow)
        return true;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (form == FCaller)
            return true;
    return false;
}

void TfrmZNBaseMDI::Auswahl(TfrmZNBaseMDI *requester)
{
    // The first requester keeps the list. A later one returns before setEnabled, so it is not left
    // greyed by a list that does not serve it.
    if (FSelectionCaller || !requester)
        return;
    FSelectionCaller = requester;
    requester->setEnabled(false);
    // The pick buttons show with the window, not on the next beat of the update.
    UpdateActions();
}

void TfrmZNBaseMDI::PrepareMDIForm(TfrmZNBase *caller, quint8 mode)
{
    // A call without a caller keeps the earlier one, while the mode is replaced each time.
    if (caller)
        FCaller = caller;
    FMode = mode;
}

void TfrmZNBaseMDI::OpenMDIForm(qint64)
{
    if (FNormalWindow)
        show();
}

void TfrmZNBaseMDI::OpenMDIDialog(qint64)
{
    if (FNormalWindow)
        show();
}

void TfrmZNBaseMDI::RcvAuswahl(TfrmZNBaseMDI *, TZNDBObject *)
{
}

void TfrmZNBaseMDI::RcvAuswahlCancel(TfrmZNBaseMDI *)
{
}

void TfrmZNBaseMDI::RcvClose(TfrmZNBaseMDI *)
{
}

void TfrmZNBaseMDI::PrepareAndOpen(TfrmZNBase *caller, quint8 mode, qint64 lfdnr)
{
    PrepareMDIForm(caller, mode);
    FInOpen = true;
    FOpenFor = lfdnr;
    // Clears both values also when OpenMDIForm raises, so a failed opening does not leave the
    // window marked as opening.
    const auto leaveOpen = qScopeGuard([this] {
        FInOpen = false;
        FOpenFor = 0;
    });
    OpenMDIForm(lfdnr);
}

TfrmZNBaseMDI *GetMDIForm(const TFormClass &cls, TfrmZNBase *caller, quint8 mode, qint64 lfdnr, bool forceNew)
{
    // No caller counts as an MDI opening, so such a call can reuse a window.
    const bool normal = caller && !MDIIsMdiWindow(caller);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    if (!forceNew && !normal) {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms()) {
            auto *open = qobject_cast<TfrmZNBaseMDI *>(form.data());
            // A window opened without a caller may be taken by anyone. One opened for A is skipped
            // for B, and also for a call without a caller, unless it serves every caller. Skipping
            // the caller itself lets a list open a second window of its own class.
            if (!open || !cls.IsInstance(*open) || !open->isEnabled() || !open->FOpenedAsForm || open == caller
                || (open->FCaller && open->FCaller != caller && !open->ServesEveryCaller()))
                continue;
            MDIWindowsLog(QStringLiteral("Öffne vorhanden: ") + cls.Name);
            // Mode 1 only raises the window.
            if (mode != 1)
                open->PrepareAndOpen(caller, mode, lfdnr);
            open->BringToFront();
            return open;
        }
    }
    // Reached only when a new window is needed; raising an open one does not ask for the right
    // again.
    if (!MDIMayOpen(cls))
        return nullptr;
    MDIWindowsLog(QStringLiteral("Open: ") + cls.Name);
    TfrmZNBaseMDI *window = MDINewWindow(cls, normal);
    if (!window)
        return nullptr;
    // Marks the window as reusable for later calls. Windows from GetMDIDialog do not get this
    // mark, so the search above passes them over.
    window->FOpenedAsForm = true;
    if (mode != 1)
        window->PrepareAndOpen(caller, mode, lfdnr);
    return window;
}

TfrmZNBaseMDI *GetMDIDialog(const TFormClass &cls, TfrmZNBase *caller, TZNDBObject *activeObj, qint64 lfdnr,
                            TfraGridBase *gridFrame, TZNDBObject *masterObj, TfraGridBase *masterGridFrame,
                            quint8 dialogMode)
{
    if (!MDIMayOpen(cls))
        return nullptr;
    MDIWindowsLog(QStringLiteral("Öffne neu: ") + cls.Name);
    TfrmZNBaseMDI *window = MDINewWindow(cls, caller && !MDIIsMdiWindow(caller));
    if (!window)
        return nullptr;
    window->FIsDialog = true;
    window->PrepareMDIDialog(caller, activeObj, gridFrame, masterObj, masterGridFrame, dialogMode);
    window->FInOpen = true;
    // The guard holds the bare pointer, so OpenMDIDialog must not delete the window directly.
    const auto leaveOpen = qScopeGuard([window] { window->FInOpen = false; });
    window->OpenMDIDialog(lfdnr);
    return window;
}

TfrmZNBaseMDI *GetMDIDialog(const TFormClass &cls, TfrmZNBase *caller, qint64 lfdnr, quint8 dialogMode)
{
    return GetMDIDialog(cls, caller, nullptr, lfdnr, nullptr, nullptr, nullptr, dialogMode);
}

int TfrmZNBaseMDI::GetTimerTicks(int kind)
{
    // The results are right only while AllTimerTick runs at this interval: 2000 / 250 gives 8
    // ticks, 1000 / 250 gives 4 and 4000 / 250 gives 16.
    constexpr int kMainTimerInterval = 250;
    switch (kind) {
    case 0:
        return 0;
    case 1:
    case 3:
    case 5:
    case 6:
        return 2000 / kMainTimerInterval;
    case 2:
        return 1000 / kMainTimerInterval;
    case 4:
        return 4000 / kMainTimerInterval;
    default:
        ShowMessage(QStringLiteral("GetTimerTicks: unbekannt"));
        // An unknown kind is reported and then acts like kind 0: the setter stops its countdown.
        return 0;
    }
}

void TfrmZNBaseMDI::SetTimerAlarm(int kind)
{
    FAlarmTicks = GetTimerTicks(kind);
}

void TfrmZNBaseMDI::SetButtonRefreshTimer(int kind)
{
    FButtonRefreshTicks = GetTimerTicks(kind);
}

void TfrmZNBaseMDI::SetDataRefreshTimer(int kind)
{
    FDataRefreshTicks = GetTimerTicks(kind);
}

namespace {

// Counts one countdown down; true when it has just run out.
bool MDICountDown(int &ticks)
{
    if (ticks <= 0)
        return false;
    // A count of 4 gives true on the fourth call; after that the test above holds it at 0.
    return --ticks == 0;
}

} // namespace

void TfrmZNBaseMDI::TimerTick()
{
    // The count is already 0 when its hook runs, so a new value set in the hook survives. A hook
    // that starts a countdown handled further down loses one tick at once: 4 set in TimerAlarm for
    // the button refresh is 3 after this call.
    if (MDICountDown(FAlarmTicks))
        TimerAlarm();
    if (MDICountDown(FButtonRefreshTicks))
        ButtonRefreshTimer();
    if (MDICountDown(FDataRefreshTicks))
        DataRefreshTimer();
}

void AllTimerTick()
{
    if (dmBTKV)
        dmBTKV->HeartBeat();
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *list = qobject_cast<TfrmZNBaseMDI *>(form.data()))
            list->TimerTick();
}

void TfrmZNBaseMDI::DoNew()
{
    if (ActiveZNDBObj)
        ActiveZNDBObj->Insert();
}

void TfrmZNBaseMDI::DoPost()
{
    if (!ActiveZNDBObj)
        return;
    // When Post raises, the lines below are not reached: the row still counts as unsaved and
    // DoCancel can still take it away.
    ActiveZNDBObj->Post();
    // Saved by the user: the new row stays.
    FUnsavedNewRow = 0;
    FNewRowValues.clear();
}

void TfrmZNBaseMDI::DoCancel()
{
    // Such a row is already written, so cancelling the edit alone would leave it behind; it has to
    // be dropped instead.
    if (HoldsUnsavedNewRow())
        DropUnsavedNewRow();
    else if (ActiveZNDBObj)
        ActiveZNDBObj->Cancel();
}
