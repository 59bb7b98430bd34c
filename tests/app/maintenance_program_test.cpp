// In the started program with its own registration: the check reminder at
// the start, "Datensicherung" / "erstellen" and "zurückholen" from the menu
// (the company works afterwards with the restored data, and a failed
// restore keeps the old file and reopens it), the check on it, the
// correction of a damaged company on a copy, the backup reminder at the
// program's end, the entries that wait for the import tool and the
// registered wizard and statistics windows, "Programm aktualisieren" against
// a loopback server and "Allgemeiner Datenexport" reaching the export wizard
// sorted.

#include "programtest.h"

#include "app/programmodules.h"
#include "base/zdmsgboxscript.h"
#include "common/dbtestsupport.h"
#include "common/fbdamage.h"
#include "db/znconnectionset.h"
#include "formssupport/exportwizardsupport.h"
#include "httpsupport/httpstub.h"
#include "forms/moduleservices.h"
#include "schema/btsetupobj.h"
#include "schema/dmbtkv.h"
#include "shell/proglogin.h"
#include "tools/backuprestorefrm.h"
#include "tools/exportdbfrm.h"
#include "tools/maintenance.h"
#include "tools/reminders.h"
#include "tools/webupdatefrm.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <string_view>

namespace {

class MaintenanceProgram : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
        FPreviousUserAdminCall = SetUserAdminCall(nullptr);
        RegisterProgramModules();
    }
    // The user administration the tools module installed goes with the test.
    void TearDown() override
    {
        SetUserAdminCall(FPreviousUserAdminCall);
        TMainWindowFixture::TearDown();
    }
    TUserAdminCall FPreviousUserAdminCall;
    // The entry of the submenu of "E&xtras".
    static QAction *Entry(const TfrmMain &main, const QString &subMenu, const QString &caption)
    {
        for (QAction *item : main.MainMenuExtras->actions())
            if (item->menu() && item->text() == subMenu)
                for (QAction *entry : item->menu()->actions())
                    if (entry->text() == caption && entry->isVisible())
                        return entry;
        return nullptr;
    }
    // The maintenance dialog once it shows: `run` gets it, then it is
    // closed with "&Schließen" after a run, else cancelled.
    static void WhenDialogShows(const std::function<void(TfrmBackupRestore &)> &run)
    {
        QTimer::singleShot(0, [run] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<TfrmBackupRestore *>(widget); dialog && dialog->isVisible()) {
                    run(*dialog);
                    if (dialog->Page() == TfrmBackupRestore::tsLog)
                        dialog->btnStart->click();
                    else
                        dialog->reject();
                }
        });
    }
    // Runs "zurückholen" with the file; true when the restore succeeded.
    static bool Restore(QAction *entry, const QString &file)
    {
        bool succeeded = false;
        WhenDialogShows([&](TfrmBackupRestore &dialog) {
            dialog.edtRestoreFile->setText(file);
            dialog.btnStart->click();
            succeeded = dialog.Succeeded();
        });
        entry->trigger();
        return succeeded;
    }
};

QMenu *AuftraegeMenu(const TfrmMain &main)
{
    for (QAction *top : main.menuBar()->actions())
        if (top->menu() && top->menu()->property("GroupIndex").toInt() == mmAuftraege)
            return top->menu();
    return nullptr;
}

} // namespace

TEST_F(MaintenanceProgram, ABackupFromTheMenuRestoredGivesAWorkingCompany)
{
    TScriptedAnswerer answers;
    // The check reminder of the start: no check made yet.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    QAction *create = Entry(main, QStringLiteral("Datensicherung"), QStringLiteral("erstellen"));
    QAction *restore = Entry(main, QStringLiteral("Datensicherung"), QStringLiteral("zurückholen"));
    ASSERT_TRUE(create && restore);

    QString backup;
    QString log;
    TfrmBackupRestore::TPage page = TfrmBackupRestore::tsLog;
    WhenDialogShows([&](TfrmBackupRestore &dialog) {
        page = dialog.Page();
        dialog.btnStart->click();
        log = dialog.memLog->toPlainText();
        if (dialog.Succeeded())
            backup = dialog.edtBackupFile->text();
    });
    create->trigger();
    ASSERT_TRUE(QFile::exists(backup));
    EXPECT_EQ(page, TfrmBackupRestore::tsBackup);
    EXPECT_TRUE(log.startsWith(QStringLiteral("Datensicherung wird gestartet:\nVerwende Firebird-Tool: ")));
    // The engine's lines as details, the German result last.
    EXPECT_TRUE(log.contains(QStringLiteral("\n \nEinzelheiten (Meldungen des Datenbankservers):\ngbak:")))
        << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral(" gesichert.\nDatensicherung abgeschlossen."))) << log.toStdString();
    // Written after the backup: the restore takes it away again.
    SysSetup().WriteString(QStringLiteral("NachDerSicherung"), QStringLiteral("ja"));

    answers.Answer(mrYes, QStringLiteral("Soll die Wiederherstellung nun gestartet werden?"));
    ASSERT_TRUE(Restore(restore, backup));
    ASSERT_TRUE(main.Initialised());
    EXPECT_EQ(SysSetup().ReadStringDef(QStringLiteral("NachDerSicherung"), QStringLiteral("nein")),
              QStringLiteral("nein"));
    // The backup restored counts as made, though the company it holds
    // was saved before its day was stored: the reminder at the end is quiet.
    EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("LastBackup")), DayNumber(QDate::currentDate()));
    SysSetup().WriteString(QStringLiteral("NachDerWiederherstellung"), QStringLiteral("ja"));
    EXPECT_EQ(SysSetup().ReadStringDef(QStringLiteral("NachDerWiederherstellung"), QString()), QStringLiteral("ja"));

    // A backup file that is none: the old company file stays and is open again.
    const QString broken = QFileInfo(backup).absolutePath() + QStringLiteral("/kaputt.fbk");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keine Sicherung");
    file.close();
    answers.Answer(mrYes, QStringLiteral("Soll die Wiederherstellung nun gestartet werden?"))
        .Answer(mrOk, QStringLiteral("Datenwiederherstellung fehlgeschlagen! (Code "));
    EXPECT_FALSE(Restore(restore, broken));
    ASSERT_TRUE(main.Initialised());
    EXPECT_EQ(SysSetup().ReadStringDef(QStringLiteral("NachDerWiederherstellung"), QString()), QStringLiteral("ja"));

    // "Datenbank-Diagnose" on the restored company: it works on afterwards.
    bool checked = false;
    WhenDialogShows([&](TfrmBackupRestore &dialog) {
        dialog.btnStart->click();
        checked = dialog.Succeeded();
    });
    main.actMenGFix->trigger();
    EXPECT_TRUE(checked);
    EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("LastGFix")), DayNumber(QDate::currentDate()));
    EXPECT_EQ(answers.Remaining(), 0);
    main.Finalize();
}

// "Datenbank-Diagnose" with "Fehler automatisch korrigieren" on a company
// with a damaged data page: the program closes its connections, the check
// finds the damage, the mended copy takes the company's place (the damaged
// file kept beside it), and the program works on with the corrected company.
TEST_F(MaintenanceProgram, TheDiagnosisCorrectsADamagedCompanyAndTheProgramWorksOn)
{
    const QByteArray marker("Jd4Tn8Xc2Bv6Rm");
    {
        TZNConnectionSet set;
        OpenDatabaseFile(set, File);
        for (int i = 1; i <= 20; ++i)
            set.Provider().ExecDDLMSQL(QStringLiteral("insert into KONTAKTE (LFDNR, NAME, ERLEDIGT) values "
                                                      "(gen_id(GEN_LFDNR, 1), '%1 %2', 'N')")
                                           .arg(QString::fromLatin1(marker))
                                           .arg(i));
        set.Provider().Close();
    }
    ASSERT_TRUE(DamageRecordSlot(File, marker));
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    // The page of the contacts goes with the mend; the user takes the copy all the same.
    answers.Answer(mrYes, QStringLiteral("   KONTAKTE: 20 von 20 Datensätzen entfernt"));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    QString log;
    bool succeeded = false;
    WhenDialogShows([&](TfrmBackupRestore &dialog) {
        dialog.rbKorrigieren->click();
        dialog.btnStart->click();
        log = dialog.memLog->toPlainText();
        succeeded = dialog.Succeeded();
    });
    main.actMenGFix->trigger();
    EXPECT_TRUE(succeeded) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Die Prüfung hat Fehler gefunden:\n   Fehler auf Datenseiten: 1")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Die korrigierte Kopie hat die Datenbank ersetzt.")));
    EXPECT_TRUE(QFile::exists(File + QStringLiteral(".bak")));
    ASSERT_TRUE(main.Initialised());
    EXPECT_NO_THROW(QueryValue(*PrgData().Provider, QStringLiteral("select count(*) from KONTAKTE")));
    EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("LastGFix")), DayNumber(QDate::currentDate()));
    EXPECT_EQ(answers.Remaining(), 0);
    main.Finalize();
}

TEST_F(MaintenanceProgram, AtTheEndTheBackupReminderClosesTheWindowsUnaskedAndBacksUp)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Datenbanküberprüfung"));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    answers.Answer(mrYes, QStringLiteral("wirklich beenden"))
        .Answer(mrYes, QStringLiteral("Es wurde noch keine Datensicherung durchgeführt."));
    bool succeeded = false;
    WhenDialogShows([&](TfrmBackupRestore &dialog) {
        dialog.btnStart->click();
        succeeded = dialog.Succeeded();
    });
    EXPECT_TRUE(main.close());
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(MaintenanceProgram, ImportAndStatisticsEntriesShowOnlyWithTheirToolAndWindows)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Datenbanküberprüfung"));
    {
        // Nothing beside the program: the tool's entry is hidden, the
        // master-data imports are the program's own wizard, and so are the
        // statistics windows.
        SetImportToolFile(Prog() + QStringLiteral("import-von-rz7"));
        TfrmMain main(Hooks());
        for (const char *caption : {"Rizmont 7.0", "Kunden", "Artikel"}) {
            QAction *entry = MenuEntry(main.MainMenuExtras, QStringLiteral("Datenimport"), QLatin1String(caption));
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->isVisible(), caption != std::string_view("Rizmont 7.0")) << caption;
        }
        ASSERT_TRUE(AuftraegeMenu(main));
        for (const char *caption : {"Artikel/Kunden/Gruppen", "Rechnungen/Zahlungen"})
            EXPECT_TRUE(MenuEntry(AuftraegeMenu(main), QStringLiteral("Umsatzstatistik"), QLatin1String(caption))
                            ->isVisible())
                << caption;
    }
    // The tool installed, a wizard registered.
    QFile tool(Prog() + QStringLiteral("import-von-rz7"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("#!/bin/sh\n");
    tool.close();
    tool.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    ModuleRegistry().RegisterService(ServiceImportWizard, [](const QVariantMap &) { return QVariant(); });
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    for (const char *caption : {"Rizmont 7.0", "Kunden", "Lieferanten", "Mitarbeiter", "Artikel"})
        EXPECT_TRUE(MenuEntry(main.MainMenuExtras, QStringLiteral("Datenimport"), QLatin1String(caption))->isVisible())
            << caption;
    SetImportToolFile(QString());
    EXPECT_EQ(answers.Remaining(), 0);
    main.Finalize();
}

TEST_F(MaintenanceProgram, TheImportEntryStartsTheBuiltToolAndTheCompanyIsOpenAgain)
{
    // The tool built beside the program ends at once without a desktop.
    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/import-von-rz7");
    ASSERT_TRUE(QFileInfo(tool).isExecutable()) << tool.toStdString();
    SetImportToolFile(tool);
    const auto reset = qScopeGuard([] { SetImportToolFile(QString()); });
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Datenbanküberprüfung"));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    QAction *entry = Entry(main, QStringLiteral("Datenimport"), QStringLiteral("Rizmont 7.0"));
    ASSERT_TRUE(entry);
    answers.Answer(mrYes, QStringLiteral("Datenimport"));
    entry->trigger();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(dmBTKV->ndpMain.Get_Connected());
    main.Finalize();
}

TEST_F(MaintenanceProgram, TheStatisticsEntriesOpenTheProgramsStatisticsWindows)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Datenbanküberprüfung"));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    const std::pair<const char *, const char *> entries[] = {{"Artikel/Kunden/Gruppen", WindowStatistik},
                                                             {"Rechnungen/Zahlungen", WindowReZaStatistik}};
    for (const auto &[caption, windowClass] : entries) {
        QString shown;
        QTimer::singleShot(0, [&shown] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && QLatin1String(widget->metaObject()->className()).contains(u"Statistik")) {
                    shown = QLatin1String(widget->metaObject()->className());
                    widget->close();
                }
        });
        QAction *entry = MenuEntry(AuftraegeMenu(main), QStringLiteral("Umsatzstatistik"), QLatin1String(caption));
        ASSERT_TRUE(entry);
        entry->trigger();
        EXPECT_EQ(shown, QLatin1String(windowClass)) << caption;
    }
    EXPECT_EQ(answers.Remaining(), 0);
    main.Finalize();
}

namespace {

QAction *HilfeEntry(const TfrmMain &main, const QString &caption)
{
    for (QAction *top : main.menuBar()->actions())
        if (top->menu() && top->menu()->property("GroupIndex").toInt() == mmHilfe)
            for (QAction *entry : top->menu()->actions())
                if (entry->text() == caption)
                    return entry;
    return nullptr;
}

} // namespace

TEST_F(MaintenanceProgram, TheUpdateCheckFromTheHelpMenuReportsANewerVersion)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Datenbanküberprüfung"));
    THttpStub server;
    server.Queue({"200 OK", R"({"Version": "99.0.0.0", "Datum": "2026-12-01", "WasIstNeu": "Neue Mahnstufen"})"});
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    SysSetup().WriteString(QStringLiteral("WebUpdateURL"), server.Url(QStringLiteral("/version.json")));
    QAction *entry = HilfeEntry(main, QStringLiteral("Programm aktualisieren"));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isVisible());
    entry->trigger();
    auto *window = main.findChild<TfrmWebupdate *>();
    ASSERT_TRUE(window);
    window->btnWeiter->click();
    EXPECT_TRUE(window->memLog->toPlainText().contains(QStringLiteral("Eine neuere Version 99.0.0.0 ist verfügbar.")))
        << window->memLog->toPlainText().toStdString();
    EXPECT_FALSE(window->grpWasIstNeu->isHidden());
    EXPECT_EQ(server.Requests.size(), 1);
    EXPECT_EQ(answers.Remaining(), 0);
    main.Finalize();
}

TEST_F(MaintenanceProgram, TheGeneralExportReachesTheWizardSorted)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Datenbanküberprüfung"));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    dmBTKV->ndpMain.ExecSQLWithTransaction(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9020, '20', 'K', 'Anton')"));
    dmBTKV->ndpMain.ExecSQLWithTransaction(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9021, '10', 'K', 'Berta')"));
    QAction *entry = Entry(main, QStringLiteral("Datenexport"), QStringLiteral("Allgemeiner Datenexport"));
    ASSERT_TRUE(entry);
    entry->trigger();
    auto *window = main.findChild<TfrmExportDB *>();
    ASSERT_TRUE(window);
    window->comQuery->setCurrentIndex(window->comQuery->findText(QStringLiteral("Kunden")));
    ASSERT_TRUE(window->Sel(QStringLiteral("NR")));
    const QStringList numbers = ExportedColumn(QStringLiteral("NR"), [window] { window->btnExport->click(); });
    QStringList sorted = numbers;
    sorted.sort();
    EXPECT_GE(numbers.size(), 2);
    EXPECT_EQ(numbers, sorted);
    EXPECT_LT(numbers.indexOf(QStringLiteral("10")), numbers.indexOf(QStringLiteral("20")));
    EXPECT_EQ(answers.Remaining(), 0);
    main.Finalize();
}
