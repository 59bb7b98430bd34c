/*
 * Checks the input dialog in two ways. The first test goes through the blocking calls InputQuery
 * and InputQryEx, with the user's steps queued beforehand, and compares the return value and the
 * string handed back. The other two build TfrmInputDlg directly from a TInputRequest and look at
 * geometry, fonts and focus colours without blocking. Steps have to be queued before the blocking
 * call, because nothing after it runs until the dialog is closed.
 */
#include "base/zdinputdlg.h"
#include "controls/zdctrlhelpers.h"
#include "controls/zdinputdlgform.h"
#include "controls/zdmsgboxwindowpresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include "controls/zdcheckbox.h"
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Types into the input dialog like a user once it shows.
void OnInputDialog(std::function<void(TfrmInputDlg *)> steps)
{
    // A zero timer waits for the next running event loop, which is the modal one of the blocking
    // call, so the dialog is already up when the lambda looks for it.
    QTimer::singleShot(0, qApp, [steps] {
        auto *dialog = qobject_cast<TfrmInputDlg *>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no input dialog";
            return;
        }
        dialog->activateWindow();
        // An expectation, not an assertion: the steps must still run when activation fails, since
        // they are what closes the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        steps(dialog);
        // QPointer turns null once the dialog is destroyed, so the late timer leaves a dialog
        // alone that closed in time. An ASSERT failing inside steps leaves just that lambda; this
        // timer then ends the modal loop.
        QPointer<QWidget> guard(dialog);
        QTimer::singleShot(3000, qApp, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "input dialog still open";
                static_cast<QDialog *>(guard.data())->done(0);
            }
        });
    });
}

} // namespace

TEST(InputDlgWindow, ConfirmedCancelledAndSaveBox)
{
    TMsgBoxPresenterGuard windows(MsgBoxWindowPresenter());
    QString value = QStringLiteral("alt");
    OnInputDialog([](TfrmInputDlg *d) {
        EXPECT_EQ(d->Edit()->text(), "alt");
        QTest::keyClick(d->Edit(), Qt::Key_Escape);
    });
    // Cancelling also empties value, which went in as "alt". The next dialog therefore opens blank
    // and typing gives exactly "Meier".
    EXPECT_FALSE(InputQuery(QStringLiteral("Titel"), QStringLiteral("Name:"), value));
    EXPECT_EQ(value, "");

    OnInputDialog([](TfrmInputDlg *d) {
        EXPECT_EQ(d->windowTitle(), "Titel");
        EXPECT_EQ(d->SaveBox(), nullptr);
        QTest::keyClicks(d->Edit(), QStringLiteral("Meier"));
        QTest::keyClick(d->Edit(), Qt::Key_Return);
    });
    EXPECT_TRUE(InputQuery(QStringLiteral("Titel"), QStringLiteral("Name:"), value));
    EXPECT_EQ(value, "Meier");

    OnInputDialog([](TfrmInputDlg *d) {
        EXPECT_EQ(d->Edit()->echoMode(), QLineEdit::Password);
        ASSERT_NE(d->SaveBox(), nullptr);
        EXPECT_EQ(d->SaveBox()->Caption(), "&Passwort speichern");
        EXPECT_TRUE(d->SaveBox()->Checked());
        QTest::keyClicks(d->Edit(), QStringLiteral("geheim"));
        QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    });
    value.clear();
    // A ticked save box shows in the sign of the result: confirming gives -1 here and 1 further
    // down, where the box is left unticked.
    EXPECT_EQ(InputQryEx(nullptr, QString(), QStringLiteral("Passwort:"), 0x10000001, value), -1);
    EXPECT_EQ(value, "geheim");

    OnInputDialog([](TfrmInputDlg *d) {
        ASSERT_NE(d->SaveBox(), nullptr);
        EXPECT_EQ(d->SaveBox()->Caption(), "&Eingabe speichern");
        EXPECT_FALSE(d->SaveBox()->Checked());
        QTest::keyClick(d->Edit(), Qt::Key_Return);
    });
    EXPECT_EQ(InputQryEx(nullptr, QString(), QStringLiteral("Eingabe:"), 0x20000000, value), 1);

    // The edit stops at the width of the column the answer goes to.
    OnInputDialog([](TfrmInputDlg *d) {
        QTest::keyClicks(d->Edit(), QStringLiteral("Ordnername"));
        QTest::keyClick(d->Edit(), Qt::Key_Return);
    });
    value.clear();
    // Of the ten letters typed, the limit of 6 lets "Ordner" through and drops "name".
    EXPECT_EQ(InputQryEx(nullptr, QString(), QStringLiteral("Ordnername"), 0, value, 6), 1);
    EXPECT_EQ(value, "Ordner");
}

TEST(InputDlgWindow, PasswordShowsStarsAndLayoutFollowsFlags)
{
    TInputRequest request;
    request.Caption = QStringLiteral("Anmeldung");
    request.Prompt = QStringLiteral("Passwort:");
    request.Flags = 0x10000001 | MB_ICONPASSWORD | MB_BOLDTEXT;
    request.Value = QStringLiteral("abc");
    TfrmInputDlg dialog(request);
    dialog.show();
    EXPECT_EQ(dialog.Edit()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, dialog.Edit()), u'*');
    EXPECT_EQ(dialog.Edit()->displayText(), "***");
    auto *image = dialog.findChild<QLabel *>("imgMsg");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pos(), QPoint(10, 10));
    auto *prompt = dialog.findChild<QWidget *>("lblMsgText");
    EXPECT_EQ(prompt->pos(), QPoint(55, 10));
    EXPECT_TRUE(prompt->font().bold());
    QWidget *panel = dialog.findChild<QWidget *>("panInput");
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first free row and +
    // 5 is the gap.
    EXPECT_EQ(panel->pos(), QPoint(55, prompt->geometry().bottom() + 1 + 5));
    EXPECT_EQ(panel->geometry().right() + 1, dialog.width() - 15);
    EXPECT_EQ(dialog.SaveBox()->pos(), QPoint(55, panel->geometry().bottom() + 1 + 5));
    EXPECT_EQ(dialog.height(), dialog.SaveBox()->geometry().bottom() + 1 + 32);
    // OK starts 176 pixels from the right edge and is 75 wide, so it ends 101 from the edge;
    // Cancel starts at 91, which leaves 10 between them.
    EXPECT_EQ(dialog.OkButton()->geometry(), QRect(dialog.width() - 11 - 165, dialog.height() - 27, 75, 22));
    EXPECT_EQ(dialog.CancelButton()->x(), dialog.width() - 11 - 80);

    // Without a picture the column starts at 10 and there is no save box.
    request.Flags = 0;
    // This dialog is not shown at all, so its positions must be final once the constructor
    // returns.
    TfrmInputDlg plain(request);
    EXPECT_EQ(plain.findChild<QLabel *>("imgMsg"), nullptr);
    EXPECT_EQ(plain.findChild<QWidget *>("lblMsgText")->pos(), QPoint(10, 10));
    EXPECT_EQ(plain.SaveBox(), nullptr);
    EXPECT_EQ(plain.Edit()->echoMode(), QLineEdit::Normal);
}

TEST(InputDlgWindow, WiderButNeverTallerWithFocusFrame)
{
    TInputRequest request;
    request.Caption = QStringLiteral("T");
    request.Prompt = QStringLiteral("Name:");
    TfrmInputDlg dialog(request);
    dialog.show();
    const QSize start = dialog.size();
    EXPECT_EQ(dialog.minimumHeight(), dialog.maximumHeight());
    EXPECT_EQ(dialog.minimumWidth(), start.width());
    // The equal minimum and maximum height clamp the resize: the extra 100 pixels of width are
    // taken, the extra 50 of height are dropped.
    dialog.resize(start.width() + 100, start.height() + 50);
    EXPECT_EQ(dialog.size(), QSize(start.width() + 100, start.height()));
    EXPECT_EQ(dialog.findChild<QWidget *>("panInput")->geometry().right() + 1, dialog.width() - 15);
    EXPECT_EQ(dialog.CancelButton()->x(), dialog.width() - 11 - 80);

    QWidget *line = dialog.findChild<QWidget *>("shpInput1");
    dialog.activateWindow();
    // Focus reaches a control only in an active window, and the colour of the frame line follows
    // the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.Edit()->setFocus();
    EXPECT_EQ(line->palette().color(QPalette::Window), ColorToQColor(CL_FOCUSFRAMES(true)));
    dialog.CancelButton()->setFocus();
    EXPECT_EQ(line->palette().color(QPalette::Window), ColorToQColor(CL_FOCUSFRAMES(false)));
}
