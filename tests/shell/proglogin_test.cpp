// The log-in at the start on a real company: when it needs no dialog, the
// users it takes over from the mail product, the first administrator of a
// company without users, the stamps, and its errors.

#include "logindialogs.h"
#include "shelltestcompany.h"

#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "schema/userpassword.h"
#include "shell/changepassfrm.h"
#include "shell/loggeduser.h"
#include "shell/loginfrm.h"
#include "shell/loginparameters.h"
#include "shell/proglogin.h"
#include "shell/usrrightchecker.h"

#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Both tests of a company without users script their answer against this exact wording.
const QString kCreateAdmin =
    QStringLiteral("Es ist noch kein Benutzer angelegt. Möchten Sie jetzt den Administrator \"ADM\" anlegen?");

class Login : public ::testing::Test {
protected:
    // The column goes into the select unquoted, so an SQL expression joining several columns works
    // as well as a single name.
    QString UserColumn(const QString &kuerzel, const char *column)
    {
        return Company
            .Value(QStringLiteral("select %1 from BENUTZER where KUERZEL = '%2'").arg(QLatin1String(column), kuerzel))
            .toString();
    }
    // Whether the time stamp column of the user holds a time.
    bool Stamped(const QString &kuerzel, const char *column)
    {
        // A user who does not exist gives a count of 0 and so reads as not stamped.
        return Company.Count(QStringLiteral("select count(*) from BENUTZER where KUERZEL = '%1' and %2 is not null")
                                 .arg(kuerzel, QLatin1String(column)))
               == 1;
    }
    // The last user is kept per computer, in a section named after it, not once for the whole
    // company.
    QString LastUserInIni()
    {
        return IniReadString(Company.PrgIniFile(), PrgComputerName(), QStringLiteral("LastUser"), QString());
    }
    // The test framework builds a new fixture for each test, so every test starts with a company
    // that has no users. It outlives the guards and answerers declared in the test body.
    TShellCompany Company;
};

} // namespace

TEST_F(Login, OneUserWithoutPasswordIsLoggedInWithoutADialog)
{
    Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
    TNoDialogGuard noDialog;
    // With a single user and an empty stored password there is nothing to choose and nothing to
    // ask.
    EXPECT_EQ(ProgLoginEx(nullptr, QString(), cmCancel), LoginSucceeded);
    EXPECT_EQ(LoggedUser().Get_Initial(), "AB");
    EXPECT_EQ(PrgData().BenutzerKuerzel, "AB");
    EXPECT_TRUE(Stamped(QStringLiteral("AB"), "LOGIN"));
    // A log-in without a dialog is stamped and counted like any other, so the first one brings the
    // counter to 1.
    EXPECT_EQ(UserColumn(QStringLiteral("AB"), "LOGINVERSUCHE"), "1");
    EXPECT_EQ(LastUserInIni(), "AB");
}

TEST_F(Login, OneUserWithPasswordNeedsTheStartsPasswordOrTheDialog)
{
    Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"), 1, QStringLiteral("Geheim"));
    {
        // Only the case of the first letter differs from the stored password. That is enough to
        // fail, and the log-in then falls back to the dialog instead of ending with an error.
        SetStartLoginParameters({QString(), QStringLiteral("geheim")});
        OnDialog<TfrmLogin>([](TfrmLogin *dialog) {
            EXPECT_EQ(dialog->UserList()->currentText(), "Anna Berg [AB]"); // the only one, chosen
            dialog->CancelButton()->click();
        });
        // Cancelling has its own result, apart from the aborted log-in after an error, and leaves
        // the user number at 0.
        EXPECT_EQ(ProgLoginEx(nullptr, QString(), cmCancel), LoginCancelled);
        EXPECT_EQ(LoggedUser().Get_ID(), 0);
    }
    TNoDialogGuard noDialog;
    // Set anew with the exact spelling, since the start's parameters are handed out only once.
    SetStartLoginParameters({QString(), QStringLiteral("Geheim")});
    EXPECT_EQ(ProgLoginEx(nullptr, QString(), cmCancel), LoginSucceeded);
    EXPECT_EQ(LoggedUser().Get_Initial(), "AB");
    // The hash of little work was replaced by one of today's.
    const QString stored = UserColumn(QStringLiteral("AB"), "PASSWORT");
    // Only a successful log-in has the clear password at hand to make a stronger hash from. The
    // check after this one makes sure that the new hash still belongs to the same password.
    EXPECT_FALSE(NeedsRehash(stored));
    EXPECT_TRUE(PasswordMatches(stored, QStringLiteral("Geheim")));
}

TEST_F(Login, TwoUsersTheStartNamesOneUnlessTheLastUserGetsTheDialog)
{
    Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"), 1, QStringLiteral("eins"));
    Company.AddUser(QStringLiteral("CD"), QStringLiteral("Carl"), QStringLiteral("Dorn"), 17, QStringLiteral("zwei"));
    {
        TNoDialogGuard noDialog;
        // The initials are found regardless of case, "cd" for CD, while the password has to match
        // exactly.
        SetStartLoginParameters({QStringLiteral("cd"), QStringLiteral("zwei")});
        EXPECT_EQ(ProgLoginEx(nullptr, QString(), cmCancel), LoginSucceeded);
        EXPECT_EQ(LoggedUser().Get_Initial(), "CD");
    }
    // These parameters are valid and would log AB in. The last user passed below takes precedence,
    // so the dialog opens with CD chosen and both users on offer.
    SetStartLoginParameters({QStringLiteral("AB"), QStringLiteral("eins")});
    OnDialog<TfrmLogin>([](TfrmLogin *dialog) {
        EXPECT_EQ(dialog->UserList()->currentText(), "Carl Dorn [CD]");
        EXPECT_EQ(dialog->UserList()->count(), 2);
        TypeLoginPassword(dialog, QStringLiteral("zwei"));
    });
    EXPECT_EQ(ProgLoginEx(nullptr, QStringLiteral("CD"), cmCancel), LoginSucceeded);
    EXPECT_EQ(LoggedUser().Get_Initial(), "CD");
}

TEST_F(Login, TheStartsPasswordComesFromTheCommandLineOrOnceFromTheEnvironment)
{
    qputenv(LoginPasswordVariable, "aus der Umgebung");
    // The pointer has to be fetched before the read, which removes the variable; afterwards getenv
    // would only return null. Through it the test can look at the old bytes.
    const char *stored = std::getenv(LoginPasswordVariable);
    // USR is accepted without a leading slash, and the unrelated /Mandant is passed over.
    TLoginParameters read = ReadLoginParameters({QStringLiteral("/Mandant=X"), QStringLiteral("USR=AB")});
    EXPECT_EQ(read.User, "AB");
    EXPECT_EQ(read.Password, "aus der Umgebung");
    EXPECT_FALSE(qEnvironmentVariableIsSet(LoginPasswordVariable));
    EXPECT_STREQ(stored, "") << "the bytes where the environment held it are overwritten";

    // The first read removed the variable, so it is set again. The password on the command line
    // wins here, yet the one in the environment has to disappear although it was not used.
    qputenv(LoginPasswordVariable, "aus der Umgebung");
    read = ReadLoginParameters({QStringLiteral("pass=Zeile")});
    EXPECT_EQ(read.Password, "Zeile");
    EXPECT_FALSE(qEnvironmentVariableIsSet(LoginPasswordVariable));

    // Another running copy gets the commands of a start, never its log-in.
    EXPECT_EQ(WithoutLoginParameters({QStringLiteral("/OpenCust=4711"), QStringLiteral("usr=AB"),
                                      QStringLiteral("PASS=geheim"), QStringLiteral("Pass:x"), QStringLiteral("PASS"),
                                      QStringLiteral("/Passage=1")}),
              QStringList({QStringLiteral("/OpenCust=4711"), QStringLiteral("PASS"), QStringLiteral("/Passage=1")}));

    // The password leaves the arguments the process keeps; nothing else does.
    char program[] = "tessaro", usr[] = "USR=AB", pass[] = "pass=geheim", doppel[] = "PASS:zwei", passage[] = "/Passage=1",
         nur[] = "PASS";
    // The arguments are overwritten in place, so they must be writable arrays and not pointers to
    // literals.
    char *argv[] = {program, usr, pass, doppel, passage, nur};
    ClearPasswordArguments(6, argv);
    EXPECT_STREQ(pass, "pass=");
    // The array has 12 bytes: 5 for "pass=", 6 for the password and the closing zero. After
    // clearing, 7 zeros follow the equals sign. The length is given explicitly because the
    // comparison would otherwise stop at the first zero and miss letters left behind.
    EXPECT_EQ(QByteArray(pass, sizeof pass), QByteArray("pass=\0\0\0\0\0\0\0", 12));
    EXPECT_STREQ(doppel, "PASS:");
    EXPECT_STREQ(usr, "USR=AB");
    // The name has to match as a whole: "Passage" merely begins with the same letters and keeps
    // its value.
    EXPECT_STREQ(passage, "/Passage=1");
    // Without "=" or ":" there is no value to clear, so the bare word stays, as it does in the
    // list for the other copy.
    EXPECT_STREQ(nur, "PASS");

    // The start's parameters are handed out once.
    SetStartLoginParameters({QStringLiteral("AB"), QStringLiteral("x")});
    EXPECT_EQ(TakeStartLoginParameters().Password, "x");
    EXPECT_EQ(TakeStartLoginParameters().Password, "");
}

TEST_F(Login, TheMailProductsOnlyUserBecomesAUserOfBothPrograms)
{
    Company.AddUser(QStringLiteral("MP"), QStringLiteral("Mia"), QStringLiteral("Post"), 16);
    TNoDialogGuard noDialog;
    EXPECT_EQ(ProgLoginEx(nullptr, QString(), cmCancel), LoginSucceeded);
    // The 1 is added to the 16 already there, giving 17, so the user is not taken away from the
    // mail product.
    EXPECT_EQ(UserColumn(QStringLiteral("MP"), "PROGRAMM"), "17");
    EXPECT_EQ(LoggedUser().Get_Initial(), "MP");
}

TEST_F(Login, TheMailProductsUsersAreOfferedWithANote)
{
    Company.AddUser(QStringLiteral("MP"), QStringLiteral("Mia"), QStringLiteral("Post"), 16, QStringLiteral("m"));
    Company.AddUser(QStringLiteral("NQ"), QString(), QStringLiteral("Nord"), 16, QStringLiteral("n"));
    OnDialog<TfrmLogin>([](TfrmLogin *dialog) {
        EXPECT_TRUE(dialog->OtherProgramNote()->isVisible());
        // A wrong count ends the lambda here, before index 1 is used; the assertion leaves only
        // the lambda, not the test.
        ASSERT_EQ(dialog->UserList()->count(), 2);
        // Without a first name the label starts with the surname and has no leading blank.
        EXPECT_EQ(dialog->UserList()->itemText(1), "Nord [NQ]");
        dialog->UserList()->setCurrentIndex(1);
        TypeLoginPassword(dialog, QStringLiteral("n"));
    });
    EXPECT_EQ(ProgLoginEx(nullptr, QString(), cmCancel), LoginSucceeded);
    EXPECT_EQ(LoggedUser().Get_Initial(), "NQ");
    // Unlike the single user of the mail product, one picked from several is logged in without
    // being taken over, so the column stays at 16.
    EXPECT_EQ(UserColumn(QStringLiteral("NQ"), "PROGRAMM"), "16");
    EXPECT_TRUE(UsersOfOtherProg().contains(QStringLiteral("<c:clMaroon><B>Brelvik Kuvara</B></c> Benutzer")));
}

TEST_F(Login, ASwitchStampsTheLogoutOfThePreviousUser)
{
    Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
    Company.AddUser(QStringLiteral("CD"), QStringLiteral("Carl"), QStringLiteral("Dorn"));
    // This sets the logged user directly and does not pass through ProgLogin, so the stamps
    // checked below come from the switch alone.
    Company.LogIn(QStringLiteral("AB"));
    OnDialog<TfrmLogin>([](TfrmLogin *dialog) {
        // The caption goes with the cmTerminate passed to ProgLogin below, where the other tests
        // pass cmCancel.
        EXPECT_EQ(dialog->CancelButton()->text(), "&Beenden");
        EXPECT_EQ(dialog->UserList()->currentText(), "Anna Berg [AB]"); // the one logged in
        // Looked up by label and not by position; findText returns -1 for an unknown label, which
        // would leave nothing chosen.
        dialog->UserList()->setCurrentIndex(dialog->UserList()->findText(QStringLiteral("Carl Dorn [CD]")));
        TypeLoginPassword(dialog, QString());
    });
    EXPECT_EQ(ProgLogin(nullptr, QStringLiteral("AB"), cmTerminate), LoginSucceeded);
    EXPECT_EQ(LoggedUser().Get_Initial(), "CD");
    EXPECT_TRUE(Stamped(QStringLiteral("AB"), "LOGOUT"));
    // Only the user who leaves gets the log-out stamp, and only the one who arrives gets the
    // log-in stamp and the count.
    EXPECT_FALSE(Stamped(QStringLiteral("CD"), "LOGOUT"));
    EXPECT_TRUE(Stamped(QStringLiteral("CD"), "LOGIN"));
    EXPECT_EQ(UserColumn(QStringLiteral("CD"), "LOGINVERSUCHE"), "1");
    EXPECT_EQ(LastUserInIni(), "CD");
}

TEST_F(Login, ADatabaseErrorWhileStampingEndsTheLoginWithItsMessage)
{
    Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
    // The trigger fires on updates only. The user can still be read and chosen, and the first
    // write, the stamp, fails.
    Company.Exec(QStringLiteral("create exception E_GESPERRT 'Benutzer sind gesperrt';"
                                "create trigger BENUTZER_SPERRE for BENUTZER before update as "
                                "begin exception E_GESPERRT; end"));
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Benutzer sind gesperrt"));
    EXPECT_EQ(ProgLoginEx(nullptr, QString(), cmCancel), LoginAborted);
    // Nothing left over proves that the message was really shown, not just that the log-in failed.
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(LoggedUser().Get_ID(), 0); // nobody stays logged in
}

TEST_F(Login, AFreshCompanyCreatesItsAdministratorAndThenAsksForHisPassword)
{
    int adminCalls = 0;
    // The call is process-wide and the lambda refers to a local counter, so the previous one has
    // to be put back before this test returns.
    const TUserAdminCall previous = SetUserAdminCall([&adminCalls](QWidget *) { ++adminCalls; });
    {
        TScriptedAnswerer answers;
        // The answers are used in this order: the question comes before the password dialog, the
        // refusal while that dialog is open. Both must be queued before ProgLoginEx starts.
        answers.Answer(mrYes, kCreateAdmin);
        answers.Answer(mrOk, QStringLiteral("Ohne Passwort ist keine Anmeldung möglich"));
        OnDialog<TfrmChangePass>([](TfrmChangePass *dialog) {
            // A new password: both fields empty, and the dialog says so.
            EXPECT_EQ(dialog->UserEdit()->text(), "Administrator");
            EXPECT_TRUE(dialog->PasswordEdit()->text().isEmpty());
            EXPECT_TRUE(dialog->RepeatEdit()->text().isEmpty());
            EXPECT_EQ(dialog->Headline(), "Bitte legen Sie ein neues Passwort fest und bestätigen Sie es durch "
                                          "wiederholte Eingabe.");
            EXPECT_EQ(dialog->Group()->title(), "Startpasswort festlegen");
            dialog->OkButton()->click(); // refused: he needs one
            // The refusal has to leave the dialog open, or there would be nothing to type the
            // password into.
            ASSERT_TRUE(dialog->isVisible());
            EXPECT_TRUE(dialog->RepeatEdit()->text().isEmpty());
            TypeNewPassword(dialog, QStringLiteral("Anfang1"), QStringLiteral("Anfang1"));
        });
        // Starts as false here and as true for the second log-in, so each check shows that
        // ProgLoginEx wrote the value itself.
        bool first = false;
        EXPECT_EQ(ProgLoginEx(nullptr, QString(), cmCancel, &first), LoginSucceeded);
        EXPECT_TRUE(first);
        EXPECT_EQ(answers.Remaining(), 0);
    }
    EXPECT_EQ(adminCalls, 1);
    EXPECT_EQ(LoggedUser().Get_Initial(), "ADM");
    EXPECT_TRUE(LoggedUser().Get_ISADMIN());
    EXPECT_GT(LoggedUser().Get_ID(), 0);
    // The four columns joined: "Administrator", then J for ISADMIN, 1 for PROGRAMM and 1 for the
    // single log-in counted so far.
    EXPECT_EQ(UserColumn(QStringLiteral("ADM"), "NAME || ISADMIN || PROGRAMM || LOGINVERSUCHE"), "AdministratorJ11");
    EXPECT_TRUE(PasswordMatches(UserColumn(QStringLiteral("ADM"), "PASSWORT"), QStringLiteral("Anfang1")));
    // One full set of rights rows, all belonging to the new administrator, the only user.
    EXPECT_EQ(Company.Count(QStringLiteral("select count(*) from BENRECHT")), 217);

    // The next start asks for his password.
    FreeLoggedUser();
    OnDialog<TfrmLogin>([](TfrmLogin *dialog) {
        EXPECT_EQ(dialog->UserList()->currentText(), "Administrator [ADM]");
        TypeLoginPassword(dialog, QStringLiteral("Anfang1"));
    });
    bool first = true;
    EXPECT_EQ(ProgLoginEx(nullptr, PrgData().LastUser, cmCancel, &first), LoginSucceeded);
    EXPECT_FALSE(first);
    EXPECT_EQ(LoggedUser().Get_Initial(), "ADM");
    // The second log-in must not open the user administration again; the count stays at the 1 from
    // the first.
    EXPECT_EQ(adminCalls, 1);
    SetUserAdminCall(previous);
}

TEST_F(Login, WithoutAnAdministratorThereIsNoLogin)
{
    {
        TScriptedAnswerer answers;
        answers.Answer(mrNo, kCreateAdmin);
        // Declining the question and cancelling the password dialog below give the same result,
        // and neither writes a user, so the question comes up again at each attempt.
        EXPECT_EQ(ProgLoginEx(nullptr, QString(), cmCancel), LoginNoAdministrator);
    }
    {
        TScriptedAnswerer answers;
        answers.Answer(mrYes, kCreateAdmin);
        OnDialog<TfrmChangePass>([](TfrmChangePass *dialog) { dialog->CancelButton()->click(); });
        EXPECT_EQ(ProgLoginEx(nullptr, QString(), cmCancel), LoginNoAdministrator);
    }
    {
        // A failure to write him is shown and ends the log-in.
        Company.Exec(QStringLiteral("create exception E_VOLL 'Keine neuen Benutzer';"
                                    "create trigger BENUTZER_VOLL for BENUTZER before insert as "
                                    "begin exception E_VOLL; end"));
        TScriptedAnswerer answers;
        answers.Answer(mrYes, kCreateAdmin);
        answers.Answer(mrOk, QStringLiteral("Keine neuen Benutzer"));
        // The insert follows only after a password has been accepted, so the error message is the
        // second answer to be used, after the question.
        OnDialog<TfrmChangePass>([](TfrmChangePass *dialog) { TypeNewPassword(dialog, QStringLiteral("x"), QStringLiteral("x")); });
        EXPECT_EQ(ProgLoginEx(nullptr, QString(), cmCancel), LoginAborted);
        EXPECT_EQ(answers.Remaining(), 0);
    }
    EXPECT_EQ(LoggedUser().Get_ID(), 0);
    EXPECT_EQ(Company.Count(QStringLiteral("select count(*) from BENUTZER")), 0);
    // The failed insert must not leave rights rows behind for an administrator who does not exist.
    EXPECT_EQ(Company.Count(QStringLiteral("select count(*) from BENRECHT")), 0);
}
