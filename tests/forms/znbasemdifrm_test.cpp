// Opening list windows: when an open one comes back and when a new one is
// made, the caller relation of dialogs and selections, and the task-bar
// button that follows its window.

#include "base/zdmsgboxscript.h"
#include "controls/zdtaskbutton.h"
#include "forms/znbasemdifrm.h"
#include "forms/znformrights.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Opens windows through GetMDIForm and GetMDIDialog and checks which instance comes back, whether
// the caller is disabled meanwhile and which calls the windows receive. TfrmKunden writes its
// calls to this one static journal, which the fixture and the tests clear before the part they
// compare. Closing leaves the deletion to the event loop, so FlushClosedWindows has to run before
// anything that depends on the window being gone is checked. Countdowns run on ticks given by
// hand, not on real time.
QStringList &ListJournal()
{
    static QStringList journal;
    return journal;
}

// Prepare and Open are noted and passed on to the base, which does the real work; the three Rcv
// calls are only noted. Their sender is named because the test compares who reported.
class TfrmKunden : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    void PrepareMDIForm(TfrmZNBase *caller, quint8 mode) override
    {
        ListJournal() << QStringLiteral("Prepare %1").arg(mode);
        TfrmZNBaseMDI::PrepareMDIForm(caller, mode);
    }
    void OpenMDIForm(qint64 lfdnr) override
    {
        // InOpen() is written as 1 or 0, so "Open 7 1" shows that the flag was already set when
        // this method was entered.
        ListJournal() << QStringLiteral("Open %1 %2").arg(lfdnr).arg(InOpen());
        TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    }
    void RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *) override
    {
        ListJournal() << QStringLiteral("Auswahl von ") + sender->objectName();
    }
    void RcvAuswahlCancel(TfrmZNBaseMDI *sender) override
    {
        ListJournal() << QStringLiteral("Abbruch von ") + sender->objectName();
    }
    void RcvClose(TfrmZNBaseMDI *sender) override { ListJournal() << QStringLiteral("Zu: ") + sender->objectName(); }
};

// Counts the countdowns that ran out.
class TfrmTicker : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    int Alarms = 0;
    int DataRefreshes = 0;

protected:
    void TimerAlarm() override { ++Alarms; }
    void DataRefreshTimer() override { ++DataRefreshes; }
};

// The static members answer for the class before a window exists: Usable can forbid opening, and
// 20498 is the ident handed to the right check.
class TfrmArtikel : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // Static, so a value set by one test would reach the next; SetUp sets it back to true.
    static inline bool Usable = true;
    static bool CanUseFormular() { return Usable; }
    static int GetRightIdent() { return 20498; }
};

// Deletes what closing left for the event loop.
void FlushClosedWindows()
{
    // The nullptr receiver covers all objects, so each pending deletion is carried out at once
    // without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ListWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ListJournal().clear();
        TfrmArtikel::Usable = true;
        SetFormRightCheck([](int) { return true; });
    }
    void TearDown() override
    {
        // Entries are QPointers, which turn null when their window is deleted, hence the check
        // before closing.
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (form)
                form->close();
        FlushClosedWindows();
        SetFormRightCheck(nullptr);
    }
};

TEST_F(ListWindow, AnOpenWindowComesBackForTheSameOrNoCaller)
{
    TfrmKunden *first = GetMDIForm<TfrmKunden>(nullptr, 0, 7);
    ASSERT_TRUE(first);
    EXPECT_EQ(ListJournal(), QStringList({"Prepare 0", "Open 7 1"}));
    EXPECT_FALSE(first->InOpen());
    // Reused: prepared and opened again, nothing new made.
    ListJournal().clear();
    EXPECT_EQ(GetMDIForm<TfrmKunden>(nullptr, 3, 8), first);
    EXPECT_EQ(ListJournal(), QStringList({"Prepare 3", "Open 8 1"}));
    // Mode 1 only raises.
    ListJournal().clear();
    EXPECT_EQ(GetMDIForm<TfrmKunden>(nullptr, 1, 9), first);
    EXPECT_TRUE(ListJournal().isEmpty());
    // ForceNew makes a second one.
    TfrmKunden *second = GetMDIForm<TfrmKunden>(nullptr, 0, 0, true);
    EXPECT_NE(second, first);

    // A caller-less window serves any caller; then it belongs to that one.
    TfrmArtikel *callerA = GetMDIForm<TfrmArtikel>(nullptr);
    // Needs ForceNew, or the caller-less callerA would come back instead of a second caller.
    TfrmArtikel *callerB = GetMDIForm<TfrmArtikel>(nullptr, 0, 0, true);
    EXPECT_EQ(GetMDIForm<TfrmKunden>(callerA), first);
    EXPECT_EQ(first->Caller(), callerA);
    // First already belongs to callerA, so callerB gets the next free one.
    TfrmKunden *forB = GetMDIForm<TfrmKunden>(callerB);
    EXPECT_EQ(forB, second); // the next window without a caller
    TfrmKunden *third = GetMDIForm<TfrmKunden>(callerA);
    EXPECT_EQ(third, first);
    // A disabled window (waiting for a selection) is not reused.
    first->setEnabled(false);
    second->setEnabled(false);
    // First would match callerA and second now belongs to callerB; with both disabled, a new
    // window has to be made.
    TfrmKunden *fresh = GetMDIForm<TfrmKunden>(callerA);
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, second);
}

TEST_F(ListWindow, AWindowOpenedFromAModalDialogIsTopLevelAndNeverReused)
{
    auto dialog = MakeBaseForm<TfrmZNBase>();
    TfrmKunden *fromDialog = GetMDIForm<TfrmKunden>(dialog.get());
    ASSERT_TRUE(fromDialog);
    EXPECT_TRUE(fromDialog->IsNormalWindow());
    EXPECT_NE(GetMDIForm<TfrmKunden>(dialog.get()), fromDialog);
    // Closed and deleted while the dialog, its caller, still exists.
    fromDialog->close();
    FlushClosedWindows();
}

// Two barriers stand before opening: CanUseFormular, which counts for dialogs too, and the right
// check with the class's ident. Either one gives nullptr and leaves no window behind.
TEST_F(ListWindow, TheClassOrTheRightCanRefuseOpening)
{
    TfrmArtikel::Usable = false;
    EXPECT_EQ(GetMDIForm<TfrmArtikel>(nullptr), nullptr);
    EXPECT_EQ(GetMDIDialog(TFormClass::Of<TfrmArtikel>(), nullptr, 0, 2), nullptr);
    TfrmArtikel::Usable = true;
    QList<int> asked;
    SetFormRightCheck([&](int ident) {
        asked << ident;
        return false;
    });
    EXPECT_EQ(GetMDIForm<TfrmArtikel>(nullptr), nullptr);
    EXPECT_EQ(asked, QList<int>({20498}));
    EXPECT_TRUE(OpenBaseForms().empty());
}

TEST_F(ListWindow, ADialogDisablesItsCallerUntilItIsGone)
{
    TfrmKunden *caller = GetMDIForm<TfrmKunden>(nullptr);
    caller->setObjectName(QStringLiteral("frmCaller"));
    TfrmZNBaseMDI *dialog = GetMDIDialog(TFormClass::Of<TfrmArtikel>(), caller, 5, 2);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsDialog());
    // The mode is the last argument, 2.
    EXPECT_EQ(dialog->DialogMode(), 2);
    EXPECT_FALSE(caller->isEnabled());
    // Dialogs are never handed out again.
    EXPECT_NE(GetMDIForm<TfrmArtikel>(nullptr), dialog);
    ListJournal().clear();
    dialog->close();
    FlushClosedWindows();
    EXPECT_TRUE(caller->isEnabled());
    // Only the closing is reported to the caller: no selection was running, so there is no
    // "Abbruch".
    EXPECT_EQ(ListJournal(), QStringList({"Zu: frmArtikel"}));
}

TEST_F(ListWindow, ASelectionEndsWithAChoiceOrACancel)
{
    TfrmKunden *requester = GetMDIForm<TfrmKunden>(nullptr);
    TfrmArtikel *list = GetMDIForm<TfrmArtikel>(requester);
    // The requester is disabled from here until the list has gone, so it cannot be used while the
    // choice is open.
    list->Auswahl(requester);
    EXPECT_FALSE(requester->isEnabled());
    // Nothing to choose without a table object: the list stays.
    list->ChooseSelection();
    FlushClosedWindows();
    EXPECT_FALSE(requester->isEnabled());
    // "von" occurs in the entries for a choice and for a cancel alike, so an empty result means
    // that neither was reported.
    EXPECT_TRUE(ListJournal().filter(QStringLiteral("von")).isEmpty());

    ListJournal().clear();
    list->close();
    FlushClosedWindows();
    EXPECT_TRUE(requester->isEnabled());
    // Closing without a choice counts as a cancel, and the cancel is reported before the close.
    EXPECT_EQ(ListJournal(), QStringList({"Abbruch von frmArtikel", "Zu: frmArtikel"}));
}

TEST_F(ListWindow, TheTaskButtonFollowsItsWindow)
{
    TfrmKunden *window = GetMDIForm<TfrmKunden>(nullptr);
    // A QPointer, so that after closing the test can see the button was deleted and not merely
    // hidden.
    QPointer<TzdTaskButton> button = window->TaskButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->objectName(), QStringLiteral("tskbtnKunden"));
    window->setWindowTitle(QStringLiteral("Kunden - Meier"));
    EXPECT_EQ(button->Caption(), QStringLiteral("Kunden - Meier"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Kunden - Meier"));
    window->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    window->setEnabled(true);
    EXPECT_TRUE(button->isEnabled());
    window->close();
    FlushClosedWindows();
    EXPECT_TRUE(button.isNull());
}

// The argument is a kind, not a number of ticks: kind 2 runs 4 ticks and kind 5 runs 8. After 7
// ticks the alarm has come and the data refresh has not; the eighth brings it. Twenty more ticks
// change nothing, as a countdown does not start again by itself.
TEST_F(ListWindow, ACountdownRunsOnceWhenItsTicksAreDone)
{
    TfrmTicker *ticker = GetMDIForm<TfrmTicker>(nullptr);
    ticker->SetDataRefreshTimer(5);
    ticker->SetTimerAlarm(2);
    for (int tick = 1; tick <= 7; ++tick)
        AllTimerTick();
    EXPECT_EQ(ticker->Alarms, 1); // 4 ticks
    EXPECT_EQ(ticker->DataRefreshes, 0);
    AllTimerTick();
    EXPECT_EQ(ticker->DataRefreshes, 1);
    for (int tick = 0; tick < 20; ++tick)
        AllTimerTick();
    EXPECT_EQ(ticker->DataRefreshes, 1);
    EXPECT_EQ(ticker->Alarms, 1);

    // Pairs of kind and expected ticks; kind 0 gives 0. Kind 7 lies past the table, shows a
    // message and also gives 0.
    const std::pair<int, int> kinds[] = {{0, 0}, {1, 8}, {2, 4}, {3, 8}, {4, 16}, {5, 8}, {6, 8}};
    for (const auto &[kind, ticks] : kinds)
        EXPECT_EQ(TfrmZNBaseMDI::GetTimerTicks(kind), ticks) << kind;
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("GetTimerTicks: unbekannt"));
    EXPECT_EQ(TfrmZNBaseMDI::GetTimerTicks(7), 0);
    EXPECT_EQ(answers.Remaining(), 0);
}

} // namespace

#include "znbasemdifrm_test.moc"
