// The rights checker on a real company: the rows a user gets, barring along
// the parent chain, function passwords remembered as verified, the
// protocol stamps, and the checker's life.

#include "shelltestcompany.h"

#include "base/assertion.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "schema/userpassword.h"
#include "shell/proglogin.h"
#include "shell/systemmessagehandler.h"
#include "shell/usrrightchecker.h"

#include <gtest/gtest.h>

namespace {

// Drives the rights checker against a real database and scripts the dialogs it opens. The fixture
// logs in one user and creates the checker; CreateRows gives a user his right rows, and SetRight
// changes one of them. Both then refresh the checker, which otherwise goes on using the rows it
// has read. PasswordOK is the guarding call that may show a message or ask for a password, while
// UsrRightBarred only answers whether a right is barred. The last two tests build their own
// company, because they need one without users or another database layer.
const QString kPrompt = QStringLiteral("Bitte geben Sie das Passwort für diese Funktion ein:");
const QString kBarred = QStringLiteral("Diese Funktion ist bei Ihnen gesperrt\r\n(siehe Benutzerrechte).");
const QString kWrong = QStringLiteral("Das von Ihnen eingegebene Passwort ist falsch.");
const QString kMissing = QStringLiteral("Das Benutzerrecht konnte nicht in der Benutzerrecht-Tabelle gefunden werden.");

class RightsChecker : public ::testing::Test {
protected:
    // The user row has to exist before LogIn can find it by its short code. No right rows are
    // written here, so a test can either watch the first check create them or call CreateRows.
    void SetUp() override
    {
        Anna = Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
        Company.LogIn(QStringLiteral("AB"));
        AssignURC(true);
    }

    // The user's right rows, created as the first check creates them.
    void CreateRows(qint64 user)
    {
        // A failing ASSERT leaves only this helper, not the test that called it; the test would
        // run on without rows.
        ASSERT_TRUE(InsertRights(1, user));
        RefreshURC();
    }
    // Writes bar and password together, so leaving out the password clears one set earlier:
    // SetRight(user, 17, true) ends with SPERRE 'J' and an empty PASSWORT. It is a plain update,
    // so the row must already exist; otherwise nothing changes and nothing is reported.
    void SetRight(qint64 user, int ident, bool sperre, const QString &password = QString())
    {
        Company.Exec(QStringLiteral("update BENRECHT set SPERRE = '%1', PASSWORT = '%2' where BENUTZERLFDNR = %3 "
                                    "and IDENT = %4")
                         .arg(sperre ? QStringLiteral("J") : QStringLiteral("N"))
                         .arg(password.isEmpty() ? QString() : MakePasswordHash(password, TestHashIterations))
                         .arg(user)
                         .arg(ident));
        RefreshURC();
    }
    // Gives the stored hash, not the password. Tests use it to prove that a row was left alone or
    // to copy the same hash to another user.
    QString StoredPassword(qint64 user, int ident)
    {
        return Company
            .Value(QStringLiteral("select PASSWORT from BENRECHT where BENUTZERLFDNR = %1 and IDENT = %2")
                       .arg(user)
                       .arg(ident))
            .toString();
    }
    // The condition is pasted behind an "and", so one containing "or" needs its own parentheses,
    // or it would count rows of other users too.
    int Rows(qint64 user, const QString &condition = QStringLiteral("1 = 1"))
    {
        return Company.Count(
            QStringLiteral("select count(*) from BENRECHT where BENUTZERLFDNR = %1 and %2").arg(user).arg(condition));
    }

    // The test framework builds a new fixture object for each test, so rows, bars and passwords
    // never carry over from one test to the next.
    TShellCompany Company;
    qint64 Anna = 0;
};

} // namespace

TEST_F(RightsChecker, TheFirstMissCreatesEveryMissingRowBarringTheDefaultSeven)
{
    ASSERT_EQ(Rows(Anna), 0);
    // One check of a single right is enough to fill in the rows of all the others.
    EXPECT_TRUE(PasswordOK(17));
    // The right table holds 103 rights for program 1, 58 for 16 and 56 for 17, together 217. Its
    // five rights of program 0 get no row.
    EXPECT_EQ(Rows(Anna), 217);
    EXPECT_EQ(Rows(Anna, QStringLiteral("SPERRE = 'J'")), 7);
    EXPECT_EQ(Rows(Anna, QStringLiteral("SPERRE = 'J' and IDENT in (4113, 4114, 8207, 12300, 69665, 69666, 81923)")),
              7);
    EXPECT_EQ(Rows(Anna, QStringLiteral("coalesce(PASSWORT, '') = ''")), 217);
    EXPECT_EQ(Rows(Anna, QStringLiteral("IDENT = 4099 and PROGRAMM = 17")), 1);
    EXPECT_EQ(Rows(Anna, QStringLiteral("IDENT = 20480 and PROGRAMM = 1")), 1);
    // Barred without any SetRight: the bar comes from the defaults written with the new row.
    EXPECT_TRUE(UsrRightBarred(4113));

    // A right of no program never gets a row: the miss is reported.
    TScriptedAnswerer answers;
    answers.Answer(mrOk, kMissing);
    EXPECT_FALSE(PasswordOK(34));
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(RightsChecker, ExistingRowsKeepTheirBarAndPasswordOnlyTheProgramIsBroughtUpToDate)
{
    CreateRows(Anna);
    SetRight(Anna, 4113, false, QStringLiteral("frei"));
    SetRight(Anna, 17, true);
    const QString password = StoredPassword(Anna, 4113);
    // Puts a wrong program on one row and removes two others, so the next creation has something
    // to correct as well as something to add. The single arg call fills every %1 in the script.
    Company.Exec(QStringLiteral("update BENRECHT set PROGRAMM = 16 where BENUTZERLFDNR = %1 and IDENT = 17;"
                                "delete from BENRECHT where BENUTZERLFDNR = %1 and IDENT in (18, 4099)")
                     .arg(Anna));
    DestroyURC();
    AssignURC(true); // a new checker creates missing rows once more

    // Right 18 is one of the deleted rows, so this check is the miss that starts the creation;
    // 4099 returns with it although nobody asked for it.
    EXPECT_TRUE(PasswordOK(18));
    EXPECT_EQ(Rows(Anna), 217);
    EXPECT_EQ(Rows(Anna, QStringLiteral("IDENT = 4099 and SPERRE = 'N'")), 1);
    // Right 4113 is barred by default and was freed above. Had its row been written anew, the bar
    // would be back and the hash gone.
    EXPECT_EQ(StoredPassword(Anna, 4113), password);
    EXPECT_EQ(Rows(Anna, QStringLiteral("IDENT = 4113 and SPERRE = 'N'")), 1);
    EXPECT_EQ(Rows(Anna, QStringLiteral("IDENT = 17 and SPERRE = 'J' and PROGRAMM = 17")), 1);
}

TEST_F(RightsChecker, BarringAGlobalRightBarsItInEveryModuleAModuleRightNotItsParent)
{
    CreateRows(Anna);
    SetRight(Anna, 1, true);   // "Neu"
    SetRight(Anna, 4098, true); // "Löschen" of the customers
    // Bars work downwards only. Right 4099 hangs on 4098 and that on 3, so barring 4098 also bars
    // 4099 but leaves 3 free, and with it the deletion right 8194 of another module.
    const struct {
        int Ident;
        bool Barred;
    } cases[] = {
        {1, true},     {4096, true},  {8192, true},  {20480, true}, {20492, true}, // "Artikel kopieren" -> 20480 -> 1
        {58, true},    {69712, true}, {4097, false}, {2, false},    {4098, true},  {4099, true},
        {3, false},    {8194, false}, {8195, false}, {6, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UsrRightBarred(c.Ident), c.Barred) << c.Ident;

    TScriptedAnswerer answers;
    answers.Answer(mrOk, kBarred);
    // The row of 4096 itself is not barred; the refusal comes from its parent 1.
    EXPECT_FALSE(PasswordOK(4096));
    EXPECT_EQ(answers.Asked().at(0).Headline, "Der Zugriff auf diese Funktion wurde verweigert.");
    // The mask cuts out the icon bits, so the buttons and other options in the flags don't matter
    // here.
    EXPECT_EQ(answers.Asked().at(0).Flags & MB_ICONMASK, MB_ICONERROR);
    // Right 4097 hangs on 2, which is free, so it passes without a box; no further answer is
    // queued.
    EXPECT_TRUE(PasswordOK(4097));
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(RightsChecker, ABarredParentRefusesBeforeAnyPasswordIsAsked)
{
    CreateRows(Anna);
    SetRight(Anna, 4099, false, QStringLiteral("Geheim"));
    // The bar sits two steps above the checked right: 4099, then 4098, then 3. The whole chain has
    // to be walked before the password of 4099 comes into play.
    SetRight(Anna, 3, true);
    TScriptedAnswerer answers; // no input queued: asking one fails the test
    answers.Answer(mrOk, kBarred);
    EXPECT_FALSE(PasswordOK(4099));
    EXPECT_EQ(answers.Remaining(), 0);
    // The single question is the refusal message, so no password prompt came before or after it.
    EXPECT_EQ(answers.Asked().size(), 1);
}

TEST_F(RightsChecker, WithProtocolACheckStampsTheRightAndItsAncestors)
{
    CreateRows(Anna);
    EXPECT_TRUE(PasswordOK(4099));
    // Without the protocol flag a successful check leaves no trace, which makes the stamps found
    // further down the work of the second check alone.
    EXPECT_EQ(Rows(Anna, QStringLiteral("LETZTERAUFRUF is not null")), 0);

    Company.Exec(QStringLiteral("update BENUTZER set PROTOKOLL = 'J' where LFDNR = %1").arg(Anna));
    Company.LogIn(QStringLiteral("AB")); // the changed flag reaches the checker as a change of the user's data
    const QString before = Company.Value(QStringLiteral("select max(GEAENDERTAM) from BENRECHT")).toString();
    EXPECT_TRUE(PasswordOK(4099));
    // The inner query sorts the ids before they are joined into one text. The result is the
    // checked right 4099, its parent 4098 and the global right 3, and no other row.
    EXPECT_EQ(Company.Value(QStringLiteral("select list(IDENT) from (select IDENT from BENRECHT where BENUTZERLFDNR "
                                           "= %1 and LETZTERAUFRUF is not null order by IDENT)")
                                .arg(Anna))
                  .toString(),
              "3,4098,4099");
    // A stamp is no change of the right.
    EXPECT_EQ(Company.Value(QStringLiteral("select max(GEAENDERTAM) from BENRECHT")).toString(), before);
}

TEST_F(RightsChecker, RightsChangedElsewhereArriveWhenTheRowsAreReadAgain)
{
    CreateRows(Anna);
    EXPECT_FALSE(UsrRightBarred(17));
    // Written directly and without RefreshURC on purpose, as another workstation would do it.
    Company.Exec(QStringLiteral("update BENRECHT set SPERRE = 'J' where IDENT = 17"));
    EXPECT_FALSE(UsrRightBarred(17)); // the rows read a moment ago still count
    // The checker exists already, so this call only hands it out to change its interval. With an
    // interval of zero the rows just read are outdated at the next check.
    AssignURC(true).RefreshInterval = std::chrono::milliseconds(0);
    EXPECT_TRUE(UsrRightBarred(17));
}

TEST_F(RightsChecker, AnUndefinedRightStopsTheGuardedFunction)
{
    CreateRows(Anna);
    // None of these ids is in the right table; 4 and 65535 are positive numbers that it leaves
    // out.
    for (int ident : {4, 0, -1, 65535}) {
        // An unknown id raises instead of answering false, so ADD_FAILURE is reached only when
        // nothing was thrown. The exception is caught by hand because its text must name the id.
        try {
            PasswordOK(ident);
            ADD_FAILURE() << ident << " passed";
        } catch (const EAssertionFailed &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Die Benutzerrechtkonstante %1 ist nicht definiert.").arg(ident));
        }
    }
    EXPECT_THROW(UsrRightBarred(4), EAssertionFailed);
}

TEST_F(RightsChecker, ACorrectPasswordIsAskedOncePerRunWhileTheBoxStaysTicked)
{
    CreateRows(Anna);
    // The tick of the password box is kept in the user's settings, which the checks on UserSetup
    // below read.
    Company.CreateStores();
    SetRight(Anna, 4097, false, QStringLiteral("Geheim"));

    TScriptedAnswerer answers;
    answers.AnswerInput(QStringLiteral("Geheim"), kPrompt);
    EXPECT_TRUE(PasswordOK(4097));
    EXPECT_TRUE(PasswordOK(4097)); // remembered: not asked again
    ASSERT_EQ(answers.Asked().size(), 1);
    EXPECT_EQ(answers.Asked().at(0).Kind, TAskedQuestion::Input);
    EXPECT_EQ(answers.Asked().at(0).Flags, 0x100000D1u);
    // The default is the opposite of the expected value here and in the later check, so a key that
    // was never written would fail both.
    EXPECT_TRUE(UserSetup().ReadBoolDef(QString::fromLatin1(SavePWInputSetupKey), false));

    // A new password is asked again; unticking forgets it once more.
    SetRight(Anna, 4097, false, QStringLiteral("Neu"));
    // The changed hash makes the earlier verification worthless. The last argument leaves the box
    // unticked, so this correct entry is not remembered either.
    answers.AnswerInput(QStringLiteral("Neu"), kPrompt, false);
    EXPECT_TRUE(PasswordOK(4097));
    EXPECT_FALSE(UserSetup().ReadBoolDef(QString::fromLatin1(SavePWInputSetupKey), true));
    // The same password is asked for again, although it was entered correctly just before.
    answers.AnswerInput(QStringLiteral("Neu"), kPrompt);
    EXPECT_TRUE(PasswordOK(4097));
    // Only the top hex digit is compared: it was 1 in the flags of the first prompt, shown ticked,
    // and is 2 now.
    EXPECT_EQ(answers.Asked().last().Flags & 0xF0000000u, 0x20000000u); // shown unticked, as last left
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(RightsChecker, AWrongOrCancelledPasswordAnswersNo)
{
    CreateRows(Anna);
    SetRight(Anna, 4097, false, QStringLiteral("Geheim"));
    TScriptedAnswerer answers;
    answers.AnswerInput(QStringLiteral("geheim"), kPrompt); // case counts
    // A wrong entry brings a second box with the message, so it takes two queued answers.
    answers.Answer(mrOk, kWrong);
    EXPECT_FALSE(PasswordOK(4097));
    answers.CancelInput(kPrompt); // silently no
    EXPECT_FALSE(PasswordOK(4097));
    // Confirming an empty field is a wrong password and gets the message, unlike cancelling.
    answers.AnswerInput(QString(), kPrompt);
    answers.Answer(mrOk, kWrong);
    EXPECT_FALSE(PasswordOK(4097));
    EXPECT_EQ(answers.Remaining(), 0);
    // Two boxes for the wrong entry, one for the cancelled prompt and two for the empty entry.
    EXPECT_EQ(answers.Asked().size(), 5);
}

TEST_F(RightsChecker, ARightWithoutItsOwnPasswordPassesWithoutItsParents)
{
    CreateRows(Anna);
    SetRight(Anna, 2, false, QStringLiteral("Geheim"));
    TScriptedAnswerer answers;
    // Bars are inherited along the parent chain, passwords are not: each right asks only for its
    // own.
    EXPECT_TRUE(PasswordOK(4097)); // parent 2 has the password: not asked
    answers.AnswerInput(QStringLiteral("Geheim"), kPrompt);
    EXPECT_TRUE(PasswordOK(2));
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(RightsChecker, AVerifiedPasswordUnlocksNothingForTheNextUser)
{
    const qint64 carl = Company.AddUser(QStringLiteral("CD"), QStringLiteral("Carl"), QStringLiteral("Dorn"));
    CreateRows(Anna);
    CreateRows(carl);
    // The copied hash below makes both rows identical, so remembering a verification by right and
    // hash alone would let the second user in.
    SetRight(Anna, 4097, false, QStringLiteral("Geheim"));
    // Carl's row holds the very same stored form.
    Company.Exec(QStringLiteral("update BENRECHT set PASSWORT = '%1' where BENUTZERLFDNR = %2 and IDENT = 4097")
                     .arg(StoredPassword(Anna, 4097))
                     .arg(carl));
    TScriptedAnswerer answers;
    answers.AnswerInput(QStringLiteral("Geheim"), kPrompt);
    EXPECT_TRUE(PasswordOK(4097));
    // Only the user changes; the checker and what it has verified so far stay alive.
    Company.LogIn(QStringLiteral("CD"));
    // The queued cancel must be used up, which proves that the second user is asked.
    answers.CancelInput(kPrompt);
    EXPECT_FALSE(PasswordOK(4097));
    Company.LogIn(QStringLiteral("AB"));
    EXPECT_TRUE(PasswordOK(4097)); // still verified for Anna
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(RightsChecker, WithoutCheckerOrUserNothingIsAllowed)
{
    DestroyURC();
    // Both functions fall to the refusing side when there is no checker: not permitted, and
    // barred.
    EXPECT_FALSE(PasswordOK(17));
    EXPECT_TRUE(UsrRightBarred(17));
    AssignURC(true);
    CreateRows(Anna);
    Company.Exec(QStringLiteral("delete from BENUTZER where LFDNR = %1").arg(Anna));
    RefreshURC();
    EXPECT_FALSE(PasswordOK(17)); // no BENUTZER row: no, without a message
    // The step before had a logged-in user whose row was gone; now nobody is logged in at all.
    LoggedUser().DoInternalClear();
    EXPECT_FALSE(PasswordOK(17));
    // CreateRows had filled this table, so zero shows that the rows went with the deleted user and
    // that the refused checks created none.
    EXPECT_EQ(Company.Count(QStringLiteral("select count(*) from BENRECHT")), 0);
}

TEST_F(RightsChecker, TheCheckerStaysWhileTheSessionEnds)
{
    TSystemMessageHandler handler;
    // Before the session ends, a release really removes the checker; the last lines repeat it for
    // the opposite result.
    ReleaseURC();
    EXPECT_FALSE(URCAssigned());
    TUsrRightChecker &checker = AssignURC(false);
    // The argument sets SavePassInput only when the checker is created, so the later call with
    // true leaves it false.
    EXPECT_FALSE(checker.SavePassInput);
    EXPECT_EQ(&AssignURC(true), &checker); // an existing checker stays as it is
    EXPECT_FALSE(checker.SavePassInput);
    // From this request on, ReleaseURC leaves the checker in place.
    handler.OnCommitDataRequest();
    ReleaseURC();
    EXPECT_TRUE(URCAssigned());
}

TEST_F(RightsChecker, RightsOfAllUsersAndNewUsers)
{
    EXPECT_FALSE(InsertRights(5, 0));
    const qint64 mail = Company.AddUser(QStringLiteral("MP"), QStringLiteral("Mia"), QStringLiteral("Post"), 16);
    HRESULTS results;
    // The call reports 1 while the first user lacks his rows and 0 once InsertRights has run.
    // There is a single entry because the user of program 16 is not counted.
    AssignURC(true).AllUsersFunc(1, results);
    EXPECT_EQ(results, HRESULTS({1}));
    EXPECT_TRUE(InsertRights(2, 0));
    EXPECT_EQ(Rows(Anna), 217);
    EXPECT_EQ(Rows(mail), 0); // a user of the mail product only
    AssignURC(true).AllUsersFunc(1, results);
    EXPECT_EQ(results, HRESULTS({0}));

    TUserData data;
    data.Initial = QStringLiteral("NEU");
    data.Name = QStringLiteral("Neu");
    data.Protokoll = true;
    TUserData created;
    ASSERT_TRUE(NewUser(data, created));
    EXPECT_GT(created.ID, 0);
    EXPECT_EQ(Rows(created.ID), 217);
    // The parts joined are program 1, no administrator, protocol on and an empty password, which
    // gives "1NJ/".
    EXPECT_EQ(Company.Value(QStringLiteral("select PROGRAMM || ISADMIN || PROTOKOLL || '/' || coalesce(PASSWORT, '') from BENUTZER "
                                           "where LFDNR = %1")
                                .arg(created.ID))
                  .toString(),
              "1NJ/");

    // A second user of that short code fails as a whole and leaves nothing behind.
    const int users = Company.Count(QStringLiteral("select count(*) from BENUTZER"));
    // Both tables are counted, since a user row left without rights, or rights without a user,
    // would mean that only half the work was undone.
    const int rows = Company.Count(QStringLiteral("select count(*) from BENRECHT"));
    TUserData again = created;
    // An ID of zero presents the copy as a user still to be created. A copy is needed because
    // created receives the result.
    again.ID = 0;
    EXPECT_FALSE(NewUser(again, created));
    // On failure the output is cleared, so the ID of the first creation doesn't linger in it.
    EXPECT_EQ(created.ID, 0);
    EXPECT_EQ(Company.Count(QStringLiteral("select count(*) from BENUTZER")), users);
    EXPECT_EQ(Company.Count(QStringLiteral("select count(*) from BENRECHT")), rows);
}

TEST(RightsCheckerWithoutUsers, InsertingForAllUsersOfAnEmptyCompanyFails)
{
    // The fixture isn't used here because its SetUp would already add a user.
    TShellCompany company;
    HRESULTS results;
    AssignURC(true).AllUsersFunc(0, results);
    EXPECT_EQ(results, HRESULTS({urcNoUser}));
    EXPECT_FALSE(InsertRights(2, 0));
    EXPECT_FALSE(InsertRights(0, 0)); // nobody logged in
    EXPECT_EQ(company.Count(QStringLiteral("select count(*) from BENRECHT")), 0);
}

TEST(RightsCheckerOnTheQtLayer, LogsInCreatesRowsStampsAndAsks)
{
    TShellCompany company(QStringLiteral("DBExpress"));
    const qint64 anna = company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
    company.Exec(QStringLiteral("update BENUTZER set PROTOKOLL = 'J' where LFDNR = %1").arg(anna));
    // Goes through the program's own log-in instead of the LogIn helper, so that path is covered
    // on this layer too.
    ASSERT_EQ(ProgLoginEx(nullptr, QString(), cmCancel), LoginSucceeded);
    AssignURC(true);
    EXPECT_TRUE(PasswordOK(4099));
    EXPECT_EQ(company.Count(QStringLiteral("select count(*) from BENRECHT where BENUTZERLFDNR = %1").arg(anna)), 217);
    // The checked right 4099 and its two ancestors, 4098 and 3.
    EXPECT_EQ(company.Count(QStringLiteral("select count(*) from BENRECHT where LETZTERAUFRUF is not null")), 3);

    // No user is named in the condition; only one user has right rows in this company.
    company.Exec(QStringLiteral("update BENRECHT set PASSWORT = '%1' where IDENT = 4097")
                     .arg(MakePasswordHash(QStringLiteral("Geheim"), TestHashIterations)));
    RefreshURC();
    TScriptedAnswerer answers;
    answers.AnswerInput(QStringLiteral("Geheim"), kPrompt);
    // The single queued entry has to serve both calls, so the second must rely on the remembered
    // verification.
    EXPECT_TRUE(PasswordOK(4097));
    EXPECT_TRUE(PasswordOK(4097));
    EXPECT_EQ(answers.Remaining(), 0);
}
