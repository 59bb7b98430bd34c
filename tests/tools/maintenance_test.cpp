// The maintenance actions on a real company: backup and check through the
// maintenance dialog, the refusal while other clients are connected, the
// connections put back after a check, the import tool run and its
// failures, the master-data imports and the statistics with registered
// stand-ins, and the rule that stores the import definitions' folder.

#include "shell/shelltestcompany.h"

#include "base/exceptions.h"
#include "base/zdinifiles.h"
#include "db/prgdata.h"
#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "controls/zdhelpcontext.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znbasefrm.h"
#include "schema/btsetupobj.h"
#include "schema/dmbtkv.h"
#include "schema/setupstores.h"
#include "shell/proglogin.h"
#include "shell/usrrightchecker.h"
#include "tools/backuprestorefrm.h"
#include "tools/maintenance.h"
#include "tools/reminders.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A window that a registered class name stands for: it records the
// connections it ran on, its form messages and its settings calls, and
// closes itself once shown.
class TfrmStandIn : public TfrmZNBase {
    Q_OBJECT
public:
    // Q_INVOKABLE puts this method and DelStatistik into the meta-object, so a caller that knows
    // only the registered class name can still reach them by name.
    Q_INVOKABLE void LSSetupData(bool load) { Calls << (load ? QStringLiteral("load") : QStringLiteral("save")); }
    Q_INVOKABLE void DelStatistik() { Calls << QStringLiteral("del ") + Connections(); }
    void RcvFormMessage(TfrmZNBase *sender, int code, qint64 value, const QString &text) override
    {
        // The code is noted before the base class handles the message, so the list shows what was
        // sent whatever the base does with it.
        Messages << code;
        TfrmZNBase::RcvFormMessage(sender, code, value, text);
    }
    static QString Connections()
    {
        const auto text = [](bool connected) { return connected ? QStringLiteral("true") : QStringLiteral("false"); };
        return text(dmBTKV->ndpfDBX.Get_Connected()) + u'/' + text(dmBTKV->ndpfIBO.Get_Connected());
    }
    // Static because a statistics window is created inside ShowStatistik, where the test holds no
    // pointer to it. The list therefore outlasts a test, and TearDown has to empty it.
    static inline QStringList Calls;
    QList<int> Messages;

protected:
    void showEvent(QShowEvent *event) override
    {
        TfrmZNBase::showEvent(event);
        Calls << QStringLiteral("shown ") + Connections();
        // Accepting inside the show event would come before a modal loop has started, so the call
        // waits for the next round of events. Accept, not reject, makes this a normal end, after
        // which the layouts are saved.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

TFormClass StandInClass(const QString &name)
{
    TFormClass cls = TFormClass::Of<TfrmStandIn>();
    cls.Name = name;
    return cls;
}

// The maintenance dialog once it shows: `run` gets it, then it is closed
// with "&Schließen" (or cancelled when no run happened).
void WhenDialogShows(const std::function<void(TfrmBackupRestore &)> &run)
{
    // Call this before the function that opens the dialog, since that one blocks until the dialog
    // is closed. The timer fires inside the dialog's own event loop. `run` is copied because this
    // function has returned by then, and the timer fires once, so each expected dialog needs its
    // own call.
    QTimer::singleShot(0, [run] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<TfrmBackupRestore *>(widget); dialog && dialog->isVisible()) {
                run(*dialog);
                // The page decides how to close: on the log page btnStart ends the dialog, while
                // elsewhere the same click would start a run.
                if (dialog->Page() == TfrmBackupRestore::tsLog)
                    dialog->btnStart->click();
                else
                    dialog->reject();
            }
    });
}

// Each test gets its own company with the user AB logged in and a folder for its files. The user
// counter, the import tool's path and the recorded calls are not part of the fixture object, so
// TearDown resets them; a counter still answering 2 would make a check in a later test refuse.
class Maintenance : public ::testing::Test {
protected:
    void SetUp() override
    {
        User = Company.LogInNewUser(QStringLiteral("AB"), QStringLiteral("Anna"), QStringLiteral("Berg"));
    }
    void TearDown() override
    {
        SetDatabaseUserCounter({});
        SetImportToolFile(QString());
        TfrmStandIn::Calls.clear();
    }
    void Bar(int right)
    {
        // The update changes an existing right's row of this user; if no row matches, nothing is
        // barred. It goes straight to the table, so RefreshURC must follow before the program's
        // right checks are exercised.
        Company.Exec(
            QStringLiteral("update BENRECHT set SPERRE = 'J' where BENUTZERLFDNR = %1 and IDENT = %2").arg(User).arg(right));
        RefreshURC();
    }
    // A stand-in import tool: a shell script with this body.
    QString Tool(const QString &body)
    {
        // The name is the same on every call, so a second call replaces the script behind a path
        // that was already handed to SetImportToolFile.
        const QString file = Folder->filePath(QStringLiteral("import-von-rz7"));
        QFile script(file);
        // EXPECT and not ASSERT, because gtest's ASSERT returns without a value and this method
        // has to return the path.
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        script.close();
        // setPermissions replaces the whole set, so reading is named beside executing: the shell
        // has to read the script to run it. The file is closed first, so its whole text is written
        // by then.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return file;
    }

    // The program's own layer: the table objects on DBExpress.
    TShellCompany Company{QStringLiteral("DBExpress")};
    qint64 User = 0;
    std::unique_ptr<QTemporaryDir> Folder = MakeTestDir();
    const QDate Today = QDate::currentDate();
};

} // namespace

TEST_F(Maintenance, ABackupWritesItsFileIntoTheCompanysFolderAndStoresTheDay)
{
    QString file;
    bool succeeded = false;
    QList<int> topics;
    const THelpHandler before = SetHelpHandler([&topics](int context) { topics << context; });
    // The name is read before the start, so it is the one the dialog proposes itself. The result
    // is taken here too, while the dialog still exists.
    WhenDialogShows([&](TfrmBackupRestore &dialog) {
        dialog.btnHilfe->click();
        file = dialog.edtBackupFile->text();
        dialog.btnStart->click();
        succeeded = dialog.Succeeded();
    });
    StartBackup(false);
    // Put back before the first ASSERT, which would leave the test at once while the handler still
    // refers to the local list.
    SetHelpHandler(before);
    EXPECT_EQ(topics, QList<int>{9890});
    ASSERT_TRUE(succeeded);
    EXPECT_TRUE(file.startsWith(TfrmBackupRestore::BackupFolder() + QStringLiteral("/MD-")));
    EXPECT_TRUE(file.endsWith(QStringLiteral(".fbk")));
    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("LastBackup")), DayNumber(Today));

    // The same name again asks before overwriting; No leaves it.
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("existiert schon"));
    WhenDialogShows([&](TfrmBackupRestore &dialog) {
        dialog.edtBackupFile->setText(file);
        dialog.btnStart->click();
        // `succeeded` now means that the log page was reached. After No the dialog stays on its
        // earlier page, and WhenDialogShows then rejects it.
        succeeded = dialog.Page() == TfrmBackupRestore::tsLog;
    });
    StartBackup(false);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(Maintenance, ACheckRunsWithoutTheConnectionsAndPutsThemBack)
{
    // Two starting states, DBExpress first in each pair. With IBObjects closed at the start, a
    // check that simply opened both connections at its end would fail the first round.
    for (const auto &[dbx, ibo] : {std::pair{true, false}, std::pair{true, true}}) {
        TConnectionStates::Set(dbx, ibo);
        // Reset in each round, otherwise the day stored by the first round would satisfy the last
        // expectation of the second.
        SysSetup().WriteInteger(QStringLiteral("LastGFix"), 0);
        QString during;
        QString log;
        int topic = 0;
        const THelpHandler before = SetHelpHandler([&topic](int context) { topic = context; });
        WhenDialogShows([&](TfrmBackupRestore &dialog) {
            dialog.btnHilfe->click();
            // This runs while CheckDatabase is waiting for its dialog, so it sees the connections
            // as the check itself has them.
            during = TfrmStandIn::Connections();
            dialog.chkBereinigen->setChecked(true);
            dialog.btnStart->click();
            log = dialog.memLog->toPlainText();
        });
        CheckDatabase();
        SetHelpHandler(before);
        EXPECT_EQ(topic, 9895);
        EXPECT_EQ(during, QStringLiteral("false/false"));
        EXPECT_TRUE(log.contains(QStringLiteral("Datenbank wird bereinigt"))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Datenbanküberprüfung abgeschlossen.")));
        EXPECT_EQ(dmBTKV->ndpfDBX.Get_Connected(), dbx);
        EXPECT_EQ(dmBTKV->ndpfIBO.Get_Connected(), ibo);
        EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("LastGFix")), DayNumber(Today));
    }
    // An exception while they are switched puts them back as well.
    try {
        // The object remembers the states when it is created and its destructor puts them back
        // during unwinding. The last round of the loop left both connections open, hence
        // "true/true" below. The exception has to be caught here, since unwinding is not
        // guaranteed for an uncaught one.
        TConnectionStates states;
        TConnectionStates::Set(false, false);
        throw std::runtime_error("Prüfung abgebrochen");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(TfrmStandIn::Connections(), QStringLiteral("true/true"));
}

TEST_F(Maintenance, RestoreAndCheckRefuseWhileOtherClientsAreConnected)
{
    // The count includes the program's own connection: 2 in total gives the "1 weitere" of the
    // message.
    SetDatabaseUserCounter([] { return 2; });
    TScriptedAnswerer answers;
    const QString text = QStringLiteral("Es sind noch 1 weitere Verbindungen zur Datenbank vorhanden.\r\nBitte "
                                        "schließen Sie alle anderen Clients.");
    // One answer for the restore and one for the check. Both must be used up, which shows that
    // each of them refused with this text.
    answers.Answer(mrOk, text).Answer(mrOk, text);
    RestoreDatabase();
    CheckDatabase();
    EXPECT_EQ(answers.Remaining(), 0);
    // A refused check must not store its day, or the next reminder would reckon from a check that
    // did not happen.
    EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("LastGFix")), 0);

    // The program's own connection alone is no other client.
    SetDatabaseUserCounter([] { return 1; });
    EXPECT_TRUE(NoOtherClients());
}

TEST_F(Maintenance, TheImportToolRunsWithTheDatabaseClosedAndItsFailuresAreNamed)
{
    // The script creates this file, so its existence tells whether the tool really ran,
    // independent of any message.
    const QString marker = Folder->filePath(QStringLiteral("ran"));
    SetImportToolFile(Tool(QStringLiteral("echo ok > '%1'").arg(marker)));
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Soll der Datenimport gestartet werden?\r\nAchtung: Alle aktuellen Daten "
                                        "werden überschrieben!"));
    ImportRZ7();
    EXPECT_FALSE(QFile::exists(marker));
    // Enter keeps the data: "Nein" comes first.
    EXPECT_EQ(answers.Asked().last().Flags & MB_DEFMASK, MB_DEFBUTTON2);

    answers.Answer(mrYes, QStringLiteral("Datenimport"));
    ImportRZ7();
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_TRUE(dmBTKV->ndpMain.Get_Connected());

    // A tool that crashes, and one that vanished: the message names it and
    // the database is open again.
    const QString crashing = Tool(QStringLiteral("kill -SEGV $$"));
    // The crashing script was written to the path already set as the import tool, so no new
    // SetImportToolFile is needed. The shell kills itself with a signal, which ends it as a crash
    // rather than with an exit code.
    answers.Answer(mrYes, QStringLiteral("Datenimport")).Answer(mrOk, QStringLiteral("unerwartet beendet"));
    ImportRZ7();
    EXPECT_TRUE(answers.Asked().back().Text.contains(crashing));
    // The folder does not exist, so the process cannot even start. That is a different failure
    // from a crash and has its own message.
    SetImportToolFile(Folder->filePath(QStringLiteral("fehlt/import-von-rz7")));
    answers.Answer(mrYes, QStringLiteral("Datenimport")).Answer(mrOk, QStringLiteral("konnte nicht gestartet werden"));
    ImportRZ7();
    EXPECT_TRUE(answers.Asked().back().Text.contains(QStringLiteral("fehlt/import-von-rz7")));
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(dmBTKV->ndpMain.Get_Connected());
    EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("BackupIntervall")), 5);

    // Without the right nothing runs.
    Bar(58);
    // Only the refusal is scripted: the right is checked before the question whether to import, so
    // that question must not come.
    answers.Answer(mrOk, QStringLiteral("gesperrt"));
    ImportRZ7();
    EXPECT_EQ(answers.Remaining(), 0);
}

TEST_F(Maintenance, AMasterDataImportRunsTheWizardOnItsConnectionAndRefreshesTheKindsWindows)
{
    ModuleRegistry().RegisterWindowClass(StandInClass(QStringLiteral("TfrmKunden")));
    // This open window stands for a customer window of the program. It is not shown, so it only
    // collects the form messages that the import sends to windows of its kind.
    const TFormPtr<TfrmStandIn> kunden = MakeBaseForm<TfrmStandIn>();
    QVariantMap given;
    QString during;
    bool fail = false;
    // The service takes the wizard's place: it keeps the arguments and the connections of the
    // moment and returns the folder that the caller is to store. Both are captured by reference,
    // so each run overwrites what the previous one left.
    ModuleRegistry().RegisterService(ServiceImportWizard, [&](const QVariantMap &args) -> QVariant {
        given = args;
        during = TfrmStandIn::Connections();
        if (fail)
            throw Exception(QStringLiteral("Import abgebrochen"));
        return QStringLiteral("/daten/importe");
    });
    TConnectionStates::Set(true, true);
    MasterDataImport(QStringLiteral("Kunden"));
    EXPECT_EQ(given.value(ArgKind).toString(), QStringLiteral("Kunden"));
    EXPECT_EQ(given.value(ArgKuerzel).toString(), QStringLiteral("AB"));
    EXPECT_TRUE(given.value(ArgNewImport).toBool());
    // Both connections were open before the call, so IBObjects was closed for the newer wizard and
    // opened again afterwards.
    EXPECT_EQ(during, QStringLiteral("true/false"));
    EXPECT_EQ(TfrmStandIn::Connections(), QStringLiteral("true/true"));
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("ImpSpecDir"), QString()), QStringLiteral("/daten/importe"));
    EXPECT_EQ(kunden->Messages, (QList<int>{2, 103}));

    // The older wizard on IBObjects; one that raises: the connections are
    // back, nothing else follows.
    const TPrgData &prg = PrgData();
    // This setting, kept in a section named after the computer, selects the older wizard;
    // ArgNewImport turns false and the run moves to the other connection.
    IniWriteString(prg.ProgrammPfad + prg.PrgIniName, PrgComputerName(), QStringLiteral("NewImport"), QStringLiteral("0"));
    fail = true;
    EXPECT_THROW(MasterDataImport(QStringLiteral("Kunden")), Exception);
    // The folder stored by the first run is handed to the next wizard as its starting point.
    EXPECT_EQ(given.value(ArgImpSpecDir).toString(), QStringLiteral("/daten/importe"));
    EXPECT_FALSE(given.value(ArgNewImport).toBool());
    EXPECT_EQ(during, QStringLiteral("false/true"));
    EXPECT_EQ(TfrmStandIn::Connections(), QStringLiteral("true/true"));
    // The list goes on from the first run. The failed one adds 2 but no 103, so 103 depends on the
    // wizard ending normally.
    EXPECT_EQ(kunden->Messages, (QList<int>{2, 103, 2}));

    // Without the right the wizard does not start.
    Bar(58);
    // Emptied so that arguments from the failed run cannot be taken for a new start.
    given.clear();
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("gesperrt"));
    MasterDataImport(QStringLiteral("Kunden"));
    EXPECT_TRUE(given.isEmpty());
}

TEST_F(Maintenance, TheImportFolderIsStoredOnlyWhenItChangedBeyondLetterCase)
{
    struct TCase {
        const char *Old, *New;
        bool Written;
    };
    // A first folder is written, an empty new one leaves the old entry alone, "/Imp/A" against
    // "/imp/a" counts as unchanged, and "/imp/a" to "/imp/b" is a real change.
    for (const TCase &c : {TCase{"", "/imp", true}, TCase{"/imp", "", false}, TCase{"/Imp/A", "/imp/a", false},
                           TCase{"/imp/a", "/imp/b", true}}) {
        // The stored value differs from both paths of the case, so a write of either one would
        // show even where the function reports none.
        UserSetup().WriteString(QStringLiteral("ImpSpecDir"), QStringLiteral("vorher"));
        EXPECT_EQ(WriteImportSpecDir(QLatin1String(c.Old), QLatin1String(c.New)), c.Written) << c.Old << " " << c.New;
        EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("ImpSpecDir"), QString()),
                  c.Written ? QLatin1String(c.New) : QLatin1String("vorher"));
    }
}

TEST_F(Maintenance, AStatisticsWindowRunsOnTheNativeConnectionAndKeepsItsLayoutsAfterANormalEnd)
{
    ModuleRegistry().RegisterWindowClass(StandInClass(QLatin1String(WindowReZaStatistik)));
    TConnectionStates::Set(true, false);
    ShowStatistik(WindowReZaStatistik, 52);
    // The order is the point: settings are loaded before the window shows, and the statistics are
    // deleted and the layouts saved after it closes. IBObjects was closed before the call, is open
    // for the window and its deletion, and is closed again below.
    EXPECT_EQ(TfrmStandIn::Calls, (QStringList{QStringLiteral("load"), QStringLiteral("shown true/true"),
                                               QStringLiteral("del true/true"), QStringLiteral("save")}));
    EXPECT_EQ(TfrmStandIn::Connections(), QStringLiteral("true/false"));

    // An unregistered class and a barred right open nothing.
    TfrmStandIn::Calls.clear();
    ShowStatistik(WindowStatistik, 55);
    Bar(52);
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("gesperrt"));
    ShowStatistik(WindowReZaStatistik, 52);
    EXPECT_TRUE(TfrmStandIn::Calls.isEmpty());
}

#include "maintenance_test.moc"
