#include "mainwindow/mainfrm.h"

#include "base/exceptions.h"
#include "base/format.h"
#include "base/pathlimits.h"
#include "base/qttranslations.h"
#include "base/screentext.h"
#include "base/dirdlg.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "db/appterminate.h"
#include "db/diagnosticsrunner.h"
#include "db/prgdata.h"
#include "db/querystop.h"
#include "db/vavoraror.h"
#include "forms/btmod.h"
#include "forms/btpoolmod.h"
#include "forms/exportfrm.h"
#include "forms/filterrights.h"
#include "forms/listwindowservicesinstall.h"
#include "forms/moduleservices.h"
#include "forms/userfonts.h"
#include "forms/znbasedm.h"
#include "forms/znbasefrm.h"
#include "forms/setupcontrols.h"
#include "forms/sidebarsetup.h"
#include "forms/znbasemdifrm.h"
#include "forms/znformrights.h"
#include "forms/znmainrefs.h"
#include "forms/znstatusbar.h"
#include "mainwindow/companystart.h"
#include "mainwindow/maindiagnosisline.h"
#include "mainwindow/transactiontimeout.h"
#include "mainwindow/sleepwatcher.h"
#include "model/modelcontext.h"
#include "printwindows/standardformularstand.h"
#include "schema/btsetupobj.h"
#include "schema/btversionmod.h"
#include "schema/displaydata.h"
#include "schema/dmbtkv.h"
#include "schema/miscdbmod.h"
#include "schema/msgnotagain.h"
#include "schema/setupstores.h"
#include "shell/loggeduser.h"
#include "shell/btkvcommunicate.h"
#include "shell/proglogin.h"
#include "shell/usrrightchecker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <utility>

TfrmMain::TfrmMain(TMainHooks hooks, QWidget *parent)
    : QMainWindow(parent), FHooks(std::move(hooks)), FModule(std::make_unique<TdmBTKV>())
{
    setObjectName(QStringLiteral("frmMain"));
    mdiMain = new QMdiArea(this);
    mdiMain->setObjectName(QStringLiteral("mdiMain"));
    // A window larger than the workspace, or moved partly out of it, is
    // reached by scrolling, as in any workspace of windows.
    mdiMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiMain->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiMain);
    CreateSideBar();
    CreateStatusArea();
    CreateTaskBarMenus();
    CreateMenus();
    CreateHelp();
    MergeActiveWindowMenus();
    connect(mdiMain, &QMdiArea::subWindowActivated, this, &TfrmMain::MergeActiveWindowMenus);
    timMain = new QTimer(this);
    timMain->setInterval(MainTimerInterval);
    connect(timMain, &QTimer::timeout, this, &TfrmMain::TimerTick);
    auto *sleep = new TSleepWatcher(this);
    sleep->Suspending = [this] { PrepareForSuspend(); };
    sleep->Resumed = [this] { ResumeFromSuspend(); };

    FModule->WithImpAuftrag = true;
    FModule->WithSXPProtokoll = true;
    TPrgData &prg = PrgData();
    prg.UseBT85();
    prg.ReleaseDatum = QDateTime(MainVersionDate(), QTime(0, 0));
    prg.Provider = &FModule->ndpMain;
    DiagnosticsRunner().ReadVavoraror();
    // After the options: a company renamed there shows under its new name.
    MainWindowRefs() = {this, mdiMain, panTaskbar, popTaskBar, false, [this] {
        LoadSetupData();
        FillPopupMandanten();
        ZeigeMandantBenutzer();
    }};
    MainStatusPanel() = panStatus;
    FPreviousShowExportDialog = InstallGridExportDialog();
    FPreviousListWindowServices = InstallListWindowServices();
    FPreviousFontsHook = InstallUserFonts();
    ZeigeProgrammtitel();
    PlaceBeforeFirstShow();
    RegisterMainServices();
}

void TfrmMain::RegisterMainServices()
{
    // The window may go before the registry forgets the services.
    QPointer<TfrmMain> self(this);
    ModuleRegistry().RegisterService(ServiceCloseAllChildren, [self](const QVariantMap &args) -> QVariant {
        if (!self)
            return {};
        const QString question = args.value(ArgFrage).toString();
        if (self->mdiMain->subWindowList().isEmpty())
            return true;
        if (!question.isEmpty() && MsgBox(self, question, MB_YESNO | MB_ICONQUESTION) != mrYes)
            return false;
        return self->CloseAllChildren();
    });
    ModuleRegistry().RegisterService(ServiceFinalize, [self](const QVariantMap &) -> QVariant {
        if (self)
            self->Finalize();
        return {};
    });
    ModuleRegistry().RegisterService(ServiceInitialize, [self](const QVariantMap &) -> QVariant {
        return self ? QVariant(self->Initialize(false)) : QVariant();
    });
}

void TfrmMain::PlaceBeforeFirstShow()
{
    // The window shows only once the company is open; the windows of the
    // start that belong to it meanwhile (the title window, the first
    // password) centre on it, so it stands in the middle of the screen.
    // A user without a stored place finds it there, too.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 4 / 5);
    RecenterForm(this);
}

TfrmMain::~TfrmMain()
{
    // The MDI area announces the end of its windows while the frame goes:
    // there is no menu bar left to merge into.
    disconnect(mdiMain, nullptr, this, nullptr);
    DestroyChildren();
    Finalize();
    MainWindowRefs() = {};
    MainStatusPanel() = nullptr;
    SetShowExportDialog(std::move(FPreviousShowExportDialog));
    ListWindowServices() = std::move(FPreviousListWindowServices);
    SetFormFontsHook(std::move(FPreviousFontsHook));
    SetHelpHandler(std::move(FPreviousHelpHandler));
    if (PrgData().Provider == &FModule->ndpMain)
        PrgData().Provider = nullptr;
    FModule.reset();
    UnloadApplicationData();
    if (DGS().dbgActive)
        DGS().LogXML(QStringLiteral("Shutdown"), QString(), QStringLiteral("Shutdown complete"));
}

void TfrmMain::DestroyChildren()
{
    // Their objects handed back first: their controls hold pooled objects
    // of the company.
    for (QMdiSubWindow *sub : mdiMain->subWindowList()) {
        if (auto *form = qobject_cast<TfrmZNBase *>(sub->widget()))
            form->DestroyStep();
        delete sub;
    }
}

bool IsGFixCommandLine(const QStringList &arguments)
{
    return arguments.size() == 1 && arguments.first().compare(QLatin1String("/GFix"), Qt::CaseInsensitive) == 0;
}

void TfrmMain::BringToFront()
{
    // Not before the company is open: Initialize shows the window.
    if (!isVisible())
        return;
    // Restored as it was before it was minimised: maximised stays maximised.
    if (isMinimized())
        setWindowState(FMaximizedBeforeMinimized ? Qt::WindowMaximized : Qt::WindowNoState);
    show();
    raise();
    activateWindow();
}

void TfrmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        FMaximizedBeforeMinimized = isMaximized();
    QMainWindow::changeEvent(event);
}

QDate MainVersionDate()
{
    return QDate(2007, 3, 22);
}

QString MainProgrammtitel()
{
    const TPrgData &prg = PrgData();
    return Format(QStringLiteral("Brelvik Tessaro %s %s vom %s"),
                  {prg.Get_Versionsnr(), QString::fromLatin1(MainVersionTypeName), MainReleaseDatum()});
}

QString MainReleaseDatum()
{
    return ProgramLocale().toString(PrgData().ReleaseDatum.date(), QLocale::ShortFormat);
}

void TfrmMain::ZeigeProgrammtitel()
{
    setWindowTitle(MainProgrammtitel());
}

void TfrmMain::ZeigeMandantBenutzer()
{
    const QString text =
        ScreenName(PrgData().Mandant, kMandantShownChars) + QStringLiteral(" / ") + LoggedUser().Get_Initial();
    panMandantBenutzer->setText(text);
    panMandantBenutzer->setFixedWidth(panMandantBenutzer->fontMetrics().horizontalAdvance(text) + 20);
}

bool TfrmMain::Start(const QStringList &arguments)
{
    FArguments = arguments;
    if (!Initialize(true)) {
        // No company could be opened or made: the next start is the first
        // one still. A log-in given up is a start like any other.
        if (FFirstStart && FExitCode != 0)
            KeepFirstStart();
        return false;
    }
    // Each argument is a remote command ("/NewAtrAN=4711"); "/GFix" with
    // others is none and is ignored by the parser.
    if (!arguments.isEmpty())
        if (FHooks.RemoteCommands)
            FHooks.RemoteCommands(arguments);
    // A new company (few documents yet) gets its country settings first:
    // on the first start, and at the opening that made its first user (a
    // start that ended at the administrator's question was none).
    const bool begun = FFirstStart || FCompanyBegun;
    FCompanyBegun = begun;
    OfferCountryOfNewCompany();
    if (FFirstStart && FHooks.ShowFirstStart)
        FHooks.ShowFirstStart();
    // A company just begun has nothing to check yet.
    if (!begun && ModuleRegistry().CallService(ServiceTimeForGFix).toBool())
        actMenGFix->trigger();
    FFirstStart = false;
    return true;
}

bool TfrmMain::Initialize(bool fromStart)
{
    FInitialised = false;
    if (DGS().dbgActive)
        DGS().LogXML(QStringLiteral("Initialize"), QString(), QStringLiteral("Start von Initialize"));
    dxsbMain->setEnabled(false);
    auto enableSideBar = qScopeGuard([this] { dxsbMain->setEnabled(true); });

    TPrgData &prg = PrgData();
    // At the start the program INI names the company; later the company is
    // the one this run switched to, made or restored.
    prg.ReadData(fromStart ? QString() : prg.Mandant);
    if (fromStart) {
        // The sibling programs' versions named in the program INI.
        SetBrelvikPrgSchnittstelle(prg.SchnittstelleBT, prg.SchnittstelleKV);
        FFirstStart = prg.ErsterStart;
        if (FHooks.ChooseMandant && !FHooks.ChooseMandant())
            return false;
        // The company chosen there, with its own database.
        prg.ReadData(prg.Mandant);
        if (!prg.NoSplash && FHooks.CreateSplash) {
            FSplash = FHooks.CreateSplash(this);
            FSplashCountdown = 5;
        }
    }
    FillPopupMandanten();
    CheckPfadzurServerDB();
    // No Data.ini at all: the program's own embedded company (PrepareCompany).
    if (!prg.UsedDataIniPfad.isEmpty() && (!prg.CheckNoEmptyDBName(false) || !prg.CheckDBNameTaken()))
        return OpenOtherMandantOrEnd(TCompanyOpening::NotOpened);
    if (fromStart) {
        if (IsGFixCommandLine(FArguments)) {
            if (FHooks.ShowGFix)
                FHooks.ShowGFix();
            return false;
        }
    }
    if (const TCompanyOpening opening = OpenDatabase(); opening != TCompanyOpening::Opened)
        return OpenOtherMandantOrEnd(opening);
    DiagnosticsRunner().AfterFullConnect();
    const int login = ProgLoginEx(this, prg.LastUser, cmCancel, &FCompanyBegun);
    if (login == LoginNoAdministrator)
        return EndWithoutCompany(
            Format(QStringLiteral("Für den Mandanten \"%s\" wurde kein Administrator angelegt. Ohne Benutzer kann "
                                  "niemand mit ihm arbeiten; beim nächsten Start fragt Tessaro erneut danach.\r\n\r\n"
                                  "Tessaro wird beendet."),
                   {prg.Mandant}));
    if (login != LoginSucceeded)
        return false;
    OpenDefaultObjects();
    // A new company prints from its first start on; an updated program
    // brings the forms its catalogue added.
    StandardformulareErgaenzen();
    UserChanged();
    AssignURC(UserSetup().ReadBoolDef(QStringLiteral("UserRights.SavePWInput"), true));
    SetFormRightCheck([](int right) { return PasswordOK(right); });
    // Raw SQL in a free filter and the administration of saved filters are
    // for administrators.
    SetRawSQLFilterRight([] { return LoggedUser().Get_ISADMIN(); });
    SetAdministerFiltersRight([] { return LoggedUser().Get_ISADMIN(); });
    InitFonts();
    ZeigeMandantBenutzer();
    CheckCompanyObjects(LoggedUser().Get_ISADMIN());
    // Shown here, once the company is open and the user known: the frame
    // never stands empty while the database opens.
    const bool maximized =
        UserSetup().ReadStringDef(QStringLiteral("DesktopRestore"), QStringLiteral("M")) == QLatin1String("M");
    // A window that stays maximised (a company switch) stays as it is:
    // restored in between, it would jump to its normal place and back.
    if (!(maximized && isVisible() && isMaximized())) {
        setWindowState(Qt::WindowNoState);
        LoadWindowPos(UserSetup(), *this, FWindowRect);
    }
    if (maximized)
        showMaximized();
    else
        showNormal();
    timMain->start();
    enableSideBar.dismiss();
    dxsbMain->setEnabled(true);
    FInitialised = true;
    UpdateActions();
    return true;
}

void TfrmMain::CheckPfadzurServerDB()
{
    TPrgData &prg = PrgData();
    if (!prg.PfadzurServerDB.isEmpty() && QFileInfo(prg.PfadzurServerDB).isDir())
        return;
    // No Data.ini, or the folder of the program's own companies (not made
    // before the first one is): nobody needs to be asked where they are.
    const QString own = OwnCompanyFolder();
    if (prg.UsedDataIniPfad.isEmpty()
        || QDir::cleanPath(prg.PfadzurServerDB) == QDir::cleanPath(own)) {
        QDir().mkpath(own);
        if (prg.PfadzurServerDB != own) {
            prg.PfadzurServerDB = own;
            prg.WritePrgIni();
        }
        return;
    }
    // A value no file system takes is named as such; the folder dialog
    // then starts in the own companies' folder.
    const QString problem = PathLengthProblem(prg.PfadzurServerDB);
    if (!problem.isEmpty())
        MsgBox(this,
               Format(QStringLiteral("Den Pfad \"PfadzurServerDB\" in der Tessaro.ini nimmt kein Dateisystem an: "
                                     "%s\r\n\r\n%s"),
                      {problem, ScreenPath(prg.PfadzurServerDB)}),
               MB_OK | MB_ICONERROR);
    if (MsgBox(this,
               QStringLiteral("Es wurde kein gültiger (Netzlaufwerk)-Pfad zu den Datenbankdateien in der \r\n"
                              "Tessaro.ini (PfadZurServerDB) Gefunden. Wollen Sie dies jetzt korrigieren?"),
               MB_YESNO | MB_ICONQUESTION)
        != mrYes)
        return;
    const QString chosen = SimpleDirDlg(problem.isEmpty() ? prg.PfadzurServerDB : own);
    if (chosen.isEmpty())
        return;
    prg.PfadzurServerDB = chosen.endsWith(u'/') ? chosen : chosen + u'/';
    prg.WritePrgIni();
}

TCompanyOpening TfrmMain::OpenDatabase()
{
    TOpenDatabaseView view = FHooks.OpenDBLog ? FHooks.OpenDBLog() : TOpenDatabaseView();
    if (FHooks.ShowDiagnosis && !view.ShowDiagnosis)
        view.ShowDiagnosis = FHooks.ShowDiagnosis;
    view.DeveloperMode = PrgData().DebugMode;
    // A damaged company file: its backups are offered right there, since the
    // menu that restores them opens only with the company.
    if (ModuleRegistry().HasService(ServiceRestoreBackup))
        view.RestoreBackup = [] { return ModuleRegistry().CallService(ServiceRestoreBackup).toBool(); };
    if (FHooks.PrepareCompany)
        if (const TCompanyOpening prepared = FHooks.PrepareCompany(*FModule, view);
            prepared != TCompanyOpening::Opened)
            return prepared;
    const TOpenDatabaseResult result = OpenDatabaseWithCheck(*FModule, view);
    // A refusal ends the program, which the user is told; a failure was reported with its error.
    if (result == TOpenDatabaseResult::Refused) {
        MsgBox(this, QStringLiteral("Die Datenbank wurde nicht aktualisiert. Tessaro wird beendet."),
               MB_OK | MB_ICONINFORMATION);
        return TCompanyOpening::EndTold;
    }
    if (result != TOpenDatabaseResult::Opened)
        return TCompanyOpening::NotOpened;
    FDatabaseOpen = true;
    return TCompanyOpening::Opened;
}

bool TfrmMain::OpenOtherMandantOrEnd(TCompanyOpening opening)
{
    // Another company chosen instead is opened in its place.
    if (opening == TCompanyOpening::NotOpened && ChoseOtherMandant())
        return Initialize(false);
    if (opening == TCompanyOpening::EndTold)
        return EndWithoutCompany(QString());
    return EndWithoutCompany(Format(QStringLiteral("Der Mandant \"%s\" kann nicht geöffnet werden. Tessaro wird "
                                                   "beendet."),
                                    {PrgData().Mandant}));
}

bool TfrmMain::EndWithoutCompany(const QString &message)
{
    FExitCode = 1;
    if (!message.isEmpty())
        MsgBox(this, message, MB_OK | MB_ICONERROR);
    return false;
}

bool TfrmMain::ChoseOtherMandant()
{
    const QList<TMandantEntry> offered = MandantenToOffer();
    return !offered.isEmpty() && FHooks.ChooseOtherMandant && FHooks.ChooseOtherMandant(offered);
}

void TfrmMain::OpenDefaultObjects()
{
    CreateSetupStores(FModule->ndpMain, LoggedUser().Get_Initial());
    CreateCompanyObjects(FModule->ndpMain);
}

void TfrmMain::CloseDefaultObjects()
{
    DestroyCompanyObjects();
    FreeSetupStores();
}

void TfrmMain::UserChanged()
{
    TPrgData &prg = PrgData();
    prg.BenutzerKuerzel = LoggedUser().Get_Initial();
    SetSetupUser(prg.BenutzerKuerzel);
    PrepareBT85Version();
    LoadSetupData();
    LoadDisplayData();
    SendFormMessage(nullptr, fmLoadSetupData);
    SendDatamoduleMessage(nullptr, fmLoadSetupData);
    ZeigeMandantBenutzer();
    prg.WritePrgIni();
}

void TfrmMain::LoadSetupData()
{
    ReloadCompanyObjects();
    TBTSetup &setup = UserSetup();
    dxsbMain->setVisible(setup.ReadBoolDef(QStringLiteral("ShowSidebarBT8"), true));
    dxsbMain->SetLook(ReadSideBarLook(setup));
    panTaskbar->setVisible(!setup.ReadBoolDef(QStringLiteral("TaskbarHide"), false));
    const bool bottom = setup.ReadStringDef(QStringLiteral("TaskbarPosition"), QStringLiteral("B")) == QLatin1String("B");
    PlaceTaskbar(bottom);
    const bool flat = setup.ReadBoolDef(QStringLiteral("TaskbarFlat"), true);
    if (flat != MainWindowRefs().FlatTaskButtons)
        SetFlatTaskButtons(flat);
}

void TfrmMain::Finalize()
{
    if (!FDatabaseOpen && !SetupStoresExist())
        return;
    FInitialised = false;
    if (DGS().dbgActive)
        DGS().LogXML(QStringLiteral("Finalize"), QString(), QStringLiteral("Start von Finalize"));
    timMain->stop();
    if (SetupStoresExist())
        SaveWindowPos(UserSetup(), *this);
    CloseDefaultObjects();
    // The parked list-window states hold table objects of this company.
    FreeBTPool();
    SetFormRightCheck({});
    SetRawSQLFilterRight({});
    SetAdministerFiltersRight({});
    FModule->CloseDatabase();
    FDatabaseOpen = false;
    PrgData().WritePrgIni();
    ReleaseURC();
}

namespace {

// Takes the closed window's own menus off it, so that they do not go with
// it; the main window holds them meanwhile.
void KeepOwnMenus(QMdiSubWindow &closed, QWidget &keeper, QList<QPointer<QMenu>> &kept)
{
    auto *window = qobject_cast<TfrmZNBaseMDI *>(closed.widget());
    if (!window)
        return;
    for (QMenu *menu : window->MainMenuItems()) {
        menu->setParent(&keeper, menu->windowFlags());
        kept << menu;
    }
}

// Whether a window (a question, a reminder) stands on this one as its child:
// deleting this one would take it along while it is still asked.
bool HoldsAWindow(const QWidget *owner)
{
    if (!owner)
        return false;
    for (const QWidget *child : owner->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            return true;
    return false;
}

} // namespace

bool TfrmMain::CloseAllChildren()
{
    QList<QPointer<QMenu>> ownMenus;
    // Posted once the windows went: deleted when control is back in the
    // event loop that closed them, not by their deletion here nor in a
    // dialog's loop meanwhile. Without a running loop (a program driven
    // from outside) the first dialog's loop would delete them: they then go
    // with the main window.
    const auto dropOwnMenus = qScopeGuard([&ownMenus] {
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        for (const QPointer<QMenu> &menu : std::as_const(ownMenus))
            if (menu)
                menu->deleteLater();
    });
    while (!mdiMain->subWindowList().isEmpty()) {
        const qsizetype before = mdiMain->subWindowList().size();
        const QList<QMdiSubWindow *> children = mdiMain->subWindowList();
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            if ((*it)->isEnabled() && (*it)->close())
                KeepOwnMenus(**it, *this, ownMenus);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (mdiMain->subWindowList().size() == before) {
            MsgBox(this, QStringLiteral("Die Fenster konnten nicht automatisch geschlossen werden."), MB_OK);
            return false;
        }
    }
    return true;
}

bool TfrmMain::QueryClose()
{
    // Nobody is logged in: the windows go without their questions.
    if (FEnding) {
        DestroyChildren();
        return true;
    }
    bool mayClose = FSessionEnding || !FInitialised;
    if (!mayClose)
        mayClose = MsgNotAgain(this, QString(),
                               Format(QStringLiteral("Möchten Sie %s wirklich beenden?"),
                                      {QStringLiteral("Brelvik Tessaro")}),
                               MB_YESNO | MB_ICONQUESTION, QStringLiteral(".QryCloseAppBT"), mrYes)
                   == mrYes;
    if (!mayClose)
        return false;
    // A window whose edit cannot be saved keeps it, and the program stays
    // open with it: closing the database under it would lose what was typed.
    if (!DropEditModeEverywhere()) {
        MsgBox(this, QStringLiteral("Brelvik Tessaro wird nicht beendet, weil noch ein Fenster geöffnet ist, dessen "
                                    "Änderungen nicht gespeichert werden konnten."),
               MB_OK | MB_ICONWARNING);
        return false;
    }
    // Windows that stay open (their own question cancelled) keep the program open too.
    if (!CloseAllChildren())
        return false;
    if (!FSessionEnding && FDatabaseOpen && ModuleRegistry().CallService(ServiceTimeForBackup).toBool())
        ModuleRegistry().CallService(ServiceStartBackup, {{ArgBeimBeenden, true}});
    return true;
}

bool TfrmMain::DropEditModeEverywhere()
{
    bool left = true;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (form && !form->DropEditMode())
            left = false;
    return left;
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (!QueryClose()) {
        event->ignore();
        return;
    }
    Finalize();
    event->accept();
}

void TfrmMain::TimerTick()
{
    // A read the user may stop holds the database: what the tick does waits.
    if (QueryWaitShown())
        return;
    // The timer runs once the company is open: the title window goes five
    // ticks later, but not under a question asked over it (a reminder of the
    // start has it as parent and would go with it).
    if (FSplashCountdown > 0 && --FSplashCountdown == 0) {
        if (HoldsAWindow(FSplash))
            FSplashCountdown = 1;
        else
            delete FSplash;
    }
    AllTimerTick();
    if (DGS().dbgStatusbar)
        panStatus->setText(MainDiagnosisStatusLine(FModule->ndpMain.ActiveFactory()
                                                   && FModule->ndpMain.Get_InTransaction()));
    if (FModule->ndpMain.ActiveFactory())
        CheckTransactionTimeout(FModule->ndpMain);
}

bool TfrmMain::SwitchMandant(const QString &name)
{
    TPrgData &prg = PrgData();
    if (name == prg.Mandant)
        return true;
    prg.Mandant = name;
    prg.WritePrgIni();
    Finalize();
    if (!Initialize(false))
        return false;
    OfferCountryOfNewCompany();
    return true;
}

void TfrmMain::OfferCountryOfNewCompany()
{
    const bool begun = std::exchange(FCompanyBegun, false);
    if (begun && FHooks.CountryAssistant && CountByTable(QStringLiteral("AUFTRAG")) < 20)
        FHooks.CountryAssistant();
}

void TfrmMain::EndProgram()
{
    FEnding = true;
    timMain->stop();
    // The dialogs in front (the log-in, the user administration) end their
    // loops as they go out of sight; the program's own loop then ends too.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->hide();
    hide();
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void TfrmMain::BenutzerAbmelden()
{
    if (!mdiMain->subWindowList().isEmpty()) {
        MsgBox(this,
               QStringLiteral("Ein Benutzerwechsel kann nicht bei geöffneten Fenstern durchgeführt werden.\r\nBitte "
                              "schließen Sie erst alle Fenster."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    const QString former = LoggedUser().Get_Initial();
    if (ProgLogin(this, former, cmTerminate) != LoginSucceeded) {
        TerminateApplication();
        return;
    }
    PrgData().LastUser = former;
    UserChanged();
    AssignURC(UserSetup().ReadBoolDef(QStringLiteral("UserRights.SavePWInput"), true));
    UpdateActions();
}

bool TfrmMain::AskCloseForMandant()
{
    if (MsgBox(this,
               QStringLiteral("Ein Mandantwechsel kann nicht bei geöffneten Fenstern durchgeführt werden.\r\nSollen "
                              "die Fenster nun geschlossen werden?"),
               MB_YESNO | MB_ICONQUESTION)
        != mrYes)
        return false;
    return CloseAllChildren();
}
