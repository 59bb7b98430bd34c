// The accounting export's DATEV, export-file and Halvex targets through the
// program's own start and registration: the bookings window's "Buchungen
// ü&bergeben" runs the wizard to each of them; the DATEV batch and the text
// file land in their folders, the Halvex rows in its dBase table (read back
// by Python's dbfread), and the Halvex question's yes opens the options.

#include "programtest.h"

#include "common/dbftestsupport.h"

#include "base/codepage.h"
#include "base/zdmsgboxscript.h"
#include "finance/datevsink.h"
#include "finance/fibuexportfrm.h"
#include "finance/fibufrm.h"
#include "mainwindow/mainprogram.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "options/einstellungenfrm.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/dialogdriver.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

// Three wizard runs from one open bookings window share a single database, and each run works on
// what the run before it left. DATEV takes two of three bookings, the export file takes the one
// DATEV refused, and a booking inserted afterwards goes to Halvex. The order of the runs therefore
// matters: the counts, the file sizes and the closing look at the archive all build on it. The two
// helpers insert the bookings and read back the files written.
class FibuZieleProgram : public TProgramTest {
protected:
    // Inserts one booking per number, dated today by the model's clock. The number fills each %1,
    // so 93020 gives the voucher AR93020 and the text RG 93020; soll becomes the debit account,
    // and the amounts stay 119 gross and 100 net.
    static void Buchungen(const QList<int> &lfdnr, const QString &soll = QStringLiteral("10000"))
    {
        for (const int n : lfdnr)
            Exec(QStringLiteral("insert into FIBU (LFDNR, DATUM, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, SOLLKTOART, "
                                "HABENKTO, HABENKTOART, BRUTTO, NETTO, STEUERSATZ, STEUERPROZENT) values (%1, '%2', "
                                "'KD-RG', 'AR%1', 'RG %1', '%3', 'D', '8400', 'S', 119, 100, '1', 19)")
                     .arg(n)
                     .arg(ModelToday().date().toString(Qt::ISODate), soll));
    }
    // A file that cannot be opened reads as empty. Split at line feeds, that gives a single piece,
    // so the size assertions of the callers stop the test before a line is indexed.
    static QByteArray Inhalt(const QString &datei)
    {
        QFile file(datei);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(FibuZieleProgram, TheBookingsWindowHandsOverToDatevTheFileAndHalvex)
{
    TScriptedAnswerer answers;
    // Queued before Start, because the question comes up while the program starts.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    QTemporaryDir ordner;
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("D"));
    // The test only names this folder and does not create it; the same goes for the folder "text"
    // of the export file further down.
    SysSetup().WriteString(QStringLiteral("DatevPfad"), ordner.filePath(QStringLiteral("datev")));
    Buchungen({93020, 93022});
    // The hyphen in 8400-1 makes this debit account non-numeric, which DATEV refuses. Its number
    // lies between the two good ones.
    Buchungen({93021}, QStringLiteral("8400-1"));

    QAction *eintrag = nullptr;
    for (QAction *item : program.Main().MainMenuExtras->actions())
        if (item->text() == QStringLiteral("Daten an Fibu/Datev übergeben"))
            eintrag = item;
    ASSERT_TRUE(eintrag);
    eintrag->trigger();
    TfrmFibu *fenster = Fenster<TfrmFibu>();
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->actUebergeben->text(), QStringLiteral("Buchungen ü&bergeben"));

    // DATEV: the batch with its two good bookings; the bad one stays with its text.
    OnDialog<TfrmFibuExport>([&answers](TfrmFibuExport *wizard) {
        EXPECT_TRUE(wizard->cbxDatev->isChecked());
        wizard->btnWeiter->click();
        EXPECT_EQ(wizard->pgcMain->currentWidget(), wizard->tsDatev);
        // The answer has to be queued before the click that brings the message up.
        answers.Answer(mrOk, QStringLiteral("2 von 3 Buchungen exportiert."));
        wizard->btnWeiter->click();
        EXPECT_EQ(wizard->btnWeiter->text(), QStringLiteral("Schließen"));
        wizard->btnWeiter->click();
    });
    // The handler is registered before the trigger and works the wizard while it is open; the
    // checks below need the wizard finished.
    fenster->actUebergeben->trigger();
    EXPECT_EQ(answers.Remaining(), 0);
    const QList<QByteArray> stapel =
        Inhalt(QDir(ordner.filePath(QStringLiteral("datev"))).filePath(Finance::kDatevDateiName)).split('\n');
    ASSERT_EQ(stapel.size(), 6);
    // The day has no leading zero but the month has two digits: 5 March gives 503, 15 March gives
    // 1503.
    const QString tag = QString::number(ModelToday().date().day()) + ModelToday().date().toString(QStringLiteral("MM"));
    // The turnover is written without a decimal separator, 119.00 as 11900. The carriage return
    // stays at the end because the split removes only the line feed.
    EXPECT_EQ(stapel[3], ToAnsi(QStringLiteral("Datev-FBOP-Buchungssatz-KNE\tUmsatz=11900\tGegenkonto=8400\t"
                                               "Belegfeld1=AR93022\tDatum=%1\tKonto=10000\tSkonto=\tText=RG 93022\t"
                                               "Waehrungskennung=EUR\r")
                                    .arg(tag)));
    EXPECT_EQ(stapel[4], QByteArray("Datev-Mandantenende\r"));
    ASSERT_EQ(fenster->Fibu().GetCount(), 1);
    // Makes 93021 the current booking, so that the error text read next is its own.
    ASSERT_TRUE(fenster->Fibu().FindLfdnr(93021));
    EXPECT_EQ(fenster->Fibu().Get_FEHLERTEXT(), QStringLiteral("Sollkonto enthält nicht nummerische Ziffern."));

    // The export file takes every booking.
    const QString datei = ordner.filePath(QStringLiteral("text/fibu.csv"));
    OnDialog<TfrmFibuExport>([&answers, &datei](TfrmFibuExport *wizard) {
        wizard->cbxExportDatei->setChecked(true);
        wizard->btnWeiter->click();
        EXPECT_EQ(wizard->pgcMain->currentWidget(), wizard->tsExportDatei);
        wizard->edtEDName->setText(datei);
        wizard->cbxEDTitel->setChecked(true);
        answers.Answer(mrOk, QStringLiteral("Der Export wurde erfolgreich durchgeführt."));
        wizard->btnWeiter->click();
        wizard->btnWeiter->click();
    });
    fenster->actUebergeben->trigger();
    EXPECT_EQ(answers.Remaining(), 0);
    const QList<QByteArray> zeilen = Inhalt(datei).split('\n');
    // The title line, the one booking DATEV left behind, and the empty piece after the last line
    // feed.
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[0].startsWith("\"LFDNR\";\"DATUM\";") && zeilen[0].endsWith(";\"Waehrung\"\r"));
    EXPECT_TRUE(zeilen[1].startsWith("\"93021\";"));
    EXPECT_EQ(fenster->Fibu().GetCount(), 0);

    // Halvex: without its folder the question's yes opens the options; then the rows go to its table.
    Buchungen({93023});
    // This folder is never created, so the wizard's first click meets an invalid path.
    SysSetup().WriteString(QStringLiteral("PfadBuchhaltung"), ordner.filePath(QStringLiteral("fehlt")));
    const QString halvex = ordner.filePath(QStringLiteral("halvex"));
    // The client number 3 in this row is what the wizard's client field shows later, and 3 and
    // 2026 together name the subfolder of the table that receives the rows.
    DbfTabelle(QDir(halvex).filePath(QStringLiteral("Setup.dbf")), QStringLiteral("MANDANTNR N(4,0); BUCHUNGSJA C(4)"),
               {QStringLiteral("(3, '2026')")});
    const QString tabelle = QDir(halvex).filePath(QStringLiteral("3/2026/Tessaro.dbf"));
    DbfTabelle(tabelle, QStringLiteral("DATUM D; BRUTTOEURO N(12,2); BETRAGBRUT N(14,4); EURO C(1); BELEG C(10); "
                                       "KTONR C(8); GELDKTONR C(8); BEMERKUNG C(20); STEUERSATZ C(2)"));
    bool optionen = false;
    OnDialog<TfrmFibuExport>([&](TfrmFibuExport *wizard) {
        wizard->cbxHalvex->setChecked(true);
        // Registered inside the wizard's handler, as the options open on top of the wizard; the
        // flag proves afterwards that they did.
        OnDialog<TfrmEinstellungen>([&optionen](TfrmEinstellungen *dialog) {
            optionen = true;
            dialog->reject();
        });
        answers.Answer(mrYes, QStringLiteral("Der Halvex Pfad ist ungültig."));
        wizard->btnWeiter->click();
        EXPECT_EQ(wizard->pgcMain->currentWidget(), wizard->tsStart);
        // The path is corrected in the settings while the wizard stays open on its start page, so
        // the next click has to read it afresh.
        SysSetup().WriteString(QStringLiteral("PfadBuchhaltung"), halvex);
        wizard->btnWeiter->click();
        EXPECT_EQ(wizard->pgcMain->currentWidget(), wizard->tsHalvex);
        EXPECT_EQ(wizard->edtHXMandant->text(), QStringLiteral("3"));
        answers.Answer(mrOk, QStringLiteral("Der Export wurde erfolgreich durchgeführt."));
        wizard->btnWeiter->click();
        wizard->btnWeiter->click();
    });
    fenster->actUebergeben->trigger();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(optionen);
    // The values follow the table's field order. 232.7438 is 119 times 1.95583, the fixed rate of
    // the euro to the German mark: 232.74377, rounded to the field's four decimals.
    EXPECT_EQ(DbfZeilen(tabelle), QStringList{ModelToday().date().toString(Qt::ISODate) +
                                              QStringLiteral("|119.0|232.7438|J|AR93023|10000|8400|RG 93023|1")});
    // Sorted, because 93021 was archived only in the second run, after 93022. The list shows that
    // all three targets archive what they take.
    EXPECT_EQ(Spalte(QStringLiteral("select BELEG from FIBUARCHIV order by BELEG")),
              (QStringList{"AR93020", "AR93021", "AR93022", "AR93023"}));

    fenster->close();
    Aufraeumen();
    program.Main().SetSessionEnding();
    program.Main().close();
}
