#include "mainwindow/mainprogram.h"

#include "base/exceptions.h"
#include "base/zdappexception.h"
#include "base/zdfonts.h"
#include "base/zdmsgbox.h"
#include "base/format.h"
#include "mainwindow/companystart.h"
#include "db/appterminate.h"
#include "db/enginewait.h"
#include "db/fbembedded.h"
#include "db/prgdata.h"
#include "forms/gfixfrm.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/postingservicesinstall.h"
#include "forms/vavorarorfrm.h"
#include "forms/znbasefrm.h"
#include "forms/querywaitfrm.h"
#include "forms/znfilterfrm.h"
#include "mainwindow/appexception.h"
#include "mainwindow/ersterstartfrm.h"
#include "mainwindow/mainfrm.h"
#include "mainwindow/mainsignalend.h"
#include "mainwindow/mandantlistefrm.h"
#include "mainwindow/opendblogview.h"
#include "mainwindow/splashfrm.h"
#include "schema/companydatabase.h"
#include "schema/dmbtkv.h"
#include "shell/btkvcommands.h"
#include "shell/btkvcommunicate.h"
#include "shell/btremotemod.h"
#include "shell/loginparameters.h"

#include <QApplication>
#include <QIcon>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTextStream>
#include <QTimer>

namespace {

// Another copy of this user runs: it gets the arguments (or a bare command
// that only brings it to the front) and this copy ends. The log-in
// parameters stay here: the running copy is logged in already.
bool HandedToRunningCopy(const QStringList &arguments)
{
    if (!BrelvikPrgRunning(BrelvikRowSelf))
        return false;
    QStringList items;
    for (const QString &argument : WithoutLoginParameters(arguments))
        items << u'"' + argument + u'"';
    const QString text = items.isEmpty() ? MakeParamCmd(bcConnect, 0) : items.join(u',');
    return SendBrelvikPrgMessage(BrelvikRowSelf, text);
}

// Without its font files the program still runs, in the system's font; the
// user learns which file to restore instead of wondering at the windows.
void WarnUnloadedProgramFonts()
{
    const QStringList unloaded = UnloadedProgramFontFiles();
    if (unloaded.isEmpty())
        return;
    MsgBox(Format(QStringLiteral("Die Schriftdatei \"%s\" fehlt oder ist beschädigt (gesucht in: %s). "
                                 "Tessaro zeigt seine Fenster in der Schrift des Systems."),
                  {unloaded.join(QStringLiteral("\", \"")), ProgramFontFolders().join(QStringLiteral(", "))}),
           MB_OK | MB_ICONWARNING);
}

// The own company is made on the first start. Nothing in it can be lost
// and its progress is routine: the steps show it, and no message is held
// back for reading afterwards. A company file gone after someone worked with
// it is made anew only when the user says so (MayBuildMissingOwnCompany).
TCompanyOpening PrepareOwnCompany(TdmBTKV &module, const TOpenDatabaseView &view)
{
    if (!OwnCompanyToOpen() || QFileInfo::exists(PrgData().DBName))
        return TCompanyOpening::Opened;
    if (!MayBuildMissingOwnCompany())
        return TCompanyOpening::NotOpened;
    TOpenDatabaseView building = view;
    building.Log = {};
    try {
        if (CreateCompanyDatabase(module, PrgData().DBName, building))
            return TCompanyOpening::Opened;
    } catch (const Exception &e) {
        MsgBox(e.Message(), MB_OK | MB_ICONERROR);
    }
    MsgBox(QStringLiteral("Die Datenbank wurde nicht angelegt. Tessaro wird beendet."), MB_OK | MB_ICONERROR);
    return TCompanyOpening::EndTold;
}

// The engine's own folders before it loads: its root and the account's lock
// folder. One it cannot use ends the program, named; what the first program
// of the account found of one that did not end is told.
bool PrepareEngine()
{
    try {
        if (const QString notice = UseFirebirdRoot(DefaultFirebirdRoot()); !notice.isEmpty())
            MsgBox(notice, MB_OK | MB_ICONINFORMATION);
    } catch (const Exception &e) {
        MsgBox(e.Message() + QStringLiteral("\r\nTessaro wird beendet."), MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

// For timing the start (bench/startup_bench) and for the tests of the
// running program: once the window is shown and the company open, say so,
// and with TESSARO_READY_EXIT end as at the end of a desktop session.
void ReportReady(TfrmMain &main)
{
    const bool end = qEnvironmentVariableIsSet("TESSARO_READY_EXIT");
    if (!end && !qEnvironmentVariableIsSet("TESSARO_READY"))
        return;
    QTimer::singleShot(0, &main, [&main, end] {
        QTextStream(stdout) << "ready" << Qt::endl;
        if (!end)
            return;
        main.SetSessionEnding();
        main.close();
    });
}

TMainHooks ProgramHooks(TBTRemote &remote)
{
    TMainHooks hooks;
    hooks.PrepareCompany = PrepareOwnCompany;
    hooks.ChooseMandant = ChooseMandantOnStartup;
    hooks.ChooseOtherMandant = ChooseMandantFrom;
    hooks.OpenDBLog = OpenDBLogView;
    hooks.ShowDiagnosis = [](const QString &fehler) {
        ShowVavoraror(fehler, fehler.isEmpty() ? 0 : VavorarorHelpContext);
    };
    hooks.ShowGFix = [] {
        OwnCompanyToOpen();
        SimpleStartGFix();
    };
    hooks.ShowFirstStart = [] { TimeForErsterStart(true); };
    hooks.CountryAssistant = [] { ModuleRegistry().CallService(ServiceLandAssistent); };
    hooks.CreateSplash = [](QWidget *owner) -> QWidget * {
        TfrmSplash *splash = TfrmSplash::CreateSplash(owner);
        splash->show();
        return splash;
    };
    hooks.ShowInfo = ShowSplashInfo;
    hooks.RemoteCommands = [&remote](const QStringList &items) {
        ParseBrelvikCommands(items, [&remote](int c, const QString &v, qint64 n) { remote.ExecuteBrelvikCmd(c, v, n); });
    };
    return hooks;
}

} // namespace

TMainProgram::TMainProgram()
{
    TfrmZNFilter::Install(); // the free filter's editor window
    FPreviousQueryWait = TfrmQueryWait::Install();
    // Every window of the program shows the program's sign, not the toolkit's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ICON/TESSARO")));
    FPreviousPostingServices = InstallPostingServices();
    const QMap<int, TRemoteHandler> &handlers = ModuleRegistry().RemoteHandlers();
    for (auto handler = handlers.cbegin(); handler != handlers.cend(); ++handler)
        FRemote.RegisterHandler(handler.key(), handler.value());
    FMain = std::make_unique<TfrmMain>(ProgramHooks(FRemote));
    InstallAppException(*FMain);
    TfrmMain *main = FMain.get();
    FPreviousRaise = std::exchange(TBTRemote::RaiseApplication(), [main] { main->BringToFront(); });
    // The program ends where nobody may go on with it: without a question
    // that would keep the former user's windows (TfrmMain::EndProgram).
    FPreviousTerminate = SetTerminateHandler([main] { main->EndProgram(); });
    SetWMCDListProc([this](const QStringList &items) { RunHandedOver(items); });
    // The desktop session ends: close without the question.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, main, [main](QSessionManager &) {
            main->SetSessionEnding();
            main->close();
        });
}

TMainProgram::~TMainProgram()
{
    SetTerminateHandler(std::move(FPreviousTerminate));
    UnsetWMCDWndProc();
    FMain.reset();
    TBTRemote::RaiseApplication() = std::move(FPreviousRaise);
    SetApplicationExceptionHandler({});
    PostingServices() = std::move(FPreviousPostingServices);
    SetQueryWaitPresenter(FPreviousQueryWait);
}

void TMainProgram::RunHandedOver(const QStringList &items)
{
    // "/GFix" alone opens the database check here, as it would have in the
    // copy that handed it over.
    if (IsGFixCommandLine(items)) {
        FMain->BringToFront();
        FMain->actMenGFix->trigger();
        return;
    }
    ParseBrelvikCommands(items, [this](int c, const QString &v, qint64 n) { FRemote.ExecuteBrelvikCmd(c, v, n); });
}

bool TMainProgram::Start(const QStringList &arguments)
{
    PrepareUserSettings();
    // The window shows once the company is open and the user logged in
    // (Initialize): never as an empty frame while the database opens.
    return FMain->Start(arguments);
}

int RunMainWindow(QApplication &app)
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    BrelvikPrgInstallCheck();
    if (HandedToRunningCopy(arguments))
        return 0;
    WarnUnloadedProgramFonts();
    if (!PrepareEngine())
        return 1;
    QApplication::setApplicationName(QStringLiteral("Tessaro"));

    TMainProgram program;
    // Destroyed first: the end of the program, its company closed, is
    // waited for only as long as the engine would be.
    TEngineEndLimit endLimit;
    // A logout, a shutdown or a plain kill: the program ends as when the
    // desktop session ends, once its start is over.
    TMainSignalEnd signalEnd(program.Main());
    if (!program.Start(arguments))
        return program.Main().ExitCode();
    signalEnd.Started();
    ReportReady(program.Main());
    // A company switch that could not open the company ends the loop as well.
    const int code = app.exec();
    return code != 0 ? code : program.Main().ExitCode();
}
