// The banking window offscreen: its three modes, the output folder it names
// and says (the user's documents folder when none is set), a run started by
// its button, and its opening through the module registry.

#include "bankingtestsupport.h"

#include "db/prgfolders.h"
#include "finance/bankingfrm.h"
#include "finance/financemodule.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <gtest/gtest.h>

using namespace Finance;

namespace {

// Opens TfrmBanking in its three modes, compares the texts, dates and file names on its page with
// the expected ones and drives it by clicking its buttons. Fenster() creates the form and calls
// Init with the mode, so a test gets a window whose page is already set up. Messages are answered
// from a script, so an answer has to be queued before the call that raises its message;
// Remaining() at zero then shows that it was used. The last test goes through the module registry
// and expects that no window opens.
class BankingFenster : public ::testing::Test {
protected:
    // Opening can already show a message, as it does when no output folder is set, so answers for
    // it must be queued before this call.
    TFormPtr<TfrmBanking> Fenster(int modus)
    {
        TFormPtr<TfrmBanking> form = MakeBaseForm<TfrmBanking>();
        form->Init(modus);
        return form;
    }

    TBankingDatenbank B;
    TScriptedAnswerer Answers;
};

// Without an earlier run a mode shows "-" in its hint and the current day in the date field; with
// one, that run's day stands in both places. The file name takes the current day either way:
// transfers last made on 27.02. still get dtausUW20260315.DTA.
TEST_F(BankingFenster, EachModeShowsItsPageCaptionFileAndLastRun)
{
    // Written before the windows open, as they show the last run on opening. The key counts for
    // purchase transfers but not for credit note transfers, which keep their "-" although caption
    // and file name are the same.
    SysSetup().WriteDateTime(QStringLiteral("BKUBLetztesDatum"), QDateTime(QDate(2026, 2, 27), QTime(11, 0)));
    const struct {
        int Modus;
        const char *Seite, *Caption, *Datei, *Hinweis, *Start;
        QDate Datum;
    } cases[] = {
        {bmLastschriften, "tsLA", "Lastschriften erstellen", "dtausLA20260315.DTA",
         "(Die letzten Lastschriften wurden am - erstellt.)", "Lastschriften &erstellen", QDate(2026, 3, 15)},
        {bmUeberweisungen, "tsUB", "Überweisungen erstellen", "dtausUW20260315.DTA",
         "(Die letzten Überweisungen wurden am 27.02.2026 erstellt.)", "Überweisungen &erstellen", QDate(2026, 2, 27)},
        {bmGutschriften, "tsGS", "Überweisungen erstellen", "dtausUW20260315.DTA",
         "(Die letzten Gutschrift-Überweisungen wurden am - erstellt.)", "Überweisungen &erstellen", QDate(2026, 3, 15)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Caption);
        auto form = Fenster(c.Modus);
        EXPECT_EQ(form->pgcMain->currentWidget()->objectName(), QLatin1String(c.Seite));
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.Caption));
        EXPECT_EQ(form->Dateiname(), QLatin1String(c.Datei));
        EXPECT_EQ(form->Seite().lblLetzte->text(), QString::fromUtf8(c.Hinweis));
        EXPECT_EQ(form->Seite().dtpDatum->date(), c.Datum);
        EXPECT_EQ(form->Seite().btnStart->text(), QString::fromUtf8(c.Start));
        EXPECT_EQ(form->Seite().lblPfad->text(),
                  QString::fromUtf8("Übergabedatei %1 wird im Ordner %2 erstellt und kann von jedem Banking-Programm "
                                    "eingelesen werden, dass den Import von DTA-Dateien unterstützt.")
                      .arg(QLatin1String(c.Datei), B.Ordner()));
    }
    // The table has no column for this check box, whose text speaks of purchase orders in the mode
    // that pays them.
    auto ub = Fenster(bmUeberweisungen);
    EXPECT_EQ(ub->Seite().chkGebucht->text(), "nur gebuchte Bestellungen berücksichtigen");
}

// The folder is worked out on opening and again after the options button, and the message returns
// while the setting is blank. Asked() counts this: two messages after opening and the first click,
// still two once a folder is set.
TEST_F(BankingFenster, WithoutOutputFolderTheDocumentsFolderIsSaidOnOpeningAndAfterTheOptions)
{
    // A user's documents folder that does not exist yet: the window makes it.
    const QString dokumente = B.Ordner() + QStringLiteral("/Dokumente");
    // Points the documents folder below the test's own folder, so that the window creates nothing
    // in the real one of whoever runs the tests. It must be in place before the window opens.
    TPrgFolders folders;
    folders.PersonalDocuments = dokumente;
    SetPrgFolders(folders);
    // Puts the default folders back even when the test ends early; they are set program-wide, and
    // later tests would otherwise work with this folder.
    const auto zurueck = qScopeGuard([] { SetPrgFolders({}); });
    // A setting of blanks counts as no folder, just like an empty one would be read by a user.
    B.Setting("BKLAAusgabePfad", "  ");
    const QString text = QString::fromUtf8("Ausgabepfad existiert nicht, Dokumentenordner %1 wird verwendet.\r\nSie "
                                           "können den Eintrag im Menü \"Einstellungen/Programmoptionen\" korrigieren!")
                             .arg(QDir::toNativeSeparators(dokumente));
    Answers.Answer(mrOk, text);
    auto form = Fenster(bmLastschriften);
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(form->Ordner(), dokumente);
    EXPECT_TRUE(QFileInfo(dokumente).isDir());

    Answers.Answer(mrOk, text);
    form->Seite().btnEinstellungen->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Answers.Asked().size(), 2);

    // A folder set meanwhile is taken without a word, one trailing separator dropped.
    B.Setting("BKLAAusgabePfad", B.Ordner() + u'/');
    form->Seite().btnEinstellungen->click();
    EXPECT_EQ(form->Ordner(), B.Ordner());
    EXPECT_EQ(Answers.Asked().size(), 2);
}

// Of two invoices with the same amount one is marked, so a run that ignored the choice of marked
// documents would write two payments. The click returns after the run has finished, which is why
// file, stamp and hint can be checked straight away.
TEST_F(BankingFenster, TheStartButtonRunsThePageChoices)
{
    const int rechnung = B.Rechnung(QStringLiteral("1"), B.Kunde(QStringLiteral("1001")), QStringLiteral("10"));
    B.Rechnung(QStringLiteral("2"), B.Kunde(QStringLiteral("1002")), QStringLiteral("10"));
    B.Markieren(rechnung);
    auto form = Fenster(bmLastschriften);
    form->Seite().rbMarkiert->setChecked(true);
    form->Seite().chkMarkieren->setChecked(true);
    Answers.Answer(mrOk, QStringLiteral("Es wurden 1 Lastschriften erstellt."));
    form->Seite().btnStart->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_TRUE(form->LetztesErgebnis().Erstellt);
    EXPECT_EQ(B.Lesen(QStringLiteral("dtausLA20260315.DTA")).Zahlungen.size(), 1u);
    EXPECT_EQ(B.Stempel(rechnung), kStempelJetzt);
    // The hint follows the run in the open window, without a new Init by the test.
    EXPECT_EQ(form->Seite().lblLetzte->text(), "(Die letzten Lastschriften wurden am 15.03.2026 erstellt.)");
}

// The registration is asserted first, so that the refusal below comes from a service that is
// there.
TEST_F(BankingFenster, TheRegistryOpensItOnlyWithTheModesRight)
{
    RegisterFinanceModule();
    ASSERT_TRUE(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmBanking")));
    ASSERT_TRUE(ModuleRegistry().HasService(ServiceBanking));
    // Without a logged-in user's rights nothing opens.
    EXPECT_EQ(ModuleRegistry().CallService(ServiceBanking, {{ArgModus, 0}}), QVariant(false));
    // The list of open forms holds guarded pointers that turn null when a form is deleted; the
    // lambda leaves those out before the cast. With no form open the loop has nothing to check and
    // the test passes.
    for (TfrmZNBase *open : [] {
             std::vector<TfrmZNBase *> forms;
             for (const auto &form : OpenBaseForms())
                 if (form)
                     forms.push_back(form.data());
             return forms;
         }())
        EXPECT_FALSE(qobject_cast<TfrmBanking *>(open));
}

} // namespace
