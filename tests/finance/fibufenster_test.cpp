// The accounting windows offscreen on a company database: the export wizard
// (its start from the settings, the navigation, the hidden error switch and
// a run through its buttons to the fake library), the bookings window (grid,
// delete, go to document, merge, the wizard with the window's filter, the
// kept filter), the edit dialog and the archive's copying back.

#include "common/dbftestsupport.h"
#include "fakeaccountinglink.h"
#include "fakedatevsink.h"
#include "wqrxtestlibs.h"

#include "postingsupport/postingdb.h"
#include "shell/dialogdriver.h"

#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "db/znfilter.h"
#include "finance/fibuarchivfrm.h"
#include "finance/fibueditfrm.h"
#include "finance/fibuexportfrm.h"
#include "finance/fibufrm.h"
#include "finance/fibugrid.h"
#include "forms/exportfrm.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/markobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A booking on the 10th of the fixed clock's month, of a document when given.
int Buchung(TPostingDatabase &db, int beleg = 0, const QString &stempel = QStringLiteral("null, null"))
{
    const int lfdnr = db.NewLfdnr();
    // The record number is used twice: 7 gives LFDNR 7 and BELEG 'AR7', so tests can find the
    // booking by its document text later. The last placeholder fills two columns, FIBUTRANSAM and
    // FIBUTRANSVON, so stempel must be a piece of SQL with exactly two values and a comma between
    // them.
    db.Exec(QStringLiteral("insert into FIBU (LFDNR, DATUM, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, SOLLKTOART, "
                           "HABENKTO, HABENKTOART, BRUTTO, NETTO, STEUERPROZENT, AUFTRAGLFDNR, FIBUTRANSAM, "
                           "FIBUTRANSVON) values (%1, '2026-03-10', 'KD-ZE', 'AR%1', 'Zahlung', '1200', 'S', "
                           "'8400', 'S', 119, 100, 19, %2, %3)")
                .arg(lfdnr)
                .arg(beleg ? QString::number(beleg) : QStringLiteral("null"), stempel));
    return lfdnr;
}

// Gives each test a database of its own, scripted answers for message boxes and file dialogs, and
// a right check that says yes to every form. The check is global, so the value returned when it is
// set is kept in FRechte and set again at the end.
class FibuFenster : public ::testing::Test {
protected:
    FibuFenster() : FRechte(SetFormRightCheck([](int) { return true; })) {}
    ~FibuFenster() override
    {
        // Windows a test left open are closed here, in the destructor's body, while Db and Answers
        // still exist. The list holds guarded pointers because closing one window may delete
        // another, hence the check before each close.
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (form)
                form->close();
        // No event loop runs between tests, so deletions put off by deleteLater are carried out by
        // hand. Otherwise a closed window could outlive the database it works on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetFormRightCheck(FRechte);
    }

    // Init reads the settings and fills the pages, so a test must write its settings before it
    // calls this. The filter stands for the one of a calling window; null means there is no such
    // window.
    TFormPtr<TfrmFibuExport> Wizard(const TZNFilter *filter = nullptr)
    {
        TFormPtr<TfrmFibuExport> form = MakeBaseForm<TfrmFibuExport>();
        form->Init(filter);
        return form;
    }
    TfrmFibu *Fenster() { return GetMDIForm<TfrmFibu>(nullptr); }

    TPostingDatabase Db;
    TScriptedAnswerer Answers;

private:
    TFormRightCheck FRechte;
};

} // namespace

// ---- the wizard -------------------------------------------------------------------------------

TEST_F(FibuFenster, WizardStartsFromTheSettings)
{
    // Each row gives the two stored settings and the box and radio button they must lead to. The
    // last row covers the fallbacks: no target, so the empty name matches no box and all four must
    // be unticked, and an unknown archive mode, which ends at rbArchiv.
    const struct {
        const char *Aktiv, *ArchivArt;
        const char *Ziel, *Modus;
    } cases[] = {{"E", "A", "cbxLedrano", "rbArchiv"},
                 {"D", "L", "cbxDatev", "rbLoeschen"},
                 {"HX", "N", "cbxHalvex", "rbBelassen"},
                 {"N", "?", "", "rbArchiv"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Aktiv);
        SysSetup().WriteString(QStringLiteral("FibuAktiv"), QLatin1String(c.Aktiv));
        SysSetup().WriteString(QStringLiteral("FibuArchivierArt"), QLatin1String(c.ArchivArt));
        auto w = Wizard();
        for (QCheckBox *box : {w->cbxLedrano, w->cbxDatev, w->cbxExportDatei, w->cbxHalvex})
            EXPECT_EQ(box->isChecked(), box->objectName() == QLatin1String(c.Ziel)) << box->objectName().toStdString();
        EXPECT_TRUE(w->findChild<QRadioButton *>(QLatin1String(c.Modus))->isChecked());
        // Buchung dates its bookings in the same month, so they fall into the month the wizard
        // proposes.
        EXPECT_EQ(w->comMonat->currentText(), QStringLiteral("März"));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Fibu Export"));
    }
    // All four targets are offered; the DATEV page holds the stored values.
    SysSetup().WriteString(QStringLiteral("DatevMandantnr"), QStringLiteral("815"));
    // FibuAktiv is still "N" from the last row of the table, so the boxes have to be visible even
    // when no target is set.
    auto w = Wizard();
    for (QCheckBox *box : {w->cbxLedrano, w->cbxDatev, w->cbxExportDatei, w->cbxHalvex})
        EXPECT_FALSE(box->isHidden()) << box->objectName().toStdString();
    EXPECT_EQ(w->edtDAMandant->text(), QStringLiteral("815"));
    EXPECT_EQ(w->edtDABerater->text(), QStringLiteral("1"));
    // "Alle gefilterten Buchungen" only with a condition in the caller's filter.
    EXPECT_TRUE(w->rbGefiltert->isHidden());
    // A filter without conditions must count like no filter at all. One added item with nothing
    // but a field name, neither value nor operator, is already enough to offer the choice.
    TZNFilter filter;
    EXPECT_TRUE(Wizard(&filter)->rbGefiltert->isHidden());
    filter.FilterItems().Add().FieldName = QStringLiteral("BELEG");
    EXPECT_FALSE(Wizard(&filter)->rbGefiltert->isHidden());
}

TEST_F(FibuFenster, WizardNavigatesAndRunsToTheLibrary)
{
    TLedranoInstallation ledrano;
    ledrano.LayOut(QStringLiteral("WQRX80"), QStringLiteral("8.0.0.0"));
    TFakeLinkInstall fake;
    // Two answers are queued, one for the debit account 1200 and one for the credit account 8400
    // of the single booking that is to be sent.
    for (int i = 0; i < 2; ++i)
        fake->Script[QStringLiteral("WQRX_ExistiertKonto")] << TFakeAnswer{1, {}, {}};
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("E"));
    SysSetup().WriteString(QStringLiteral("LedranoMandantName"), QStringLiteral("Müller"));
    SysSetup().WriteInteger(QStringLiteral("LedranoMandantNr"), 7);
    SysSetup().WriteInteger(QStringLiteral("LedranoStapelNr"), 3);
    const int b = Buchung(Db);
    Buchung(Db); // another month's booking, left alone
    // Moves every booking except b to February. The run for the month must then send one line,
    // which the count of calls further down relies on.
    Db.Exec(QStringLiteral("update FIBU set DATUM = '2026-02-10' where LFDNR <> %1").arg(b));

    auto w = Wizard();
    EXPECT_TRUE(w->btnZurueck->isHidden());
    EXPECT_EQ(w->btnWeiter->text(), QStringLiteral("&Weiter >"));
    w->btnWeiter->click();
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsLedrano);
    EXPECT_EQ(w->btnWeiter->text(), QStringLiteral("Übergeben"));
    EXPECT_FALSE(w->btnZurueck->isHidden());
    EXPECT_EQ(w->edtMandantName->text(), QStringLiteral("Müller"));
    EXPECT_TRUE(w->btnLedranoAufrufen->isHidden());
    // Back returns to the start page.
    w->btnZurueck->click();
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsStart);
    EXPECT_EQ(w->btnWeiter->text(), QStringLiteral("&Weiter >"));
    EXPECT_TRUE(w->btnZurueck->isHidden());

    // Set only after the way back, because the range is chosen on the start page. The second click
    // on "Weiter" then opens the Ledrano page again.
    w->rbMonat->setChecked(true);
    w->btnWeiter->click();
    EXPECT_TRUE(w->cbxFehlerZeigen->isHidden());
    // Shift+Alt+F is the only way to the switch in this test. The key goes to the wizard itself
    // and not to one of its fields.
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_FALSE(w->cbxFehlerZeigen->isHidden());
    w->cbxFehlerZeigen->setChecked(true);
    // The answer has to be queued before the click: the message appears while the click is still
    // being handled, and the click returns only after it has been answered.
    Answers.Answer(mrOk, QStringLiteral("Der Export wurde erfolgreich durchgeführt."));
    w->btnWeiter->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    const QList<TFakeCall> gesendet = fake->CallsOf(QStringLiteral("WQRX_BuchungEinfuegen"));
    ASSERT_EQ(gesendet.size(), 1);
    // value(0) yields 0 for a call without numbers, so a missing argument fails the comparison
    // instead of reading past the end of the list.
    EXPECT_EQ(gesendet[0].Numbers.value(0), -1); // the show-errors switch
    EXPECT_EQ(w->Ledrano.panDatensatz->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Ledrano.panVon->text(), QStringLiteral("1"));
    EXPECT_EQ(w->Ledrano.panFehler->text(), QStringLiteral("0"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV where BELEG = 'AR%1'").arg(b)), 1);
    EXPECT_EQ(w->btnWeiter->text(), QStringLiteral("Schließen"));
    // The same button has a third meaning by now: after "Weiter" and "Übergeben" it closes the
    // wizard, and the dialog's result must be Accepted.
    w->btnWeiter->click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(FibuFenster, TheFurtherTargetsPagesCheckBeforeTheyRun)
{
    TFakeDatevInstall datev;
    const int b = Buchung(Db);
    auto w = Wizard();

    // DATEV: a number with a letter stops before the library.
    w->cbxDatev->setChecked(true);
    w->btnWeiter->click();
    ASSERT_EQ(w->pgcMain->currentWidget(), w->tsDatev);
    // The failed check must leave the wizard on this page with the button still at "Übergeben", so
    // the user can correct the number and try again.
    w->edtDABerater->setText(QStringLiteral("12a"));
    Answers.Answer(mrOk, QStringLiteral("dürfen nur Zahlen enthalten"));
    w->btnWeiter->click();
    EXPECT_TRUE(datev->Calls.isEmpty());
    EXPECT_EQ(w->btnWeiter->text(), QStringLiteral("Übergeben"));

    // The export file: the developers' button stays hidden without a debugger.
    w->btnZurueck->click();
    // cbxDatev is not unticked by hand, yet the next page must be the export file's: the target
    // ticked last decides.
    w->cbxExportDatei->setChecked(true);
    w->btnWeiter->click();
    ASSERT_EQ(w->pgcMain->currentWidget(), w->tsExportDatei);
    EXPECT_TRUE(w->btnExternal->isHidden());
    Answers.Answer(mrOk, QStringLiteral("Bitte einen Dateiname angeben."));
    w->btnWeiter->click();

    // Under a debugger the button hands the selection to the general export, archiving nothing.
    w->btnZurueck->click();
    // The debug mode is global. It is needed only while the page is being opened, and it is put
    // back before the next ASSERT, which could leave the test early and carry the changed mode
    // into later tests.
    const bool debug = PrgData().DebugMode;
    PrgData().DebugMode = true;
    w->btnWeiter->click();
    PrgData().DebugMode = debug;
    ASSERT_FALSE(w->btnExternal->isHidden());
    bool exportiert = false;
    // The handler must be in place before the click that opens the dialog. It notes whether the
    // dialog was given a pipe with data and then rejects it; the wizard's success message is
    // expected all the same.
    OnDialog<TfrmExport>([&exportiert](TfrmExport *dialog) {
        exportiert = dialog->Pipe() != nullptr;
        dialog->reject();
    });
    Answers.Answer(mrOk, QStringLiteral("Der Export wurde erfolgreich durchgeführt."));
    w->btnExternal->click();
    EXPECT_TRUE(exportiert);

    // Halvex without its data folder (or with a file in its place): "no" stays on the start page.
    w->btnZurueck->click();
    w->cbxHalvex->setChecked(true);
    // Db.File() is a path that exists but is a file, so a mere test for existence would not be
    // enough to turn it down.
    for (const QString &pfad : {QStringLiteral("/gibt/es/nicht"), Db.File()}) {
        SysSetup().WriteString(QStringLiteral("PfadBuchhaltung"), pfad);
        Answers.Answer(mrNo, QStringLiteral("Der Halvex Pfad ist ungültig.\r\nWollen Sie die Einstellungen aufrufen?"));
        w->btnWeiter->click();
        EXPECT_EQ(w->pgcMain->currentWidget(), w->tsStart);
        EXPECT_EQ(w->btnWeiter->text(), QStringLiteral("&Weiter >"));
    }
    // A data folder whose setup table names no client: the message, still the start page.
    QTemporaryDir halvex;
    const QString setup = QDir(halvex.path()).filePath(QStringLiteral("Setup.dbf"));
    // The table can be opened and has a row, but no MANDANTNR column. This gets past the check of
    // the folder and fails only when the settings are read, with the full path of the table in the
    // message.
    DbfTabelle(setup, QStringLiteral("NAME C(10); BUCHUNGSJA C(4)"), {QStringLiteral("('x', '2026')")});
    SysSetup().WriteString(QStringLiteral("PfadBuchhaltung"), halvex.path());
    Answers.Answer(mrOk, QStringLiteral("Beim Öffnen der Halvex Einstellungen ist ein Fehler aufgetreten:\r\n"
                                        "Das Feld MANDANTNR fehlt in der Datei %1.")
                             .arg(setup));
    w->btnWeiter->click();
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsStart);
    EXPECT_EQ(Answers.Remaining(), 0);
    // After all these refused or diverted attempts the booking is still in FIBU and carries no
    // error text.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where LFDNR = %1 and FEHLERTEXT is null").arg(b)), 1);
}

TEST_F(FibuFenster, ThePageButtonsChooseTheDatevFolderAndTheExportFile)
{
    auto w = Wizard();
    w->edtDAPfad->setText(QStringLiteral("/daten"));
    // The chosen folder comes back with a slash at its end, and the field must show it without:
    // "/daten/datev/" becomes "/daten/datev". The second argument is the folder the field held
    // before the click.
    Answers.AnswerDir(QStringLiteral("/daten/datev/"), QStringLiteral("/daten"));
    w->btnDAPfad->click();
    EXPECT_EQ(w->edtDAPfad->text(), QStringLiteral("/daten/datev"));
    Answers.CancelDir();
    w->btnDAPfad->click();
    EXPECT_EQ(w->edtDAPfad->text(), QStringLiteral("/daten/datev"));

    // The second filter entry gives a name without extension the text file's.
    w->edtEDName->setText(QStringLiteral("/daten/fibu.csv"));
    // The index counts from 1 in the filter list checked below: 1 is *.csv, 2 is *.txt. So
    // "/daten/buchungen" gets ".txt", although the old name ended in ".csv".
    Answers.AnswerFile(QStringLiteral("/daten/buchungen"), 2);
    w->btnEDName->click();
    EXPECT_EQ(w->edtEDName->text(), QStringLiteral("/daten/buchungen.txt"));
    EXPECT_EQ(Answers.Asked().last().Text,
              QStringLiteral("CSV-Datei (*.csv)|*.csv|Textdatei (*.txt)|*.txt|Alle (*.*)|*.*"));
    Answers.CancelFile();
    w->btnEDName->click();
    EXPECT_EQ(w->edtEDName->text(), QStringLiteral("/daten/buchungen.txt"));
    EXPECT_EQ(Answers.Remaining(), 0);
}

// ---- the bookings window ------------------------------------------------------------------------

TEST_F(FibuFenster, GridDeleteGoToDocumentAndMerge)
{
    auto *w = Fenster();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Buchungsübergabe an Fibu / Datev"));
    const TGridView &view = w->fraGrid->Design.Views[0];
    ASSERT_EQ(view.Columns.size(), 24u);
    QStringList captions;
    for (const TGridColumn &column : view.Columns)
        captions << column.Caption;
    // Columns 12 to 17 are the ones checked, because four of their captions are put together at
    // run time with the currency from the program data.
    EXPECT_EQ(captions.mid(11, 6), (QStringList{QStringLiteral("Netto ") + PrgData().Waehrung,
                                                QStringLiteral("Brutto ") + PrgData().Waehrung, QStringLiteral("St."),
                                                QStringLiteral("Steuer ") + PrgData().Waehrung,
                                                QStringLiteral("Skt. %"), QStringLiteral("Skonto ") + PrgData().Waehrung}));

    // An empty list merges nothing and asks nothing.
    w->actTBSumme->trigger();
    EXPECT_TRUE(Answers.Asked().isEmpty());

    const int ohneBeleg = Buchung(Db);
    Buchung(Db);
    // The bookings were inserted by plain SQL behind the window's back, so it has to read again
    // before FindLfdnr can make one the current record. The go-to action works on that record, and
    // this one has no AUFTRAGLFDNR.
    w->actTBRefresh->trigger();
    ASSERT_TRUE(w->Fibu().FindLfdnr(ohneBeleg));
    Answers.Answer(mrOk, QStringLiteral("Es ist kein Auftrag bzw. keine Bestellung zu diesem Eintrag vorhanden."));
    w->actTBGoto->trigger();

    // Two lines alike but for their amounts: the question, with caption "Fibu"; no keeps both.
    Db.Exec(QStringLiteral("update FIBU set BELEG = 'AR1', NETTO = LFDNR"));
    Answers.Answer(mrNo, QStringLiteral("identische Fibu-Buchungen"));
    w->actTBSumme->trigger();
    EXPECT_EQ(Answers.Asked().last().Caption, QStringLiteral("Fibu"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 2);
    Answers.Answer(mrYes, QStringLiteral("identische Fibu-Buchungen"));
    w->actTBSumme->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 1);
    // The window's own list must have shrunk too, without a refresh. The delete below then takes
    // the one line left.
    EXPECT_EQ(w->Fibu().GetCount(), 1);

    Answers.Answer(mrYes, QStringLiteral("Diese Buchung wirklich löschen?"));
    w->actTBDelete->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 0);
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(FibuFenster, TheWizardGetsTheWindowsFilterWhichIsKept)
{
    Buchung(Db);
    auto *w = Fenster();
    ASSERT_TRUE(w);
    TFilterItem &item = w->ZNFilter()->FilterItems().Add();
    item.TableName = QStringLiteral("FIBU");
    item.FieldName = QStringLiteral("BELEG");
    item.SValue = QStringLiteral("AR1");
    bool gezeigt = false;
    // The wizard is open only while the action runs, so its state is noted inside the handler.
    // Cancelling there hands nothing over.
    OnDialog<TfrmFibuExport>([&gezeigt](TfrmFibuExport *wizard) {
        gezeigt = !wizard->rbGefiltert->isHidden();
        wizard->btnAbbruch->click();
    });
    w->actUebergeben->trigger();
    EXPECT_TRUE(gezeigt);
    w->close();
    // Deletes the closed window for good, so that Fenster() below builds a new one that must take
    // its filter from the user's settings. From here on w must no longer be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(UserSetupBin().ReadString(QStringLiteral("FibuZNFilter")).contains(QStringLiteral("AR1")));
    auto *wieder = Fenster();
    ASSERT_TRUE(wieder);
    EXPECT_EQ(wieder->ZNFilter()->FilterItems().Count(), 1);
}

// ---- the edit dialog and the archive ------------------------------------------------------------

TEST_F(FibuFenster, EditDialogMarksAndClearsTheTransferStamps)
{
    const int b = Buchung(Db, 0, QStringLiteral("'2026-01-05', 'ALT'"));
    auto *w = Fenster();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Fibu().FindLfdnr(b));
    OnDialog<TfrmFibuEdit>([](TfrmFibuEdit *dialog) {
        EXPECT_FALSE(dialog->cbxMarkiert->isChecked());
        dialog->cbxMarkiert->setChecked(true);
        // The button clears the stamps, and OK saves that together with the mark. Afterwards both
        // columns must be null, which makes the booking count as not handed over.
        dialog->btnErneutUebergeben->click();
        dialog->actBtnOk->trigger();
    });
    w->actTBChange->trigger();
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select FIBUTRANSAM from FIBU where LFDNR = %1").arg(b)));
    EXPECT_TRUE(Db.IsNull(QStringLiteral("select FIBUTRANSVON from FIBU where LFDNR = %1").arg(b)));
    EXPECT_TRUE(w->Mark()->isMark(b));
    // Shown again, the box tells the mark.
    bool markiert = false;
    // If the dialog did not open, markiert would stay false and the test would fail. Cancel ends
    // the second visit without saving.
    OnDialog<TfrmFibuEdit>([&markiert](TfrmFibuEdit *dialog) {
        markiert = dialog->cbxMarkiert->isChecked();
        dialog->actBtnCancel->trigger();
    });
    w->actTBChange->trigger();
    EXPECT_TRUE(markiert);
}

TEST_F(FibuFenster, TheArchiveCopiesMarkedLinesBackWithTheirStamps)
{
    auto *w = Fenster();
    ASSERT_TRUE(w);
    w->actArchiv->trigger();
    // The archive was opened last and so stands at the end of the list of open windows. The cast
    // gives null for any other form, which the ASSERT catches.
    auto *archiv = qobject_cast<TfrmFibuarchiv *>(OpenBaseForms().back().data());
    ASSERT_TRUE(archiv);
    const int a = Db.NewLfdnr();
    Db.Exec(QStringLiteral("insert into FIBUARCHIV (LFDNR, DATUM, BELEG, SOLLKTO, HABENKTO, FIBUTRANSAM, "
                           "FIBUTRANSVON) values (%1, '2026-02-01', 'AR9', '1200', '8400', '2026-02-03 08:00', 'ALT')")
                    .arg(a));
    archiv->actTBRefresh->trigger();
    // Yes with nothing marked: nothing moves.
    Answers.Answer(mrYes, QStringLiteral("Sollen die markierten Buchungen"));
    archiv->actErneutUebergeben->trigger();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 0);
    EXPECT_EQ(archiv->Archiv().GetCount(), 1);

    // Marks go by record number, so the line is marked without being the current record.
    archiv->Mark()->SetMark(true, a);
    Answers.Answer(mrYes, QStringLiteral("Sollen die markierten Buchungen"));
    archiv->actErneutUebergeben->trigger();
    // Joining the three columns checks them in one comparison. The line keeps its old stamps when
    // it comes back, and the time stored as 08:00 reads as 08:00:00.0000 once the database turns
    // it into text.
    EXPECT_EQ(Db.Column(QStringLiteral("select BELEG || '|' || FIBUTRANSAM || '|' || FIBUTRANSVON from FIBU")),
              QStringList{QStringLiteral("AR9|2026-02-03 08:00:00.0000|ALT")});
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")), 0);
    // The bookings window stayed open behind the archive and must know the returned line without a
    // refresh from the test.
    EXPECT_EQ(w->Fibu().GetCount(), 1);
    EXPECT_TRUE(w->Fibu().ExistsDS()) << "the bookings window shows the line";
    EXPECT_EQ(Answers.Remaining(), 0);
}
