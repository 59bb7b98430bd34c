// The master-data import wizard as the menu starts it (TvqSMImp on the
// native connection of a real company): a run through every page with
// failed rows, the log offered and shown; a file that cannot be read
// stopping on the first page; an Excel sheet chosen from the file's sheets;
// a file of other columns stopping before the run; definition files with
// their kind mark and the per-user history; and the log window's keys and
// layout.

#include "impfixture.h"

#include "excelfixture.h"

#include "base/zdfilectrl.h"
#include "base/zdinifiles.h"
#include "base/zdmsgboxscript.h"
#include "common/pdxfixture.h"
#include "common/testsupport.h"
#include "schema/btglobalsmod.h"
#include "schema/dmbtkv.h"
#include "tools/errlogfrm.h"
#include "tools/impdefhistory.h"
#include "tools/impdefinition.h"
#include "tools/vqimpdlg.h"
#include "tools/vqsmimp.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the import wizard as the menu does, on the company of the base fixture. A test hands Run
// its steps, which are carried out inside the wizard's modal loop; afterwards it looks at the
// database, the log file and the history. ToTheEnd and RunToItsEnd are the steps that the tests
// share.
class ImpWizard : public TImpCompanyTest {
protected:
    void SetUp() override
    {
        TImpCompanyTest::SetUp();
        // The last definition file belongs to the class and not to one wizard, so a value from an
        // earlier test would otherwise carry over.
        TfrmVQImpDlg::SetLastDefinitionFile(QString());
    }
    void TearDown() override
    {
        // The log window is not modal and outlives the wizard. Deleting a null pointer does
        // nothing, so this also suits tests that opened none.
        delete frmErrLog.data();
        TImpCompanyTest::TearDown();
    }
    // Runs the kind's wizard; `drive` gets it once it shows and leaves it
    // by finishing or cancelling.
    QString Run(TImpArt art, const std::function<void(TfrmVQImpDlg &)> &drive)
    {
        // Queued before Start, because Start blocks while the wizard is open and the timer can
        // fire only in its event loop.
        QTimer::singleShot(0, [drive] {
            auto *wizard = qobject_cast<TfrmVQImpDlg *>(QApplication::activeModalWidget());
            if (!wizard) {
                ADD_FAILURE() << "no wizard";
                return;
            }
            drive(*wizard);
            // Closes a wizard that the steps left open, whether refused, cancelled or abandoned by
            // an ASSERT in the lambda. Without it Start would not return.
            if (wizard->isVisible())
                wizard->reject();
        });
        if (!dmBTKV->ndpfIBO.Get_Connected())
            dmBTKV->ndpfIBO.Open();
        TvqSMImp import(&dmBTKV->ndpfIBO, Dir->path(), QStringLiteral("AB"));
        // True does not mean that rows were imported: cancelled and refused wizards come through
        // here as well.
        EXPECT_TRUE(import.Start(art));
        LogFile = import.Log().FileName();
        return import.LastSpecDir;
    }
    // The run page shown: its run, begun once the page is on the screen, to its end.
    static void RunToItsEnd(TfrmVQImpDlg &wizard)
    {
        // qWaitFor keeps handling events, which the run needs to begin and go on. After 60 seconds
        // the test records a failure but continues.
        EXPECT_TRUE(QTest::qWaitFor([&wizard] { return !wizard.RunInProgress(); }, 60000));
    }
    // From the file page to the run, which ends the wizard.
    static void ToTheEnd(TfrmVQImpDlg &wizard)
    {
        // A page that refuses leaves currentId unchanged, which is the only way to notice it and
        // keeps the loop from going on for ever. The wizard then stays open on that page, so the
        // caller can read where it stopped.
        while (wizard.currentId() != TfrmVQImpDlg::pgImport) {
            const int before = wizard.currentId();
            wizard.next();
            if (wizard.currentId() == before)
                return; // refused
        }
        RunToItsEnd(wizard);
        wizard.accept();
    }
    QString LogFile;
};

TEST_F(ImpWizard, ARunWithFailedRowsOffersItsLogAndShowsItInTheLogWindow)
{
    // Two of the four rows must fail: row 6 has "x" as its discount, and the second 5 repeats a
    // number already imported. That leaves Erster and Dritter as the 2 new records.
    const QString csv = File(QStringLiteral("kunden.csv"), "Nummer;Name;Rabatt\r\n5;Erster;1,5\r\n6;Zweiter;x\r\n"
                                                           "7;Dritter;2\r\n5;Doppelt;3\r\n");
    const QString definition = Dir->filePath(QStringLiteral("defs/kunden.ini"));
    QDir().mkpath(Dir->filePath(QStringLiteral("defs")));
    TScriptedAnswerer answers;
    // Queued ahead, as the question comes up while the wizard's steps are running. Yes is what
    // opens the log window checked at the end.
    answers.Answer(mrYes, QStringLiteral("Der Import wurde mit Fehlern beendet!\r\nMöchten Sie die Logdatei öffnen?"));
    int neu = -1;
    const QString folder = Run(iaKunden, [&](TfrmVQImpDlg &wizard) {
        EXPECT_TRUE(wizard.windowTitle().startsWith(QStringLiteral("Datenimport- Assistent [")));
        wizard.edDatei->setText(csv);
        wizard.next();
        // Inside the lambda an ASSERT leaves only the lambda; Run then rejects the wizard.
        ASSERT_EQ(wizard.currentId(), TfrmVQImpDlg::pgVorschau);
        EXPECT_EQ(wizard.grdVorschau->rowCount(), 4);
        wizard.next();
        wizard.SetZuordnung(QStringLiteral("NR"), QStringLiteral("Nummer"));
        wizard.SetZuordnung(QStringLiteral("NAME"), QStringLiteral("Name"));
        // Written in small letters on purpose: the file's heading is "Rabatt", and row 6 can fail
        // on its discount only if the two are matched without regard to letter case.
        wizard.SetZuordnung(QStringLiteral("RABATT"), QStringLiteral("rabatt"));
        wizard.next();
        wizard.rbAppend->setChecked(true);
        wizard.next();
        // Saved in a folder of its own, so that the folder Run returns can be told from the
        // company's directory. Saving and then finishing also puts the file into the history.
        wizard.SaveDefinition(definition);
        wizard.next();
        RunToItsEnd(wizard);
        EXPECT_TRUE(wizard.lblStatus->text().startsWith(QStringLiteral("Der Import wurde mit Fehlern beendet")));
        neu = wizard.Zaehler().Neu;
        wizard.accept();
    });
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(neu, 2);
    // Numbers are stored right-aligned in eight characters, so 5 has seven blanks before it. The
    // name Erster shows that the second 5 did not overwrite the first.
    EXPECT_EQ(Text("select NAME from ADRESSEN where ART = 'K' and NR = '       5'"), QStringLiteral("Erster"));
    EXPECT_EQ(Text("select count(*) from ADRESSEN where NAME in ('Zweiter', 'Doppelt')"), QStringLiteral("0"));
    EXPECT_EQ(folder, Dir->filePath(QStringLiteral("defs")));
    EXPECT_EQ(TImpDefHistory(Company.Provider(), QStringLiteral("AB"), iaKunden).Get(), QStringList{definition});

    ASSERT_TRUE(frmErrLog);
    EXPECT_TRUE(frmErrLog->isVisible());
    EXPECT_FALSE(frmErrLog->isModal());
    EXPECT_EQ(frmErrLog->windowTitle(), LogFile);
    // One entry for each failed row.
    EXPECT_EQ(frmErrLog->redText->toPlainText().count(QStringLiteral("Zeile :")), 2);
    EXPECT_TRUE(frmErrLog->redText->toPlainText().contains(QStringLiteral("Es existiert bereits ein Datensatz mit dieser Nr!")));
}

TEST_F(ImpWizard, ACleanRunEndsQuietlyAndAParadoxTableImports)
{
    TPdxFixture kunden;
    kunden.Columns = {{"NR", 'A', 8}, {"NAME", 'A', 40}};
    kunden.Rows = {{QStringLiteral("31"), QStringLiteral("Pdx Eins")}, {QStringLiteral("32"), QStringLiteral("Pdx Zwei")}};
    kunden.PrimaryKeys = 1;
    WritePdxTable(Dir->path(), QStringLiteral("kunden.db"), kunden);
    TScriptedAnswerer answers;
    QString status;
    Run(iaLieferanten, [&](TfrmVQImpDlg &wizard) {
        wizard.cbFormat->setCurrentText(QStringLiteral("Paradox"));
        wizard.edDatei->setText(Dir->filePath(QStringLiteral("kunden.db")));
        // The mapping can be set while the wizard is still on its first page; it is kept as the
        // pages go by.
        wizard.SetZuordnung(QStringLiteral("NR"), QStringLiteral("NR"));
        wizard.SetZuordnung(QStringLiteral("NAME"), QStringLiteral("NAME"));
        ToTheEnd(wizard);
        // accept only closes the wizard. The object lives until the steps return, so its labels
        // can still be read.
        status = wizard.lblStatus->text();
    });
    EXPECT_TRUE(status.startsWith(QStringLiteral("Import ist beendet"))) << status.toStdString();
    // Suppliers are kept in the same table as customers, told apart by ART 'L'. The inner select
    // fixes the order in which the names are joined.
    EXPECT_EQ(Text("select list(NAME, ',') from (select NAME from ADRESSEN where ART = 'L' and NAME starting 'Pdx' "
                   "order by NR)"),
              QStringLiteral("Pdx Eins,Pdx Zwei"));
    // Without failed rows neither a log file nor a log window is left behind.
    EXPECT_FALSE(QFile::exists(LogFile));
    EXPECT_FALSE(frmErrLog);
}

TEST_F(ImpWizard, AFileThatCannotBeReadKeepsTheWizardOnItsFirstPageAndWritesNothing)
{
    // The apostrophe before Meier opens a quoted text that is not closed before the file ends.
    const QString csv = File(QStringLiteral("offen.csv"), "Nr;Name\r\n1;'Meier\r\n");
    // Compared only at the very end, so it covers both refused runs.
    const int before = Company.Count(QStringLiteral("select count(*) from ADRESSEN"));
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("kann nicht gelesen werden:\r\nDas Textbegrenzungszeichen"));
    int page = -1;
    Run(iaKunden, [&](TfrmVQImpDlg &wizard) {
        wizard.edDatei->setText(csv);
        ToTheEnd(wizard);
        page = wizard.currentId();
    });
    EXPECT_EQ(page, TfrmVQImpDlg::pgQuelle);
    EXPECT_EQ(answers.Remaining(), 0);

    // A definition loaded before the run names a file that is gone: the run
    // is refused on the definition page.
    const QString gut = File(QStringLiteral("gut.csv"), "Nr;Name\r\n1;Meier\r\n");
    // The file has to go after the definition naming it was saved; gut.csv meanwhile carries the
    // wizard past the earlier pages.
    const QString weg = File(QStringLiteral("weg.csv"), "Nr;Name\r\n2;Schulz\r\n");
    TImpDefinition definition;
    definition.Quelle.Datei = weg;
    definition.Zuordnung = {QStringLiteral("NR=Nr"), QStringLiteral("NAME=Name")};
    const QString ini = Dir->filePath(QStringLiteral("weg.ini"));
    SaveImpDefinition(ini, definition, iaKunden);
    QFile::remove(weg);
    answers.Answer(mrOk, QStringLiteral("existiert nicht"));
    Run(iaKunden, [&](TfrmVQImpDlg &wizard) {
        wizard.edDatei->setText(gut);
        // Relies on gut.csv being accepted by each page, as a refused next() would leave the page
        // unchanged.
        while (wizard.currentId() != TfrmVQImpDlg::pgDefinition)
            wizard.next();
        // Loading succeeds although weg.csv is gone, and replaces gut.csv as the source. The
        // missing file is noticed only by the next step.
        EXPECT_TRUE(wizard.LoadDefinition(ini));
        wizard.next();
        page = wizard.currentId();
    });
    EXPECT_EQ(page, TfrmVQImpDlg::pgDefinition);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Company.Count(QStringLiteral("select count(*) from ADRESSEN")), before);
}

TEST_F(ImpWizard, AnExcelSheetIsChosenFromTheFileAndAFileOfOtherColumnsStopsBeforeTheRun)
{
    const QString xlsx = Dir->filePath(QStringLiteral("kunden.xlsx"));
    // Kunden is the second sheet, so it has to be chosen. Its numbers come once as a number, 41.0,
    // and once as text, "42"; both must arrive as plain right-aligned numbers.
    WriteXlsxFixture(xlsx, {{QStringLiteral("Notizen"), {{"Stand", QDate(2025, 1, 2)}}},
                            {QStringLiteral("Kunden"), {{"Nr", "Name"}, {41.0, "Xls Eins"}, {"42", "Xls Zwei"}}}});
    TScriptedAnswerer answers;
    QStringList tabellen, spalten;
    QString status;
    Run(iaKunden, [&](TfrmVQImpDlg &wizard) {
        wizard.cbFormat->setCurrentText(QStringLiteral("Excel"));
        // The separator concerns text files, the sheet only workbooks, so the format switches one
        // off and the other on.
        EXPECT_FALSE(wizard.cbTrenner->isEnabled());
        EXPECT_TRUE(wizard.cbTabelle->isEnabled());
        // Typed key by key, so the field also passes through all the unfinished names, which must
        // not leave entries in the list of sheets.
        QTest::keyClicks(wizard.edDatei, xlsx); // the whole name offers the file's sheets
        for (int i = 0; i < wizard.cbTabelle->count(); ++i)
            tabellen << wizard.cbTabelle->itemText(i);
        wizard.cbTabelle->setCurrentText(QStringLiteral("Kunden"));
        wizard.next();
        for (int c = 0; c < wizard.grdVorschau->columnCount(); ++c)
            spalten << wizard.grdVorschau->horizontalHeaderItem(c)->text();
        wizard.SetZuordnung(QStringLiteral("NR"), QStringLiteral("Nr"));
        wizard.SetZuordnung(QStringLiteral("NAME"), QStringLiteral("Name"));
        ToTheEnd(wizard);
        status = wizard.lblStatus->text();
    });
    EXPECT_EQ(tabellen, (QStringList{"Notizen", "Kunden"}));
    EXPECT_EQ(spalten, (QStringList{"Nr", "Name"}));
    EXPECT_TRUE(status.startsWith(QStringLiteral("Import ist beendet"))) << status.toStdString();
    EXPECT_EQ(Text("select list(NAME, ',') from (select NAME from ADRESSEN where ART = 'K' and NR in ('      41', "
                   "'      42') order by NR)"),
              QStringLiteral("Xls Eins,Xls Zwei"));

    // The sheet of notes has none of the mapped columns: refused on the definitions page.
    const int before = Company.Count(QStringLiteral("select count(*) from ADRESSEN"));
    // The message lists the missing columns by their names in the file, in the order of the
    // mapping.
    answers.Answer(mrOk, QStringLiteral("Die Datei \"") + xlsx
                             + QStringLiteral("\" passt nicht zur Zuordnung: ihr fehlen die zugeordneten Spalten Nr, Name"));
    int page = -1;
    Run(iaKunden, [&](TfrmVQImpDlg &wizard) {
        wizard.cbFormat->setCurrentText(QStringLiteral("Excel"));
        wizard.edDatei->setText(xlsx);
        wizard.SetZuordnung(QStringLiteral("NR"), QStringLiteral("Nr"));
        wizard.SetZuordnung(QStringLiteral("NAME"), QStringLiteral("Name"));
        // No sheet is chosen this time, so the first one, Notizen, is read. It has only the column
        // Stand, and ToTheEnd returns when the definition page refuses.
        ToTheEnd(wizard);
        page = wizard.currentId();
    });
    EXPECT_EQ(page, TfrmVQImpDlg::pgDefinition);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Company.Count(QStringLiteral("select count(*) from ADRESSEN")), before);
}

TEST_F(ImpWizard, DefinitionFilesCarryTheirKindAndTheHistoryKeepsFiveThatExist)
{
    const QString file = Dir->filePath(QStringLiteral("lief.ini"));
    TImpDefinition definition;
    definition.Quelle.Format = ifExcel;
    // The path need not exist: saving and loading a definition do not open its source.
    definition.Quelle.Datei = QStringLiteral("/daten/l.csv");
    definition.Quelle.Tabelle = QStringLiteral("Lieferanten 2025");
    definition.Zuordnung = {QStringLiteral("NR=Nummer")};
    definition.Modus = imAppendUpdate;
    SaveImpDefinition(file, definition, iaLieferanten);
    EXPECT_EQ(ReadImpArtWert(file), QStringLiteral("vqImpLieferanten"));
    EXPECT_TRUE(LoadImpDefinition(file).Quelle == definition.Quelle);
    EXPECT_EQ(LoadImpDefinition(file).Zuordnung, QStringList{"NR=Nummer"});
    EXPECT_EQ(LoadImpDefinition(file).Modus, imAppendUpdate);

    // Loaded for customers: No leaves the wizard as it was, Yes marks the file anew.
    TScriptedAnswerer answers;
    const QString question = QStringLiteral("Die Datei ist schon als \"Lieferantenimport\" gekennzeichnet!\r\n"
                                            "Möchten Sie die Importart überschreiben?");
    // The answers are used in the order they are queued, No for the first loading and Yes for the
    // second.
    answers.Answer(mrNo, question).Answer(mrYes, question);
    QString afterNo, afterYes;
    Run(iaKunden, [&](TfrmVQImpDlg &wizard) {
        wizard.edDatei->setText(QStringLiteral("vorher.csv"));
        EXPECT_FALSE(wizard.LoadDefinition(file));
        afterNo = wizard.edDatei->text();
        EXPECT_TRUE(wizard.LoadDefinition(file));
        afterYes = wizard.edDatei->text();
    });
    EXPECT_EQ(afterNo, QStringLiteral("vorher.csv"));
    EXPECT_EQ(afterYes, QStringLiteral("/daten/l.csv"));
    // Yes writes the new mark into the file at once, so it stays although the wizard is cancelled
    // afterwards.
    EXPECT_EQ(ReadImpArtWert(file), QStringLiteral("vqImpKunden"));
    // Cancelled: the history stays as it was.
    EXPECT_TRUE(TImpDefHistory(Company.Provider(), QStringLiteral("AB"), iaKunden).Get().isEmpty());

    // A contacts mark names its kind; a mark of no kind names none.
    const QString kontakte = File(QStringLiteral("kontakte.ini"), "[IMPART]\r\nIMPART=vqImpKontakte\r\n");
    const QString fremdeArt = File(QStringLiteral("fremdeart.ini"), "[IMPART]\r\nIMPART=vqImpRezepte\r\n");
    // A mark of no known kind still raises the question, only with an empty name in it.
    answers.Answer(mrNo, QStringLiteral("als \"Kontaktimport\" gekennzeichnet"))
        .Answer(mrNo, QStringLiteral("als \"\" gekennzeichnet"));
    EXPECT_FALSE(ImpArtBeforeLoad(kontakte, iaArtikel));
    EXPECT_FALSE(ImpArtBeforeLoad(fremdeArt, iaArtikel));
    EXPECT_EQ(answers.Remaining(), 0);

    // Not ours: nothing changes.
    const QString fremd = File(QStringLiteral("fremd.ini"), "[Irgendwas]\r\nA=1\r\n");
    // The failure line is reached only if no exception was thrown.
    try {
        LoadImpDefinition(fremd);
        ADD_FAILURE() << "loaded";
    } catch (const EImpDefinition &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Die Definitionsdatei \"") + fremd + QStringLiteral("\" ist ungültig."));
    }

    TImpDefHistory history(Company.Provider(), QStringLiteral("AB"), iaArtikel);
    QStringList files;
    // prepend puts the newest first: files[0] is a6 and files[5] is a1. The history keeps five, so
    // a1 drops out. Adding files[3], which is a3, again moves it to the front instead of listing
    // it twice: a3, a6, a5, a4, a2.
    for (int i = 1; i <= 6; ++i) {
        files.prepend(File(QStringLiteral("a%1.ini").arg(i), "[Quelle]\r\nFormat=Text\r\n"));
        history.Add(files.first());
    }
    history.Add(files.at(3));
    EXPECT_EQ(history.Get(), (QStringList{files.at(3), files.at(0), files.at(1), files.at(2), files.at(4)}));
    // A deleted file is left out when the history is read, and a1 does not come back to fill its
    // place.
    QFile::remove(files.at(0));
    EXPECT_EQ(history.Get(), (QStringList{files.at(3), files.at(1), files.at(2), files.at(4)}));
    // Another user has a history of his own, still empty.
    EXPECT_TRUE(TImpDefHistory(Company.Provider(), QStringLiteral("XY"), iaArtikel).Get().isEmpty());
}

TEST(ImpStart, WithoutAConnectionTheWizardSaysSoAndDoesNothing)
{
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("TvqSMImp.ShowImpWizard -> Connection ist nil"));
    TvqSMImp import(nullptr, QString(), QStringLiteral("AB"));
    // Returns true although no wizard was shown; the message and the empty LastSpecDir are the
    // signs that nothing happened.
    EXPECT_TRUE(import.StartArtikelImport());
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(import.LastSpecDir.isEmpty());
}

TEST(ErrLog, EscapeClosesItFromTheTextAndTheButtonStaysCentred)
{
    TfrmErrLog *window = ShowErrorLog({QStringLiteral("eins"), QStringLiteral("zwei")}, QStringLiteral("/log/x.txt"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("/log/x.txt"));
    EXPECT_EQ(window->redText->toPlainText(), QStringLiteral("eins\nzwei"));
    EXPECT_EQ(window->btnOK->text(), QStringLiteral("&OK"));
    // Halving is done in whole numbers: 681 gives 340 - 37 = 303, 400 gives 163 and 60 gives -7.
    // On a panel that is too narrow the button runs out at the left instead of stopping at 0.
    for (const int width : {681, 400, 60}) {
        window->panBottom->resize(width, 41);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->btnOK->x(), width / 2 - 37) << width;
    }
    EXPECT_LT(window->btnOK->x(), 0);
    QPointer<TfrmErrLog> guard(window);
    window->redText->setFocus();
    // Sent to the text field, which has the focus, and not to the window: the key must close the
    // window from there.
    QTest::keyClick(window->redText, Qt::Key_Escape);
    // The closed window is deleted later, through a posted event that a plain processEvents does
    // not deliver here. It is therefore sent explicitly before the guard is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
}

} // namespace
