// Choosing and switching companies: the company list at start, the company
// dialog and the popup of the company/user panel, between two real
// embedded company files, and a new company made from the dialog.

#include "mainwindowfixture.h"
#include "shell/dialogdriver.h"

#include "base/zdmsgboxscript.h"
#include "forms/znbasefrm.h"
#include "mainwindow/mandantauswahlfrm.h"
#include "mainwindow/mandantlistefrm.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The fixture's company "Test" is the only one at the start of each test. A test adds others to
// Data.ini, queues its dialog answers and only then triggers the window. Results are read from
// three places: the program data for the company in use, the program INI for the remembered
// choice, and Steps for how often a database was opened.
class Mandanten : public TMainWindowFixture {
protected:
    // Reads the raw INI value on each call, so it keeps the "MD-" prefix that PrgData().Mandant
    // lacks: "MD-Zweit" here stands for "Zweit" there.
    QString IniMandant() const
    {
        return IniReadString(PrgIni(), PrgComputerName(), QStringLiteral("Mandant"), QString());
    }
    // Turns each row into one comparable string, name|server|active, with "|bold" appended for a
    // bold name: "Zweit|srv|N". Both cells must exist in every row, since their pointers are used
    // unchecked.
    static QStringList Rows(const QTableWidget &grid)
    {
        QStringList rows;
        for (int r = 0; r < grid.rowCount(); ++r) {
            const QTableWidgetItem *mandant = grid.item(r, TfrmMandantliste::colMandant);
            rows << mandant->text() + u'|' + grid.item(r, TfrmMandantliste::colServer)->text() + u'|'
                        + mandant->data(TfrmMandantliste::ActiveRole).toString()
                        + (mandant->font().bold() ? QStringLiteral("|bold") : QString());
        }
        return rows;
    }
    // Picks name in the company dialog and presses the button.
    static void ChooseInDialog(const QString &name, QPushButton *TfrmMandantauswahl::*button)
    {
        // This only queues the choice, so call it before the action that opens the dialog. The
        // handler runs after this function has returned, hence the captures by value.
        OnDialog<TfrmMandantauswahl>([name, button](TfrmMandantauswahl *dialog) {
            const auto found = dialog->lbMandanten->findItems(name, Qt::MatchExactly);
            // Leaves only the handler when the name is missing, so first() is never called on an
            // empty list and no button is pressed.
            ASSERT_EQ(found.size(), 1);
            dialog->lbMandanten->setCurrentItem(found.first());
            (dialog->*button)->click();
        });
    }
};

} // namespace

TEST_F(Mandanten, TheStartListShowsTheCompaniesAndMakesTheChosenOneCurrent)
{
    AddCopiedMandant(QStringLiteral("Zweit"));
    // Gives only the second company a server, so that an empty and a filled server column both
    // appear in the rows.
    IniWriteString(Prog() + QStringLiteral("Data.ini"), QStringLiteral("MD-Zweit"), QStringLiteral("DBServer"),
                   QStringLiteral("srv"));
    PrgData().UseBT85(); // the program's INI, as the main window sets it
    {
        auto list = MakeBaseForm<TfrmMandantliste>();
        ASSERT_TRUE(list);
        EXPECT_EQ(Rows(*list->dbgMandants), QStringList({"Test||J|bold", "Zweit|srv|N"}));
        EXPECT_EQ(list->dbgMandants->item(1, TfrmMandantliste::colFile)->text(), FDbDir->path() + "/Zweit.fdb");
        EXPECT_EQ(list->SelectedMandant(), "Test");
        EXPECT_TRUE(list->btnOk->isEnabled());
        // Selecting the row alone is not the choice; the OK handler makes it, both in the program
        // data and in the INI.
        list->dbgMandants->selectRow(1);
        list->actBtnOkExecute();
        EXPECT_EQ(PrgData().Mandant, "Zweit");
        EXPECT_EQ(IniMandant(), "MD-Zweit");
    }
    {
        SCOPED_TRACE("a current name differing in case: no row current, choosing it changes nothing");
        // The program data still says "Zweit" from the block above. Finding "TEST" at the end
        // therefore shows that the INI was read again and that choosing "Test" did not replace the
        // spelling.
        SetCurrentMandant(QStringLiteral("TEST"));
        auto list = MakeBaseForm<TfrmMandantliste>();
        // Marking the current row compares names exactly, so "TEST" marks nothing: N instead of J,
        // and no bold name.
        EXPECT_EQ(Rows(*list->dbgMandants), QStringList({"Test||N", "Zweit|srv|N"}));
        list->dbgMandants->selectRow(0);
        list->actBtnOkExecute();
        EXPECT_EQ(PrgData().Mandant, "TEST");
    }
    {
        SCOPED_TRACE("no company at all: only cancel");
        QFile::remove(Prog() + QStringLiteral("Data.ini"));
        // Data.ini exists again, but its only section lacks the "MD-" prefix and so does not count
        // as a company, although it has a DBName.
        IniWriteString(Prog() + QStringLiteral("Data.ini"), QStringLiteral("Net"), QStringLiteral("DBName"), File);
        auto list = MakeBaseForm<TfrmMandantliste>();
        EXPECT_EQ(list->dbgMandants->rowCount(), 0);
        EXPECT_FALSE(list->btnOk->isEnabled());
        EXPECT_FALSE(list->actBtnOk->isEnabled());
    }
}

TEST_F(Mandanten, TheStartAsksForTheCompanyOnlyWhenTheProgramIniSaysSo)
{
    TMainHooks hooks = Hooks();
    // Set for both starts, so the INI entry alone decides whether the list appears.
    hooks.ChooseMandant = ChooseMandantOnStartup;
    {
        TNoDialogGuard noList;
        TfrmMain main(hooks);
        ASSERT_TRUE(main.Start({}));
    }
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("ChooseMandant"), QStringLiteral("1"));
    // The first start logged its steps here too; without clearing them the check for an empty list
    // below would fail.
    Steps.clear();
    OnDialog<TfrmMandantliste>([](TfrmMandantliste *list) { list->btnCancel->click(); });
    TfrmMain main(hooks);
    EXPECT_FALSE(main.Start({}));
    EXPECT_TRUE(Steps.isEmpty()); // cancelled before any database step
}

TEST_F(Mandanten, TheDialogSwitchesBetweenTwoCompanyFiles)
{
    const QString zweit = AddCopiedMandant(QStringLiteral("Zweit"));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    OnDialog<TfrmMandantauswahl>([](TfrmMandantauswahl *dialog) {
        QStringList names;
        for (int i = 0; i < dialog->lbMandanten->count(); ++i)
            names << dialog->lbMandanten->item(i)->text();
        EXPECT_EQ(names, QStringList({"Test", "Zweit"}));
        EXPECT_EQ(dialog->SelectedMandant(), "Test");
        EXPECT_TRUE(dialog->btnOk->isEnabled());
        // Row 1 is "Zweit", as the order of the names checked above shows.
        dialog->lbMandanten->setCurrentRow(1);
        dialog->btnOk->click();
    });
    main.actStammMandant->trigger();
    EXPECT_TRUE(main.Initialised());
    EXPECT_EQ(PrgData().Mandant, "Zweit");
    EXPECT_EQ(PrgData().DBName, zweit);
    // Each opening logs one full set of captions: one set from Start and one from the switch.
    EXPECT_EQ(Steps.size(), 2 * OpenDatabaseStepCaptions().size());
    EXPECT_EQ(main.panMandantBenutzer->text(), "Zweit / AB");
    EXPECT_EQ(IniMandant(), "MD-Zweit");

    SCOPED_TRACE("back again; cancel and the same company change nothing");
    ChooseInDialog(QStringLiteral("Test"), &TfrmMandantauswahl::btnOk);
    main.actStammMandant->trigger();
    EXPECT_EQ(PrgData().DBName, File);
    // Taken after the switch back. Any reopening would add a set of steps, so an equal count later
    // proves that neither the cancel nor the choice of the current company opened a database.
    const qsizetype steps = Steps.size();
    ChooseInDialog(QStringLiteral("Zweit"), &TfrmMandantauswahl::btnCancel);
    main.actStammMandant->trigger();
    ChooseInDialog(QStringLiteral("Test"), &TfrmMandantauswahl::btnOk);
    main.actStammMandant->trigger();
    EXPECT_EQ(Steps.size(), steps);
    EXPECT_EQ(PrgData().Mandant, "Test");
}

TEST_F(Mandanten, ANameDifferingInCaseIsTheSameForThePopupButNotForTheDialog)
{
    // Data.ini has the section as "MD-Test", and the start must still find the company by the
    // other spelling.
    SetCurrentMandant(QStringLiteral("TEST"));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    ASSERT_EQ(main.popMandanten->actions().size(), 1);
    QAction *item = main.popMandanten->actions().first();
    EXPECT_TRUE(item->isChecked());
    const qsizetype steps = Steps.size();
    {
        TNoDialogGuard noDialog;
        // The popup entry counts as the current company despite its case, so no step is added and
        // the spelling stays "TEST".
        item->trigger();
    }
    EXPECT_EQ(Steps.size(), steps);
    EXPECT_EQ(PrgData().Mandant, "TEST");

    // The dialog compares exactly: "Test" is another company than "TEST", so the same file is
    // closed and opened again, and the name takes the spelling of the list.
    ChooseInDialog(QStringLiteral("Test"), &TfrmMandantauswahl::btnOk);
    main.actStammMandant->trigger();
    EXPECT_EQ(Steps.size(), 2 * steps); // closed and opened again
    EXPECT_EQ(PrgData().Mandant, "Test");
    EXPECT_TRUE(main.Initialised());
}

TEST_F(Mandanten, ANewCompanyFromTheDialogIsMadeOpenedAndGivenItsCountry)
{
    // The template: an up-to-date empty company in the program folder.
    ASSERT_TRUE(QFile::copy(File, Prog() + QStringLiteral("leer.fdb")));
    // The new company's file is made in this folder, so the name "Neu" leads to Neu.fdb beside the
    // test company's file.
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("PfadzurServerDB"), FDbDir->path() + u'/');
    // Declared before the window because the hook keeps a reference to it.
    int countries = 0;
    TMainHooks hooks = Hooks();
    hooks.CountryAssistant = [&countries] { ++countries; };
    TfrmMain main(hooks);
    ASSERT_TRUE(main.Start({}));
    TScriptedAnswerer answers;
    // The blanks around the name must be cut off before it is used: company name, file name and
    // panel text below all expect plain "Neu".
    answers.AnswerInput(QStringLiteral("  Neu  "), QStringLiteral("Name des neuen Mandanten"));
    // Nobody presses OK here; the button for a new company has to end the dialog and lead on to
    // the opening by itself.
    OnDialog<TfrmMandantauswahl>([](TfrmMandantauswahl *dialog) { dialog->btnNeu->click(); });
    main.actStammMandant->trigger();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(main.Initialised());
    EXPECT_EQ(PrgData().Mandant, "Neu");
    EXPECT_EQ(PrgData().DBName, FDbDir->path() + QStringLiteral("/Neu.fdb"));
    // The count covers the start with "Test" as well, so the assistant ran once in all.
    EXPECT_EQ(countries, 1);
    // User "AB" exists in the new company because its template is a copy of the test company's
    // file.
    EXPECT_EQ(main.panMandantBenutzer->text(), "Neu / AB");
}
