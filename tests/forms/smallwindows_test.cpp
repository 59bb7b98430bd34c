// The dialog bases and the small windows every subsystem uses: the edit
// dialog on a real users table with its unique key, the shared progress
// window and the progress dialog with their cancel rules, the zoom memo and
// the shared protocol window.

#include "schemasupport/tableclasstestdb.h"

#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdbuttons.h"
#include "controls/zdpanel.h"
#include "controls/zdspeedbutton.h"
#include "forms/logfrm.h"
#include "forms/progressfrm.h"
#include "forms/znbaseeditdlg.h"
#include "forms/znformrights.h"
#include "forms/znprogressform.h"
#include "forms/zoommemofrm.h"
#include "schema/btobj_system.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A small edit dialog with two inputs, of which edtKuerzel is named as the key control: the one
// that gets the focus when the row clashes with the unique key. The inputs are not bound to the
// table, so the tests set the values on the table object directly. Both belong to the dialog as
// their Qt parent and are deleted with it.
class TfrmBenutzerEdit : public TfrmZNBaseEditDialog {
    Q_OBJECT
public:
    QLineEdit *edtKuerzel = nullptr;
    QLineEdit *edtName = nullptr;
    TfrmBenutzerEdit()
    {
        edtName = new QLineEdit(this);
        edtKuerzel = new QLineEdit(this);
        SetKeyControl(edtKuerzel);
    }
};

// Differs from its base only in the right it names. SimpleEdit passes that number to the form
// right check and shows no dialog when the check refuses.
class TfrmBenutzerEditGuarded : public TfrmBenutzerEdit {
    Q_OBJECT
public:
    static int GetRightIdent() { return 4711; }
};

// Runs the steps one after the other on the modal dialog once it is shown.
void OnModalDialog(std::function<void(TfrmBenutzerEdit &)> steps)
{
    // Has to be called before SimpleEdit, which blocks until the dialog closes; the timer fires
    // inside the dialog's own event loop. The steps are copied into the lambda because the
    // parameter is gone by then.
    QTimer::singleShot(0, [steps] {
        auto *dialog = qobject_cast<TfrmBenutzerEdit *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        steps(*dialog);
    });
}

// Holds a database with one user, "ABC", which serves as the row to clash with and as the row to
// edit.
class EditDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        Data = std::make_unique<TTableClassDatabase>();
        Data->Db.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME, PROGRAMM) values (-1, 'ABC', 'Alt', 1)"));
    }
    void TearDown() override
    {
        // The check is global and, in one test, refers to a local list, so it must not outlive the
        // test.
        SetFormRightCheck(nullptr);
        Data.reset();
    }
    QVariant Value(const QString &sql) { return Data->Db.Value(sql); }

    std::unique_ptr<TTableClassDatabase> Data;
};

} // namespace

TEST_F(EditDialog, AClashOnTheUniqueKeyKeepsTheDialogEditingWithTheFocusInTheKeyControl)
{
    TScriptedAnswerer answers;
    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    users->Open();
    users->Insert();
    users->Set_KUERZEL(QStringLiteral("ABC"));
    users->Set_NAME(QStringLiteral("Neu"));
    // Queued in advance, because the message appears while SimpleEdit is blocking.
    answers.Answer(mrOk, QStringLiteral("Es ist schon ein solcher Datensatz vorhanden!"));
    bool stillOpen = false;
    OnModalDialog([&](TfrmBenutzerEdit &dialog) {
        // Puts the focus on the other input, so that finding it in edtKuerzel afterwards proves
        // that the dialog moved it.
        dialog.edtName->setFocus();
        dialog.actBtnOk->trigger();
        stillOpen = dialog.isVisible();
        EXPECT_EQ(dialog.focusWidget(), dialog.edtKuerzel);
        // The failed post must not drop the new row; the table stays in insert mode and the user
        // can go on typing.
        EXPECT_EQ(users->State(), TDataSetState::dsInsert);
        // Mended, OK stores the row and closes.
        users->Set_KUERZEL(QStringLiteral("XYZ"));
        // The Return key is sent to the dialog itself and works like the OK button. This time the
        // key "XYZ" is free, so the row is stored.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &enter);
    });
    EXPECT_TRUE(TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmBenutzerEdit>(), users.get(), nullptr));
    EXPECT_TRUE(stillOpen);
    // Nothing left over means the message about the existing row really appeared.
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(users->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Value(QStringLiteral("select NAME from BENUTZER where KUERZEL = 'XYZ'")).toString(), QStringLiteral("Neu"));
}

TEST_F(EditDialog, CancelEscapeAndTheCloseBoxDropTheEditAndARefusedRightShowsNothing)
{
    TScriptedAnswerer answers; // no question may appear
    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    users->Open();
    // The three ways to leave without saving have to end alike: SimpleEdit returns false, the
    // table is back in browse mode and the old name is there again.
    const std::function<void(TfrmBenutzerEdit &)> closings[] = {
        [](TfrmBenutzerEdit &dialog) { dialog.actBtnCancel->trigger(); },
        [](TfrmBenutzerEdit &dialog) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
        },
        [](TfrmBenutzerEdit &dialog) { dialog.close(); },
    };
    for (const auto &closing : closings) {
        users->Edit();
        users->Set_NAME(QStringLiteral("Geändert"));
        OnModalDialog(closing);
        EXPECT_FALSE(TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmBenutzerEdit>(), users.get(), nullptr));
        EXPECT_EQ(users->State(), TDataSetState::dsBrowse);
        EXPECT_EQ(users->Get_NAME(), QStringLiteral("Alt"));
    }
    EXPECT_EQ(Value(QStringLiteral("select NAME from BENUTZER where LFDNR = -1")).toString(), QStringLiteral("Alt"));

    QList<int> asked;
    SetFormRightCheck([&asked](int right) {
        asked << right;
        return false;
    });
    // No steps are prepared, since no dialog may open. The list of asked rights shows that the
    // check was called exactly once, with 4711.
    EXPECT_FALSE(TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmBenutzerEditGuarded>(), users.get(), nullptr));
    EXPECT_EQ(asked, QList<int>{4711});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ProgressWindow, ACancelClickHandledDuringOneStepIsAnsweredByTheNext)
{
    EXPECT_TRUE(StepProgressForm()); // no window
    TZNProgressForm *first = StartProgressForm(QStringLiteral("Erster Lauf"), 10, 1);
    // The last argument is the width of one step: each StepProgressForm call moves the bar by 2 of
    // 10.
    TZNProgressForm *progress = StartProgressForm(QStringLiteral("Import"), 10, 2);
    EXPECT_NE(first, nullptr);
    ASSERT_EQ(progress, SharedProgressForm()); // the second start replaced the first
    EXPECT_TRUE(progress->Window()->isVisible());
    EXPECT_EQ(progress->Window()->windowTitle(), QStringLiteral("Import"));
    EXPECT_EQ(progress->CancelButton()->text(), QStringLiteral("&Abbruch"));

    EXPECT_TRUE(StepProgressForm());
    // The click waits in the event queue until a step processes events. That step still returns
    // true, and the one after it reports the cancel.
    QTimer::singleShot(0, progress->CancelButton(), &QPushButton::click);
    EXPECT_TRUE(StepProgressForm()); // the click is handled during this step
    EXPECT_FALSE(StepProgressForm());
    // Three steps of 2 each: the step that answered false has moved the bar too.
    EXPECT_EQ(progress->ProgressBar()->value(), 6);
    StopProgressForm();
    EXPECT_EQ(SharedProgressForm(), nullptr);
    EXPECT_TRUE(StepProgressForm());
}

TEST(ProgressDialog, CancelAsksOnceAndOnlyWhenAskOnCancelIsSet)
{
    const struct {
        bool Ask;
        int Answer; // mrNone: no question
        bool Cancelled;
    } cases[] = {{true, mrYes, true}, {true, mrNo, false}, {false, mrNone, true}};
    for (const auto &c : cases) {
        TScriptedAnswerer answers;
        auto dialog = MakeBaseForm<TfrmProgress>();
        EXPECT_EQ(dialog->pgbMain->maximum(), 100);
        EXPECT_TRUE(dialog->lblText->text().isEmpty());
        dialog->AskOnCancel = c.Ask;
        // An answer is queued only where a question is expected, so that the count of remaining
        // answers fits all three cases.
        if (c.Answer != mrNone)
            answers.Answer(c.Answer, QStringLiteral("Wollen Sie wirklich abbrechen?"));
        dialog->btnCancel->click();
        EXPECT_EQ(dialog->Cancelled, c.Cancelled) << c.Ask << c.Answer;
        ASSERT_EQ(answers.Remaining(), 0);
        if (c.Answer != mrNone) {
            EXPECT_EQ(answers.Asked().value(0).Caption, QStringLiteral("Abbruch"));
        }
        // Once cancelled, another click asks nothing.
        if (c.Cancelled)
            dialog->btnCancel->click();
        // Counted after the second click, so a repeated question would raise the number to 2.
        EXPECT_EQ(answers.Asked().size(), c.Answer != mrNone ? 1 : 0);
    }
}

namespace {

class TfrmMemoHost : public TfrmZNBase {
    Q_OBJECT
public:
    QPlainTextEdit *memBemerkung = nullptr;
    QLineEdit *edtName = nullptr;
    TfrmMemoHost()
    {
        memBemerkung = new QPlainTextEdit(QStringLiteral("Erste Zeile"), this);
        edtName = new QLineEdit(this);
    }
};

// Objects released with deleteLater normally go when the event loop runs. These tests run none at
// that point, so the pending deletions are carried out by hand, for all objects because no
// receiver is named.
void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(ZoomMemo, OkCopiesTheTextBackCancelLeavesTheMemoAndOnlyWritableMemosAreZoomed)
{
    auto host = MakeBaseForm<TfrmMemoHost>();
    host->show();
    // Cancel comes first: it leaves the memo unchanged, so both rounds start from the same text.
    for (const bool ok : {false, true}) {
        // Cleared in each round, so that the mark checked below can only come from this round's
        // button.
        host->memBemerkung->document()->setModified(false);
        // The memo to zoom is found by the focus, so it must be set before ShowDialogFor.
        host->memBemerkung->setFocus();
        TfrmZoomMemo *zoom = TfrmZoomMemo::ShowDialogFor(host.get());
        ASSERT_NE(zoom, nullptr);
        // The call returns while the zoom window is open; the host is locked meanwhile and enabled
        // again once the window has closed.
        EXPECT_FALSE(host->isEnabled());
        EXPECT_EQ(zoom->memMain->toPlainText(), QStringLiteral("Erste Zeile"));
        zoom->memMain->setPlainText(QStringLiteral("Erste Zeile\nZweite Zeile"));
        (ok ? zoom->btnOk : zoom->btnCancel)->click();
        FlushDeferredDeletes();
        EXPECT_TRUE(host->isEnabled());
        EXPECT_EQ(host->memBemerkung->document()->isModified(), ok);
        EXPECT_EQ(host->memBemerkung->toPlainText(),
                  ok ? QStringLiteral("Erste Zeile\nZweite Zeile") : QStringLiteral("Erste Zeile"));
    }

    // The focus is now in a single-line edit, which is not zoomed. The read-only memo below is
    // turned down in the same way, and the host must not stay locked after a refusal.
    host->edtName->setFocus();
    EXPECT_EQ(TfrmZoomMemo::ShowDialogFor(host.get()), nullptr);
    host->memBemerkung->setReadOnly(true);
    host->memBemerkung->setFocus();
    EXPECT_EQ(TfrmZoomMemo::ShowDialogFor(host.get()), nullptr);
    EXPECT_TRUE(host->isEnabled());
}

TEST(ProtocolWindow, MasterLogWritesToOneWindowAndOpensANewOneAfterItWasClosed)
{
    // The first message creates the window; later ones add a line to it.
    MasterLog(QStringLiteral("Artikel 1 übernommen"));
    TfrmLog *log = MasterLogForm();
    ASSERT_NE(log, nullptr);
    MasterLog(QStringLiteral("Artikel 2 übernommen"));
    EXPECT_EQ(MasterLogForm(), log);
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Protokoll"));
    EXPECT_EQ(log->memLog->toPlainText(), QStringLiteral("Artikel 1 übernommen\nArtikel 2 übernommen"));
    EXPECT_FALSE(log->SavePosition); // the protocol keeps no place
    // Its toolbar's one button closes it.
    auto *close = log->findChild<TzdSpeedButton *>(QStringLiteral("btnactTBClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(log->panToolbar->isVisibleTo(log));
    close->click();
    // Until the deletion is carried out, the closed window could still be found as the shared one.
    // Afterwards "log" points to nothing and may not be used.
    FlushDeferredDeletes();
    EXPECT_EQ(MasterLogForm(), nullptr);
    MasterLog(QStringLiteral("Neu"));
    ASSERT_NE(MasterLogForm(), nullptr);
    EXPECT_EQ(MasterLogForm()->memLog->toPlainText(), QStringLiteral("Neu"));
    // The window is shared by the whole program, so it is closed and deleted here to keep later
    // tests from finding it with old text.
    MasterLogForm()->close();
    FlushDeferredDeletes();
}

#include "smallwindows_test.moc"
