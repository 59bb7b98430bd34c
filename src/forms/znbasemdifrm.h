#pragma once
// TfrmZNBaseMDI: the base of the list and edit windows. A list window is a
// child of the main window's MDI area; it opens as an ordinary top-level
// window when the window that opens it (its caller) is not an MDI window, a
// modal dialog for instance.
//
// Two factories open list windows. GetMDIForm brings an open window of the
// class to the front instead of making a second one (unless ForceNew), but
// never one that is disabled, opened for another caller (unless it serves
// every caller) or opened from a modal dialog; mode 1 only creates or
// raises, every other mode prepares and opens the window (PrepareMDIForm,
// OpenMDIForm). GetMDIDialog always makes a new window working as a dialog
// for its caller, which stays disabled until the dialog is gone.
//
// Selection: a window that needs a record opens a list and calls Auswahl on
// it; the list disables the requester until a record is chosen (RcvAuswahl)
// or the list closes without one (RcvAuswahlCancel).
//
// A list window is freed when it closes.

#include "base/types.h"
#include "controls/zdtaskbutton.h"
#include "db/znfilter.h"
#include "forms/znbasefrm.h"

#include <QPointer>
#include <QKeySequence>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>

class QAbstractButton;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class TFormularPoolObject;
class TMark;
class TfraGridBase;
class TStringList;
class TZNDBObject;
class TZNFilterTree;
class TZNObjectDataSet;
class TzdBevel;
class TzdDataSource;
class TzdPanel;
class TzdSpeedButton;


class TfrmZNBaseMDI : public TfrmZNBase {
    Q_OBJECT
public:
    explicit TfrmZNBaseMDI(QWidget *parent = nullptr);
    ~TfrmZNBaseMDI() override;

    // False refuses opening the class.
    static bool CanUseFormular() { return true; }
    // True for a window of which the workspace holds one for every caller
    // (the print window): GetMDIForm takes it over for a caller other than
    // the one it was opened for.
    virtual bool ServesEveryCaller() const { return false; }

    TfrmZNBase *Caller() const { return FCaller; }
    TfrmZNBaseMDI *SelectionCaller() const { return FSelectionCaller; }
    // The choice ended by "Auswahl abbrechen" or Escape, not by closing the
    // list: the requester may take back what it began for the choice.
    bool SelectionCancelled() const { return FSelectionCancelled; }
    bool IsDialog() const { return FIsDialog; }
    bool IsNormalWindow() const { return FNormalWindow; }
    bool OpenedAsForm() const { return FOpenedAsForm; }
    bool InOpen() const { return FInOpen; }
    quint8 Mode() const { return FMode; }
    quint8 DialogMode() const { return FDialogMode; }
    TzdTaskButton *TaskButton() const { return FTaskButton; }

    // The window's own items of the main menu, shown in the main window's
    // menu bar while it is the active list window: an item with the group
    // index of a main item takes that item's place, the others stand between
    // the main items by their index. An own "Aktionen" (40) or "E&xtras" (50)
    // item gets the main item's entries after its own, so that they stay
    // reachable. A second call with the same caption and index returns the
    // item made first. The window owns the menus.
    QMenu *AddMainMenuItem(const QString &caption, int groupIndex);
    const QList<QMenu *> &MainMenuItems() const { return FMainMenuItems; }

    // True when the caller is set and is the main window or still open.
    bool ExistsParent() const;
    // Puts the window into selection mode for requester; nothing when it
    // already serves one.
    void Auswahl(TfrmZNBaseMDI *requester);
    // Chooses the active object's current record for the selection caller
    // (posted first; logged as "Auswahl") and closes. Nothing without a
    // selection caller, an active object or a current row; a failed post is
    // shown and keeps the list open.
    void ChooseSelection();

    virtual void PrepareMDIForm(TfrmZNBase *caller, quint8 mode);
    // Descendants open their data; the base shows a top-level window.
    virtual void OpenMDIForm(qint64 lfdnr);
    // Stores the caller (disabled until the dialog is gone) and each
    // reference given, registers the observers and, with an active object,
    // starts an edit (mode 1) or a new row (mode 2).
    virtual void PrepareMDIDialog(TfrmZNBase *caller, TZNDBObject *activeObj, TfraGridBase *gridFrame,
                                  TZNDBObject *masterObj, TfraGridBase *masterGridFrame, quint8 dialogMode);
    virtual void OpenMDIDialog(qint64 lfdnr);

    // Call-backs to a caller or requester.
    virtual void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen);
    virtual void RcvAuswahlCancel(TfrmZNBaseMDI *sender);
    virtual void RcvClose(TfrmZNBaseMDI *sender);

    // Countdowns in main-timer ticks (250 ms), 0 stopped; each runs once:
    // a hook that wants repetition sets its countdown again. Kinds: 0 stop,
    // 1 and 3: 2 s, 2: 1 s, 4: 4 s, 5 (data refresh) as 1, 6 (button
    // refresh) as 3.
    virtual void SetTimerAlarm(int kind);
    virtual void SetButtonRefreshTimer(int kind);
    virtual void SetDataRefreshTimer(int kind);
    static int GetTimerTicks(int kind);
    // One main-timer tick: counts the three countdowns down.
    virtual void TimerTick();

    // Before the creation steps: the factories decide it from the caller.
    void SetNormalWindow(bool normal) { FNormalWindow = normal; }

    // The table objects and grid frames the window works on; the window owns
    // none of them unless OwnsObjects is set (then it hands the two objects
    // back to their pool when it is destroyed).
    TfraGridBase *ActiveGridFrame = nullptr;
    TZNDBObject *ActiveZNDBObj = nullptr;
    TZNDBObject *MasterZNDBObj = nullptr;
    TfraGridBase *MasterGridFrame = nullptr;
    bool OwnsObjects = false;

    // The standard record operations on the active table object.
    virtual void DoNew();
    // False when the change right is refused (the check has said why).
    virtual bool DoEdit();
    virtual void DoPost();
    // Drops the pending edit; an unsaved new row written at once goes with it.
    virtual void DoCancel();
    // The active object's current row was written the moment the user asked
    // for a new record (its number reserved so). Until the user saves it,
    // leaving it unsaved takes it away again, so that no empty record stays
    // behind: "Nein" to the question on closing, or closing while nothing in
    // it was changed (then without the question).
    void NewRowWrittenAtOnce();

    // ---- life cycle: position, grid layout, window-state pool, closing -------------------
    // The position is read at creation and written at destruction through
    // the user's settings; the grid layout of the active frame is loaded
    // after creation (not when a pool object brought the frame) and saved at
    // destruction. Descendants clear the flags in StartCreate.
    bool SavePosition = true;
    bool SaveGrid = true;
    // The position as read (left, top, width, height of the inner area);
    // all 0 when none was stored or it lay off every screen.
    const TRect &WindowRect() const { return FWindowRect; }
    // Taken by a pooled descendant in StartCreate; the window hands its
    // frame and paging state back into it and parks it at destruction.
    TFormularPoolObject *FormularPoolObject = nullptr;
    // Handed to the active object when the window is prepared as a dialog.
    TzdDataSource *DataSource = nullptr;

    // Flat task-bar button with a right separator, or raised without.
    virtual void SetFlatTaskButton(bool flat);
    bool Hidden() const { return FHidden; }
    void Set_Hidden(bool value);
    // The window becomes active or stops being so: activation presses the
    // task-bar button, deactivation leaves edit mode.
    virtual void FormActivate();
    virtual void FormDeactivate();
    // Posts the pending edit of the active object. A failed post is shown,
    // the edit stays pending and the answer is false.
    bool PostPendingEdit();
    // Shows the window, restores it when minimised and brings it to the front.
    void BringToFront();
    // The frame the window moves in: its MDI sub-window, else itself.
    QWidget *PlacementFrame();
    // Puts the window into the MDI area at its stored place (the area's own
    // place when none was stored).
    void PlaceInMdiArea(QMdiArea &area);
    // In the workspace, wide enough for its title as well.
    QSize minimumSizeHint() const override;

    // ---- paging, filters and status bar (znbasemdipaging.cpp) ----------------------
    // Opening counts the rows of the filter first: above PageThreshold the
    // window asks before fetching them all, or pages by itself with
    // AutoPage. PageRows 0 shows all rows; Page and LastPage count from 0.
    // The filter list (name=value lines: "PageRows", "Page" and what
    // descendants add) and the free filter are kept per user in
    // UserSetupBin under keys the descendant chooses. The pool object
    // carries the paging state from one window of the class to the next.
    qint64 RecordCount = 0;
    qint64 PageThreshold = 200;
    bool AutoPage = false;
    qint64 PageRows = 0;
    qint64 Page = 0;
    qint64 LastPage = 0;
    // Shows the page text when a descendant sets it.
    QPointer<QLabel> PageLabel;

    // lfdnr: open that record alone; cursorLfdnr: the record to make current
    // (opened alone when it is not on the page). A window that took its open
    // object along (reused, or from the window pool) keeps its rows and shows
    // its current one, unless it was opened for a record: then cursorLfdnr.
    // Raises when counting fails (and, under the free filter, fails again
    // without it) or opening fails.
    virtual void OpenActiveZNDBObj(bool applyFilter, qint64 cursorLfdnr, qint64 lfdnr);
    // "Aktualisieren": the rows read again, standing on the current one. A
    // result opened by one record's key (a jump to that record) is its
    // search again instead, standing on that record, so that the list shows
    // again what its search finds.
    void RefreshRows();
    // The list's rows and their count read again, on the page shown.
    void RefreshList();
    void OpenPage();
    // OpenPage; a read the user stopped as ReadRowsUnlessStopped has it.
    void OpenPageUnlessStopped();
    // Resets the active object's filter and hands it the free filter;
    // descendants set their own filter values around this.
    virtual void SetFilter();
    virtual void WriteToFilterList(TStringList &list) const;
    // Missing, negative or non-numeric values read as 0.
    virtual void ReadFromFilterList(const TStringList &list);
    // The writers keep the texts they store in the pool object; a reader
    // whose text differs from the pool object's closes its table object, so
    // that the rows parked under the old filter are read again.
    void ReadFilter(const QString &key);
    void WriteFilter(const QString &key);
    // A stored free filter that cannot be read is reported and left empty.
    void ReadZNFilter(const QString &key);
    void WriteZNFilter(const QString &key);
    // Creates the free filter once and offers it every field of obj's model;
    // control (may be none) shows by its colour whether the filter is on.
    void SetupZNFilter(TZNDBObject &obj, QAbstractButton *control);
    void SetupZNFilterTree(TZNFilterTree &tree);
    void DeactivateZNFilter();
    TZNFilter *ZNFilter() const { return FZNFilter.get(); }
    bool ZNFilterOn() const { return FZNFilter && FZNFilter->Active(); }

    // What the page, search and filter actions do, and when they are enabled.
    void ShowFirstPage();
    void ShowPriorPage();
    void ShowNextPage();
    void ShowLastPage();
    bool CanShowPriorPage() const { return Page > 0; }
    bool CanShowNextPage() const { return Page < LastPage; }
    void FltSuche();
    void FltOpenPage();
    void FltEdit();
    void FltClear();
    bool CanFltClear() const { return ZNFilterOn(); }
    // Colours the filter control: red while the free filter is on.
    void UpdateFilterControl();

    // The text in the main window's status panel (znstatusbar.h).
    static void StatusBar(const QString &text);

    // "alle markieren", "alle Markierungen aufheben": every row of the
    // marks' list marked (or unmarked) after the question, with the marks'
    // report; then the grid and the record shown again. False when the
    // question was not answered yes.
    bool MarkAllRows(TMark &marks, bool mark, const QString &question);

protected:
    void AfterCreate() override;
    void LoadSetupData() override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    // Escape: in selection mode it cancels the choice.
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

    virtual void TimerAlarm() {}
    virtual void ButtonRefreshTimer() {}
    virtual void DataRefreshTimer() {}
    // The data-refresh countdown in ticks, where no timer kind fits.
    void SetDataRefreshTicks(int ticks) { FDataRefreshTicks = ticks; }

    void StartCreate() override;
    void StartDestroy() override;
    void changeEvent(QEvent *event) override;

private:
    friend TfrmZNBaseMDI *GetMDIForm(const TFormClass &, TfrmZNBase *, quint8, qint64, bool);
    friend TfrmZNBaseMDI *GetMDIDialog(const TFormClass &, TfrmZNBase *, TZNDBObject *, qint64, TfraGridBase *,
                                       TZNDBObject *, TfraGridBase *, quint8);
    void PrepareAndOpen(TfrmZNBase *caller, quint8 mode, qint64 lfdnr);
    void CreateTaskButton();

    QPointer<TfrmZNBase> FCaller;
    QPointer<TfrmZNBaseMDI> FSelectionCaller;
    bool FSelectionCancelled = false;
    void CancelSelection();
    QPointer<TzdTaskButton> FTaskButton;
    QList<QMenu *> FMainMenuItems;
    bool FOpenedAsForm = false;
    bool FInOpen = false;
    // While the window opens: the record it was asked to show (0: none).
    qint64 FOpenFor = 0;
    bool FIsDialog = false;
    bool FNormalWindow = false;
    bool FReEnableCaller = false;
    int FAlarmTicks = 0;
    int FButtonRefreshTicks = 0;
    int FDataRefreshTicks = 0;
    quint8 FMode = 0;
    quint8 FDialogMode = 0;

    // ---- life cycle ----
    // The window this one waits for, greyed: its picker, or the dialog it
    // opened; none.
    TfrmZNBaseMDI *WaitedFor() const;
    void LoadWindowPlace();
    void SaveWindowPlace();
    void LoadGridLayout();
    void HandOverToPool();
    void ReleaseCallers();
    void ReleaseObjects();
    bool AskCloseWithPendingEdit();
    // Whether the window may close as far as the pending edit goes: none,
    // an untouched new row (taken away), or the user's answer.
    bool MayCloseWithEdit();
    // Set while the window closes after the pending edit was answered.
    bool FEditAnswered = false;
    // ---- the new row written at once ----
    bool HoldsUnsavedNewRow() const;
    bool UnsavedNewRowUntouched();
    void DropUnsavedNewRow();
    qint64 FUnsavedNewRow = 0;
    QList<QVariant> FNewRowValues;
    TRect FWindowRect{0, 0, 0, 0};
    bool FPlaceStored = false;
    bool FHidden = false;
    bool FPoolBroughtFrame = false;
    std::unique_ptr<TZNObjectDataSet> FDataSourceRows;

public:
    // ---- actions, record display, toolbar and keys ----------------------------------------------
    // (znbasemdiactions.cpp, znbasemdidisplay.cpp, znbasemditoolbar.cpp)
    //
    // The actions every list window shares; descendants show them on their
    // toolbar and give behaviour to those the base leaves empty. Record
    // actions run only what the permissions allow, after the right of the
    // operation (0: none asked). Every action is reported through the
    // application's exception handler when it fails; a refused right ends it
    // silently.
    //
    // The window shows its current record only through DoPrintData and its
    // two siblings, which never run their hook inside itself; the observers
    // registered by PrepareCallback call them when the active object, the
    // master object or the active grid frame changes.
    QAction *actTBHelp = nullptr, *actTBFirst = nullptr, *actTBPrior = nullptr, *actTBNext = nullptr,
            *actTBLast = nullptr, *actTBRefresh = nullptr, *actTBNew = nullptr, *actTBChange = nullptr,
            *actTBEdit = nullptr, *actTBPost = nullptr, *actTBDelete = nullptr, *actTBGoto = nullptr,
            *actTBLupe = nullptr, *actTBAuswahl = nullptr, *actTBAuswahlCancel = nullptr, *actTBClose = nullptr,
            *actMSFirst = nullptr, *actMSPrior = nullptr, *actMSNext = nullptr, *actMSLast = nullptr,
            *actKLShowList = nullptr, *actTBDrucken = nullptr, *actTBSendMail = nullptr, *actTBFilter = nullptr,
            *actTBFilterClear = nullptr, *actTBEMails = nullptr, *actFltOpenFirst = nullptr,
            *actFltOpenPrev = nullptr, *actFltOpenNext = nullptr, *actFltOpenLast = nullptr,
            *actFltSuche = nullptr, *actFltOpenPage = nullptr, *actTBClpbdCopy = nullptr,
            *actMenAuswahlliste = nullptr, *actTBTelefon = nullptr, *actTBDetailsuche = nullptr,
            *actTBDokumente = nullptr, *actSimpleTextbaustein = nullptr, *actZoomMemo = nullptr,
            *actTBPreise = nullptr, *actTBOP = nullptr, *actTBUmsatz = nullptr, *actTBArtikel = nullptr,
            *actTBAP = nullptr, *actTBKontakte = nullptr, *actTBLieferprogramm = nullptr, *actTBKunden = nullptr,
            *actTBProvision = nullptr, *actTBFibuKonten = nullptr, *actTBKopieren = nullptr,
            *actTBStueckliste = nullptr, *actTBGruppen = nullptr, *actTBEinkauf = nullptr,
            *actTBBuchungen = nullptr, *actTBSeriennummern = nullptr, *actTBSernrPosition = nullptr,
            *actTBZahlungseingang = nullptr, *actTBZahlungsausgang = nullptr, *actTBSumme = nullptr,
            *actTBKundeZuordnen = nullptr, *actTBSernrSearch = nullptr, *actMenMarkAll = nullptr,
            *actMenUnmarkAll = nullptr, *actMenCopyMark = nullptr, *actTBSuche = nullptr,
            *actTBAufgaben = nullptr, *actTBLager = nullptr, *actTBNeueAufgabe = nullptr,
            *actTBNeuerTermin = nullptr, *actTBNeuerKontakt = nullptr, *actTBVorschau = nullptr;

    // The record operations the window allows (descendants set them in StartCreate).
    bool AllowNew = false;
    bool AllowEdit = false;
    bool AllowPost = false;
    bool AllowDelete = false;
    // Rights asked before new, change and delete; 0 asks none.
    int NewRightIdent = 1;
    int ChangeRightIdent = 2;
    int DeleteRightIdent = 3;
    // Asked before a delete; empty deletes without asking.
    QString DeleteQuestion = QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen?");
    // Enter in an edit field moves on to the next control.
    bool EnterMovesOn = false;
    // The group of text blocks the window's edit fields choose from
    // ("Kunde", "Artikel" ...); below it, one subgroup per field. Empty:
    // the general group.
    QString TextbausGruppe;

    // Show the current record, its detail data, the master record; a call
    // made while the same hook runs does nothing.
    void DoPrintData();
    void DoPrintDetailData();
    void DoPrintMasterData();
    bool inPrintData() const { return FPrintDataLevel > 0; }
    bool inPrintMasterData() const { return FPrintMasterDataLevel > 0; }
    bool inDropEditMode() const { return FDropEditModeLevel > 0; }

    // Registers (removes) the observers on the active and master objects and
    // the active grid frame; a window that exchanges one of them calls
    // UnprepareCallback before and PrepareCallback after.
    virtual void PrepareCallback();
    virtual void UnprepareCallback();

    // Posts a pending edit of the active object. False when the post failed:
    // the error has been shown and the edit stays pending, so that shutdown,
    // options or imports do not go on as if it were saved.
    bool DropEditMode() override;
    // Besides 1 and 2: 101 shows the current record again, 102 re-reads the
    // row with the record number data and shows it, 103 refreshes the list.
    void RcvFormMessage(TfrmZNBase *sender, int code, qint64 data, const QString &text) override;

    // What the idle update sets: the change button's caption and the enabled
    // states of the record and selection actions.
    void UpdateActions();

    // The run-time toolbar: hidden until its first control is placed.
    TzdPanel *panToolbar = nullptr;
    TzdBevel *bevTBTop = nullptr, *bevTBLeft = nullptr, *bevTBBottom = nullptr;
    void PlaceToolbarControl(QWidget *control);
    TzdSpeedButton *CreateToolbarButton(QAction *action, bool showText = false, int minWidth = 0,
                                        bool noPlace = false, bool noSeparator = false);
    void CreateToolbarButtons(std::initializer_list<QAction *> actions);
    TzdSpeedButton *CreateHelpButton();
    // Kinds: 0 navigation, 1 new/delete/change, 2 change, 3 selection; the
    // last button made, nullptr for an unknown kind (which is reported).
    TzdSpeedButton *AddToolbarButton(int kind);
    virtual void AddToolbar(std::initializer_list<int> kinds);

protected:
    // The display hooks: only through DoPrintData and its siblings (a direct
    // call is a programming error and raises EAssertionFailed).
    virtual void PrintData();
    virtual void PrintDetailData();
    virtual void PrintMasterData();
    // Called when the active object has entered edit state.
    virtual void SaveValues() {}
    // The controls write what the user typed into the active object (to see
    // whether a new row was touched); the base writes those bound to
    // DataSource.
    virtual void WritePendingValues();
    // Asked before Enter moves on from control; clearing allow keeps it there.
    virtual void CanReturnForNextCtrl(QWidget *control, bool &allow);
    // Notifications of the observed subjects (codes of TZNDBObject and TfraZNBase).
    virtual void ActiveObserverNotify(int code, int value);
    virtual void MasterObserverNotify(int code, int value);
    virtual void ActiveGridFrameObserverNotify(int code, int value);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateBaseMDIActions();
    void ConnectBaseMDIActions();
    void RunBaseMDIAction(QAction *action, const std::function<void()> &handler);
    void CreateToolbarPanel();
    void LayoutToolbarPanel();
    // The frame grown to what the window's layout needs, within the workspace.
    void GrowFrameToLayout();
    bool BaseMDIKeyPress(QWidget *control, QKeyEvent *event);
    // The one command the key runs where several hold it at once (the
    // nearest: the focused part's, the window's, the main window's, the
    // frame's); none where Qt finds a single one itself (znbasemdikeycommands.cpp).
    QAction *KeyCommand(QWidget *focus, const QKeySequence &key);
    // Takes such a key from Qt's shortcuts (its override) and runs the
    // command on the key press that follows; true when it took the event.
    bool TakeHeldKey(QEvent *event);
    QPointer<QAction> FKeyCommand;
    QKeySequence FHeldKey;
    void MoveOnFrom(QWidget *control);
    void PostActiveForWindow();
    bool ReReadActiveRow(qint64 lfdnr);
    void actTBNewExecute();
    void actTBEditExecute();
    void actTBPostExecute();
    void actTBChangeExecute();
    void actTBDeleteExecute();
    void actTBRefreshExecute();
    void actTBDokumenteExecute();
    void actTBAuswahlExecute();
    void actTBCloseExecute();

    QTimer *FActionUpdateTimer = nullptr;
    QPointer<TzdSpeedButton> FHelpButton;
    int FNextToolbarPos = 0;
    // The controls placed on the toolbar, in their order (LayoutToolbarControls).
    QList<QPointer<QWidget>> FToolbarControls;
    int LayoutToolbarControls();
    int FPrintDataLevel = 0;
    int FPrintDetailDataLevel = 0;
    int FPrintMasterDataLevel = 0;
    int FDropEditModeLevel = 0;
    int FPostLevel = 0;
    int FReReadLevel = 0;
    // Set while DoEdit starts the edit it has already asked the right for.
    bool FEditRightAsked = false;
    // The subjects the observers are registered on.
    TZNDBObject *FObservedActive = nullptr;
    TZNDBObject *FObservedMaster = nullptr;
    QPointer<TfraGridBase> FObservedGridFrame;
    // ---- end of actions, record display, toolbar and keys --------------------------------------

    // ---- paging, filters (znbasemdipaging.cpp) --------------------------------------
    void ResetPaging();
    void ComputeLastPage();
    // Counts, asks before many rows, opens the page and finds the cursor
    // record (see OpenActiveZNDBObj); raises EQueryStopped when the user
    // stopped a read.
    void ReadRows(qint64 cursorLfdnr);
    // ReadRows; a read the user stopped is read once more without the
    // user's filter (switched off and stored so), or without a filter left
    // the list stays empty.
    void ReadRowsUnlessStopped(qint64 cursorLfdnr);
    void ReadStopped(qint64 cursorLfdnr);
    void CountRecords();
    static QString FilterFailedMessage(const std::exception &e);
    bool ConfirmLargeResult(qint64 cursorLfdnr);
    void OpenSingleRecord(qint64 lfdnr);
    bool OpenRememberedRecordAlone(qint64 cursorLfdnr);
    void ShowCursorRecord(qint64 cursorLfdnr);
    void ShowPageText(const QString &text);
    // The count of the rows shown: "n Datensätze gefunden" or the page's rows.
    void ShowCountText();
    // A row left the active object's rows (deleted, moved to another list).
    void RowLeft();
    // A new row joined them (its insert was saved).
    void RowJoined();
    // The free filter switched off because its read failed or was stopped
    // (not by the user), and stored so at once under the key it was read
    // from: a read that hangs again must not come back with the next opening.
    void SwitchOffFailedFilter();
    std::unique_ptr<TZNFilter> FZNFilter;
    QPointer<QAbstractButton> FFilterControl;
    QString FZNFilterKey;
    bool FZNFilterOffByFailure = false;
};

TfrmZNBaseMDI *GetMDIForm(const TFormClass &cls, TfrmZNBase *caller, quint8 mode, qint64 lfdnr, bool forceNew);
template <class T>
T *GetMDIForm(TfrmZNBase *caller, quint8 mode = 0, qint64 lfdnr = 0, bool forceNew = false)
{
    return static_cast<T *>(GetMDIForm(TFormClass::Of<T>(), caller, mode, lfdnr, forceNew));
}
// The main timer's tick: the data module's keep-alive, then the countdowns of
// every open list window in creation order.
void AllTimerTick();
// Dialog modes: 0 show, 1 change, 2 new. The references not nil are handed
// to the new window (PrepareMDIDialog).
TfrmZNBaseMDI *GetMDIDialog(const TFormClass &cls, TfrmZNBase *caller, TZNDBObject *activeObj, qint64 lfdnr,
                            TfraGridBase *gridFrame, TZNDBObject *masterObj, TfraGridBase *masterGridFrame,
                            quint8 dialogMode);
// Without table objects.
TfrmZNBaseMDI *GetMDIDialog(const TFormClass &cls, TfrmZNBase *caller, qint64 lfdnr, quint8 dialogMode);
