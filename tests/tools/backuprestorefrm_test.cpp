// The maintenance dialog on a real embedded company: the backup page's run
// and its log, a failed backup that keeps the older file, the refusals
// before a run, a restore of a file that is no backup, the check page with
// its last date and the clean-up rule, start captions and focus.

#include "shell/shelltestcompany.h"

#include "base/zdmsgboxscript.h"
#include "common/fbdamage.h"
#include "common/testsupport.h"
#include "db/fbprotocol.h"
#include "db/fbvalidation.h"
#include "db/prgdata.h"
#include "tools/backuprestorefrm.h"
#include "tools/maintenance.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What the dialog showed: its page's focus and start caption when it came
// up, and after `run` the log and the start caption.
struct TShown {
    QWidget *Focus = nullptr;
    QString StartCaption;
    QString Log;
    QString EndCaption;
    bool Succeeded = false;
    QString LastInView; // the log's line at the bottom of its view after the run
};

// Runs `init` on the dialog; once it shows, `run` gets it, then it is closed
// with "&Schließen" after a run, else cancelled.
TShown Show(TfrmBackupRestore &dialog, const std::function<bool(TfrmBackupRestore &)> &init,
            const std::function<void(TfrmBackupRestore &)> &run)
{
    TShown shown;
    QTimer::singleShot(0, &dialog, [&] {
        shown.Focus = dialog.focusWidget();
        shown.StartCaption = dialog.btnStart->text();
        run(dialog);
        shown.Log = dialog.memLog->toPlainText();
        QPlainTextEdit *log = dialog.memLog;
        shown.LastInView = log->cursorForPosition(QPoint(4, log->viewport()->height() - 4)).block().text();
        shown.EndCaption = dialog.btnStart->text();
        shown.Succeeded = dialog.Succeeded();
        if (dialog.Page() == TfrmBackupRestore::tsLog)
            dialog.btnStart->click();
        else
            dialog.reject();
    });
    init(dialog);
    return shown;
}

class BackupRestoreDialog : public ::testing::Test {
protected:
    void TearDown() override { SetDatabaseUserCounter({}); }
    QString WriteFile(const QString &name, const QByteArray &content)
    {
        const QString file = Folder->filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return file;
    }
    QByteArray Read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What the engine's check finds in the file (no connection open on it).
    static QStringList Findings(const QString &file)
    {
        TFBValidationService service(QString(), PrgData().DBUser, PrgData().DBPassword);
        return ValidationFindings(service.Repair(file, FBRepairOptionFlag(QStringLiteral("ValidateFull"))
                                                           | FBRepairOptionFlag(QStringLiteral("CheckDB"))));
    }
    // Rows of the company that carry the marker, enough to fill part of a data page.
    void AddMarkedRows(const QByteArray &marker)
    {
        for (int i = 1; i <= 20; ++i)
            Company.Exec(QStringLiteral("insert into LAENDER (LFDNR, LANDESKUERZEL, LAND) values "
                                        "(gen_id(GEN_LFDNR, 1), 'Q%1', '%2')")
                             .arg(i)
                             .arg(QString::fromLatin1(marker)));
    }

    TShellCompany Company{QStringLiteral("DBExpress")};
    std::unique_ptr<QTemporaryDir> Folder = MakeTestDir();
};

} // namespace

TEST_F(BackupRestoreDialog, ABackupLogsItsRunAndLeavesOnlyTheFinishedFile)
{
    // Even with a company its owner shares with his group, the backup, which
    // holds every row, is its owner's alone.
    ASSERT_TRUE(QFile::setPermissions(PrgData().DBName,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    TfrmBackupRestore dialog;
    QString file;
    // While the service runs the dialog handles events: the service's lines
    // arrive as it reports them, start is disabled and cancel stays there to
    // end the wait. (Each table's line is added by the event the service
    // posts for it, whether the service is quicker than the loop or not.)
    bool streamed = false, startEnabled = false, cancelDisabled = false;
    const auto whileRunning = [&] {
        if (!dialog.Running())
            return;
        startEnabled |= dialog.btnStart->isEnabled();
        cancelDisabled |= !dialog.btnAbbruch->isEnabled();
    };
    QObject::connect(dialog.memLog->document(), &QTextDocument::blockCountChanged, [&] {
        streamed |= dialog.Running() && dialog.memLog->document()->lastBlock().text().endsWith(QStringLiteral(" wird gesichert"));
        whileRunning();
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, whileRunning);
    bool closedWithOk = false;
    const TShown shown = Show(
        dialog, [&](TfrmBackupRestore &d) { return closedWithOk = d.InitBackup(); },
        [&](TfrmBackupRestore &d) {
            file = d.edtBackupFile->text();
            watch.start(1);
            d.btnStart->click();
            watch.stop();
        });
    ASSERT_TRUE(shown.Succeeded) << shown.Log.toStdString();
    EXPECT_TRUE(streamed);
    EXPECT_FALSE(startEnabled);
    EXPECT_FALSE(cancelDisabled);
    EXPECT_TRUE(closedWithOk);
    EXPECT_EQ(shown.Focus, dialog.btnStart);
    EXPECT_EQ(shown.StartCaption, QStringLiteral("&Start"));
    EXPECT_EQ(shown.EndCaption, QStringLiteral("&Schließen"));
    const QStringList lines = shown.Log.split(u'\n');
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{QStringLiteral("Datensicherung wird gestartet:"),
                           QStringLiteral("Verwende Firebird-Tool: service_mgr backup -verbose"), QStringLiteral(" "),
                           QStringLiteral("Schreibe in ") + file,
                           QStringLiteral("Bitte warten, dieser Vorgang kann etwas länger dauern ...")}));
    // In between, in German, each table as it was saved, none of the lines empty.
    EXPECT_TRUE(lines.contains(QStringLiteral("Tabelle ADRESSEN wird gesichert"))) << shown.Log.toStdString();
    EXPECT_TRUE(lines[5].contains(QRegularExpression(QStringLiteral("^Tabelle \\S+ wird gesichert$"))))
        << lines[5].toStdString();
    EXPECT_FALSE(lines.contains(QString()));
    // The engine's own lines follow as the details, and only there; the
    // German result stands last and in view.
    const qsizetype details = lines.indexOf(QStringLiteral("Einzelheiten (Meldungen des Datenbankservers):"));
    ASSERT_GT(details, 7);
    EXPECT_EQ(lines[details - 1], QStringLiteral(" "));
    EXPECT_TRUE(lines.value(details + 1).startsWith(QStringLiteral("gbak:"))) << lines.value(details + 1).toStdString();
    for (qsizetype i = 0; i < details; ++i)
        EXPECT_FALSE(lines[i].startsWith(QStringLiteral("gbak:"))) << lines[i].toStdString();
    const qsizetype done = lines.size() - 1;
    EXPECT_EQ(lines[done], QStringLiteral("Datensicherung abgeschlossen."));
    EXPECT_TRUE(lines[done - 1].contains(QRegularExpression(QStringLiteral("^\\d+ Tabellen mit [\\d.]+ Datensätzen gesichert\\.$"))))
        << lines[done - 1].toStdString();
    EXPECT_EQ(lines[done - 2], QStringLiteral(" "));
    EXPECT_TRUE(lines[done - 3].startsWith(QStringLiteral("gbak:"))) << lines[done - 3].toStdString();
    EXPECT_EQ(shown.LastInView, QStringLiteral("Datensicherung abgeschlossen."));
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("MD-") + PrgData().Mandant));
    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp")));
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(dialog.LastBackupTime.isValid());
}

TEST_F(BackupRestoreDialog, AFailedBackupKeepsTheOlderFileAndNamesTheEnginesCode)
{
    const QString file = WriteFile(QStringLiteral("alt.fbk"), "ältere Sicherung");
    // Where the new backup would be written first there is a folder.
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral(".tmp/x")));
    TScriptedAnswerer answers;
    answers.Answer(mrYes, QStringLiteral("existiert schon")).Answer(mrOk, QStringLiteral("Datensicherung fehlgeschlagen! (Code "));
    TfrmBackupRestore dialog;
    const TShown shown = Show(dialog, [](TfrmBackupRestore &d) { return d.InitBackup(); }, [&](TfrmBackupRestore &d) {
        d.edtBackupFile->setText(file);
        d.btnStart->click();
    });
    EXPECT_FALSE(shown.Succeeded);
    EXPECT_EQ(answers.Remaining(), 0);
    // The box: the result with the code as the log ends on it, the engine's text below.
    const QString box = answers.Asked().back().Text;
    EXPECT_FALSE(box.contains(QStringLiteral("(Code 0)")));
    EXPECT_TRUE(shown.Log.endsWith(box.section(QStringLiteral("\r\n\r\n"), 0, 0))) << shown.Log.toStdString();
    EXPECT_TRUE(box.section(QStringLiteral("\r\n\r\n"), 1).contains(QStringLiteral("cannot open backup file")))
        << box.toStdString();
    EXPECT_EQ(Read(file), QByteArray("ältere Sicherung"));
    EXPECT_FALSE(dialog.LastBackupTime.isValid());
    EXPECT_TRUE(dialog.btnStart->isEnabled());
}

TEST_F(BackupRestoreDialog, RunsAreRefusedBeforeTheyStart)
{
    const QString blocker = WriteFile(QStringLiteral("datei"), "x");
    struct TCase {
        TfrmBackupRestore::TPage Page;
        QString Input;
        QString Message;
        int Users;
    };
    const TCase cases[] = {
        {TfrmBackupRestore::tsBackup, QString(), QStringLiteral("Es wurde kein Dateiname für die Sicherungsdatei angegeben!"), 1},
        {TfrmBackupRestore::tsBackup, blocker + QStringLiteral("/unter/a.fbk"),
         QStringLiteral("Das Verzeichnis \"") + blocker + QStringLiteral("/unter\" konnte nicht erstellt werden!"), 1},
        {TfrmBackupRestore::tsRestore, QString(), QStringLiteral("Es wurde keine Sicherungsdatei ausgewählt!"), 1},
        {TfrmBackupRestore::tsRestore, Folder->filePath(QStringLiteral("fehlt.fbk")),
         QStringLiteral("Die Sicherungsdatei ") + Folder->filePath(QStringLiteral("fehlt.fbk"))
             + QStringLiteral(" konnte nicht gefunden werden!"),
         1},
        {TfrmBackupRestore::tsRestore, blocker,
         QStringLiteral("Es sind noch Verbindungen zur Datenbank vorhanden!\r\nBitte beenden Sie die anderen Clients."), 2},
        {TfrmBackupRestore::tsGFix, QString(),
         QStringLiteral("Es sind noch Verbindungen zur Datenbank vorhanden!\r\nBitte beenden Sie die anderen Clients."), 2},
    };
    for (const TCase &c : cases) {
        SetDatabaseUserCounter([users = c.Users] { return users; });
        TScriptedAnswerer answers;
        if (c.Page == TfrmBackupRestore::tsRestore && c.Users == 2)
            answers.Answer(mrYes, QStringLiteral("Soll die Wiederherstellung nun gestartet werden?"));
        answers.Answer(mrOk, c.Message);
        TfrmBackupRestore dialog;
        const TShown shown = Show(
            dialog,
            [&c](TfrmBackupRestore &d) {
                return c.Page == TfrmBackupRestore::tsBackup    ? d.InitBackup()
                       : c.Page == TfrmBackupRestore::tsRestore ? d.InitRestore()
                                                                : d.InitGFix();
            },
            [&c](TfrmBackupRestore &d) {
                (c.Page == TfrmBackupRestore::tsBackup ? d.edtBackupFile : d.edtRestoreFile)->setText(c.Input);
                d.btnStart->click();
            });
        EXPECT_EQ(answers.Remaining(), 0) << c.Message.toStdString();
        EXPECT_FALSE(shown.Succeeded);
        EXPECT_FALSE(shown.Log.contains(QStringLiteral("abgeschlossen")));
    }
}

TEST_F(BackupRestoreDialog, ARestoreOfAFileThatIsNoBackupKeepsTheCompany)
{
    const QString broken = WriteFile(QStringLiteral("kaputt.fbk"), "keine Sicherung");
    const QByteArray before = Read(PrgData().DBName);
    TScriptedAnswerer answers;
    answers.Answer(mrYes, QStringLiteral("Soll die Wiederherstellung nun gestartet werden?"))
        .Answer(mrOk, QStringLiteral("Datenwiederherstellung fehlgeschlagen! (Code "));
    TfrmBackupRestore dialog;
    const TShown shown = Show(dialog, [](TfrmBackupRestore &d) { return d.InitRestore(); }, [&](TfrmBackupRestore &d) {
        d.edtRestoreFile->setText(broken);
        d.btnStart->click();
    });
    EXPECT_EQ(shown.Focus, dialog.edtRestoreFile);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_FALSE(shown.Succeeded);
    // The engine's own text stands in the log before the message.
    EXPECT_TRUE(shown.Log.contains(QStringLiteral("Die Wiederherstellung der Datenbank"))) << shown.Log.toStdString();
    EXPECT_EQ(Read(PrgData().DBName).size(), before.size());
    EXPECT_FALSE(QFile::exists(PrgData().DBName + QStringLiteral(".bak")));
}

TEST_F(BackupRestoreDialog, TheCheckPageShowsTheLastCheckAndFocusesCheckingOnly)
{
    for (const QDateTime &last : {QDateTime(), QDateTime(QDate(2026, 3, 4), QTime(7, 5))}) {
        TfrmBackupRestore dialog;
        dialog.LastGFixTime = last;
        QString shownLast;
        const TShown shown = Show(dialog, [](TfrmBackupRestore &d) { return d.InitGFix(); },
                                  [&](TfrmBackupRestore &d) { shownLast = d.lblLastCheck->text(); });
        EXPECT_EQ(shownLast, last.isValid() ? QStringLiteral("04.03.2026 07:05") : QStringLiteral("-"));
        EXPECT_EQ(shown.Focus, dialog.rbNurPruefen);
        EXPECT_TRUE(dialog.rbNurPruefen->isChecked());
    }
}

// "Fehler automatisch korrigieren" on a company with a damaged data page:
// the check finds it, the engine mends a copy that takes the company's
// place, the damaged file stays beside it, and the protocol says so in
// German with the engine's lines as details. A second correction keeps its
// damaged file under the next free name, and the first one's stays.
TEST_F(BackupRestoreDialog, TheCorrectionMendsADamagedCompanyOnACopyAndKeepsTheDamagedFile)
{
    const QByteArray marker("Qz8Rv3Lw6Np1Kt");
    AddMarkedRows(marker);
    const QString database = PrgData().DBName;
    const QStringList keptNames{QStringLiteral(".bak"), QStringLiteral(".1.bak")};
    QByteArray firstKept;
    {
        // The check wants the database to itself, as the menu's check closes it.
        TConnectionStates states;
        TConnectionStates::Set(false, false);
        ASSERT_TRUE(DamageRecordSlot(database, marker));
        for (const QString &keptAs : keptNames) {
            SCOPED_TRACE(keptAs.toStdString());
            if (!firstKept.isEmpty()) {
                // The same damage again.
                ASSERT_TRUE(QFile::remove(database) && QFile::copy(database + QStringLiteral(".bak"), database));
            }
            // The mend drops the page with the countries: the user takes the copy all the same.
            TScriptedAnswerer answers;
            answers.Answer(mrYes, QStringLiteral("Die Korrektur hat Datensätze entfernt, die sie nicht lesen konnte:"));
            TfrmBackupRestore dialog;
            const TShown shown = Show(dialog, [](TfrmBackupRestore &d) { return d.InitGFix(); }, [](TfrmBackupRestore &d) {
                d.rbKorrigieren->click();
                d.btnStart->click();
            });
            ASSERT_TRUE(shown.Succeeded) << shown.Log.toStdString();
            EXPECT_EQ(answers.Remaining(), 0);
            const QStringList lines = shown.Log.split(u'\n');
            const auto at = [&lines](const QString &line) { return lines.indexOf(line); };
            const qsizetype entfernt = at(QStringLiteral("Die Korrektur hat Datensätze entfernt, die sie nicht lesen konnte:"));
            ASSERT_GE(entfernt, 0) << shown.Log.toStdString();
            EXPECT_TRUE(lines.value(entfernt + 1).startsWith(QStringLiteral("   LAENDER: "))) << shown.Log.toStdString();
            EXPECT_EQ(lines.first(), QStringLiteral("Datenbankdiagnose wird gestartet"));
            const qsizetype gefunden = at(QStringLiteral("Die Prüfung hat Fehler gefunden:"));
            ASSERT_GE(gefunden, 0) << shown.Log.toStdString();
            EXPECT_EQ(lines.value(gefunden + 1), QStringLiteral("   Fehler auf Datenseiten: 1"));
            EXPECT_GT(at(QStringLiteral("Die Fehler werden an einer Kopie der Datenbank korrigiert.")), gefunden);
            EXPECT_GE(at(QStringLiteral("Die korrigierte Kopie hat die Datenbank ersetzt. Die Datenbank vor der Korrektur "
                                        "bleibt mit allen Daten als \"")
                         + database + keptAs + QStringLiteral("\" erhalten.")),
                      0);
            const qsizetype erneut = at(QStringLiteral("Erneute Prüfung nach der Korrektur:"));
            ASSERT_GT(erneut, gefunden);
            // The mend leaves no error; the page it released may still be noted.
            EXPECT_TRUE(lines.value(erneut + 1) == QStringLiteral("Die Prüfung hat keine Fehler gefunden.")
                        || lines.value(erneut + 1) == QStringLiteral("Die Prüfung hat keine Fehler gefunden, nur Warnungen:"))
                << shown.Log.toStdString();
            const qsizetype abgeschlossen = at(QStringLiteral("Datenbanküberprüfung abgeschlossen."));
            const qsizetype details = at(QStringLiteral("Einzelheiten (Meldungen des Datenbankservers):"));
            // The engine's lines as details, then the result last.
            EXPECT_GT(details, erneut);
            EXPECT_EQ(abgeschlossen, lines.size() - 1);
            EXPECT_TRUE(lines.value(abgeschlossen - 1).startsWith(QStringLiteral("Die Prüfung hat keine Fehler gefunden")))
                << shown.Log.toStdString();
            EXPECT_EQ(shown.LastInView, QStringLiteral("Datenbanküberprüfung abgeschlossen."));
            // The engine's own words only among the details.
            const qsizetype englisch = lines.indexOf(QRegularExpression(QStringLiteral("\\s*Number of .* errors.*")));
            EXPECT_GT(englisch, details);
            EXPECT_TRUE(dialog.LastGFixTime.isValid());
            if (firstKept.isEmpty())
                firstKept = Read(database + keptAs);
        }
    }
    // The files kept beside hold the damage (and all the rows); the corrected company opens again and reads.
    EXPECT_TRUE(Read(database + QStringLiteral(".bak")) == firstKept);
    for (const QString &keptAs : keptNames)
        EXPECT_EQ(Findings(database + keptAs), QStringList{QStringLiteral("Fehler auf Datenseiten: 1")});
    EXPECT_NO_THROW(Company.Count(QStringLiteral("select count(*) from LAENDER")));
}

// Without correction a damaged company is only reported, and not touched.
TEST_F(BackupRestoreDialog, OnlyCheckingReportsTheDamageAndChangesNothing)
{
    const QByteArray marker("Hs5Mx2Pv9Ct7Wq");
    AddMarkedRows(marker);
    const QString database = PrgData().DBName;
    TConnectionStates states;
    TConnectionStates::Set(false, false);
    ASSERT_TRUE(DamageRecordSlot(database, marker));
    TfrmBackupRestore dialog;
    const TShown shown = Show(dialog, [](TfrmBackupRestore &d) { return d.InitGFix(); },
                              [](TfrmBackupRestore &d) { d.btnStart->click(); });
    EXPECT_TRUE(shown.Succeeded);
    EXPECT_TRUE(shown.Log.contains(QStringLiteral("Die Prüfung hat Fehler gefunden:\n   Fehler auf Datenseiten: 1")))
        << shown.Log.toStdString();
    EXPECT_FALSE(shown.Log.contains(QStringLiteral("korrigiert")));
    // The result again at the end, below the engine's lines, and in view.
    EXPECT_TRUE(shown.Log.endsWith(QStringLiteral("\n \nDie Prüfung hat Fehler gefunden (siehe oben).\n"
                                                  "Datenbanküberprüfung abgeschlossen.")))
        << shown.Log.toStdString();
    EXPECT_EQ(shown.LastInView, QStringLiteral("Datenbanküberprüfung abgeschlossen."));
    EXPECT_EQ(Findings(database), QStringList{QStringLiteral("Fehler auf Datenseiten: 1")});
    EXPECT_FALSE(QFile::exists(database + QStringLiteral(".bak")));
}

TEST(CleanUpAfterCheck, FollowsOnlyAWantedCheckWithoutFindings)
{
    const QStringList finding{QStringLiteral("Summary of validation errors"), QStringLiteral("Number of record level errors : 1")};
    EXPECT_TRUE(CleanUpAfterCheck({}, true));
    EXPECT_TRUE(CleanUpAfterCheck({QStringLiteral(" ")}, true));
    EXPECT_FALSE(CleanUpAfterCheck({}, false));
    // Findings without an error count (the engine ended with 0) still stop it.
    EXPECT_FALSE(CleanUpAfterCheck(finding, true));
    EXPECT_FALSE(CleanUpAfterCheck({QStringLiteral("Relation 128 (ADRESSEN) is ok")}, true));
}
