#include "tools/maintenance.h"

#include "base/dberror.h"
#include "base/format.h"
#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "db/fbserverhelpers.h"
#include "db/prgdata.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znbasefrm.h"
#include "forms/znmainrefs.h"
#include "schema/btsetupobj.h"
#include "schema/dmbtkv.h"
#include "schema/setupstores.h"
#include "shell/loggeduser.h"
#include "shell/usrrightchecker.h"
#include "tools/backuprestorefrm.h"
#include "tools/programbeside.h"
#include "tools/reminders.h"

#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QProcess>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

constexpr int kRightBackup = 35;   // "Backup/Restore"
constexpr int kRightGFix = 37;     // "Datenbank-Diagnose"
constexpr int kRightImport = 58;   // "Datenimport"
constexpr int kRefreshList = 103;  // form message: read the list again

TDatabaseUserCounter &InstalledCounter()
{
    static TDatabaseUserCounter counter;
    return counter;
}

TProgramBeside &ImportTool()
{
    static TProgramBeside tool(QStringLiteral("import-von-rz7"));
    return tool;
}

QWidget *Owner()
{
    return MainWindowRefs().MainWindow.data();
}

int OpenChildren()
{
    const QMdiArea *area = MainWindowRefs().MdiArea.data();
    return area ? int(area->subWindowList().size()) : 0;
}

// The main window closes its list windows, after the question unless it
// is empty; without a main window there are none.
bool CloseWindows(const QString &question)
{
    if (!ModuleRegistry().HasService(ServiceCloseAllChildren))
        return true;
    return ModuleRegistry().CallService(ServiceCloseAllChildren, {{ArgFrage, question}}).toBool();
}

void SetConnected(TZNDBProviderFactory &factory, bool connected)
{
    if (factory.Get_Connected() == connected)
        return;
    if (connected)
        factory.Open();
    else
        factory.Close();
}

// The settings hold the day of the last run; 0: never.
QDateTime LastRun(const QString &key)
{
    const int day = SysSetup().ReadInteger(key);
    return day > 0 ? QDateTime(DateOfDayNumber(day), QTime(0, 0)) : QDateTime();
}

void WriteLastRun(const QString &key, const QDateTime &time)
{
    SysSetup().WriteInteger(key, time.isValid() ? DayNumber(time.date()) : 0);
}

// The company opened again after a restore; a company that does not open
// (the user was told) ends the program, as a company switch does.
bool ReopenCompany()
{
    if (!ModuleRegistry().HasService(ServiceInitialize) || ModuleRegistry().CallService(ServiceInitialize).toBool())
        return true;
    if (Owner())
        Owner()->close();
    return false;
}

// A restored company holds what its backup holds: the backup counts as
// made, so the reminder at the program's end does not say none was.
void CountAsBackup(const QDateTime &backup)
{
    try {
        const QDateTime last = LastRun(QStringLiteral("LastBackup"));
        if (backup.isValid() && (!last.isValid() || last.date() < backup.date()))
            WriteLastRun(QStringLiteral("LastBackup"), backup);
    } catch (const std::exception &) {
        // A setting that cannot be written leaves only the reminder early.
    }
}

// A backup restored while its company was closed (at the start), to count
// as made once the company's settings are open.
struct TClosedRestore {
    QString Database;
    QDateTime Backup;
};

TClosedRestore &PendingRestore()
{
    static TClosedRestore restore;
    return restore;
}

// The right, the list windows closed after the question, no other client:
// what restore and check need before they start.
bool MayRunAlone(int right, const QString &question)
{
    return PasswordOK(right) && CloseWindows(question) && NoOtherClients();
}

} // namespace

// ---- shared rules ----------------------------------------------------------------------

TDatabaseUserCounter SetDatabaseUserCounter(TDatabaseUserCounter counter)
{
    return std::exchange(InstalledCounter(), std::move(counter));
}

int DatabaseUserCount()
{
    const TPrgData &prg = PrgData();
    return InstalledCounter() ? InstalledCounter()()
                              : GetFBDatabaseUserCount(prg.DBServer, prg.DBName, prg.DBUser, prg.DBPassword, true);
}

bool NoOtherClients()
{
    const int count = DatabaseUserCount();
    if (count < 2)
        return true;
    MsgBox(Owner(),
           Format(QStringLiteral("Es sind noch %s weitere Verbindungen zur Datenbank vorhanden.\r\nBitte schließen Sie "
                                 "alle anderen Clients."),
                  {QString::number(count - 1)}),
           MB_OK | MB_ICONWARNING);
    return false;
}

TConnectionStates::TConnectionStates()
{
    if (!dmBTKV)
        return;
    FDBExpress = dmBTKV->ndpfDBX.Get_Connected();
    FIBObjects = dmBTKV->ndpfIBO.Get_Connected();
}

TConnectionStates::~TConnectionStates()
{
    try {
        Set(FDBExpress, FIBObjects);
    } catch (const std::exception &) {
        // The next use of the connection reports what keeps it closed.
    }
}

void TConnectionStates::Set(bool dbExpress, bool ibObjects)
{
    if (!dmBTKV)
        return;
    SetConnected(dmBTKV->ndpfDBX, dbExpress);
    SetConnected(dmBTKV->ndpfIBO, ibObjects);
}

// ---- backup, restore, check ------------------------------------------------------------

void StartBackup(bool beimBeenden)
{
    if (!PasswordOK(kRightBackup))
        return;
    // At the program's end the windows go without a question.
    if (!CloseWindows(beimBeenden ? QString()
                                  : QStringLiteral("Eine Sicherung kann nicht bei geöffneten Fenstern durchgeführt "
                                                   "werden.\r\nSollen die Fenster nun geschlossen werden?")))
        return;
    TfrmBackupRestore dialog(Owner());
    dialog.LastBackupTime = LastRun(QStringLiteral("LastBackup"));
    dialog.InitBackup();
    WriteLastRun(QStringLiteral("LastBackup"), dialog.LastBackupTime);
}

void RestoreDatabase()
{
    if (!MayRunAlone(kRightBackup, QStringLiteral("Eine Wiederherstellung kann nicht bei geöffneten Fenstern "
                                                  "durchgeführt werden.\r\nSollen die Fenster nun geschlossen werden?")))
        return;
    TfrmBackupRestore dialog(Owner());
    ModuleRegistry().CallService(ServiceFinalize);
    // The company opens again whether the restore succeeded or not; a
    // company that does not open (the user was told) ends the program, as
    // a company switch does.
    auto reopen = qScopeGuard([] { ReopenCompany(); });
    dialog.InitRestore();
    reopen.dismiss();
    if (ReopenCompany() && dialog.Succeeded())
        CountAsBackup(dialog.LastBackupTime);
}

bool RestoreClosedCompany()
{
    TfrmBackupRestore dialog(Owner());
    dialog.InitRestore();
    if (dialog.Succeeded())
        PendingRestore() = {PrgData().DBName, dialog.LastBackupTime};
    return dialog.Succeeded();
}

void CountRestoredBackup()
{
    const TClosedRestore restore = std::exchange(PendingRestore(), {});
    // Another company opened meanwhile keeps its own last backup.
    if (restore.Backup.isValid() && restore.Database == PrgData().DBName)
        CountAsBackup(restore.Backup);
}

void CheckDatabase()
{
    if (!MayRunAlone(kRightGFix, QStringLiteral("Eine Überprüfung kann nicht bei geöffneten Fenstern durchgeführt "
                                                "werden.\r\nSollen die Fenster nun geschlossen werden?")))
        return;
    TfrmBackupRestore dialog(Owner());
    dialog.LastGFixTime = LastRun(QStringLiteral("LastGFix"));
    // Written once the connections are back (the states go first).
    const auto writeLast = qScopeGuard([&dialog] {
        try {
            WriteLastRun(QStringLiteral("LastGFix"), dialog.LastGFixTime);
        } catch (const std::exception &) {
            // a connection that did not come back was reported by its own use
        }
    });
    TConnectionStates states;
    // The check wants the database to itself: this program's connections too.
    TConnectionStates::Set(false, false);
    dialog.InitGFix();
}

// ---- the import tool -------------------------------------------------------------------

QString ImportToolFile()
{
    return ImportTool().File();
}

QString SetImportToolFile(const QString &file)
{
    return ImportTool().Replace(file);
}

namespace {

// Runs the tool to its end behind a modal wait window, so the main window
// takes no input meanwhile but still repaints. False (after a message that
// names it) when it could not start or crashed.
bool RunImportTool(const QString &tool)
{
    QProcess process;
    process.setProgram(tool);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QDialog wait(Owner());
    wait.setWindowTitle(QStringLiteral("Datenimport"));
    wait.setWindowModality(Qt::ApplicationModal);
    (new QVBoxLayout(&wait))
        ->addWidget(new QLabel(QStringLiteral("Der Datenimport läuft. Bitte warten Sie, bis das Importprogramm "
                                              "beendet ist."),
                               &wait));
    process.start();
    if (!process.waitForStarted()) {
        MsgBox(Owner(),
               Format(QStringLiteral("Das Importprogramm \"%s\" konnte nicht gestartet werden.\r\n%s"),
                      {tool, process.errorString()}),
               MB_OK | MB_ICONERROR);
        return false;
    }
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    wait.show();
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    wait.hide();
    if (process.exitStatus() == QProcess::CrashExit) {
        MsgBox(Owner(), Format(QStringLiteral("Das Importprogramm \"%s\" wurde unerwartet beendet."), {tool}),
               MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

} // namespace

void ImportRZ7()
{
    if (!PasswordOK(kRightImport))
        return;
    if (OpenChildren() > 0) {
        MsgBox(Owner(),
               QStringLiteral("Ein Import kann nicht bei geöffneten Fenstern durchgeführt werden.\r\nBitte schließen "
                              "Sie erst alle Fenster."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (MsgBoxKeepingData(Owner(),
                          QStringLiteral("Soll der Datenimport gestartet werden?\r\nAchtung: Alle aktuellen Daten "
                                         "werden überschrieben!"),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
        != mrYes)
        return;
    if (!dmBTKV)
        return;
    // The tool opens the company database itself; the company's objects
    // stay, only the connection goes and comes back.
    dmBTKV->CloseDatabase();
    const auto reopen = qScopeGuard([] {
        try {
            dmBTKV->OpenDatabaseByPrgData();
        } catch (const EDatabaseError &e) {
            MsgBox(Owner(), e.Message(), MB_OK | MB_ICONERROR);
        }
    });
    RunImportTool(ImportToolFile());
}

// ---- master-data imports ---------------------------------------------------------------

bool CanNewImport()
{
    // Read as the program reads its INI: the user's copy after the program
    // folder's, so the key the program itself writes there counts.
    bool newImport = true;
    for (const QString &file : PrgData().PrgIniFiles())
        newImport = IniReadBool(file, PrgComputerName(), QStringLiteral("NewImport"), newImport,
                                TzdCustomIniFile::emIgnore);
    return newImport;
}

bool WriteImportSpecDir(const QString &oldDir, const QString &newDir)
{
    if (newDir.isEmpty() || newDir.compare(oldDir, Qt::CaseInsensitive) == 0)
        return false;
    UserSetup().WriteString(QStringLiteral("ImpSpecDir"), newDir);
    return true;
}

void MasterDataImport(const QString &kind)
{
    if (!ModuleRegistry().HasService(ServiceImportWizard))
        return;
    SendFormMessage(nullptr, fmDropEditMode);
    if (!PasswordOK(kRightImport))
        return;
    const QString folder = UserSetup().ReadStringDef(QStringLiteral("ImpSpecDir"), QString());
    const bool newImport = CanNewImport();
    QString chosen;
    {
        TConnectionStates states;
        // The newer wizard works on the DBExpress connection, the older on IBObjects.
        TConnectionStates::Set(newImport, !newImport);
        chosen = ModuleRegistry()
                     .CallService(ServiceImportWizard, {{ArgKind, kind},
                                                        {ArgImpSpecDir, folder},
                                                        {ArgKuerzel, LoggedUser().Get_Initial()},
                                                        {ArgNewImport, newImport}})
                     .toString();
    }
    if (newImport)
        WriteImportSpecDir(folder, chosen);
    else
        UserSetup().WriteString(QStringLiteral("ImpSpecDir"), chosen);
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("Tfrm") + kind))
        SendFormClassMessage(nullptr, *cls, kRefreshList);
    FreeBTPool();
}

// ---- statistics ------------------------------------------------------------------------

namespace {

// Calls the window's invokable method when it has one.
void InvokeIfOffered(QObject &window, const char *signature, const std::function<void()> &call)
{
    if (window.metaObject()->indexOfMethod(signature) >= 0)
        call();
}

void LSSetupData(QObject &window, bool load)
{
    InvokeIfOffered(window, "LSSetupData(bool)",
                    [&window, load] { QMetaObject::invokeMethod(&window, "LSSetupData", Q_ARG(bool, load)); });
}

} // namespace

void ShowStatistik(const char *windowClass, int right)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QLatin1String(windowClass));
    if (!cls || !PasswordOK(right))
        return;
    SendFormMessage(nullptr, fmDropEditMode);
    const TFormPtr<TfrmZNBase> window = RunFormCreation(cls->New());
    if (!window)
        return;
    LSSetupData(*window, true);
    {
        TConnectionStates states;
        // The window reads on the native connection; the main one stays open,
        // because the window stores its settings through it when it closes.
        TConnectionStates::Set(true, true);
        window->exec();
        InvokeIfOffered(*window, "DelStatistik()",
                        [&window] { QMetaObject::invokeMethod(window.get(), "DelStatistik"); });
    }
    // Only a normal end keeps the layouts: after an exception they stay as they were.
    LSSetupData(*window, false);
}
