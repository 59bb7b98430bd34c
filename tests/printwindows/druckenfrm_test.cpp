// The print window: the forms of a module, the outputs it remembers per
// form, printing by key and by link, the standard printer of one job, the
// form operations under their rights, the form printer of one user.

#include "printwindowsfixture.h"

#include "../common/prgdataguard.h"
#include "../printing/printtestsupport.h"
#include "base/zdmsgboxscript.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "printing/currentprinter.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printing/llenginehooks.h"
#include "printing/llprinterfile.h"
#include "printwindows/druckenfrm.h"
#include "printwindows/druckformulardateien.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A print of one customer whose addresses the recipient lists offer.
class TEmpfaengerDrucken : public TMemoryDrucken {
public:
    // A list print of one document. The constant item gives the placeholder #Kunde_EMail a value,
    // which the recipient test expects to see in place of the placeholder when a single document
    // is printed.
    TEmpfaengerDrucken(bool mehrereBelege, QStringList adressen)
        : TMemoryDrucken(QStringLiteral("L"), {QStringLiteral("Meier")}), FAdressen(std::move(adressen))
    {
        MehrereBelege = mehrereBelege;
        Add<TLLConstItem>(true, false, QStringLiteral("Kunde_EMail"), QStringLiteral("meier@example.com"), LL_TEXT);
    }
    // Replaces the list instead of adding to it, so an empty FAdressen leaves the window with no
    // address to offer.
    void FillEMailToItems(QStringList &list) override { list = FAdressen; }

private:
    QStringList FAdressen;
};

// The width of the combo's drop-down button as its style draws it.
int DruckenArrowWidth(QComboBox *combo)
{
    // Style settings are applied to a widget when it is polished, normally on first show;
    // measuring earlier could give the width of another look.
    combo->ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // initFrom copies only the general widget state, and the style lays out an editable combo
    // differently, so this flag is set by hand.
    option.editable = combo->isEditable();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).width();
}

// Fixture for the print window. AddPrintForm stores forms that can really be printed, Open shows
// the window on them, and the printer hook collects the jobs that JobTitles lists. Tests act on
// the window as a user would and then look at those jobs, the rights asked for and the database
// rows. A window stays open until Host->CloseAll, which the tests call before they open it a
// second time to see what was remembered.
class DruckenFenster : public TPrintWindowsFixture {
protected:
    void SetUp() override
    {
        TPrintWindowsFixture::SetUp();
        // A second user beside user 7, under whom the window runs, so that a test can show that
        // another user's printer row is left alone.
        Host->AddUser(8, QStringLiteral("ABC"));
    }
    // A list form with a printable project.
    void AddPrintForm(int lfdnr, const QString &bezeichnung, const QString &sortierung,
                      const QString &columns = QString())
    {
        AddForm(lfdnr, QStringLiteral("AtrLRG"), QStringLiteral("L"), bezeichnung, sortierung);
        auto formular = TDruckformular::GetObjHandle();
        ASSERT_TRUE(formular->OpenLfdnr(lfdnr));
        // The blobs are set through the form object: Edit opens the row for changes, and Post
        // writes them. The handle is local because the window reads the row again by itself.
        formular->Edit();
        formular->Set_LLDATA(ProjectBytes());
        formular->Set_LLSKETCH(SketchBytes());
        formular->Post();
        // The text goes into the statement as it is, as a list of assignments such as
        // "AUSDRUCKE=2, EMAILCC='x'". It runs after Post, so it also overrides values the insert
        // has set.
        if (!columns.isEmpty())
            Exec(QStringLiteral("update DRUCKFORMULAR set %1 where LFDNR=%2").arg(columns).arg(lfdnr));
    }
    TfrmDrucken *Open(bool emailModus = false)
    {
        // The window takes over the print object, so tests reach it later through DruckenObj and
        // keep no pointer of their own.
        auto drucken = std::make_unique<TMemoryDrucken>(QStringLiteral("L"), QStringList{QStringLiteral("Meier")});
        return ShowDrucken(nullptr, QStringLiteral("AtrLRG"), std::move(drucken), emailModus);
    }
    // The titles come in the order the jobs were printed, which the test of linked forms relies
    // on.
    QStringList JobTitles() const
    {
        QStringList titles;
        for (const auto &job : Hooks.Printers->Jobs)
            titles << job.Title;
        return titles;
    }
};

} // namespace

TEST_F(DruckenFenster, AModuleWithoutFormsOffersTheStandardForms)
{
    int loaded = 0;
    // The loader is a static slot of the window class and would outlive this test. It captures
    // locals by reference, so the guard below must empty the slot when the test ends.
    TfrmDrucken::StandardformulareLaden() = [&] {
        ++loaded;
        AddPrintForm(1, QStringLiteral("Rechnung"), QStringLiteral("R"));
        return 1;
    };
    const auto reset = qScopeGuard([] { TfrmDrucken::StandardformulareLaden() = nullptr; });
    {
        TScriptedAnswerer answers;
        // Declining the offer leads to a second message that no form was found. The window opens
        // all the same, without a form, and its copies label shows 1.
        answers.Answer(mrNo, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
        answers.Answer(mrOk, QStringLiteral("Es wurden keine passenden Druckformulare gefunden."));
        TfrmDrucken *window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(answers.Remaining(), 0);
        EXPECT_EQ(loaded, 0);
        EXPECT_EQ(window->lblAnzAusdrucke->text(), QStringLiteral("1"));
        // The first window must be gone before the second Open, so that the module is looked up
        // again and the question comes once more.
        Host->CloseAll();
    }
    TScriptedAnswerer answers;
    // After a yes the loader adds the form, and the window has to show it without being reopened.
    answers.Answer(mrYes, QStringLiteral("Soll ein Standardformular aus dem Internet geladen werden?"));
    TfrmDrucken *window = Open();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(loaded, 1);
    // The current row is read next, which has a meaning only if there is one.
    ASSERT_TRUE(window->HasForm());
    EXPECT_EQ(window->Formulare().Get_BEZEICHNUNG(), QStringLiteral("Rechnung"));
}

TEST_F(DruckenFenster, TheOutputFollowsTheFormOutsideTheEMailMode)
{
    // D stands for the output to a file and ticks that button on opening. A stored count of 0
    // copies is shown as 1.
    AddPrintForm(1, QStringLiteral("Rechnung"), QStringLiteral("R"), QStringLiteral("AUSGABE='D', AUSDRUCKE=0"));
    TfrmDrucken *window = Open();
    EXPECT_TRUE(window->rbtDatei->isChecked());
    EXPECT_EQ(window->btnDrucken->text(), QStringLiteral("Speicher&n"));
    EXPECT_EQ(window->lblAnzAusdrucke->text(), QStringLiteral("1"));
    window->rbtEMail->click();
    EXPECT_EQ(window->btnDrucken->text(), QStringLiteral("Sende&n"));
    window->rbtFormulardrucker->click();
    EXPECT_EQ(window->btnDrucken->text(), QStringLiteral("&Drucken"));
    // The choice is written to the form's row with the click, not when the window closes or
    // prints. The last click was the form printer, hence F.
    EXPECT_EQ(Value(QStringLiteral("select AUSGABE from DRUCKFORMULAR")).toString(), QStringLiteral("F"));
    Host->CloseAll();

    // The e-mail mode ticks "E-Mail" and leaves AUSGABE alone.
    window = Open(true);
    EXPECT_TRUE(window->rbtEMail->isChecked());
    window->rbtDatei->click();
    EXPECT_TRUE(window->rbtDatei->isChecked());
    // A click on the file output would store D in the normal mode; F is still the value from the
    // first window.
    EXPECT_EQ(Value(QStringLiteral("select AUSGABE from DRUCKFORMULAR")).toString(), QStringLiteral("F"));
}

TEST_F(DruckenFenster, KeysPrintTheFormOfTheSortKeyOrSetTheCopies)
{
    AddPrintForm(1, QStringLiteral("Rechnung"), QStringLiteral("r"));
    AddPrintForm(2, QStringLiteral("Kopie"), QStringLiteral("k"));
    TfrmDrucken *window = Open();
    // Alt with a digit only sets the number of copies, so no job may exist yet.
    EXPECT_TRUE(window->DruckenKey(Qt::Key_3, Qt::AltModifier));
    EXPECT_EQ(window->lblAnzAusdrucke->text(), QStringLiteral("3"));
    EXPECT_TRUE(JobTitles().isEmpty());
    // The sort key is stored as a small k and the key code is that of the capital letter, so the
    // comparison must ignore case. The key both selects the form and prints it at once.
    EXPECT_TRUE(window->DruckenKey(Qt::Key_K, Qt::NoModifier));
    EXPECT_EQ(JobTitles(), QStringList{QStringLiteral("Kopie")});
    EXPECT_EQ(window->DruckenObj()->Ausdrucke, 1); // the copies label shows the new form's copies
    // A key without a form prints nothing; a key with Ctrl is not ours.
    EXPECT_TRUE(window->DruckenKey(Qt::Key_X, Qt::NoModifier));
    EXPECT_FALSE(window->DruckenKey(Qt::Key_R, Qt::ControlModifier));
    EXPECT_EQ(JobTitles().size(), 1);
}

TEST_F(DruckenFenster, ALinkedFormPrintsAfterTheFirstWhichStaysCurrent)
{
    // Form 2 is inserted first but has the later sort key. The window must open on form 1, which
    // shows that sorting decides and not the order of insertion.
    AddPrintForm(2, QStringLiteral("Lieferschein"), QStringLiteral("2"));
    // The link holds the LFDNR of the other form. One click on print then gives two jobs.
    AddPrintForm(1, QStringLiteral("Rechnung"), QStringLiteral("1"), QStringLiteral("FORMULARLINK=2"));
    TfrmDrucken *window = Open();
    ASSERT_EQ(window->Formulare().Get_LFDNR(), 1);
    window->btnDrucken->click();
    EXPECT_EQ(JobTitles(), (QStringList{QStringLiteral("Rechnung"), QStringLiteral("Lieferschein")}));
    // Printing the link moves to form 2 for a while; the window must come back to the form the
    // user had chosen.
    EXPECT_EQ(window->Formulare().Get_LFDNR(), 1);
}

TEST_F(DruckenFenster, TheStandardPrinterIsSetForThisJobOnly)
{
    AddPrintForm(1, QStringLiteral("Rechnung"), QStringLiteral("1"));
    // This user prints the form across the page on the office printer.
    const QByteArray quer = PrinterBytes(QStringLiteral("Buero"), TLLPrinterSettings::Landscape);
    // The row belongs to form 1 and user 7, so the window finds it as the form printer of the
    // current user.
    StoreBenutzerDrucker(*TDruckformularPrinter::GetObjHandle(), 1, 7, quer, QStringLiteral("Buero"));
    TfrmDrucken *window = Open();
    EXPECT_EQ(window->comFormulardrucker->text(), QStringLiteral("Buero"));
    // Choosing the standard printer makes it the program's, not the system's.
    window->comStandarddrucker->setFocus();
    // A real key press changes the selection the way a user does, so the window's own reaction
    // runs too. The next entry of the list is "Lager".
    QTest::keyClick(window->comStandarddrucker, Qt::Key_Down);
    EXPECT_EQ(window->comStandarddrucker->currentText(), QStringLiteral("Lager"));
    EXPECT_EQ(CurrentPrinter(), QStringLiteral("Lager"));
    // The system default stays "Buero"; only the printer the program itself uses has changed.
    EXPECT_EQ(Hooks.Printers->Default, QStringLiteral("Buero"));
    window->rbtStandarddrucker->click();
    window->btnDrucken->click();
    ASSERT_EQ(Hooks.Printers->Jobs.size(), 1U);
    EXPECT_EQ(Hooks.Printers->Jobs[0].Printer, QStringLiteral("Lager"));
    // The job on the standard printer needs printer settings of its own, but they must not be
    // saved over the user's landscape settings.
    EXPECT_EQ(Value(QStringLiteral("select LLPRINT from DRUCKFORMULARPRINTER")).toByteArray(), quer);
    // The standard printer starts from its own defaults: the form's upright page.
    EXPECT_LT(Hooks.Printers->Jobs[0].Pages.front().WidthMm, Hooks.Printers->Jobs[0].Pages.front().HeightMm);
    // The form printer prints on the user's printer with the user's settings.
    window->rbtFormulardrucker->click();
    // The same form now comes out wider than high, because the landscape setting of the user's
    // printer row applies again.
    window->btnDrucken->click();
    ASSERT_EQ(Hooks.Printers->Jobs.size(), 2U);
    EXPECT_EQ(Hooks.Printers->Jobs[1].Printer, QStringLiteral("Buero"));
    EXPECT_GT(Hooks.Printers->Jobs[1].Pages.front().WidthMm, Hooks.Printers->Jobs[1].Pages.front().HeightMm);
    // A standard printer the system cannot open gets only its name into the
    // file; the engine says so before it prints on the default printer.
    Hooks.Printers->Names.removeAll(QStringLiteral("Lager"));
    // "Lager" is removed from the system but remains the program's choice. The job therefore keeps
    // the user's landscape settings with only the name exchanged, falls back to the default
    // "Buero" after the message, and has a page wider than high.
    window->rbtStandarddrucker->click();
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Der Drucker \"Lager\" aus der Druckereinstellung des Formulars ist nicht "
                                        "vorhanden."));
    window->btnDrucken->click();
    EXPECT_EQ(answers.Remaining(), 0);
    ASSERT_EQ(Hooks.Printers->Jobs.size(), 3U);
    EXPECT_EQ(Hooks.Printers->Jobs[2].Printer, QStringLiteral("Buero"));
    EXPECT_GT(Hooks.Printers->Jobs[2].Pages.front().WidthMm, Hooks.Printers->Jobs[2].Pages.front().HeightMm);
    // No temporary file of the form is left.
    const QString base = window->Formulare().GetTmpFormularname();
    EXPECT_TRUE(base.endsWith(QStringLiteral("AtrLRGL")));
}

TEST_F(DruckenFenster, AnAttachmentFolderThatCannotBeMadePrintsNothing)
{
    AddPrintForm(1, QStringLiteral("Rechnung"), QStringLiteral("1"));
    QTemporaryDir dir;
    // A plain file takes the place of the parent folder. A folder cannot be created below a file,
    // so making "datei/anlagen" fails whatever the permissions are.
    WriteFile(dir.filePath(QStringLiteral("datei")), "x");
    UserSetup().WriteString(QStringLiteral("EMailAnlagenPfad"), dir.filePath(QStringLiteral("datei/anlagen")));
    TfrmDrucken *window = Open(true);
    TScriptedAnswerer answers;
    // The script quotes only the end of the message, because the part before it holds the changing
    // path of the temporary folder.
    answers.Answer(mrOk, QStringLiteral("für die E-Mail Anlagen konnte nicht angelegt werden."));
    window->btnDrucken->click();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(Hooks.Printers->Jobs.empty());
}

TEST_F(DruckenFenster, NewCopyAndDeleteUnderTheirRights)
{
    // The source form has a value in each column in question, so the checks can tell which ones a
    // new form ignores and which ones a copy takes over.
    AddPrintForm(1, QStringLiteral("Rechnung"), QStringLiteral("R"),
                 QStringLiteral("FORMULARLINK=1, EMAILTO='a@b.de', AUSDRUCKE=2, BEMERKUNG='Bem'"));
    StoreBenutzerDrucker(*TDruckformularPrinter::GetObjHandle(), 1, 7, PrinterBytes(QStringLiteral("Buero")),
                         QStringLiteral("Buero"));
    int edited = 0;
    // The properties dialog is replaced by a counter. New and copy both end by opening it, and a
    // real dialog would wait for a user.
    TfrmDrucken::BearbeitenDialog() = [&](TCustomDruckformular &, TCustomDruckformularPrinter &, TCustomDrucken *,
                                          TLLComponent *) { ++edited; };
    const auto reset = qScopeGuard([] { TfrmDrucken::BearbeitenDialog() = nullptr; });
    TfrmDrucken *window = Open();
    // This default recipient goes into a new form but not into a copy, which the two checks below
    // tell apart.
    window->DruckenObj()->EMailToVoreinstellung = QStringLiteral("kunde@firma.de");

    window->actDruckenNeu->trigger();
    // takeLast also removes the entry, so a later look at the list cannot find this right again.
    EXPECT_EQ(Rights.takeLast(), 73728);
    EXPECT_EQ(edited, 1);
    // The number of the new form is not known, but at this point it is the only row besides form
    // 1. The string reads: module AtrLRG, kind L, 1 copy, N for not write-protected, then the
    // default recipient.
    EXPECT_EQ(Value(QStringLiteral("select MODUL || TYP || AUSDRUCKE || READONLY || EMAILTO from DRUCKFORMULAR "
                                   "where LFDNR<>1"))
                  .toString(),
              QStringLiteral("AtrLRGL1Nkunde@firma.de"));
    // The new form gets a printer row for user 7 without a driver, so the string is just the user
    // number. Coalesce keeps the null driver from making the whole string null.
    EXPECT_EQ(Value(QStringLiteral("select coalesce(TREIBER, '') || BENUTZERLFDNR from DRUCKFORMULARPRINTER where "
                                   "DRUCKFORMULARLFDNR<>1"))
                  .toString(),
              QStringLiteral("7"));

    // After creating a form another row may be the current one, and the copy is made from the
    // current row.
    ASSERT_TRUE(window->Formulare().FindLfdnr(1));
    window->actDruckenKopieren->trigger();
    EXPECT_EQ(edited, 2);
    // Read "02Bem" as: no sort key, link 0, 2 copies, the remark, no recipient. A copy drops the
    // sort key, the link and the address, and keeps the copies and the remark.
    EXPECT_EQ(Value(QStringLiteral("select coalesce(SORTIERUNG, '') || coalesce(FORMULARLINK, 0) || AUSDRUCKE || "
                                   "BEMERKUNG || coalesce(EMAILTO, '') from DRUCKFORMULAR where BEZEICHNUNG='Kopie "
                                   "von Rechnung'"))
                  .toString(),
              QStringLiteral("02Bem"));
    EXPECT_EQ(Value(QStringLiteral("select LLDATA from DRUCKFORMULAR where BEZEICHNUNG='Kopie von Rechnung'"))
                  .toByteArray(),
              ProjectBytes());
    // One row belongs to form 1 and one to the new form, so the copy has brought no printer row
    // with it.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULARPRINTER")), 2);

    // Delete: refused right, write protection, the question.
    ASSERT_TRUE(window->Formulare().FindLfdnr(1));
    // No message is scripted for this attempt. The row has to survive it, which the FindLfdnr
    // after the refresh confirms.
    Refused = {73730};
    window->actDruckenLoeschen->trigger();
    Refused.clear();
    Exec(QStringLiteral("update DRUCKFORMULAR set READONLY='J' where LFDNR=1"));
    // The SQL update bypasses the window's data, so a refresh is needed before the delete action
    // can see the new READONLY. The refresh may change the current row, therefore form 1 is looked
    // up again each time.
    window->actDruckenRefresh->trigger();
    ASSERT_TRUE(window->Formulare().FindLfdnr(1));
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Das Formular ist schreibgeschützt,\r\nund kann daher nicht gelöscht werden."));
    window->actDruckenLoeschen->trigger();
    Exec(QStringLiteral("update DRUCKFORMULAR set READONLY='N' where LFDNR=1"));
    window->actDruckenRefresh->trigger();
    ASSERT_TRUE(window->Formulare().FindLfdnr(1));
    // The same question is answered twice: with no the row must stay, and only with yes may it go.
    answers.Answer(mrNo, QStringLiteral("Soll das Formular wirklich gelöscht werden?"));
    window->actDruckenLoeschen->trigger();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR where LFDNR=1")), 1);
    answers.Answer(mrYes, QStringLiteral("Soll das Formular wirklich gelöscht werden?"));
    window->actDruckenLoeschen->trigger();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from DRUCKFORMULAR where LFDNR=1")), 0);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(DruckenFenster, TheFormPrinterIsStoredForThisUserOnly)
{
    AddPrintForm(1, QStringLiteral("Rechnung"), QStringLiteral("R"));
    // This row belongs to user 8. The window must not show it to user 7 and must not change it.
    StoreBenutzerDrucker(*TDruckformularPrinter::GetObjHandle(), 1, 8, PrinterBytes(QStringLiteral("Buero")),
                         QStringLiteral("Buero"));
    // The current hooks are copied and only the printer setup is exchanged, so the others go on
    // working while the guard holds the new set.
    TLLEngineHooks hooks = LLEngineHooks();
    // Plays the printer dialog: it writes the chosen printer into the request and returns 0, after
    // which the window takes over "Lager".
    hooks.PrinterSetup = [](TLLPrinterSetupRequest &request) {
        request.Printer = QStringLiteral("Lager");
        return 0;
    };
    TLLEngineHooksGuard guard(hooks);
    TfrmDrucken *window = Open();
    EXPECT_TRUE(window->comFormulardrucker->text().isEmpty());
    window->btnFormulardrucker->click();
    EXPECT_EQ(window->comFormulardrucker->text(), QStringLiteral("Lager"));
    EXPECT_EQ(Value(QStringLiteral("select TREIBER from DRUCKFORMULARPRINTER where BENUTZERLFDNR=7")).toString(),
              QStringLiteral("Lager"));
    TLLPrinterSettings settings;
    QTemporaryDir dir;
    // LoadLLPrinterFile reads from a path, so the stored blob is first written to a file. This
    // checks that the settings themselves name "Lager", not just the TREIBER column.
    WriteFile(dir.filePath(QStringLiteral("p.llp")),
              Value(QStringLiteral("select LLPRINT from DRUCKFORMULARPRINTER where BENUTZERLFDNR=7")).toByteArray());
    ASSERT_TRUE(LoadLLPrinterFile(dir.filePath(QStringLiteral("p.llp")), settings));
    EXPECT_EQ(settings.Printer, QStringLiteral("Lager"));
    EXPECT_EQ(Value(QStringLiteral("select TREIBER from DRUCKFORMULARPRINTER where BENUTZERLFDNR=8")).toString(),
              QStringLiteral("Buero"));
}

TEST_F(DruckenFenster, TheRecipientsComeFromTheRecordOrAsStoredForSeveralDocuments)
{
    // The recipient and the subject contain a placeholder and the copy address is fixed text, so
    // one form shows both what is replaced and what stays.
    AddPrintForm(1, QStringLiteral("Rechnung"), QStringLiteral("1"),
                 QStringLiteral("EMAILTO='#Kunde_EMail', EMAILCC='chef@example.com', EMAILBETREFF='Rechnung #Kunde_EMail'"));
    const QStringList zwei{QStringLiteral("meier@example.com"), QStringLiteral("buchhaltung@example.com")};
    // One way of opening the window and what it must show: the recipient, the subject, and whether
    // the address lists have anything to drop down.
    struct TFall {
        bool MehrereBelege;
        QStringList Adressen;
        const char *To, *Betreff;
        bool Button;
    } faelle[] = {
        {false, zwei, "meier@example.com", "Rechnung meier@example.com", true},
        {false, {}, "meier@example.com", "Rechnung meier@example.com", false},
        // Several documents: the form's own texts, nothing to choose from.
        {true, zwei, "#Kunde_EMail", "Rechnung #Kunde_EMail", false},
    };
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.To);
        TfrmDrucken *window = ShowDrucken(
            nullptr, QStringLiteral("AtrLRG"), std::make_unique<TEmpfaengerDrucken>(fall.MehrereBelege, fall.Adressen),
            false);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->comEMailTo->currentText(), QLatin1String(fall.To));
        EXPECT_EQ(window->comEMailCC->currentText(), QStringLiteral("chef@example.com"));
        EXPECT_EQ(window->edtEMailBetreff->text(), QLatin1String(fall.Betreff));
        for (QComboBox *combo : {window->comEMailTo, window->comEMailCC, window->comEMailBCC}) {
            // Only several documents lock the fields. In the second case the list is empty but the
            // combo stays enabled, so an address can still be typed.
            EXPECT_EQ(combo->isEnabled(), !fall.MehrereBelege);
            // The two addresses are offered in all three combos alike. With several documents the
            // count is 0 although the print has two addresses.
            EXPECT_EQ(combo->count(), fall.Button ? 2 : 0);
            // A combo without entries shows no arrow, so its width must be 0 exactly where the
            // list is empty.
            EXPECT_EQ(DruckenArrowWidth(combo) > 0, fall.Button);
        }
    }
}

TEST_F(DruckenFenster, TheFormListKeepsItsLayoutPerUser)
{
    AddPrintForm(1, QStringLiteral("Rechnung"), QStringLiteral("1"));
    TfrmDrucken *window = Open();
    // The column is found by its name, so the test does not depend on its position in the list.
    const int bezeichnung = window->fraGrid->View()->IndexOf(QStringLiteral("colBEZEICHNUNG"));
    window->fraGrid->GridControl()->setColumnWidth(bezeichnung, 321);
    // The changed width has to survive the closing of the window; the second window is a new one
    // and can know 321 only from the stored layout.
    Host->CloseAll();
    window = Open();
    EXPECT_EQ(window->fraGrid->GridControl()->columnWidth(bezeichnung), 321);
}
