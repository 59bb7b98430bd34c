// The maintenance dialog on a real embedded company: the backup page's run
// and its log, a failed backup that keeps the older file, the refusals
// before a run, a restore of a file that is no backup, the check page with
// its last date and the clean-up rule, start captions and focus.

#include "shell/shelltestcompany.h"

#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "db/prgdata.h"
#include "tools/backuprestorefrm.h"
#include "tools/maintenance.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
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

    TShellCompany Company{QStringLiteral("DBExpress")};
    std::unique_ptr<QTemporaryDir> Folder = MakeTestDir();
};

} // namespace

TEST_F(BackupRestoreDialog, ABackupLogsItsRunAndLeavesOnlyTheFinishedFile)
{
    TfrmBackupRestore dialog;
    QString file;
    // While the service runs the dialog handles events: the service's lines
    // arrive, start and cancel are disabled, and cancelling waits.
    bool streamed = false, buttonsEnabled = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!dialog.Running())
            return;
        streamed |= dialog.memLog->blockCount() > 6;
        buttonsEnabled |= dialog.btnStart->isEnabled() || dialog.btnAbbruch->isEnabled();
        dialog.reject();
    });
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
    EXPECT_FALSE(buttonsEnabled);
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
    // The service's verbose lines came in between, none of them empty.
    EXPECT_GT(lines.size(), 8);
    EXPECT_FALSE(lines.contains(QString()));
    EXPECT_EQ(lines.last(), QStringLiteral("Datensicherung abgeschlossen."));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral(" "));
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("MD-") + PrgData().Mandant));
    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".tmp")));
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
    EXPECT_FALSE(answers.Asked().back().Text.contains(QStringLiteral("(Code 0)")));
    EXPECT_TRUE(shown.Log.endsWith(answers.Asked().back().Text)) << shown.Log.toStdString();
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
