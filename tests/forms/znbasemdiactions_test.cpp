// The shared actions of a list window on a real table object (the table
// versions of a company database): shortcuts, permissions and rights, the
// delete question, the change button, the guarded display hooks and their
// observers, the form messages 101 to 103, leaving edit mode, the toolbar and
// the keys the window sees first.

#include "schemasupport/tableclasstestdb.h"

#include "base/assertion.h"
#include "base/codepage.h"
#include "base/zdappexception.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdpanel.h"
#include "controls/zdspeedbutton.h"
#include "db/vavoraror.h"
#include "base/imagelist.h"
#include "forms/znbaseactionimages.h"
#include "forms/znbasemdifrm.h"
#include "forms/znformrights.h"
#include "forms/zngridbasefra.h"
#include "schema/btobj_system.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QStyle>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives a TfrmZNBaseMDI window against the table TABLEVERSIONS and compares the dataset state,
// the stored rows and the hook calls that come out of it. The subclass here overrides the window's
// hooks to record them, and the fixture ties one such window to an open table object and to a
// right check that it answers itself. The tests then trigger actions, send keys or form messages,
// or scroll the table, and read those records. Asked, Refused and Shown are shared state, so a
// test clears them before it counts. The pictures are compared at the end without the fixture.
class TfrmVersionen : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    // Hook names in call order. An entry is added once the base hook has returned, so a base hook
    // that throws leaves none.
    QStringList Shown;
    // Runs inside PrintData, while the guard of DoPrintData is still held, so a test can scroll or
    // throw from there. Empty means nothing extra happens.
    std::function<void()> OnPrintData;
    int SavedValues = 0;
    int ButtonRefreshes = 0;
    // Overwrites whatever the window passes in as allow; false keeps the focus where it is when
    // Return is pressed.
    bool AllowReturn = true;

    // Reaches the protected hook without going through DoPrintData, which is the misuse that has
    // to raise EAssertionFailed.
    void CallPrintDataDirectly() { PrintData(); }

protected:
    void PrintData() override
    {
        // The base comes first because it raises the assertion when the guard is not set; nothing
        // is recorded then and OnPrintData does not run.
        TfrmZNBaseMDI::PrintData();
        Shown << QStringLiteral("Data");
        if (OnPrintData)
            OnPrintData();
    }
    void PrintDetailData() override
    {
        TfrmZNBaseMDI::PrintDetailData();
        Shown << QStringLiteral("Detail");
    }
    void PrintMasterData() override
    {
        TfrmZNBaseMDI::PrintMasterData();
        Shown << QStringLiteral("Master");
    }
    void SaveValues() override { ++SavedValues; }
    void ButtonRefreshTimer() override { ++ButtonRefreshes; }
    void CanReturnForNextCtrl(QWidget *, bool &allow) override { allow = AllowReturn; }
};

// Empty bodies for the frame's hooks, so that a frame can exist without grid settings or clicks.
// Only its Observable() is used, to send notifications by hand.
class TfraGridDouble : public TfraGridBase {
    Q_OBJECT
public:
    using TfraGridBase::TfraGridBase;
    void LoadGridSettings() override {}
    void SaveGridSettings() override {}
    void GridColumnClick(int) override {}
    void MarkCellClicked(int) override {}
};

// Versions may not go below 0: a post that breaks it fails in the database.
void ListActionsCheckConstraint(TSchemaTestDatabase &db)
{
    // The constraint name is part of the contract: the tests look for CHK_TV_VERMAJOR in the error
    // text. Setting VERMAJOR to -1 is accepted by the table object and fails only when the record
    // is posted.
    db.Exec(QStringLiteral("alter table TABLEVERSIONS add constraint CHK_TV_VERMAJOR check (VERMAJOR >= 0);\n"));
}

class ListActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        Data = std::make_unique<TTableClassDatabase>(ListActionsCheckConstraint);
        Versions = TTableVersions::GetObjHandle();
        Versions->Open();
        // The check is installed globally and captures this, so TearDown has to take it out again.
        // The ident is noted before the answer is given, so refused questions are counted too.
        SetFormRightCheck([this](int ident) {
            Asked << ident;
            return !Refused.contains(ident);
        });
        Window = MakeBaseForm<TfrmVersionen>();
        // This name shows up in the assertion text "frmVersionen.PrintData wurde direkt
        // aufgerufen!".
        Window->setObjectName(QStringLiteral("frmVersionen"));
        // The object is set before PrepareCallback. Whoever swaps it or adds others later calls
        // UnprepareCallback first and PrepareCallback afterwards, as the observer test does.
        Window->ActiveZNDBObj = Versions.get();
        Window->PrepareCallback();
    }
    // The order matters: a pending edit is cancelled while the window still exists, the window
    // goes before the handle because it holds only a raw pointer to the table object, and the
    // database goes last.
    void TearDown() override
    {
        if (Window && Versions->State() != TDataSetState::dsBrowse)
            Versions->Cancel();
        Window.reset();
        Versions = {};
        SetFormRightCheck(nullptr);
        Data.reset();
    }
    // Asks the database itself and not Versions, so a record still in insert state does not count.
    int Rows() { return Data->Db.Value(QStringLiteral("select count(*) from TABLEVERSIONS")).toInt(); }
    // Key presses and focus checks need an active window. ASSERT_TRUE requires a void function and
    // leaves only this helper, not the calling test.
    void ShowActive()
    {
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    // Members are destroyed in reverse order, so Window, Versions and Data go in the same order as
    // in TearDown.
    std::unique_ptr<TTableClassDatabase> Data;
    TZNObjHandle<TTableVersions> Versions;
    TFormPtr<TfrmVersionen> Window;
    // Right idents in the order they were asked: 1 for new, 2 for change, 3 for delete.
    QList<int> Asked;
    // Idents the check answers with false; an empty list grants everything.
    QList<int> Refused;
};

// The spy counts the triggered signal and not the effect, so a shortcut passes even where its
// action then does nothing. F3 and F7 share one action and therefore take two rows.
TEST_F(ListActions, EveryShortcutReachesItsAction)
{
    ShowActive();
    const struct {
        QKeyCombination Key;
        QAction *TfrmZNBaseMDI::*Action;
    } cases[] = {
        {Qt::CTRL | Qt::Key_F11, &TfrmZNBaseMDI::actTBFirst},
        {QKeyCombination(Qt::Key_F11), &TfrmZNBaseMDI::actTBPrior},
        {QKeyCombination(Qt::Key_F12), &TfrmZNBaseMDI::actTBNext},
        {Qt::CTRL | Qt::Key_F12, &TfrmZNBaseMDI::actTBLast},
        {QKeyCombination(Qt::Key_F5), &TfrmZNBaseMDI::actTBRefresh},
        {QKeyCombination(Qt::Key_Insert), &TfrmZNBaseMDI::actTBNew},
        {QKeyCombination(Qt::Key_F2), &TfrmZNBaseMDI::actTBEdit},
        {Qt::CTRL | Qt::Key_Delete, &TfrmZNBaseMDI::actTBDelete},
        {Qt::CTRL | Qt::Key_Q, &TfrmZNBaseMDI::actTBGoto},
        {Qt::CTRL | Qt::Key_S, &TfrmZNBaseMDI::actTBLupe},
        {Qt::CTRL | Qt::Key_P, &TfrmZNBaseMDI::actTBDrucken},
        {Qt::CTRL | Qt::Key_M, &TfrmZNBaseMDI::actTBSendMail},
        {Qt::SHIFT | Qt::CTRL | Qt::Key_Q, &TfrmZNBaseMDI::actTBEMails},
        {Qt::CTRL | Qt::Key_K, &TfrmZNBaseMDI::actTBClpbdCopy},
        {Qt::CTRL | Qt::Key_B, &TfrmZNBaseMDI::actMenAuswahlliste},
        {Qt::CTRL | Qt::Key_W, &TfrmZNBaseMDI::actTBTelefon},
        {Qt::CTRL | Qt::Key_F, &TfrmZNBaseMDI::actTBDetailsuche},
        {Qt::SHIFT | Qt::CTRL | Qt::Key_D, &TfrmZNBaseMDI::actTBDokumente},
        {Qt::CTRL | Qt::Key_Down, &TfrmZNBaseMDI::actSimpleTextbaustein},
        {Qt::CTRL | Qt::Key_O, &TfrmZNBaseMDI::actZoomMemo},
        {QKeyCombination(Qt::Key_F3), &TfrmZNBaseMDI::actKLShowList},
        {QKeyCombination(Qt::Key_F7), &TfrmZNBaseMDI::actKLShowList},
    };
    for (const auto &c : cases) {
        QAction *action = Window.get()->*c.Action;
        // A new spy for each row starts at 0, so the F7 row does not count the F3 press on the
        // same action.
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keyClick(Window.get(), c.Key.key(), c.Key.keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1) << action->objectName().toStdString() << " "
                                        << QKeySequence(c.Key).toString().toStdString();
    }
    // The Insert row may have opened a new record, which must not stay pending.
    if (Versions->State() == TDataSetState::dsInsert)
        Versions->Cancel();
}

// The two flags are checked at different points. New asks right 1 first and looks at AllowNew
// afterwards, so Asked is {1} even when nothing happens; edit without AllowEdit stops before
// asking, so Asked stays empty.
TEST_F(ListActions, RecordActionsAskTheirRightAndRunOnlyWhatTheWindowAllows)
{
    const struct {
        const char *Name;
        QAction *TfrmZNBaseMDI::*Action;
        // The one flag switched on for the row; nullptr leaves both off.
        bool TfrmZNBaseMDI::*Allow;
        QList<int> Refused;
        QList<int> Asked;
        TDataSetState State;
    } cases[] = {
        {"new", &TfrmZNBaseMDI::actTBNew, &TfrmZNBaseMDI::AllowNew, {}, {1}, TDataSetState::dsInsert},
        {"new refused", &TfrmZNBaseMDI::actTBNew, &TfrmZNBaseMDI::AllowNew, {1}, {1}, TDataSetState::dsBrowse},
        {"new not allowed, after the right", &TfrmZNBaseMDI::actTBNew, nullptr, {}, {1}, TDataSetState::dsBrowse},
        {"edit", &TfrmZNBaseMDI::actTBEdit, &TfrmZNBaseMDI::AllowEdit, {}, {2}, TDataSetState::dsEdit},
        {"edit refused", &TfrmZNBaseMDI::actTBEdit, &TfrmZNBaseMDI::AllowEdit, {2}, {2}, TDataSetState::dsBrowse},
        {"edit not allowed", &TfrmZNBaseMDI::actTBEdit, nullptr, {}, {}, TDataSetState::dsBrowse},
        {"change edits", &TfrmZNBaseMDI::actTBChange, &TfrmZNBaseMDI::AllowEdit, {}, {2}, TDataSetState::dsEdit},
    };
    for (const auto &c : cases) {
        // Both flags are reset, or the flag of an earlier row would still allow the action in a
        // "not allowed" row.
        Window->AllowNew = Window->AllowEdit = false;
        if (c.Allow)
            Window.get()->*c.Allow = true;
        Refused = c.Refused;
        Asked.clear();
        (Window.get()->*c.Action)->trigger();
        EXPECT_EQ(Asked, c.Asked) << c.Name;
        EXPECT_EQ(Versions->State(), c.State) << c.Name;
        // Brings the table back to browse state for the next row; the rows that ended in browse
        // state go through it as well.
        Versions->Cancel();
    }
    // Insert without allow new does nothing, even as a key.
    Refused.clear();
    Window->AllowNew = false;
    ShowActive();
    QTest::keyClick(Window.get(), Qt::Key_Insert);
    EXPECT_EQ(Versions->State(), TDataSetState::dsBrowse);
    // A window without rights of its own asks none.
    Window->AllowNew = true;
    // Ident 0 means the window has no right for new records: the check is skipped and the insert
    // goes ahead.
    Window->NewRightIdent = 0;
    Asked.clear();
    Window->actTBNew->trigger();
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(Versions->State(), TDataSetState::dsInsert);
}

TEST_F(ListActions, DeleteAsksItsQuestionUnlessItIsEmpty)
{
    Window->AllowDelete = true;
    const struct {
        const char *Name;
        QString Question;
        int Answer; // mrNone: no question expected
        // Difference of the row count before and after, so 1 means that exactly one row was
        // deleted.
        int RowsGone;
    } cases[] = {
        {"yes", Window->DeleteQuestion, mrYes, 1},
        {"no", Window->DeleteQuestion, mrNo, 0},
        {"no question", QString(), mrNone, 1},
    };
    EXPECT_EQ(Window->DeleteQuestion, QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen?"));
    for (const auto &c : cases) {
        Window->DeleteQuestion = c.Question;
        // Counted anew for each row, since the rows "yes" and "no question" each remove a record
        // for good.
        const int before = Rows();
        TScriptedAnswerer answers;
        // An answer is queued only where a question is expected. Remaining() at 0 then shows that
        // it was used up.
        if (c.Answer != mrNone)
            answers.Answer(c.Answer, QStringLiteral("wirklich löschen?"));
        Asked.clear();
        Window->actTBDelete->trigger();
        EXPECT_EQ(answers.Remaining(), 0) << c.Name;
        // The right is asked once in each case, also when the user then says no.
        EXPECT_EQ(Asked, QList<int>{3}) << c.Name;
        EXPECT_EQ(before - Rows(), c.RowsGone) << c.Name;
        if (c.Answer != mrNone) {
            // Stops here if no question was recorded, because first() on an empty list is not
            // allowed.
            ASSERT_EQ(answers.Asked().size(), 1);
            // Without a person the row stays.
            EXPECT_EQ(answers.Asked().first().KeepDataResult, mrNo) << c.Name;
        }
    }
    // A refused right or no allow delete: no question, nothing gone.
    Window->DeleteQuestion = QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen?");
    const int before = Rows();
    // The two triggers test one barrier each: first only the right refuses while AllowDelete is
    // still true, then the right is granted again and only the flag is off.
    Refused = {3};
    Window->actTBDelete->trigger();
    Refused.clear();
    Window->AllowDelete = false;
    Window->actTBDelete->trigger();
    EXPECT_EQ(Rows(), before);
}

// One action has two meanings that depend on the dataset state: in browse state its text is
// "Änd&ern", in insert state "Sp&eichern", and triggering it then posts the record.
TEST_F(ListActions, TheChangeButtonSavesInInsertStateAndTogglesBack)
{
    Window->AllowNew = Window->AllowEdit = Window->AllowPost = true;
    // The flags were set directly, so the actions are brought up to date by hand. After the
    // triggers below the texts are expected to be right without another call.
    Window->UpdateActions();
    EXPECT_EQ(Window->actTBChange->text(), QStringLiteral("Änd&ern"));
    EXPECT_FALSE(Window->actTBPost->isEnabled());
    Window->actTBNew->trigger();
    EXPECT_EQ(Window->actTBChange->text(), QStringLiteral("Sp&eichern"));
    EXPECT_TRUE(Window->actTBPost->isEnabled());
    EXPECT_FALSE(Window->actTBEdit->isEnabled());
    // Taken while the new record is still pending and not yet in the table, hence the + 1 after
    // saving.
    const int before = Rows();
    Versions->Set_TableName(QStringLiteral("NEUTABELLE"));
    Window->actTBChange->trigger();
    EXPECT_EQ(Rows(), before + 1);
    EXPECT_EQ(Versions->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Window->actTBChange->text(), QStringLiteral("Änd&ern"));
    // The selection actions wait for a selection caller.
    EXPECT_FALSE(Window->actTBAuswahl->isEnabled());
    EXPECT_FALSE(Window->actTBAuswahlCancel->isEnabled());
}

TEST_F(ListActions, DisplayHooksRunThroughTheirGuardOnlyAndNeverInsideThemselves)
{
    // A hook that scrolls causes a notification that does not show the
    // record again inside itself (the detail hook is another one).
    Window->OnPrintData = [this] { Versions->Next(); };
    // First() notifies the window, which shows "Data". That hook calls Next(), whose notification
    // arrives while the data guard is set: it skips "Data" but shows "Detail". Back outside, the
    // first notification shows its own "Detail". This gives Data, Detail, Detail.
    Versions->First();
    EXPECT_EQ(Window->Shown, QStringList({"Data", "Detail", "Detail"}));
    EXPECT_FALSE(Window->inPrintData());

    // A hook that raises leaves its guard open for the next time.
    Window->OnPrintData = [] { throw Exception(QStringLiteral("kaputt")); };
    EXPECT_THROW(Window->DoPrintData(), Exception);
    EXPECT_FALSE(Window->inPrintData());
    Window->OnPrintData = nullptr;
    // The throwing hook had already recorded "Data" before it raised; without clearing, the next
    // comparison would see two entries.
    Window->Shown.clear();
    Window->DoPrintData();
    EXPECT_EQ(Window->Shown, QStringList{"Data"});

    // Called directly: a programming error, reported, not a crash.
    try {
        Window->CallPrintDataDirectly();
        ADD_FAILURE() << "no assertion";
    } catch (const EAssertionFailed &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("frmVersionen.PrintData wurde direkt aufgerufen!"));
    }
}

TEST_F(ListActions, ObserversShowTheActiveMasterAndGridFrameChanges)
{
    // A second table object with a position of its own, so scrolling it leaves Versions where it
    // is and shows only "Master".
    TZNObjHandle<TTableVersions> master = TTableVersions::GetObjHandle();
    master->Open();
    auto *frame = TfraZNBase::GetFrame<TfraGridDouble>(Window.get());
    // The callbacks are taken off before the objects change and put back afterwards, so that the
    // master and the frame are observed as well.
    Window->UnprepareCallback();
    Window->MasterZNDBObj = master.get();
    Window->ActiveGridFrame = frame;
    Window->PrepareCallback();

    const struct {
        const char *Name;
        std::function<void()> Change;
        QStringList Shown;
    } cases[] = {
        {"active scrolls", [this] { Versions->Next(); }, {"Data", "Detail"}},
        {"master scrolls", [&master] { master->Next(); }, {"Master"}},
        {"grid frame moves", [frame] { frame->Observable().Notify(1, 0); }, {"Data", "Detail"}},
    };
    for (const auto &c : cases) {
        Window->Shown.clear();
        c.Change();
        EXPECT_EQ(Window->Shown, c.Shown) << c.Name;
    }
    // The same three changes as in the table, now without observers, must show nothing.
    Window->UnprepareCallback();
    Window->Shown.clear();
    Versions->Next();
    master->Next();
    frame->Observable().Notify(1, 0);
    EXPECT_TRUE(Window->Shown.isEmpty());
    // The local master handle ends with this test while the window lives until TearDown, so the
    // window must not keep the raw pointers.
    Window->MasterZNDBObj = nullptr;
    Window->ActiveGridFrame = nullptr;
}

// Editing at the table object goes past the action, so the window's observer has to ask right 2
// itself. A refusal ends in EAbort, the table stays in browse state and SaveValues is not called;
// a granted edit calls it once.
TEST_F(ListActions, AnEditStartedElsewhereNeedsTheChangeRightAndReportsItsValues)
{
    Refused = {2};
    EXPECT_THROW(Versions->Edit(), EAbort);
    EXPECT_EQ(Versions->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Window->SavedValues, 0);
    Refused.clear();
    Asked.clear();
    Window->AllowEdit = true;
    Window->actTBEdit->trigger();
    EXPECT_EQ(Asked, QList<int>{2}); // asked once, not again by the observer
    EXPECT_EQ(Versions->State(), TDataSetState::dsEdit);
    EXPECT_EQ(Window->SavedValues, 1);
}

TEST_F(ListActions, FormMessagesShowReReadAndRefresh)
{
    // The number of the current row, which the list therefore holds; 999999 serves as a number it
    // does not hold.
    const qint64 held = Versions->Get_LFDNR();
    const struct {
        const char *Name;
        int Code;
        qint64 Data;
        bool Shows;
        int ButtonRefreshes;
    } cases[] = {
        {"101 shows", 101, 0, true, 0},
        {"102 re-reads a held row", 102, held, true, 1},
        {"102 for an unknown row does nothing", 102, 999999, false, 0},
    };
    for (const auto &c : cases) {
        Window->Shown.clear();
        Window->ButtonRefreshes = 0;
        // Data and the button refresh come by different ways: the refresh waits for a countdown,
        // so eight ticks are given by hand before both are compared. Code 101 must not have
        // started one even then.
        SendFormMessage(nullptr, c.Code, QString(), c.Data);
        for (int tick = 0; tick < 8; ++tick)
            Window->TimerTick();
        EXPECT_EQ(Window->Shown.contains(QStringLiteral("Data")), c.Shows) << c.Name;
        EXPECT_EQ(Window->ButtonRefreshes, c.ButtonRefreshes) << c.Name;
    }
    // 103 refreshes the list: a row written elsewhere appears.
    auto countRows = [this] {
        int n = 0;
        // Walks through the list itself and not through a query, because the point is which rows
        // Versions has loaded.
        for (Versions->First(); !Versions->Eof(); Versions->Next())
            ++n;
        return n;
    };
    const int before = countRows();
    // Written past the table object, so the list cannot know about the row until 103 makes it read
    // again.
    Data->Db.Exec(QStringLiteral("insert into TABLEVERSIONS (LFDNR, APPLICATION, TABLENAME) "
                                 "values (gen_id(GEN_LFDNR, 1), 'BTKV', 'ANDERSWO');\n"));
    SendFormMessage(nullptr, 103);
    EXPECT_EQ(countRows(), before + 1);
}

// A failed save is shown as a message and the edit survives with the entered value. Both ways are
// covered: the direct call, which returns false, and fmDropEditMode sent as a form message.
TEST_F(ListActions, LeavingEditModeWhoseSaveFailsKeepsTheEditAndSaysSo)
{
    const qint64 row = Versions->Get_LFDNR();
    Window->AllowEdit = true;
    Window->actTBEdit->trigger();
    Versions->Set_VERMAJOR(-1);
    {
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("CHK_TV_VERMAJOR"));
        EXPECT_FALSE(Window->DropEditMode());
        // Queued only after the first answer is used, so each of the two attempts has to show its
        // own message.
        answers.Answer(mrOk, QStringLiteral("CHK_TV_VERMAJOR"));
        SendFormMessage(nullptr, fmDropEditMode);
        EXPECT_EQ(answers.Remaining(), 0);
    }
    EXPECT_EQ(Versions->State(), TDataSetState::dsEdit);
    EXPECT_EQ(Versions->Get_VERMAJOR(), -1);
    // The guard must be free again after the failure, or the second attempt below would be taken
    // for a nested call.
    EXPECT_FALSE(Window->inDropEditMode());

    Versions->Set_VERMAJOR(7);
    EXPECT_TRUE(Window->DropEditMode());
    EXPECT_EQ(Versions->State(), TDataSetState::dsBrowse);
    // Read from the database by the number kept at the start, which proves that the 7 was stored
    // and not just held in the table object.
    EXPECT_EQ(Data->Db.Value(QStringLiteral("select VERMAJOR from TABLEVERSIONS where LFDNR=%1").arg(row)).toInt(), 7);
    // Nothing pending: nothing to do.
    EXPECT_TRUE(Window->DropEditMode());
}

TEST_F(ListActions, TheToolbarAppearsWithItsFirstButtonAndLinesUpTheKinds)
{
    // isVisibleTo tells whether the panel would show if its window did, so the window need not be
    // shown for this test.
    EXPECT_FALSE(Window->panToolbar->isVisibleTo(Window.get()));
    Window->AddToolbar({0, 1, 2, 3});
    EXPECT_TRUE(Window->panToolbar->isVisibleTo(Window.get()));
    EXPECT_EQ(Window->panToolbar->height(), 29);
    const QList<TzdSpeedButton *> buttons = Window->panToolbar->findChildren<TzdSpeedButton *>();
    QStringList names;
    QList<QAction *> actions;
    // The buttons stand side by side without gaps, starting at 4: with widths 24 and 22 the second
    // begins at 28 and the third at 50.
    int x = 4;
    for (TzdSpeedButton *button : buttons) {
        names << button->objectName();
        actions << button->Action();
        EXPECT_EQ(button->x(), x) << button->objectName().toStdString();
        EXPECT_EQ(button->y(), 4);
        x += button->width();
    }
    // The eighth button has no name because it is a second one for actTBChange; the check below
    // tells it by its action.
    EXPECT_EQ(names, QStringList({"btnactTBFirst", "btnactTBPrior", "btnactTBNext", "btnactTBLast", "btnactTBNew",
                                  "btnactTBDelete", "btnactTBChange", "", "btnactTBAuswahl",
                                  "btnactTBAuswahlCancel"}));
    EXPECT_EQ(actions.at(7), Window->actTBChange);
    // Image buttons: 24 with the separator, 22 without; the change button
    // shows its text at 68 at least; choosing is bold.
    EXPECT_EQ(buttons.at(0)->width(), 24);
    EXPECT_EQ(buttons.at(1)->width(), 22);
    EXPECT_FALSE(buttons.at(0)->ShowText());
    EXPECT_TRUE(buttons.at(6)->ShowText());
    EXPECT_GE(buttons.at(6)->width(), 68);
    EXPECT_TRUE(buttons.at(8)->font().bold());

    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("BaseMDIForm: AddButtons Typ nicht unterstützt"));
    // Kind 4 is the first one past the supported 0 to 3: it shows a message, returns nullptr and
    // leaves the number of buttons unchanged.
    EXPECT_EQ(Window->AddToolbarButton(4), nullptr);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Window->panToolbar->findChildren<TzdSpeedButton *>().size(), buttons.size());
}

TEST_F(ListActions, EnterMovesOnOnlyWhereSetAndNeverInMemosOrTrees)
{
    // The line edits are created one after the other, which makes the second the next in the tab
    // order; Enter is expected to move there.
    auto *layout = new QVBoxLayout(Window.get());
    auto *first = new QLineEdit(Window.get());
    auto *second = new QLineEdit(Window.get());
    auto *memo = new QPlainTextEdit(Window.get());
    auto *tree = new QTreeWidget(Window.get());
    for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second), static_cast<QWidget *>(memo),
                       static_cast<QWidget *>(tree)})
        layout->addWidget(w);
    ShowActive();
    const struct {
        const char *Name;
        QWidget *From;
        // Enter moves on only if this and AllowReturn are both true and the focus is in a control
        // that does not need the key itself.
        bool EnterMovesOn;
        bool AllowReturn;
        QWidget *FocusAfter;
    } cases[] = {
        {"edit, switched off", first, false, true, first},
        {"edit, switched on", first, true, true, second},
        {"edit, the window keeps it", first, true, false, first},
        {"memo", memo, true, true, memo},
        {"tree", tree, true, true, tree},
    };
    for (const auto &c : cases) {
        Window->EnterMovesOn = c.EnterMovesOn;
        Window->AllowReturn = c.AllowReturn;
        c.From->setFocus();
        QTest::keyClick(c.From, Qt::Key_Return);
        // Lets a posted focus change take effect before the focus is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), c.FocusAfter) << c.Name;
    }
    // One Return was sent to the memo and one line break is there, so the key was neither
    // swallowed nor handled twice.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("\n"));
}


TEST_F(ListActions, ActionsAreLoggedWhenSwitchedOnAndTheirErrorsReportedNotRaised)
{
    DGS().dbgActions = true;
    QStringList reported;
    // The handler stays global, so the previous one is kept. It receives an exception_ptr, which
    // has to be rethrown to get at the message.
    TApplicationExceptionHandler previous = SetApplicationExceptionHandler([&reported](const std::exception_ptr &error) {
        try {
            std::rethrow_exception(error);
        } catch (const Exception &e) {
            reported << e.Message();
        }
    });
    // Declared before anything can leave the test, so the handler and the log switch are restored
    // even when an ASSERT returns early. Otherwise the handler would later write to a list that is
    // gone.
    const auto restore = qScopeGuard([&previous] {
        SetApplicationExceptionHandler(previous);
        DGS().dbgActions = false;
    });
    Window->AllowEdit = Window->AllowPost = true;
    Window->actTBEdit->trigger();
    Versions->Set_VERMAJOR(-1);
    // The post fails in the database, but trigger() returns normally: the error goes to the
    // handler once and the record stays in edit state.
    Window->actTBPost->trigger();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.first().contains(QStringLiteral("CHK_TV_VERMAJOR"))) << reported.first().toStdString();
    EXPECT_EQ(Versions->State(), TDataSetState::dsEdit);
    QFile file(DGS().LogFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString log = FromAnsi(file.readAll());
    // The entry names the action and the window class, and it is there although the action failed.
    EXPECT_TRUE(log.contains(QStringLiteral("Name=\"actTBPost\" Von=\"TfrmVersionen (BaseMDI)\""))) << log.toStdString();
}

} // namespace

#include "znbasemdiactions_test.moc"

// "Drucken" and the clipboard copy show pictures of their own: neither the
// same picture nor a floppy disk of the style, which reads as "save".
TEST(ListActionImages, PrintingAndTheClipboardCopyLookDifferent)
{
    TImageList &images = *BaseActionImages();
    const QImage drucken = images.Image(11), kopieren = images.Image(14);
    EXPECT_NE(drucken, kopieren);
    // The style's icons are drawn at the size of the image list, since images of different size
    // would differ anyway and prove nothing.
    const QSize size(images.Width(), images.Height());
    for (const QStyle::StandardPixmap floppy : {QStyle::SP_DriveFDIcon, QStyle::SP_DialogSaveButton}) {
        const QImage diskette = QApplication::style()->standardIcon(floppy).pixmap(size).toImage();
        // Both sides get the same pixel format first; a different format alone would already make
        // them unequal.
        EXPECT_NE(drucken.convertToFormat(QImage::Format_ARGB32), diskette.convertToFormat(QImage::Format_ARGB32));
        EXPECT_NE(kopieren.convertToFormat(QImage::Format_ARGB32), diskette.convertToFormat(QImage::Format_ARGB32));
    }
}
