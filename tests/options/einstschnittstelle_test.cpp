// The pages under "Schnittstelle": "Fibu" (the interface choice and what it
// shows, the Ledrano client and batch through the registry's lookups, the
// Halvex folder from the registry, the defaults), "Banking" (input limits,
// the program file) and "Telefon" (the device box through the telephony's
// interface, the barred numbers, starting the caller recognition).

#include "einsttestsupport.h"

#include "base/zdregistry.h"
#include "base/zdshellapi.h"
#include "common/testsupport.h"
#include "controls/zdcheckbox.h"
#include "db/prgdata.h"
#include "forms/moduleservices.h"
#include "options/einstbanking.h"
#include "options/einstfibu.h"
#include "options/einsttelefon.h"
#include "schema/btsetupbinobj.h"
#include "shell/btkvcommunicate.h"
#include "shell/copydatachannel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>

using namespace Options;

namespace {

// Exercises three option pages as a user would: a test puts its starting state into the setup
// stores, the registry file, the launcher or the module services, opens the page, works its
// controls, saves through Ok and reads the stored keys back. That starting state has to stand
// before Open, because the tests reopen a page to make it show a service or setting added later.
// Replies to message boxes and file dialogs are queued in Answers before the click that raises
// them. The services share the registry returned by ModuleRegistry, which is emptied after a test
// so that the next one begins without them.
class EinstSchnittstelle : public TEinstFixture {
protected:
    void TearDown() override
    {
        // The lookup registered by LedranoRegistrieren captures this fixture to write into
        // Aufrufe, so it has to go before the fixture does; a leftover one would write into a
        // destroyed list.
        ModuleRegistry().Reset();
        TEinstFixture::TearDown();
    }
    // The accounting program's lookups as a module registers them: its
    // folder, and the client 7 "Müller" with its batch 3 "Januar".
    void LedranoRegistrieren(const QString &pfad)
    {
        // The path is captured by value, so the service can answer after the caller's string is
        // gone. A second registration has to replace the first: one test registers an empty path
        // and then a real one.
        ModuleRegistry().RegisterService(ServiceLedranoPfad, [pfad](const QVariantMap &) { return QVariant(pfad); });
        ModuleRegistry().RegisterService(ServiceLedrano, [this](const QVariantMap &args) -> QVariant {
            // Logs the choice with the client number appended, so "Stapel" asked for client 7
            // becomes "Stapel7". A request without a number adds nothing and stays "Mandant".
            Aufrufe << args.value(ArgAuswahl).toString() + args.value(ArgMandantNr).toString();
            if (args.value(ArgAuswahl) == QLatin1String("Mandant"))
                return QVariantMap{{"Nr", 7}, {"Name", QStringLiteral("Müller")}};
            // A choice other than "Mandant" gets the batch, so a wrong choice shows up in Aufrufe
            // and not as a failed lookup.
            return QVariantMap{{"Nr", 3}, {"Name", QStringLiteral("Januar")}};
        });
    }
    // The dialog button right of the edit (its grid row).
    static void DialogKnopf(QLineEdit *edit)
    {
        // The button is found by its position, not by a name: the grid tells the edit's row, and
        // the widget in column 2 of that row is clicked. The edit must therefore lie directly in
        // its parent's grid layout, with a tool button in that column.
        auto *grid = qobject_cast<QGridLayout *>(edit->parentWidget()->layout());
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(edit), &row, &column, &rows, &columns);
        static_cast<QToolButton *>(grid->itemAtPosition(row, 2)->widget())->click();
    }
    // The calls to the accounting lookup in the order they came; an empty list proves that the
    // page did not ask.
    QStringList Aufrufe;
};

TEST_F(EinstSchnittstelle, TheStoredInterfaceChoosesItsSubPage)
{
    // Position is compared with both the combo box and the stacked pages, so the two must use the
    // same order. RowsShown tells whether the booking texts of rows 0 and 2 are on view.
    struct TFall {
        const char *Stored;
        int Position;
        bool RowsShown;
    };
    // The codes are matched without regard to case ("hx", "e"), and one that stands for no
    // interface, here "Q", ends at fbKeine.
    for (const TFall fall : {TFall{"hx", TEinstFibu::fbHalvex, false}, TFall{"Q", TEinstFibu::fbKeine, true},
                             TFall{"e", TEinstFibu::fbLedrano, true}, TFall{"D", TEinstFibu::fbDatev, true}}) {
        SysSetup().WriteString(QStringLiteral("FibuAktiv"), QLatin1String(fall.Stored));
        auto *page = Open<TEinstFibu>(tsFibu);
        EXPECT_EQ(page->comFibuAktiv->currentIndex(), fall.Position) << fall.Stored;
        EXPECT_EQ(page->pgcFibuArt->currentIndex(), fall.Position) << fall.Stored;
        // Row 1 is left out because it stays visible with each interface, as checked below.
        // isHidden is used because isVisible would also be false while a parent, such as an
        // unselected page, is not on screen.
        for (int row : {0, 2})
            EXPECT_EQ(!page->Uebergabe[size_t(row)].edtBuchtext->isHidden(), fall.RowsShown) << fall.Stored;
        EXPECT_FALSE(page->Uebergabe[1].chkUebergabe->isHidden());
    }
    // The loop ended with "D" stored, so the page opens on DATEV and choosing Halvex is a real
    // change.
    auto *page = Open<TEinstFibu>(tsFibu);
    // Setting the index from code emits the same change signal as a user's choice, so row 2 must
    // disappear at once, before anything is saved.
    page->comFibuAktiv->setCurrentIndex(TEinstFibu::fbHalvex);
    EXPECT_TRUE(page->Uebergabe[2].chkUebergabe->isHidden());
    ASSERT_TRUE(Ok());
    // The code is written in upper case, although the loop showed that "hx" is read as well.
    EXPECT_EQ(Setting("FibuAktiv"), "HX");
}

TEST_F(EinstSchnittstelle, TheFibuDefaults)
{
    // This test writes no setting before opening the page, so the values below are what it shows
    // for keys that were not set here.
    auto *page = Open<TEinstFibu>(tsFibu);
    EXPECT_EQ(page->comFibuAktiv->currentText(), "KEINE");
    EXPECT_EQ(page->edtErlKto->text(), "8400");
    EXPECT_EQ(page->edtErlKtoBar->text(), "8100");
    EXPECT_EQ(page->edtAufwKto->text(), "4000");
    EXPECT_EQ(page->cbxDatevKLen->currentText(), "1-5");
    EXPECT_EQ(page->edtBelegMaxLaenge->text(), "8");
    // The three rows start with the same texts. The # placeholders are shown as they are, since
    // the page edits the template and not a finished booking text.
    for (const auto &row : page->Uebergabe) {
        EXPECT_TRUE(row.chkUebergabe->Checked());
        EXPECT_EQ(row.edtBeleg->text(), "AR[#AUFTRAGNR]");
        EXPECT_EQ(row.edtBuchtext->text(), "RG #RGNR vom #RGDATUM #KDNNR #ARTIKELNR");
    }
    EXPECT_TRUE(page->rbtArchivierArt.Boxes[0]->Checked());
    EXPECT_EQ(page->edtLedranoPfad->text(), ""); // no accounting program registered
}

TEST_F(EinstSchnittstelle, ClientAndBatchComeFromTheAccountingProgram)
{
    // Without its folder the buttons do nothing.
    LedranoRegistrieren(QString());
    auto *page = Open<TEinstFibu>(tsFibu);
    // The handlers are called directly, so this checks that they return by themselves when the
    // folder is empty, whatever state the buttons are in.
    page->edtLedranoMandantNameCustomDlg();
    page->edtLedranoStapelNameCustomDlg();
    EXPECT_TRUE(Aufrufe.isEmpty());

    LedranoRegistrieren(QStringLiteral("/opt/ledrano/"));
    // The folder is shown when the page loads, so the page has to be opened again after the new
    // registration, and the old pointer is replaced with it.
    page = Open<TEinstFibu>(tsFibu);
    EXPECT_EQ(page->edtLedranoPfad->text(), "/opt/ledrano/");
    // A batch needs a client: the interface is not asked.
    Answers.Answer(mrOk, QStringLiteral("Es wurde kein Mandant ausgewählt."));
    // The folder is known now but no client has been chosen, so the click must end in the message
    // before the lookup is called.
    DialogKnopf(page->edtLedranoStapelName);
    EXPECT_TRUE(Aufrufe.isEmpty());

    DialogKnopf(page->edtLedranoMandantName);
    // The batch request has to carry number 7 from the client picked one click earlier, although
    // nothing has been saved yet.
    DialogKnopf(page->edtLedranoStapelName);
    EXPECT_EQ(Aufrufe, QStringList({"Mandant", "Stapel7"}));
    EXPECT_EQ(page->edtLedranoMandantName->text(), "Müller");
    EXPECT_EQ(page->edtLedranoStapelName->text(), "Januar");
    ASSERT_TRUE(Ok());
    // The lookup returns number and name together. The edits show the names, so the page has to
    // keep the numbers itself until Ok writes both.
    EXPECT_EQ(Setting("LedranoMandantNr"), "7");
    EXPECT_EQ(Setting("LedranoMandantName"), "Müller");
    EXPECT_EQ(Setting("LedranoStapelNr"), "3");
    EXPECT_EQ(Setting("LedranoStapelName"), "Januar");
}

TEST_F(EinstSchnittstelle, FindenReadsTheHalvexFolderWhenItsKeyExists)
{
    const auto dir = MakeTestDir();
    // Points the machine-wide root at a file in the test folder, so neither the search nor the key
    // written below touches the real registry.
    SetRegistryFile(HKEY_LOCAL_MACHINE, dir->filePath(QStringLiteral("registry.ini")));
    // The guard also runs when an ASSERT leaves the test early. It is declared after the folder
    // and so runs before the folder's handle is released.
    const auto zurueck = qScopeGuard([] { SetRegistryFile(HKEY_LOCAL_MACHINE, QString()); });
    auto *page = Open<TEinstFibu>(tsFibu);
    page->edtPfadBuchhaltung->setText(QStringLiteral("/alt"));
    page->btnPfadBuchhaltungSuche->click();
    EXPECT_EQ(page->edtPfadBuchhaltung->text(), "/alt");
    // setText clears the modified flag, so it is still false here only if the search left the edit
    // alone when the key was missing.
    EXPECT_FALSE(page->edtPfadBuchhaltung->isModified());

    TzdRegistry registry(KEY_ALL_ACCESS);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // The second argument creates the missing key; up to here its absence was what the test
    // needed.
    ASSERT_TRUE(registry.OpenKey(QStringLiteral("Software\\Brelvik\\Halvex\\4.0"), true));
    registry.WriteString(QStringLiteral("Pfad"), QStringLiteral("/srv/halvex"));
    // The same page finds the folder now, so the registry has to be read at the click and not once
    // on loading.
    page->btnPfadBuchhaltungSuche->click();
    EXPECT_EQ(page->edtPfadBuchhaltung->text(), "/srv/halvex");
    // Nobody typed the path, yet the save must store what the search put into the edit.
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Setting("PfadBuchhaltung"), "/srv/halvex");
}

TEST_F(EinstSchnittstelle, BankingEditsTakeWhatTheFilesHold)
{
    auto *page = Open<TEinstBanking>(tsBanking);
    // A sample from both groups of edits. maxLength counts characters, and QLineEdit accepts no
    // typing beyond it.
    const QList<QPair<QLineEdit *, int>> limits = {
        {page->Lastschriften.edtVerwendungszweck1, 50}, {page->Ueberweisungen.edtGSVerwendungszweck2, 50},
        {page->Lastschriften.edtAuftraggeber, 27},      {page->Ueberweisungen.edtKtoNr, 11},
        {page->Lastschriften.edtBLZ, 9},                {page->Ueberweisungen.edtZahlungstermin, 2}};
    for (const auto &[edit, limit] : limits)
        EXPECT_EQ(edit->maxLength(), limit);
    EXPECT_EQ(page->Ueberweisungen.edtVerwendungszweck2->text(), "KdNr [#KUNDENNR]");
    EXPECT_EQ(page->Ueberweisungen.edtGSVerwendungszweck1->text(), "Gutschrift #AUFTRAGNR vom #DATUM");
    Answers.AnswerFile(QStringLiteral("/opt/bank/starmoney"));
    DialogKnopf(page->edtBKProgramm);
    // For a file dialog the recorded text is its filter, so this checks that the program file may
    // have any extension.
    EXPECT_EQ(Answers.Asked().last().Text, "Alle (*.*)|*.*");
    // The limit of 2 characters lets a letter through, so the refusal has to come from the save.
    Type(page->Ueberweisungen.edtZahlungstermin, QStringLiteral("x"));
    Answers.Answer(mrOk, QStringLiteral("Der Wert muss numerisch sein!"));
    EXPECT_FALSE(Ok());
    // After the refused save the same page is still open, and correcting the one value is enough
    // for the next Ok.
    Type(page->Ueberweisungen.edtZahlungstermin, QStringLiteral("5"));
    ASSERT_TRUE(Ok());
    EXPECT_EQ(Setting("BKProgramm"), "/opt/bank/starmoney");
    EXPECT_EQ(Setting("BKUBZahlungstermin"), "5");
}

TEST_F(EinstSchnittstelle, TheDeviceBoxFollowsTheTelephony)
{
    UserSetup().WriteString(QStringLiteral("SXPTapiDevice"), QStringLiteral("ISDN B"));
    auto *page = Open<TEinstTelefon>(tsTelefon);
    EXPECT_FALSE(page->cbxTapiDevice->isEnabled());
    EXPECT_EQ(page->cbxTapiDevice->count(), 0);
    EXPECT_EQ(page->edtTimeoutValue->text(), "60");
    // No telephony service is registered, so the box is empty. Saving in that state must keep the
    // stored device and not replace it with an empty text.
    ASSERT_TRUE(Ok());
    EXPECT_EQ(UserSetting("SXPTapiDevice"), "ISDN B");

    ModuleRegistry().RegisterService(ServiceTAPIGeraete, [](const QVariantMap &) {
        return QVariant(QStringList{QStringLiteral("Modem A"), QStringLiteral("ISDN B")});
    });
    page = Open<TEinstTelefon>(tsTelefon);
    EXPECT_TRUE(page->cbxTapiDevice->isEnabled());
    // "ISDN B" is the second entry of the list, so the stored device is found by its text; a box
    // left at its first entry would show "Modem A".
    EXPECT_EQ(page->cbxTapiDevice->currentText(), "ISDN B");
    page->cbxTapiDevice->setCurrentIndex(0);
    // One barred number per line, kept as comma text.
    page->memDangerousTel->setPlainText(QStringLiteral("0190\n0900 123\n"));
    // The dial command and the hotline the dialling reads.
    page->edtWaehlbefehl->setText(QStringLiteral("softphone --call"));
    // setText clears the modified flag, unlike typing, so it is set by hand to make the text count
    // as a user's change.
    page->edtWaehlbefehl->setModified(true);
    page->edtHotline->setText(QStringLiteral("0180 5"));
    page->edtHotline->setModified(true);
    ASSERT_TRUE(Ok());
    EXPECT_EQ(UserSetting("SXPTapiDevice"), "Modem A");
    EXPECT_EQ(UserSetting("TelWaehlbefehl"), "softphone --call");
    EXPECT_EQ(UserSetting("TelHotline"), "0180 5");
    // The entry with a space is put in quotes so that it stays one number, and the line break at
    // the end of the input adds no third, empty entry.
    EXPECT_EQ(UserSetupBin().ReadString(QStringLiteral("TelDangerousTel")), "0190,\"0900 123\"");
    page = Open<TEinstTelefon>(tsTelefon);
    EXPECT_EQ(page->memDangerousTel->toPlainText(), "0190\n0900 123");
}

TEST_F(EinstSchnittstelle, SondrixStartsFromTheProgramFolderWithTheProgramsChannel)
{
    const auto dir = MakeTestDir();
    const QString vorher = PrgData().ProgrammPfad;
    const quint8 produkt = PrgData().Produkt;
    // Folder, product and launcher are shared by the whole program, so they are put back even if
    // an ASSERT ends the test early.
    const auto zurueck = qScopeGuard([&] {
        PrgData().ProgrammPfad = vorher;
        PrgData().Produkt = produkt;
        SetShellLauncher({});
    });
    // path() comes without a slash at the end; it is added here so that a file name can be
    // appended to the folder directly.
    PrgData().ProgrammPfad = dir->path() + u'/';
    QStringList gestartet;
    // Stands in for the system's launcher: the first function refuses to open addresses, the
    // second notes the program followed by its arguments and reports success, so no process is
    // started.
    SetShellLauncher({[](const QUrl &) { return false; },
                      [&gestartet](const QString &program, const QStringList &arguments, const QString &) {
                          gestartet << program << arguments;
                          return true;
                      }});
    auto *page = Open<TEinstTelefon>(tsTelefon);
    Answers.Answer(mrOk, QStringLiteral("Die Anrufererkennung ist nur unter Brelvik-Kuvara Professional verfügbar."));
    // The first click runs with the product the fixture set up and must stop at the edition
    // message.
    page->btnSondrixStart->click();
    // With product 2 the edition check passes and the missing file is reported, which shows the
    // order of the two checks.
    PrgData().Produkt = 2;
    Answers.Answer(mrOk, QStringLiteral("Der Sondrix wurde nicht im Programmverzeichnis gefunden."));
    page->btnSondrixStart->click();
    EXPECT_TRUE(gestartet.isEmpty());

    QFile sondrix(dir->filePath(QStringLiteral("Sondrix")));
    ASSERT_TRUE(sondrix.open(QIODevice::WriteOnly));
    sondrix.close();
    // A newly created file is normally not executable, so the owner's right is added. The file may
    // stay empty because the launcher above does not run it.
    sondrix.setPermissions(sondrix.permissions() | QFileDevice::ExeOwner);
    page->btnSondrixStart->click();
    // The list holds the full program path, then the one argument. The channel name is built from
    // the program's own title with the same function, so the test does not fix its wording.
    EXPECT_EQ(gestartet, QStringList({dir->filePath(QStringLiteral("Sondrix")),
                                      "/Handle=" + CopyDataServerName(BrelvikPrg(BrelvikRowSelf).Titel)}));
    EXPECT_EQ(Answers.Remaining(), 0);
}

} // namespace
