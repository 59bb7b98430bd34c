// In the started program with its own registration a user opens "Kunden",
// then imports customers from a text file through "E&xtras" /
// "Datenimport" / "Kunden": the wizard runs on the program's connection,
// two rows fail and their log is offered and shown, the definition file's
// folder becomes the user's import folder, and the open customer window
// shows the imported rows. "Artikel" imports new articles with their
// opening stock; with the program INI's "NewImport" off, "Kunden" runs the
// older wizard with its log and duplicates message.

#include "programtest.h"

#include "addresses/kundenfrm.h"
#include "base/zdfilectrl.h"
#include "base/zdinifiles.h"
#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"
#include "mainwindow/mainprogram.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "tools/errlogfrm.h"
#include "tools/vqimpdlg.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Each test queues the answers it expects, starts the program, drives the import wizard while the
// menu action is still running, and then reads the database to see what was written.
class StammimportProgram : public TProgramTest {
protected:
    // Writes the file into the test's folder.
    QString Datei(const QString &name, const QByteArray &bytes)
    {
        const QString file = Dir->filePath(name);
        // The local QFile closes when the method returns, so the bytes are on disk before a wizard
        // opens the path.
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
    // Triggers "E&xtras" / "Datenimport" / kind and runs the wizard with the
    // file, the mapping and "add every row" to its end.
    void Importiere(TfrmMain &main, const QString &kind, const QString &csv, const QList<QPair<QString, QString>> &map)
    {
        QAction *entry = MenuEntry(main.MainMenuExtras, QStringLiteral("Datenimport"), kind);
        ASSERT_TRUE(entry && entry->isVisible());
        // The wizard is modal and entry->trigger() does not return until it closes, so the steps
        // are queued first and run inside the wizard's own event loop. That is also why capturing
        // the parameters by reference works: they are still alive when the timer fires.
        QTimer::singleShot(0, [&] {
            auto *wizard = qobject_cast<TfrmVQImpDlg *>(QApplication::activeModalWidget());
            ASSERT_TRUE(wizard);
            wizard->edDatei->setText(csv);
            for (const auto &[field, source] : map)
                wizard->SetZuordnung(field, source);
            // One next() per page. The loop stops on the definition page, where the choice to add
            // every row has to be made before the next step leads to the import page.
            for (int page = TfrmVQImpDlg::pgQuelle; page < TfrmVQImpDlg::pgDefinition; ++page)
                wizard->next();
            wizard->rbAppend->setChecked(true);
            wizard->next();
            EXPECT_EQ(wizard->currentId(), TfrmVQImpDlg::pgImport);
            // qWaitFor keeps handling events, so the run can go on while the test waits, for at
            // most 60 seconds. Accepting the wizard comes only after that.
            EXPECT_TRUE(QTest::qWaitFor([wizard] { return !wizard->RunInProgress(); }, 60000));
            wizard->accept();
        });
        entry->trigger();
    }

    // gtest builds a new fixture for each test, so no test finds another's files here.
    std::unique_ptr<QTemporaryDir> Dir = MakeTestDir();
};

} // namespace

// Of the four rows, 9101 and 9102 are stored. 9103 fails on the discount "abc" and the second 9101
// on its repeated number, which gives two log lines and two more rows in the window.
TEST_F(StammimportProgram, CustomersImportedFromTheMenuShowInTheOpenCustomerWindow)
{
    // Declared before the program and so destroyed after it: the answers are there for as long as
    // the program can ask.
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    TfrmMain &main = program.Main();
    Seitenleiste(main, QStringLiteral("Kunden"));
    TfrmKunden *kunden = Fenster<TfrmKunden>();
    ASSERT_TRUE(kunden);
    // The count before the import is the baseline, so the test does not depend on how many
    // customers the company starts with.
    const int vorher = kunden->ActiveGridFrame->Model().rowCount();

    const auto dir = MakeTestDir();
    // The definition gets a folder of its own, apart from the text file's, so that the check of
    // "ImpSpecDir" can tell which of the two was remembered.
    QDir().mkpath(dir->filePath(QStringLiteral("defs")));
    const QString csv = dir->filePath(QStringLiteral("kunden.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The semicolon separates the columns. The quoted name keeps its comma and loses its quotes,
    // "2,5" is read with a decimal comma, and the empty discount of 9102 is no error.
    file.write("Kdnr;Name;Ort;Rabatt\r\n9101;'Import, Erste';Bonn;2,5\r\n9102;Import Zweite;Ulm;\r\n"
               "9103;Kaputt;Ulm;abc\r\n9101;Doppelt;Bonn;1\r\n");
    file.close();
    const QString definition = dir->filePath(QStringLiteral("defs/kunden.ini"));

    QAction *entry = MenuEntry(main.MainMenuExtras, QStringLiteral("Datenimport"), QStringLiteral("Kunden"));
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->isVisible());
    answers.Answer(mrYes, QStringLiteral("Möchten Sie die Logdatei öffnen?"));
    QTimer::singleShot(0, [&] {
        auto *wizard = qobject_cast<TfrmVQImpDlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(wizard);
        wizard->edDatei->setText(csv);
        wizard->SetZuordnung(QStringLiteral("NR"), QStringLiteral("Kdnr"));
        wizard->SetZuordnung(QStringLiteral("NAME"), QStringLiteral("Name"));
        wizard->SetZuordnung(QStringLiteral("ORT"), QStringLiteral("Ort"));
        wizard->SetZuordnung(QStringLiteral("RABATT"), QStringLiteral("Rabatt"));
        for (int page = TfrmVQImpDlg::pgQuelle; page < TfrmVQImpDlg::pgDefinition; ++page)
            wizard->next();
        wizard->rbAppend->setChecked(true);
        // Saved while the wizard is still on the definition page, with mapping and mode already
        // set; the folder of this path is what "ImpSpecDir" must hold afterwards.
        wizard->SaveDefinition(definition);
        wizard->next();
        EXPECT_EQ(wizard->currentId(), TfrmVQImpDlg::pgImport);
        EXPECT_TRUE(QTest::qWaitFor([wizard] { return !wizard->RunInProgress(); }, 60000));
        wizard->accept();
    });
    entry->trigger();
    EXPECT_EQ(answers.Remaining(), 0);

    // NR is stored right-aligned in eight characters, so 9101 is looked up with four leading
    // blanks.
    EXPECT_EQ(Text(QStringLiteral("select NAME || '/' || ORT || '/' || cast(RABATT as varchar(20)) from ADRESSEN "
                                  "where ART = 'K' and NR = '    9101'")),
              QStringLiteral("Import, Erste/Bonn/2.500000"));
    EXPECT_EQ(Text(QStringLiteral("select NAME from ADRESSEN where ART = 'K' and NR = '    9102'")),
              QStringLiteral("Import Zweite"));
    EXPECT_EQ(Text(QStringLiteral("select count(*) from ADRESSEN where NAME in ('Kaputt', 'Doppelt')")), u"0");
    ASSERT_TRUE(frmErrLog);
    EXPECT_TRUE(frmErrLog->isVisible());
    EXPECT_EQ(frmErrLog->redText->toPlainText().count(QStringLiteral("Zeile :")), 2);
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("ImpSpecDir"), QString()), dir->filePath(QStringLiteral("defs")));

    // The open customer window was refreshed.
    kunden = Fenster<TfrmKunden>();
    ASSERT_TRUE(kunden);
    EXPECT_EQ(kunden->ActiveGridFrame->Model().rowCount(), vorher + 2);
    frmErrLog->close();
    Aufraeumen();
}

TEST_F(StammimportProgram, NewArticlesFromTheMenuBookTheirOpeningStockIntoTheMainStore)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    // The store is added before the import, so that the opening stock has a "Hauptlager" to go to.
    Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (990001, 'Hauptlager')"));
    // The first article has a number and a stock of 7,5; the second has neither a number nor a
    // price, and its stock is 0.
    const QString csv = Datei(QStringLiteral("artikel.csv"), "Nr;Name;Bestand;Fuehren;Ek\r\n4711;Importschraube;7,5;J;0,2\r\n"
                                                             ";Importmutter;0;J;\r\n");
    Importiere(program.Main(), QStringLiteral("Artikel"), csv,
               {{"ARTIKELNR", "Nr"}, {"BEZEICHNUNG", "Name"}, {"BESTAND", "Bestand"}, {"BESTANDFUEHREN", "Fuehren"},
                {"EKPREIS", "Ek"}});
    EXPECT_EQ(answers.Remaining(), 0);

    const QString lager = Text(QStringLiteral("select LAGERLFDNR from ARTIKEL where ARTIKELNR = '           4711'"));
    // min() picks one row should several stores bear the name.
    EXPECT_EQ(lager, Text(QStringLiteral("select min(LFDNR) from LAGER where LAGER = 'Hauptlager'")));
    EXPECT_EQ(Text(QStringLiteral("select b.BUCHUNGSART || '/' || b.BEMERKUNG || '/' || cast(b.BEWEGUNG as varchar(20)) "
                                  "from ARTBUCH b join ARTIKEL a on a.LFDNR = b.ARTIKELLFDNR where a.BEZEICHNUNG = "
                                  "'Importschraube'")),
              QStringLiteral("Inv/Artikelimport/7.500000"));
    // The store's number read above is appended to the statement as it stands, so this check needs
    // the article to have been found.
    EXPECT_EQ(Text(QStringLiteral("select cast(l.BESTAND as varchar(20)) from LAGERBESTAND l join ARTIKEL a on "
                                  "a.LFDNR = l.ARTIKELLFDNR where a.BEZEICHNUNG = 'Importschraube' and l.LAGERLFDNR = ")
                   + lager),
              QStringLiteral("7.500000"));
    // The article without number got one drawn, and without stock no booking.
    EXPECT_FALSE(Text(QStringLiteral("select ARTIKELNR from ARTIKEL where BEZEICHNUNG = 'Importmutter'")).trimmed().isEmpty());
    EXPECT_EQ(Text(QStringLiteral("select count(*) from ARTBUCH b join ARTIKEL a on a.LFDNR = b.ARTIKELLFDNR where "
                                  "a.BEZEICHNUNG = 'Importmutter'")),
              u"0");
    Aufraeumen();
}

TEST_F(StammimportProgram, WithNewImportOffCustomersRunTheOlderWizard)
{
    // Written before the program starts, so the setting is in place when the menu entry picks the
    // wizard.
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NewImport"), QStringLiteral("0"));
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    // The first row leaves the number empty and must get one; the third repeats 9201 and is the
    // one duplicate that the message counts.
    const QString csv = Datei(QStringLiteral("kunden.csv"), "Kdnr;Anrede;Name;Vorname;Gruppen\r\n"
                                                            ";Frau;Altimport;Eva;Imp-A\r\n"
                                                            "9201;Herr;Zweitimport;;\r\n9201;;Doppelimport;;\r\n");
    answers.Answer(mrOk, QStringLiteral("Bei dem Import sind einige Fehler aufgetreten!"));
    answers.Answer(mrOk, QStringLiteral("Es ist 1 Datensatz doppelt gewesen"));
    // The older import is driven through the same dialog class and pages, so the helper serves
    // both.
    Importiere(program.Main(), QStringLiteral("Kunden"), csv,
               {{"NR", "Kdnr"}, {"ANREDE", "Anrede"}, {"NAME", "Name"}, {"VORNAME", "Vorname"}, {"KUNDENGRUPPE", "Gruppen"}});
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_FALSE(frmErrLog); // the older wizard offers no log window

    // The salutation is put together from "Frau" and the name, the search term from name and first
    // name; neither column is mapped.
    EXPECT_EQ(Text(QStringLiteral("select BRIEFANREDE || '/' || SUCHBEGRIFF || '/' || GRUPPE from ADRESSEN where NAME = "
                                  "'Altimport'")),
              QStringLiteral("Sehr geehrte Frau Altimport/Altimport , Eva/Imp-A"));
    EXPECT_FALSE(Text(QStringLiteral("select NR from ADRESSEN where NAME = 'Altimport'")).trimmed().isEmpty());
    // The group is kept twice: as text in the customer's row and as a link through GRZUORD to its
    // row in GRUPPEN.
    EXPECT_EQ(Text(QStringLiteral("select g.KURZBEZ from GRZUORD z join GRUPPEN g on g.LFDNR = z.GRUPPELFDNR join "
                                  "ADRESSEN a on a.LFDNR = z.KUNDENLFDNR where a.NAME = 'Altimport'")),
              QStringLiteral("Imp-A"));
    // The first row with number 9201 stays; the later one does not overwrite it.
    EXPECT_EQ(Text(QStringLiteral("select NAME from ADRESSEN where ART = 'K' and NR = '    9201'")),
              QStringLiteral("Zweitimport"));
    const QDir logs(ApplicationLogPath());
    // QDir::Time sorts the newest first, so first() is the log written last.
    const QStringList imp = logs.entryList({QStringLiteral("IMP_*.txt")}, QDir::Files, QDir::Time);
    ASSERT_FALSE(imp.isEmpty());
    QFile log(logs.filePath(imp.first()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().startsWith("Fehler: SMImport\r\n>>"));
    Aufraeumen();
}
