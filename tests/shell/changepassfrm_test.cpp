// The password dialog: typing twice, the placeholder in the repeat field,
// the length limit and the question before a password is cleared.

#include "logindialogs.h"

#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdhelpcontext.h"
#include "shell/changepassfrm.h"
#include "shell/userconsts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Drives the password dialogs as a user would, with message boxes answered from a script. OnDialog
// is given the steps first, and the dialog function called afterwards opens the window on which
// they run. A dialog still visible after OK has refused the input. The password passed in tells
// whether one existed before and receives the new one if the dialog is accepted.
const QString kMismatch = QStringLiteral("Das eingegebene Passwort unterscheidet sich von der");

} // namespace

TEST(ChangePassword, OkAtOnceFailsTheSamePasswordTwiceIsTaken)
{
    TScriptedAnswerer answers;
    // Two refusals are expected: OK on the untouched dialog, then a repetition that differs only
    // in its first letter's case.
    answers.Answer(mrOk, kMismatch);
    answers.Answer(mrOk, kMismatch);
    OnDialog<TfrmChangePass>([](TfrmChangePass *dialog) {
        EXPECT_EQ(dialog->Group()->title(), "Startpasswort ändern");
        EXPECT_TRUE(dialog->UserEdit()->isVisible());
        EXPECT_FALSE(dialog->UserEdit()->isEnabled());
        EXPECT_EQ(dialog->UserEdit()->text(), "Anna Berg");
        EXPECT_EQ(dialog->RepeatEdit()->text(), S_DUMMYPASS());
        dialog->OkButton()->click(); // the placeholder is no repetition
        ASSERT_TRUE(dialog->isVisible());
        TypeNewPassword(dialog, QStringLiteral("Neu1"), QStringLiteral("neu1"));
        ASSERT_TRUE(dialog->isVisible());
        // After a mismatch both fields return to their initial state, so the user has to type both
        // again.
        EXPECT_EQ(dialog->PasswordEdit()->text(), "");
        EXPECT_EQ(dialog->RepeatEdit()->text(), S_DUMMYPASS());
        TypeNewPassword(dialog, QStringLiteral("Neu1"), QStringLiteral("Neu1"));
    });
    // The placeholder tells the dialog that a password exists without revealing it.
    QString password = S_DUMMYPASS();
    EXPECT_TRUE(ChangeUserLoginPWDlg(nullptr, QStringLiteral("Anna Berg"), 10, password));
    EXPECT_EQ(password, "Neu1");
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST(ChangePassword, AnEleventhCharacterIsRefusedWithAWarning)
{
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Die Länge des Passwortes ist auf 10 Zeichen begrenzt."));
    OnDialog<TfrmChangePass>([](TfrmChangePass *dialog) {
        EXPECT_EQ(dialog->GetMaxPWSize(), 10);
        // The eleventh character is refused while typing, which leaves 1234567890 in the field.
        // That equals the repetition, so the dialog still closes with OK.
        TypeNewPassword(dialog, QStringLiteral("12345678901"), QStringLiteral("1234567890"));
    });
    QString password;
    EXPECT_TRUE(ChangeFunctionPWDlg(nullptr, UserPasswordMaxLength, password));
    EXPECT_EQ(password, "1234567890");
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(answers.Asked().at(0).Flags, MB_ICONWARNING | MB_SOUND);
}

TEST(ChangePassword, ClearingAsksOnlyWhenAPasswordExisted)
{
    // Both modes take the same course and differ only in the question.
    const struct {
        TPassChangeMode Mode;
        QString Question;
    } cases[] = {
        {pcmStartPass, QStringLiteral("Möchten Sie die Anwendung ohne Passwort starten?")},
        {pcmFunctionPass, QStringLiteral("Möchten Sie diese Funktion ohne Passwortabfrage ausführen lassen?")},
    };
    for (const auto &c : cases) {
        TScriptedAnswerer answers;
        // Answers are used in this order: No keeps the dialog open for a second attempt, Yes lets
        // the empty password through.
        answers.Answer(mrNo, c.Question);
        answers.Answer(mrYes, c.Question);
        OnDialog<TfrmChangePass>([](TfrmChangePass *dialog) {
            TypeNewPassword(dialog, QString(), QString());
            ASSERT_TRUE(dialog->isVisible()); // "Nein": the dialog stays
            TypeNewPassword(dialog, QString(), QString());
        });
        QString password = S_DUMMYPASS();
        // ChangePWDlg takes the mode as an argument, so one loop covers both cases.
        EXPECT_TRUE(ChangePWDlg(nullptr, QString(), 0, password, c.Mode));
        EXPECT_EQ(password, "");
        EXPECT_EQ(answers.Remaining(), 0);
    }
    // Without a password before there is nothing to ask.
    TScriptedAnswerer answers;
    OnDialog<TfrmChangePass>([](TfrmChangePass *dialog) { TypeNewPassword(dialog, QString(), QString()); });
    // An empty text means that no password existed, so no answer is scripted.
    QString password;
    EXPECT_TRUE(ChangeUserLoginPWDlg(nullptr, QStringLiteral("Anna Berg"), 10, password));
    EXPECT_EQ(password, "");
}

TEST(ChangePassword, TheFunctionPasswordHasNoUserFieldAndCancelKeepsThePassword)
{
    QList<int> topics;
    // The help handler serves the whole process and writes to a local list, so it is put back at
    // the end.
    const THelpHandler previous = SetHelpHandler([&topics](int context) { topics << context; });
    OnDialog<TfrmChangePass>([](TfrmChangePass *dialog) {
        EXPECT_EQ(dialog->Group()->title(), "Funktionspasswort ändern");
        EXPECT_FALSE(dialog->UserEdit()->isVisible());
        QTest::keyClick(dialog->PasswordEdit(), Qt::Key_F1);
        // Something is typed before cancelling, to show that it does not reach the caller's
        // password.
        QTest::keyClicks(dialog->PasswordEdit(), QStringLiteral("x"));
        dialog->CancelButton()->click();
    });
    QString password = QStringLiteral("bisher");
    EXPECT_FALSE(ChangeFunctionPWDlg(nullptr, 10, password));
    EXPECT_EQ(password, "bisher");
    EXPECT_EQ(topics, QList<int>{ChangePassHelpContext});
    SetHelpHandler(previous);
}
