// The log-in dialog: its list, the three attempts, the press without a
// chosen user, a user who vanished, and a company without users.

#include "logindialogs.h"
#include "shelltestcompany.h"

#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdmsgboxform.h"
#include "controls/zdmsgboxwindowpresenter.h"
#include "db/prgdata.h"
#include "shell/loggeduser.h"
#include "shell/loginfrm.h"
#include "shell/proglogin.h"

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The users differ in the number passed after the name: 1 and 17 are expected in this program's
// list, 16 alone is not. Ernst has no first name, which tests how the entry is put together.
// Anna's record number is kept for the queries that read back what the dialog stored.
class LoginDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        Anna = Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"), 1,
                               QStringLiteral("Geheim"));
        Company.AddUser(QStringLiteral("CD"), QStringLiteral("Carl"), QStringLiteral("Dorn"), 17,
                        QStringLiteral("zwei"));
        Company.AddUser(QStringLiteral("MP"), QStringLiteral("Mia"), QStringLiteral("Post"), 16);
        Company.AddUser(QStringLiteral("EF"), QString(), QStringLiteral("Ernst"), 1);
    }
    // The column goes into the statement as plain text, so an SQL expression such as an iif()
    // works as well as a column name. The value comes from the table and not from the dialog.
    QString AnnasColumn(const char *column)
    {
        return Company.Value(QStringLiteral("select %1 from BENUTZER where LFDNR = %2").arg(QLatin1String(column)).arg(Anna))
            .toString();
    }

    TShellCompany Company;
    qint64 Anna = 0;
};

} // namespace

TEST_F(LoginDialog, ListsThisProgramsUsersByNameAndShortCode)
{
    // The steps must be registered before ProgLogin, which does not return until the dialog is
    // closed. The driver's timer fires inside the dialog's own event loop and runs them there.
    OnDialog<TfrmLogin>([](TfrmLogin *dialog) {
        QStringList entries;
        for (int i = 0; i < dialog->UserList()->count(); ++i)
            entries << dialog->UserList()->itemText(i);
        // Sorted here, so the test checks which entries there are and not the order in which the
        // dialog shows them.
        entries.sort();
        EXPECT_EQ(entries, QStringList({"Anna Berg [AB]", "Carl Dorn [CD]", "Ernst [EF]"}));
        EXPECT_EQ(dialog->UserList()->currentIndex(), -1); // nobody chosen yet
        EXPECT_FALSE(dialog->OtherProgramNote()->isVisible());
        EXPECT_FALSE(dialog->MandantLabel()->isVisible()); // fewer than two companies
        EXPECT_EQ(dialog->CancelButton()->text(), "&Abbrechen");
        EXPECT_EQ(dialog->windowTitle(), QGuiApplication::applicationDisplayName());
        dialog->CancelButton()->click();
    });
    EXPECT_EQ(ProgLogin(nullptr, QString(), cmCancel), LoginCancelled);
}

TEST_F(LoginDialog, ThreeWrongPasswordsEndIt)
{
    // The answers are used up in the order they were queued. The texts given are just a part of
    // the message, as the full text checked below shows, and Remaining() at 0 proves that all
    // three messages came.
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Sie haben noch 2 Versuche."));
    answers.Answer(mrOk, QStringLiteral("Sie haben noch 1 Versuch."));
    // The program ends after it: the user is told before.
    answers.Answer(mrOk, QStringLiteral("Das Passwort wurde dreimal falsch eingegeben. Tessaro wird beendet."));
    OnDialog<TfrmLogin>([](TfrmLogin *dialog) {
        TypeLoginPassword(dialog, QStringLiteral("eins"));
        // Differs from the real password "Geheim" in the case of one letter and must still count
        // as wrong.
        TypeLoginPassword(dialog, QStringLiteral("geheim"));
        EXPECT_TRUE(dialog->PasswordEdit()->hasSelectedText()); // ready to be typed over
        TypeLoginPassword(dialog, QStringLiteral("drei"));
    });
    EXPECT_EQ(ProgLogin(nullptr, QStringLiteral("AB"), cmCancel), LoginAborted);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(answers.Asked().at(0).Text,
              "Das Passwort ist falsch.\r\nBitte geben Sie Ihre Benutzerkennung\r\nund Ihr Passwort ein.\r\n\r\n"
              "Sie haben noch 2 Versuche.");
    EXPECT_EQ(AnnasColumn("LOGINVERSUCHE"), "2"); // the third is not counted: the dialog ends
    EXPECT_EQ(LoggedUser().Get_ID(), 0);
}

TEST_F(LoginDialog, StandsInTheMiddleOfTheScreenWithItsMessagesInFrontOfIt)
{
    // Replaces the way messages are presented with real windows, so the message here needs its own
    // driver steps instead of a scripted answer.
    TMsgBoxPresenterGuard windows(MsgBoxWindowPresenter());
    // The middle of this window is at about (170, 120). A dialog centred on its parent instead of
    // the screen would land there and fail the distance check.
    QWidget behind; // the main window or the title window of the start, off the middle
    behind.setGeometry(20, 20, 300, 200);
    behind.show();
    bool seen = false;
    OnDialog<TfrmLogin>([&seen](TfrmLogin *dialog) {
        const QRect screen = dialog->screen()->availableGeometry();
        EXPECT_LE((dialog->frameGeometry().center() - screen.center()).manhattanLength(), 8); // halves rounded, its frame aside
        // Registered before the wrong password is typed, because the click on OK does not return
        // while the message is open. The captured dialog stays valid, since the outer steps are
        // still running at that time.
        OnDialog<TfrmMsgBox>([dialog, &seen](TfrmMsgBox *box) {
            seen = true;
            EXPECT_EQ(box->parentWidget(), dialog); // stacked in front of the dialog
            EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
            EXPECT_TRUE(dialog->geometry().contains(box->geometry().center()));
            EXPECT_TRUE(box->Request().Text.endsWith(QStringLiteral("Sie haben noch 2 Versuche.")));
            box->Button(QStringLiteral("btnOK"))->click();
        });
        TypeLoginPassword(dialog, QStringLiteral("falsch"));
        // Reached once the message has been closed. After one wrong password the result is
        // LoginCancelled; LoginAborted is for the third.
        dialog->CancelButton()->click();
    });
    EXPECT_EQ(ProgLogin(&behind, QStringLiteral("AB"), cmCancel), LoginCancelled);
    EXPECT_TRUE(seen);
}

TEST_F(LoginDialog, OkWithoutAChosenUserCostsNoAttempt)
{
    TScriptedAnswerer answers;
    answers.Answer(mrOk, TfrmLogin::Headline());
    answers.Answer(mrOk, TfrmLogin::Headline());
    answers.Answer(mrOk, TfrmLogin::Headline());
    OnDialog<TfrmLogin>([](TfrmLogin *dialog) {
        // The password would be right for Anna, but "nobody" matches no user and the list has no
        // selection. The three presses must leave Tries() at 0, otherwise the log-in that follows
        // would come too late.
        for (int i = 0; i < 3; ++i)
            TypeLoginPassword(dialog, QStringLiteral("Geheim"));
        EXPECT_EQ(dialog->Tries(), 0);
        dialog->UserList()->setCurrentIndex(dialog->UserList()->findText(QStringLiteral("Anna Berg [AB]")));
        TypeLoginPassword(dialog, QStringLiteral("Geheim"));
    });
    EXPECT_EQ(ProgLogin(nullptr, QStringLiteral("nobody"), cmCancel), LoginSucceeded);
    ASSERT_EQ(answers.Asked().size(), 3);
    // The same message gets more insistent with each repeat: first a warning, then bold text, then
    // a sound as well.
    EXPECT_EQ(answers.Asked().at(0).Flags, MB_ICONWARNING);
    EXPECT_EQ(answers.Asked().at(1).Flags, MB_ICONWARNING | MB_BOLDTEXT);
    EXPECT_EQ(answers.Asked().at(2).Flags, MB_ICONWARNING | MB_BOLDTEXT | MB_SOUND);
    EXPECT_EQ(LoggedUser().Get_Initial(), "AB");
    // Four presses were made, but just the last one had a chosen user, so 1 is stored.
    EXPECT_EQ(AnnasColumn("LOGINVERSUCHE"), "1");
    EXPECT_EQ(AnnasColumn("iif(LOGIN is null, 0, 1)"), "1");
}

TEST_F(LoginDialog, ASuccessCountsThePressesItTook)
{
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Sie haben noch 2 Versuche."));
    OnDialog<TfrmLogin>([](TfrmLogin *dialog) {
        TypeLoginPassword(dialog, QStringLiteral("falsch"));
        TypeLoginPassword(dialog, QStringLiteral("Geheim"));
    });
    // The user to preselect is given here as a record number in text form; other tests pass the
    // short code.
    EXPECT_EQ(ProgLogin(nullptr, QString::number(Anna), cmCancel), LoginSucceeded);
    // One wrong press and the right one make 2: the successful press is counted too.
    EXPECT_EQ(AnnasColumn("LOGINVERSUCHE"), "2");
    EXPECT_EQ(LoggedUser().Get_Initial(), "AB");
}

TEST_F(LoginDialog, AUserWhoVanishedCancels)
{
    OnDialog<TfrmLogin>([this](TfrmLogin *dialog) {
        EXPECT_EQ(dialog->UserList()->currentText(), "Anna Berg [AB]");
        // The row is deleted while the dialog is open, so its list still offers Anna. OK must
        // notice that she is gone and cancel, without a message about a wrong password and without
        // logging anyone in.
        Company.Exec(QStringLiteral("delete from BENUTZER where LFDNR = %1").arg(Anna));
        TypeLoginPassword(dialog, QStringLiteral("Geheim"));
    });
    // The short code is found in small letters too: "ab" preselects the user "AB".
    EXPECT_EQ(ProgLogin(nullptr, QStringLiteral("ab"), cmCancel), LoginCancelled);
    EXPECT_EQ(LoggedUser().Get_ID(), 0);
}

// Stands outside the fixture because that one adds users.
TEST(LoginDialogWithoutUsers, OffersNobodyAndEndsTheProgram)
{
    TShellCompany company;
    TScriptedAnswerer answers;
    // Two answers are enough for three presses: the closing message that Anna's third wrong
    // password brings is not expected here.
    answers.Answer(mrOk, QStringLiteral("Sie haben noch 2 Versuche."));
    answers.Answer(mrOk, QStringLiteral("Sie haben noch 1 Versuch."));
    OnDialog<TfrmLogin>([](TfrmLogin *dialog) {
        EXPECT_EQ(dialog->UserList()->currentText(), "(kein Benutzer definiert)");
        // The list holds a placeholder and is locked, yet the presses count as attempts, unlike
        // those with users present and none chosen. The third one therefore ends in LoginAborted.
        EXPECT_FALSE(dialog->UserList()->isEnabled());
        EXPECT_EQ(dialog->CancelButton()->text(), "&Beenden");
        for (int i = 0; i < 3; ++i)
            TypeLoginPassword(dialog, QStringLiteral("irgendwas"));
    });
    EXPECT_EQ(ProgLogin(nullptr, QString(), cmCancel), LoginAborted);
    EXPECT_EQ(answers.Remaining(), 0);
}
