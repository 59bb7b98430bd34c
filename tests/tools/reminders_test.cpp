// The backup and check reminders on a company's settings: when they ask, what
// putting them off stores, and who is never asked.

#include "shell/shelltestcompany.h"

#include "base/zdmsgboxscript.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/usrrightchecker.h"
#include "tools/reminders.h"

#include <QScopeGuard>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Checks at which moments a reminder asks and what each answer leaves in the settings.
// TimeForTester is called directly with a fixed day and a scripted dialog, while TimeForBackup and
// TimeForGFix go through the installed reminder dialog or, without one, through a message box.
// Answering builds the scripted dialog: it adds each text to Asked, so an unchanged count proves
// that no question came. The postponement and the last run are day numbers in the company's setup,
// and later steps of a test build on what earlier ones stored there.
class Reminders : public ::testing::Test {
protected:
    void SetUp() override
    {
        User = Company.LogInNewUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
    }
    // A dialog that records what it was asked and answers as told.
    TReminderDialog Answering(TReminderAnswer answer)
    {
        // The dialog captures the fixture itself, so it must not stay installed after the test has
        // ended.
        return [this, answer](const TReminderRequest &request) {
            Asked << request.Text;
            LastRequest = request;
            return answer;
        };
    }

    TShellCompany Company;
    qint64 User = 0;
    QStringList Asked;
    TReminderRequest LastRequest;
    // A fixed day makes the dates in the texts exact: ten days before it is the 05.03.2026
    // expected below.
    const QDate Today{2026, 3, 15};
};

} // namespace

TEST_F(Reminders, WithoutABackupTheReminderComesAtOnceAndPuttingItOffStoresTheDay)
{
    TBTSetup &setup = SysSetup();
    ASSERT_EQ(setup.ReadInteger(QStringLiteral("BackupIntervall")), 5);
    // "Later" with 3 days means no backup now and a postponement from 15 to 18 March.
    EXPECT_FALSE(TimeForTester(setup, BackupReminder(), Today, Answering({TReminderChoice::Later, 3})));
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].startsWith(QStringLiteral("Es wurde noch keine Datensicherung durchgeführt.")));
    EXPECT_TRUE(LastRequest.AtEnd);
    EXPECT_EQ(LastRequest.MaxDays, 32);
    EXPECT_EQ(setup.ReadInteger(QStringLiteral("NextBackup")), DayNumber(Today.addDays(3)));

    // Not again before that day; on it, with "now" the answer is yes.
    EXPECT_FALSE(TimeForTester(setup, BackupReminder(), Today.addDays(2), Answering({TReminderChoice::Now})));
    // On 17 March the postponement still holds, so the count stays at one. On the 18th the
    // question comes again.
    EXPECT_EQ(Asked.size(), 1);
    EXPECT_TRUE(TimeForTester(setup, BackupReminder(), Today.addDays(3), Answering({TReminderChoice::Now})));

    // A backup made meanwhile clears the postponement; the text names its day.
    setup.WriteInteger(QStringLiteral("LastBackup"), DayNumber(Today.addDays(-10)));
    // The last backup was on 5 March and the interval is 5 days, so on the 15th one is due again.
    // The postponement to 9 March has passed. AskAgain stores no new one, which is why 0 remains.
    setup.WriteInteger(QStringLiteral("NextBackup"), DayNumber(Today.addDays(-6)));
    EXPECT_FALSE(TimeForTester(setup, BackupReminder(), Today, Answering({TReminderChoice::AskAgain})));
    EXPECT_EQ(setup.ReadInteger(QStringLiteral("NextBackup")), 0);
    EXPECT_EQ(Asked.back(), QStringLiteral("Eine Datensicherung wurde das letzte Mal am 05.03.2026 ausgeführt.\r\n\r\nUm "
                                           "einem Datenverlust vorzubeugen, sollte in regelmäßigen Abständen eine "
                                           "Datensicherung erfolgen."));
}

TEST_F(Reminders, AnIntervalOfZeroOrABarredRightNeverAsks)
{
    const TReminderDialog previous = SetReminderDialog(Answering({TReminderChoice::Now}));
    // The guard also runs when the ASSERT below leaves the test early.
    const auto restore = qScopeGuard([&previous] { SetReminderDialog(previous); });
    EXPECT_TRUE(TimeForBackup());
    EXPECT_TRUE(TimeForGFix());
    ASSERT_EQ(Asked.size(), 2);

    // The two silent cases are separated: the interval of 0 stops the backup reminder, the barred
    // right the one for the check. The count stays at 2, so neither asked.
    SysSetup().WriteInteger(QStringLiteral("BackupIntervall"), 0);
    EXPECT_FALSE(TimeForBackup());
    Company.Exec(QStringLiteral("update BENRECHT set SPERRE = 'J' where BENUTZERLFDNR = %1 and IDENT = 37").arg(User));
    RefreshURC();
    EXPECT_FALSE(TimeForGFix());
    EXPECT_EQ(Asked.size(), 2);
}

TEST_F(Reminders, WithoutTheProgramsWindowsTheReminderIsAQuestionThatNobodyAnswersWithNo)
{
    {
        // The block ends the scripted answers before the console presenter takes over below.
        // Answering yes only returns true and stores no backup day, so the backup is still due for
        // the second half.
        TScriptedAnswerer answers;
        answers.Answer(mrYes, QStringLiteral("Es wurde noch keine Datensicherung durchgeführt."))
            .Answer(mrNo, QStringLiteral("Datenbanküberprüfung"));
        EXPECT_TRUE(TimeForBackup());
        EXPECT_FALSE(TimeForGFix());
        EXPECT_EQ(answers.Remaining(), 0);
        EXPECT_TRUE(answers.Asked()[0].Text.endsWith(QStringLiteral("\r\n\r\nJetzt durchführen?")));
    }
    // A run without a person (no terminal either) is not held up and runs nothing.
    FILE *out = std::tmpfile();
    // Temporary files are no terminals, and this one is empty, so there is no answer to wait for
    // or to read.
    FILE *in = std::tmpfile();
    TConsoleMsgBoxPresenter console(out, in);
    TMsgBoxPresenterGuard guard(console);
    EXPECT_FALSE(TimeForBackup());
    // A question that nobody answered must not count as a postponement, or an unattended run would
    // silence the reminder for the next person.
    EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("NextBackup")), 0);
    std::fclose(out);
    std::fclose(in);
}
