// The user administration's rules on a real company: the rows a new user
// gets, the checks before a user is written, the last administrator, the
// unique abbreviation and its log, renaming and deleting the logged-in
// user, and the rights list.

#include "shell/shelltestcompany.h"

#include "base/codepage.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "db/appterminate.h"
#include "db/prgfolders.h"
#include "schema/btobj_system.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/loggeduser.h"
#include "shell/userconsts.h"
#include "shell/usrrightchecker.h"
#include "tools/useradmin.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The tests run the rules of TUserAdmin on a test company's database, without a window. Each
// starts with a logged-in administrator, opens a TUserAdmin, edits the current row through Users
// or Rights, and saves or deletes. Message boxes take their answers from a script that must be
// filled before the call that asks. Results are mostly read back by SQL, which tells a stored
// value from one only held in the edited row. Many tests end by checking that no scripted answer
// is left over.
const QString kUnique = QStringLiteral("Bitte geben Sie ein eindeutiges Benutzerkürzel ein.");
const QString kLastAdminDelete = QStringLiteral("Der Löschvorgang wurde abgebrochen.");
// Only a fragment of the message, since the full text has more around it. The fragment is enough
// to tell this warning from the question in the next constant.
const QString kOnlyAdmin = QStringLiteral("einzige Benutzer ist, der dieses Recht besitzt");
const QString kSelfAdmin = QStringLiteral("sich selbst das Administrator-Recht zu entziehen");

// Fixture with one administrator, "ADM", logged in. Admin holds his LFDNR, and Terminated counts
// the requests to end the program.
class UserAdmin : public ::testing::Test {
protected:
    void SetUp() override
    {
        Admin = Company.AddUser(QStringLiteral("ADM"), QStringLiteral("Ada"), QStringLiteral("Admin"));
        // The flag is set before the login, so that the logged-in user is read as an
        // administrator.
        Company.Exec(QStringLiteral("update BENUTZER set ISADMIN = 'J' where LFDNR = %1").arg(Admin));
        Company.LogIn(QStringLiteral("ADM"));
        Company.CreateStores();
        AssignURC(true);
        // Ending the program is replaced by a counter, since the real thing would end the test
        // run. The former handler is put back in TearDown.
        PreviousTerminate = SetTerminateHandler([this] { ++Terminated; });
    }
    void TearDown() override { SetTerminateHandler(PreviousTerminate); }

    int Count(const QString &sql) { return Company.Count(sql); }
    // Counts the rights rows of a user. The default condition is true for every row, so the
    // statement stays valid without one.
    int Rights(qint64 user, const QString &condition = QStringLiteral("1 = 1"))
    {
        return Count(QStringLiteral("select count(*) from BENRECHT where BENUTZERLFDNR = %1 and %2").arg(user).arg(condition));
    }
    // Reads the abbreviation from the table, not from the edited row, to show what has really been
    // written.
    QString Kuerzel(qint64 user)
    {
        return Company.Value(QStringLiteral("select KUERZEL from BENUTZER where LFDNR = %1").arg(user)).toString();
    }
    // A new user through the window's rules; his LFDNR, 0 when refused.
    qint64 NewUser(TUserAdmin &admin, const QString &kuerzel, const QString &vorname, const QString &name)
    {
        admin.NewUser();
        admin.Users().Set_KUERZEL(kuerzel);
        admin.Users().Set_VORNAME(vorname);
        admin.Users().Set_NAME(name);
        // A refused save leaves the typed row open in admin, so a caller can correct it and save
        // again without starting anew.
        return admin.SaveUser() ? admin.Users().Get_LFDNR() : 0;
    }

    TShellCompany Company;
    TScriptedAnswerer Answers;
    qint64 Admin = 0;
    int Terminated = 0;
    TTerminateHandler PreviousTerminate;
};

} // namespace

TEST_F(UserAdmin, ANewUserGetsEveryRightSevenBarredAndTheListShowsThoseOfThisProgram)
{
    TUserAdmin admin;
    admin.Open();
    // Open puts the cursor on the logged-in user, and the caption says so. After the new user is
    // saved, he is the current row and the addition disappears.
    EXPECT_EQ(admin.Users().Get_LFDNR(), Admin);
    EXPECT_EQ(admin.Caption(), QStringLiteral("Benutzerverwaltung - Eingeloggter Benutzer"));

    const qint64 anna = NewUser(admin, QStringLiteral("Ab1"), QStringLiteral("anna"), QStringLiteral("berg"));
    ASSERT_NE(anna, 0);
    EXPECT_FALSE(admin.NewUserPending());
    // Rows are written for more than this program: 217 in all, of which the rights list shows the
    // 159 with PROGRAMM 1 or 17.
    EXPECT_EQ(Rights(anna), 217);
    EXPECT_EQ(Rights(anna, QStringLiteral("SPERRE = 'J'")), 7);
    EXPECT_EQ(admin.Rights().WorkDataset().RecordCount(), 159);
    EXPECT_EQ(Rights(anna, QStringLiteral("PROGRAMM in (1, 17)")), 159);
    // Names typed in lower case start upper case; the abbreviation stays as typed.
    EXPECT_EQ(Company.Value(QStringLiteral("select VORNAME || ' ' || NAME || ' ' || KUERZEL || ' ' || PRIVAT from "
                                           "BENUTZER where LFDNR = %1")
                                .arg(anna))
                  .toString(),
              QStringLiteral("Anna Berg Ab1 J"));
    EXPECT_EQ(admin.Caption(), QStringLiteral("Benutzerverwaltung"));
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(UserAdmin, AllUsersAddsOnlyMissingRowsKeepingBarsAndPasswords)
{
    const qint64 berg = Company.AddUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
    ASSERT_TRUE(InsertRights(1, berg));
    // Three changes prepare the case: one right barred with a password, one explicitly free, and
    // two rows removed. The first two must survive and the last two must come back.
    Company.Exec(QStringLiteral("update BENRECHT set SPERRE = 'J', PASSWORT = 'kept' where BENUTZERLFDNR = %1 and "
                                "IDENT = 4099;"
                                "update BENRECHT set SPERRE = 'N' where BENUTZERLFDNR = %1 and IDENT = 4113;"
                                "delete from BENRECHT where BENUTZERLFDNR = %1 and IDENT in (17, 18)")
                     .arg(berg));
    TUserAdmin admin;
    admin.Open();
    // This run covers all users. The administrator had no rights rows at all and must end up with
    // the same 217 as the other user.
    EXPECT_TRUE(admin.CreateRights(2));
    EXPECT_EQ(Rights(berg), 217);
    EXPECT_EQ(Rights(Admin), 217);
    EXPECT_EQ(Rights(berg, QStringLiteral("IDENT = 4099 and SPERRE = 'J' and PASSWORT = 'kept'")), 1);
    EXPECT_EQ(Rights(berg, QStringLiteral("IDENT = 4113 and SPERRE = 'N'")), 1);
    // The two restored rows come back free, not barred.
    EXPECT_EQ(Rights(berg, QStringLiteral("IDENT in (17, 18) and SPERRE = 'N'")), 2);
    // The wait note was shown and closed again.
    EXPECT_EQ(Answers.StatusBoxes().size(), 1);
    EXPECT_FALSE(Answers.StatusBoxShown());
}

TEST_F(UserAdmin, AUserRowIsWrittenOnlyWithAValidAbbreviationAndName)
{
    // The cases run one after another on the same row, the administrator's own. Only the last is
    // written, so "ADM" has to remain in the table until then.
    const struct {
        const char *Kuerzel;
        const char *Name;
        const char *Message; // none: written
    } cases[] = {
        {"", "Meier", "Bitte geben Sie einen Wert für das Feld \"Kürzel\" ein."},
        {"  ", "Meier", "Bitte geben Sie einen Wert für das Feld \"Kürzel\" ein."},
        {"sys", "Meier", "Bitte verwenden Sie nicht den Wert \"sys\" als Benutzerkürzel."},
        {"Sys", "Meier", "Bitte verwenden Sie nicht den Wert \"Sys\" als Benutzerkürzel."},
        {"A-B", "Meier", "Das Benutzerkürzel \"A-B\" beinhaltet unzulässige Zeichen."},
        {"A B", "Meier", "Das Benutzerkürzel \"A B\" beinhaltet unzulässige Zeichen."},
        {"Ä1", "Meier", "Das Benutzerkürzel \"Ä1\" beinhaltet unzulässige Zeichen."},
        {"Ab1", " ", "Bitte geben Sie einen Wert für das Feld \"Name\" ein."},
        {"Ab1", "meier", nullptr},
    };
    TUserAdmin admin;
    admin.Open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Kuerzel);
        // After a refusal the row is still in edit, and the next case simply overwrites the
        // refused values.
        admin.Users().Edit();
        admin.Users().Set_KUERZEL(QString::fromUtf8(c.Kuerzel));
        admin.Users().Set_NAME(QString::fromUtf8(c.Name));
        // The answer has to be scripted before SaveUser, which shows the box while it runs.
        if (c.Message)
            Answers.Answer(mrOk, QString::fromUtf8(c.Message));
        // The save must succeed exactly when the case has no message.
        EXPECT_EQ(admin.SaveUser(), c.Message == nullptr);
        if (c.Message) {
            // Refused: the row stays in edit and nothing was written.
            EXPECT_EQ(admin.Users().State(), TDataSetState::dsEdit);
            // The dataset already holds the refused text, so only a look into the table shows that
            // nothing was written.
            EXPECT_EQ(Kuerzel(Admin), QStringLiteral("ADM"));
            EXPECT_EQ(Answers.Asked().back().Flags & MB_ICONMASK, MB_ICONERROR);
        }
    }
    EXPECT_EQ(Kuerzel(Admin), QStringLiteral("Ab1"));
    // Letters and digits pass the check at any length; the column takes three.
    EXPECT_TRUE(TUserAdmin::CheckUser(QStringLiteral("Ab12"), QStringLiteral("Meier")).Message.isEmpty());
    EXPECT_EQ(Company.Value(QStringLiteral("select NAME from BENUTZER where LFDNR = %1").arg(Admin)).toString(),
              QStringLiteral("Meier"));
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(UserAdmin, TheLastAdministratorCanNeitherBeDeletedNorLoseHisFlag)
{
    TUserAdmin admin;
    admin.Open();
    // Two questions are answered with yes before the notice appears, so the check for the last
    // administrator comes after them.
    Answers.Answer(mrYes).Answer(mrYes).Answer(mrOk, kLastAdminDelete);
    EXPECT_FALSE(admin.DeleteUser());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BENUTZER where LFDNR = %1").arg(Admin)), 1);

    admin.Users().Edit();
    admin.Users().Set_ISADMIN(false);
    Answers.Answer(mrOk, kOnlyAdmin);
    // Unlike the deletion, this is no refusal. The save succeeds, but a warning appears and the
    // flag stays set in the table.
    EXPECT_TRUE(admin.SaveUser());
    EXPECT_EQ(Answers.Asked().back().Flags & MB_ICONMASK, MB_ICONWARNING);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BENUTZER where LFDNR = %1 and ISADMIN = 'J'").arg(Admin)), 1);
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(UserAdmin, WithAnotherAdministratorClearingOnesOwnFlagAsksAndNoKeepsIt)
{
    // With a second administrator the rule about the last one does not apply, so clearing the flag
    // becomes a question.
    const qint64 other = Company.AddUser(QStringLiteral("ZW"), QStringLiteral("Zoe"), QStringLiteral("Weber"));
    Company.Exec(QStringLiteral("update BENUTZER set ISADMIN = 'J' where LFDNR = %1").arg(other));
    TUserAdmin admin;
    admin.Open();
    EXPECT_TRUE(admin.OtherAdminsDefined(Admin));
    // No comes first because it leaves the flag set, which the second round needs in order to
    // clear it. In both rounds the save itself succeeds.
    for (const int answer : {mrNo, mrYes}) {
        admin.Users().Edit();
        admin.Users().Set_ISADMIN(false);
        Answers.Answer(answer, kSelfAdmin);
        EXPECT_TRUE(admin.SaveUser());
        // The box carries No as its KeepDataResult, the answer that leaves the flag alone.
        EXPECT_EQ(Answers.Asked().back().KeepDataResult, mrNo);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from BENUTZER where LFDNR = %1 and ISADMIN = 'J'").arg(Admin)),
                  answer == mrNo ? 1 : 0);
    }
    // The change reaches the logged-in user at once, without a new login.
    EXPECT_FALSE(LoggedUser().Get_ISADMIN());
    // The other administrator goes without a question about himself.
    Company.LogIn(QStringLiteral("ZW"));
    EXPECT_TRUE(admin.Users().FindLfdnr(other));
    // The second round took the flag from the first administrator, so the other one is now the
    // only one left.
    EXPECT_FALSE(admin.OtherAdminsDefined(other));
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(UserAdmin, ADuplicateAbbreviationAlsoOfAMailOnlyUserIsRefusedAndLoggedWithoutThePassword)
{
    Company.AddUser(QStringLiteral("MK"), QStringLiteral("Mia"), QStringLiteral("Kranz"), 16, QStringLiteral("geheim"));
    TUserAdmin admin;
    admin.Open();
    Answers.Answer(mrOk, kUnique);
    // The typed name differs and only the abbreviation repeats, which is enough for the refusal; 0
    // means no row was written.
    EXPECT_EQ(NewUser(admin, QStringLiteral("MK"), QStringLiteral("Max"), QStringLiteral("Kohl")), 0);
    ASSERT_EQ(Answers.Asked().size(), 1);
    EXPECT_EQ(Answers.Asked()[0].Headline, kUnique);
    EXPECT_TRUE(Answers.Asked()[0].Text.contains(QStringLiteral("\"Brelvik Kuvara\"-Benutzer")));
    // The row stays as typed, to be corrected.
    EXPECT_EQ(admin.Users().State(), TDataSetState::dsInsert);
    EXPECT_TRUE(admin.NewUserPending());

    // The file name contains the time of the error, so the log is looked up by pattern. Exactly
    // one may exist after one refused save.
    const QStringList logs =
        QDir(PrgDatenPfad()).entryList({QStringLiteral("UserAdmin Error *.log")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^UserAdmin Error \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.log$"))
                    .match(logs[0])
                    .hasMatch());
    QFile file(QDir(PrgDatenPfad()).filePath(logs[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Windows-1252 with CR LF, as every log of the program.
    const QStringList lines = FromAnsi(file.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("TBenutzer"));
    EXPECT_EQ(lines[1], QStringLiteral("========="));
    // The log names the violated constraint, which shows that the database itself found the
    // duplicate.
    EXPECT_TRUE(lines[2].contains(QStringLiteral("BENUTZER_UK")));
    // Values begin at a fixed column: "KUERZEL:" has 8 characters and gets 12 blanks, "NAME:" has
    // 5 and gets 15, 20 in both cases.
    EXPECT_TRUE(lines.contains(QStringLiteral("KUERZEL:            MK")));
    EXPECT_TRUE(lines.contains(QStringLiteral("NAME:               Kohl")));
    // Goes through the whole log: neither the field nor a piece of its hash may appear in any
    // line.
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("pbkdf2")) || line.startsWith(QStringLiteral("PASSWORT")))
            << line.toStdString();

    // Corrected, it is written.
    admin.Users().Set_KUERZEL(QStringLiteral("MK2"));
    // The row refused before is saved here, with no second NewUser. Only the abbreviation was
    // changed.
    EXPECT_TRUE(admin.SaveUser());
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(UserAdmin, RenamingTheLoggedInUserMovesHisSettingsAndLaterWritesUseTheNewName)
{
    // One value goes to SETUP and one to SETUPBIN, so the rename has something to move in both
    // tables.
    UserSetup().WriteString(QStringLiteral("UserAdmin.WndRect"), QStringLiteral("1;2;300;400"));
    TStringList lines;
    lines.Add(QStringLiteral("NAME=0;10"));
    UserSetupBin().WriteStrings(QStringLiteral("UserAdmin.dbgUserFields"), lines);
    // A single arg call fills both places of %1. RDB$DATABASE is Firebird's system table with one
    // row, used here to return the sum of the two counts once.
    const QString countOf = QStringLiteral("select (select count(*) from SETUP where BENUTZERKUERZEL = '%1') + (select "
                                           "count(*) from SETUPBIN where BENUTZERKUERZEL = '%1') from RDB$DATABASE");
    const int before = Count(countOf.arg(QStringLiteral("ADM")));
    ASSERT_GE(before, 2);

    TUserAdmin admin;
    admin.Open();
    admin.Users().Edit();
    admin.Users().Set_KUERZEL(QStringLiteral("ADA"));
    ASSERT_TRUE(admin.SaveUser());
    EXPECT_EQ(Count(countOf.arg(QStringLiteral("ADM"))), 0);
    // The same number under the new name, and none under the old, means the rows were moved and
    // neither lost nor copied.
    EXPECT_EQ(Count(countOf.arg(QStringLiteral("ADA"))), before);
    EXPECT_EQ(LoggedUser().Get_Initial(), QStringLiteral("ADA"));
    // Read through the store that existed before the rename, so this also shows that the store now
    // looks under the new name.
    EXPECT_EQ(UserSetup().ReadString(QStringLiteral("UserAdmin.WndRect")), QStringLiteral("1;2;300;400"));
    UserSetup().WriteString(QStringLiteral("UserAdmin.WndRect"), QStringLiteral("5;6;300;400"));
    // Had the store kept the old name, the write above would have created a fresh row for "ADM".
    EXPECT_EQ(Company.Value(QStringLiteral("select count(*) from SETUP where BENUTZERKUERZEL = 'ADM'")).toInt(), 0);
}

TEST_F(UserAdmin, ARenameWhoseSettingsCannotMoveChangesNeitherTableAndIsReported)
{
    UserSetup().WriteString(QStringLiteral("UserAdmin.WndRect"), QStringLiteral("1;2;300;400"));
    TStringList lines;
    lines.Add(QStringLiteral("NAME=0;10"));
    UserSetupBin().WriteStrings(QStringLiteral("UserAdmin.dbgUserFields"), lines);
    Company.Exec(QStringLiteral("create exception E_NO_MOVE 'SETUPBIN ist gesperrt';"));
    // The trigger makes every update of SETUPBIN fail, so the settings cannot be moved completely.
    Company.Exec(QStringLiteral("create trigger SETUPBIN_NO_MOVE for SETUPBIN before update as begin "
                                "exception E_NO_MOVE; end"));
    TUserAdmin admin;
    admin.Open();
    admin.Users().Edit();
    admin.Users().Set_KUERZEL(QStringLiteral("ADA"));
    // The database's own text has to reach the user in the message.
    Answers.Answer(mrOk, QStringLiteral("SETUPBIN ist gesperrt"));
    EXPECT_FALSE(admin.SaveUser());
    EXPECT_EQ(Kuerzel(Admin), QStringLiteral("ADM"));
    // SETUP itself could have been updated. That it has no row under the new name shows that the
    // rename succeeds or fails as a whole, together with the user row.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from SETUP where BENUTZERKUERZEL = 'ADA'")), 0);
    EXPECT_GE(Count(QStringLiteral("select count(*) from SETUP where BENUTZERKUERZEL = 'ADM'")), 1);
    // The logged-in user must also keep the old name, or later settings would be written under an
    // abbreviation that does not exist.
    EXPECT_EQ(LoggedUser().Get_Initial(), QStringLiteral("ADM"));
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(UserAdmin, SelfDeletionNeedsBothQuestionsThenEndsTheProgramAndTheRightsGoByCascade)
{
    // A second administrator is needed, or the deletion would end at the rule about the last one.
    const qint64 other = Company.AddUser(QStringLiteral("ZW"), QStringLiteral("Zoe"), QStringLiteral("Weber"));
    Company.Exec(QStringLiteral("update BENUTZER set ISADMIN = 'J' where LFDNR = %1").arg(other));
    // Gives the administrator rights rows, so that their disappearance at the end means something.
    ASSERT_TRUE(InsertRights(1, Admin));
    TUserAdmin admin;
    admin.Open();
    const QString self = QStringLiteral("sind Sie selbst");
    const QString really = QStringLiteral("wirklich selbst aus der Benutzerdatenbank");
    // Declining any of the four questions keeps him.
    for (int declined = 0; declined < 4; ++declined) {
        const QString fragments[] = {QStringLiteral("wirklich löschen"), QStringLiteral("Mail-Konten"), self, really};
        // Scripts yes for the questions before the declined one and no for that one. With declined
        // = 2 the answers are yes, yes, no, and the fourth question must not appear.
        for (int i = 0; i <= declined; ++i)
            Answers.Answer(i == declined ? mrNo : mrYes, fragments[i]);
        EXPECT_FALSE(admin.DeleteUser());
        EXPECT_EQ(Count(QStringLiteral("select count(*) from BENUTZER where LFDNR = %1").arg(Admin)), 1);
        EXPECT_EQ(Answers.Asked().back().KeepDataResult, mrNo);
    }
    // None of the four declined attempts may have asked for the end of the program.
    EXPECT_EQ(Terminated, 0);
    // After four confirmed questions comes a farewell, the fifth box, which only needs an OK.
    Answers.Answer(mrYes).Answer(mrYes).Answer(mrYes, self).Answer(mrYes, really).Answer(mrOk, QStringLiteral("schönen Tag"));
    EXPECT_TRUE(admin.DeleteUser());
    EXPECT_TRUE(admin.SelfDeleted());
    EXPECT_EQ(Answers.Asked().back().Flags & MB_ICONMASK, MB_ICONSMILE);
    EXPECT_EQ(Terminated, 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from BENUTZER where LFDNR = %1").arg(Admin)), 0);
    // The deletion is requested for the user alone; his rights rows go with him through the
    // database.
    EXPECT_EQ(Rights(Admin), 0);
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(UserAdmin, ABarSavedForTheLoggedInUserHoldsAtTheNextCheckAfterClosing)
{
    ASSERT_TRUE(InsertRights(1, Admin));
    EXPECT_TRUE(PasswordOK(4099)); // the checker has read his rows
    {
        TUserAdmin admin;
        admin.Open();
        ASSERT_TRUE(admin.Rights().FindIdent(4099));
        admin.DeleteRight();
        admin.ToggleBarrier();
        EXPECT_TRUE(admin.SaveRight());
        // The checker had already read the rows, so the new bar depends on it reading them again
        // after the window closes.
        admin.Close();
    }
    // All 217 rows are still there, so DeleteRight followed by the save did not remove the row
    // from the table.
    EXPECT_EQ(Rights(Admin), 217);
    Answers.Answer(mrOk, QStringLiteral("gesperrt"));
    // The same check passed above without a question. Now it reports the bar and fails, within the
    // same login.
    EXPECT_FALSE(PasswordOK(4099));
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(UserAdmin, AFunctionPasswordIsStoredAsAHashShownAsThePlaceholderAndClearedEmpty)
{
    ASSERT_TRUE(InsertRights(1, Admin));
    TUserAdmin admin;
    admin.Open();
    ASSERT_TRUE(admin.Rights().FindIdent(4099));
    EXPECT_EQ(TUserAdmin::PasswordDisplay(admin.Rights().Get_PASSWORT()), QString());
    ASSERT_TRUE(admin.SetFunctionPassword(QStringLiteral("Geheim")));
    // Read from the table and not from the edited row, to see what is really stored.
    const QString stored =
        Company.Value(QStringLiteral("select PASSWORT from BENRECHT where BENUTZERLFDNR = %1 and IDENT = 4099").arg(Admin))
            .toString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$pbkdf2-sha256$")));
    EXPECT_FALSE(stored.contains(QStringLiteral("Geheim")));
    // The display shows the fixed placeholder, so neither the password nor its hash appears on
    // screen.
    EXPECT_EQ(TUserAdmin::PasswordDisplay(admin.Rights().Get_PASSWORT()), S_DUMMYPASS());
    // An empty password removes the protection; it is not stored as the hash of an empty text.
    ASSERT_TRUE(admin.SetFunctionPassword(QString()));
    EXPECT_EQ(TUserAdmin::PasswordDisplay(admin.Rights().Get_PASSWORT()), QString());
    // The coalesce treats a null column and an empty text alike, as both mean no password.
    EXPECT_TRUE(
        Company.Value(QStringLiteral("select coalesce(PASSWORT, '') from BENRECHT where BENUTZERLFDNR = %1 and IDENT = 4099")
                          .arg(Admin))
            .toString()
            .isEmpty());
}
