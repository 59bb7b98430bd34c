#pragma once
// TfrmZNBaseMDI: the base of the list and edit windows. A list window is a
// child of the main window's MDI area; it opens as an ordinary top-level
// window when the window that opens it (its caller) is not an MDI window, a
// modal dialog for instance.
//
// Two factories open list windows. GetMDIForm brings an open window of the
// class to the front instead of making a second one (unless ForceNew), but
// never one that is disabled, opened for another caller or opened from a
// modal dialog; mode 1 only creates or raises, every other mode prepares and
// opens the window (PrepareMDIForm, OpenMDIForm). GetMDIDialog always makes a
// new window working as a dialog for its caller, which stays disabled until
// the dialog is gone.
//
// Selection: a window that needs a record opens a list and calls Auswahl on
// it; the list disables the requester until a record is chosen (RcvAuswahl)
// or the list closes without one (RcvAuswahlCancel).
//
// A list window is freed when it closes.

#include "base/zdtaskbutton.h"
#include "db/znfilter.h"
#include "forms/znbasefrm.h"

#include <QPointer>
#include <memory>

class QAbstractButton;
class QLabel;
class TfraGridBase;
class TStringList;
class TZNDBObject;
class TZNFilterTree;


class TfrmZNBaseMDI : public TfrmZNBase {
    Q_OBJECT
public:
    explicit TfrmZNBaseMDI(QWidget *parent = nullptr);
    ~TfrmZNBaseMDI() override;

    // False refuses opening the class.
    static bool CanUseFormular() { return true; }

    TfrmZNBase *Caller() const { return FCaller; }
    TfrmZNBaseMDI *SelectionCaller() const { return FSelectionCaller; }
    bool IsDialog() const { return FIsDialog; }
    bool IsNormalWindow() const { return FNormalWindow; }
    bool OpenedAsForm() const { return FOpenedAsForm; }
    bool InOpen() const { return FInOpen; }
    quint8 Mode() const { return FMode; }
    quint8 DialogMode() const { return FDialogMode; }
    TzdTaskButton *TaskButton() const { return FTaskButton; }

    // True when the caller is set and is the main window or still open.
    bool ExistsParent() const;
    // Puts the window into selection mode for requester; nothing when it
    // already serves one.
    void Auswahl(TfrmZNBaseMDI *requester);
    // Chooses the current record for the selection caller and closes.
    void ChooseSelection(TZNDBObject *chosen);

    virtual void PrepareMDIForm(TfrmZNBase *caller, quint8 mode);
    // Descendants open their data; the base shows a top-level window.
    virtual void OpenMDIForm(qint64 lfdnr);
    virtual void PrepareMDIDialog(TfrmZNBase *caller, quint8 dialogMode);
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
    virtual void DoEdit();
    virtual void DoPost();
    virtual void DoCancel();

    // ---- paging, filters and status bar (znbasemdipaging.cpp) ----------------------
    // Opening counts the rows of the filter first: above PageThreshold the
    // window asks before fetching them all, or pages by itself with
    // AutoPage. PageRows 0 shows all rows; Page and LastPage count from 0.
    // The filter list (name=value lines: "PageRows", "Page" and what
    // descendants add) and the free filter are kept per user in
    // UserSetupBin under keys the descendant chooses.
    qint64 RecordCount = 0;
    qint64 PageThreshold = 200;
    bool AutoPage = false;
    qint64 PageRows = 0;
    qint64 Page = 0;
    qint64 LastPage = 0;
    // Shows the page text when a descendant sets it.
    QPointer<QLabel> PageLabel;

    // lfdnr: open that record alone; cursorLfdnr: the record to make current
    // (opened alone when it is not on the page). Raises when counting fails
    // (and, under the free filter, fails again without it) or opening fails.
    virtual void OpenActiveZNDBObj(bool applyFilter, qint64 cursorLfdnr, qint64 lfdnr);
    void OpenPage();
    // Resets the active object's filter and hands it the free filter;
    // descendants set their own filter values around this.
    virtual void SetFilter();
    virtual void WriteToFilterList(TStringList &list) const;
    // Missing, negative or non-numeric values read as 0.
    virtual void ReadFromFilterList(const TStringList &list);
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

protected:
    virtual void TimerAlarm() {}
    virtual void ButtonRefreshTimer() {}
    virtual void DataRefreshTimer() {}

    void StartCreate() override;
    void StartDestroy() override;
    void changeEvent(QEvent *event) override;

private:
    friend TfrmZNBaseMDI *GetMDIForm(const TFormClass &, TfrmZNBase *, quint8, qint64, bool);
    friend TfrmZNBaseMDI *GetMDIDialog(const TFormClass &, TfrmZNBase *, qint64, quint8);
    void PrepareAndOpen(TfrmZNBase *caller, quint8 mode, qint64 lfdnr);
    void CreateTaskButton();

    QPointer<TfrmZNBase> FCaller;
    QPointer<TfrmZNBaseMDI> FSelectionCaller;
    QPointer<TzdTaskButton> FTaskButton;
    bool FOpenedAsForm = false;
    bool FInOpen = false;
    bool FIsDialog = false;
    bool FNormalWindow = false;
    bool FReEnableCaller = false;
    int FAlarmTicks = 0;
    int FButtonRefreshTicks = 0;
    int FDataRefreshTicks = 0;
    quint8 FMode = 0;
    quint8 FDialogMode = 0;

    // ---- paging, filters (znbasemdipaging.cpp) --------------------------------------
    void ResetPaging();
    void ComputeLastPage();
    void CountRecords();
    bool ConfirmLargeResult(qint64 cursorLfdnr);
    void OpenSingleRecord(qint64 lfdnr);
    void ShowCursorRecord(qint64 cursorLfdnr);
    void ShowPageText(const QString &text);
    std::unique_ptr<TZNFilter> FZNFilter;
    QPointer<QAbstractButton> FFilterControl;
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
// Dialog modes: 0 show, 1 change, 2 new.
TfrmZNBaseMDI *GetMDIDialog(const TFormClass &cls, TfrmZNBase *caller, qint64 lfdnr, quint8 dialogMode);
