#pragma once
// TfrmMain: the program's main window and the life of an open company in
// it. The list windows open in its MDI area; around it the side bar (ten
// items), the main menu (top-level items carry group indices 10 ... 70, so
// that a list window's own menu can take their place), the task-bar strip
// with the list windows' buttons, and the status area with the status text
// and the company/user panel. A 250 ms timer drives AllTimerTick.
//
// Life cycle: Initialize opens the current company (database in logged
// steps, login, settings stores, shared objects, rights checker), shows the
// window (not before: it never stands empty while the database opens) and
// starts the timer; Finalize closes it again in the reverse order. A company switch
// runs Finalize and Initialize(false); the end of the program Finalize.
// Initialize answers false when the program has to end (the user has been
// told, or refused); the caller then ends without a further message. When
// it ends because no company could be opened or made, the last message
// says so and ExitCode is 1.
//
// Closing asks "Möchten Sie Brelvik Tessaro wirklich beenden?" (the user may
// silence it for good), except before the company is open and when the
// desktop session ends; in every case the windows leave edit mode (form
// message 2) and close first.
//
// The side bar's and the menus' entries of the list windows, and the other
// entries the subject modules bring, come from the module registry
// (forms/moduleregistry.h), in their order, before the window's own; the
// window names no subject. Entries of windows that are not part of the
// program yet (no class registered under their name) stay disabled in the
// side bar and hidden in the menus.

#include "base/types.h"
#include "controls/zdhelpcontext.h"
#include "controls/zdsidebar.h"
#include "forms/moduleregistry.h"
#include "forms/znbasefrm.h"
#include "forms/zngridbasefra.h"
#include "forms/znlistwindowservices.h"
#include "mainwindow/companystart.h"
#include "schema/opendatabase.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolButton;
class QWidget;
class TdmBTKV;
class TZNHTMLHelp;
struct TFormClass;

// How opening the current company ended.
enum class TCompanyOpening {
    Opened,
    NotOpened, // failed (its error was shown) or declined; the end is not announced yet
    EndTold,   // not opened, and a message said that the program ends
};

// What the main window needs of windows and steps that other parts bring.
struct TMainHooks {
    // Before the database steps: prepares the company named by the program
    // data (the program's own embedded company on a machine without
    // Data.ini). Anything but Opened: the company is not opened.
    std::function<TCompanyOpening(TdmBTKV &module, const TOpenDatabaseView &view)> PrepareCompany;
    // The start-up log window; empty: the steps go nowhere.
    std::function<TOpenDatabaseView()> OpenDBLog;
    // The connection diagnosis (error text empty: system information).
    std::function<void(const QString &errorText)> ShowDiagnosis;
    // The database check of the current company ("/GFix").
    std::function<void()> ShowGFix;
    // The first-start window.
    std::function<void()> ShowFirstStart;
    // The command-line arguments, one per item, as remote commands.
    std::function<void(const QStringList &arguments)> RemoteCommands;
    // The company list at start ("ChooseMandant"); false: cancelled.
    std::function<bool()> ChooseMandant;
    // The list of the companies offered when the current one cannot be
    // opened (MandantenToOffer): the chosen company becomes the current
    // one; false: cancelled.
    std::function<bool(const QList<TMandantEntry> &offered)> ChooseOtherMandant;
    // The country settings of a company just made and opened, and of one
    // whose first user was made at this opening.
    std::function<void()> CountryAssistant;
    // The title window shown while the company opens (unless "NoSplash");
    // the main window closes it five timer ticks after the company is open.
    std::function<QWidget *(QWidget *owner)> CreateSplash;
    // The about window ("&Info..."); empty: the item stays hidden.
    std::function<void(QWidget *owner)> ShowInfo;
};

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(TMainHooks hooks = {}, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The whole start after the window is shown: Initialize(true), the
    // command-line arguments as remote commands, the first-start window.
    // False: the program ends.
    bool Start(const QStringList &arguments);
    // The process's exit code once the program ends: 1 when it ends because
    // no company could be opened or made, else 0.
    int ExitCode() const { return FExitCode; }
    bool Initialize(bool fromStart);
    void Finalize();
    void UserChanged();
    // Closes every list window; false (with a message) when some stayed open.
    // The windows' own menus outlive them until control is back in the
    // event loop that closed them: an entry chosen in one of them (a backup,
    // a restore, a check) closes the windows while that menu still handles
    // the click.
    bool CloseAllChildren();
    void LoadSetupData();
    void ZeigeProgrammtitel();
    void ZeigeMandantBenutzer();
    void FillPopupMandanten();

    // The company switch to name (nothing for the current one); false when
    // the new company could not be opened (the program ends). A company
    // whose first user is made on the way then gets its country.
    bool SwitchMandant(const QString &name);
    // "Mandant wechseln": the company dialog, then the switch or a new
    // company (mainmandant.cpp).
    void actStammMandantExecute();
    // The user switch of the menu. Its log-in given up ("Beenden", three
    // wrong passwords) ends the program (TerminateApplication).
    void BenutzerAbmelden();
    // Ends the program because nobody may go on with it (the log-in of a
    // user switch given up, the own user deleted, start-up data that cannot
    // be used): every window of the program goes out of sight at once, and
    // the program ends without asking anything, without the backup offer;
    // the company closes as the window goes. What TerminateApplication does
    // while this window lives.
    void EndProgram();
    // Runs the side-bar item (index 0 ... 9: opens its window).
    void SideBarClick(int index);
    // "Hilfe" (F1): the topic of the focused control of the active window,
    // or of its nearest parent with one; the contents when none has
    // (mainhilfe.cpp).
    void ShowFocusedHelp();
    // A manual in the program folder through the desktop; the download
    // hint when it is not installed.
    void OpenHandbuch(const QString &fileName);
    // "Taschenrechner": starts at the focused edit's number and writes the
    // result back into it when it can be edited (maintaschenrechner.cpp).
    void actMenTaschenrechnerExecute();
    // The focused control of the active list window, else of this window.
    QWidget *FocusedControl() const;

    // The computer suspends: the windows leave edit mode and the database
    // is closed; windows and objects stay. False (after its message) when
    // closing failed. ResumeFromSuspend opens the database again, also
    // without a suspend before (mainsuspend.cpp).
    bool PrepareForSuspend();
    void ResumeFromSuspend();

    // A remote command or a second start brings the window to the front,
    // restored to its state before it was minimised; nothing while the
    // company is still being opened (the window is not shown yet).
    void BringToFront();

    // The title window of the start while it is up.
    QWidget *Splash() const { return FSplash; }

    bool Initialised() const { return FInitialised; }
    // The desktop session ends: close without asking.
    void SetSessionEnding() { FSessionEnding = true; }
    TdmBTKV &Module() const { return *FModule; }

    QMdiArea *mdiMain = nullptr;
    TzdSideBar *dxsbMain = nullptr;
    QList<QToolButton *> SideBarItems;
    QWidget *panTaskbar = nullptr;
    bool TaskbarAtBottom() const { return FTaskbarBottom; }
    QLabel *panStatus = nullptr;
    QLabel *panMandantBenutzer = nullptr;
    QMenu *popMandanten = nullptr;
    // The task bar's popups (maintaskbar.cpp).
    QMenu *popTaskBar = nullptr;
    QMenu *popTaskBarProps = nullptr;
    QAction *actTaskWiederherstellen = nullptr;
    QAction *actTaskMinimieren = nullptr;
    QAction *actTaskMaximieren = nullptr;
    QAction *actTaskSchliessen = nullptr;
    QAction *actTaskbarAusrichtung = nullptr;
    QAction *actTaskbarFlat = nullptr;
    QMenu *MainMenuAktionen = nullptr;
    QMenu *MainMenuExtras = nullptr;
    QTimer *timMain = nullptr;
    QAction *actEinstBenutzerverwaltung = nullptr;
    QAction *actStammBenutzerAbmelden = nullptr;
    QAction *actStammMandant = nullptr;
    QAction *actStammBeenden = nullptr;
    QAction *actHelp = nullptr;
    QAction *actMenBTHandbuch = nullptr;
    QAction *actMenLLHandbuch = nullptr;
    QAction *actMenFAQ = nullptr;
    QAction *actMenGFix = nullptr;
    QAction *actMenTaschenrechner = nullptr;
    QAction *actStammDokumente = nullptr;
    QAction *actMenVavorarorSettings = nullptr;
    QMenu *mnuFenster = nullptr;
    // The program's help, answering every help request while this window
    // lives.
    TZNHTMLHelp *nhhMain = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // CloseAllChildren, Finalize and Initialize as services of the module
    // registry, for the maintenance actions of the tools.
    void RegisterMainServices();
    void CreateSideBar();
    // Centred on the screen at its normal size, until it is first shown.
    void PlaceBeforeFirstShow();
    void CreateMenus();
    void CreateHelp();
    void CreateHelpMenu();
    void CreateExtrasMenu();
    // "A&ktionen": a new customer, supplier, representative or article, each
    // in its window (mainaktionen.cpp), then the modules' new documents.
    void CreateAktionenMenu();
    void CreateStatusArea();
    void PlaceTaskbar(bool bottom);
    void CreateTaskBarMenus();
    void UpdateTaskButtonPopup();
    void UpdateTaskBarProps();
    // The look of every open list window's task button.
    void SetFlatTaskButtons(bool flat);
    // With list windows open: the question and the closing; false: stay.
    bool AskCloseForMandant();
    // A new company named by the user, made, opened and given its country.
    void NeuerMandant();
    // Switches, ending the program when the company cannot be opened.
    void SwitchMandantOrEnd(const QString &name);
    QMenu *AddMainMenu(const QString &caption, int groupIndex);
    // A main-menu action named as the design names it; it runs its handler
    // through RunMainAction.
    QAction *AddMainAction(QMenu *menu, const QString &caption, const char *name, const std::function<void()> &handler);
    // What every main action does first: the active window's focused
    // control hands over its input, the diagnosis log notes the action;
    // then the handler runs, its errors reported.
    void RunMainAction(QAction *action, const std::function<void()> &handler);
    void CreateWindowMenu();
    // The menu bar: the main items with the active list window's own ones
    // merged in by group index (mainmenumerge.cpp).
    void MergeActiveWindowMenus();
    // A menu of the menu bar shows only while it offers an entry.
    void ShowMenusWithEntries();
    // The open windows at the end of "&Fenster", the active one checked.
    void FillWindowList();
    // The registered entries of the menu, submenus made as they are named.
    void AddRegisteredEntries(QMenu *menu, TMainMenu group);
    void RunEntry(const TMainEntry &entry);
    void OpenWindowClass(const QString &className);
    void OpenDefaultObjects();
    void CloseDefaultObjects();
    // The list windows go without being closed (no question of theirs),
    // before the company they hold objects of.
    void DestroyChildren();
    // "PfadzurServerDB" empty or no folder: asks to choose it. Without
    // Data.ini it is the own companies' folder, and that folder is made
    // when it is named but not there yet, both without asking.
    void CheckPfadzurServerDB();
    TCompanyOpening OpenDatabase();
    // After a failed open: the company list with the companies it can offer
    // (MandantenToOffer), unless there is nothing but the failed one; true
    // when one was chosen (the failed one again, to try it once more).
    bool ChoseOtherMandant();
    // The current company could not be opened: another one the user
    // chooses from the list, else the end of the program.
    bool OpenOtherMandantOrEnd(TCompanyOpening opening);
    // The program ends for want of a company: the message (none when one
    // said so already) and exit code 1. False, for Initialize to answer.
    bool EndWithoutCompany(const QString &message);
    // The country of a company whose first user was made at its opening.
    void OfferCountryOfNewCompany();
    bool QueryClose();
    // Form message 2 to every window; false when one kept an edit it could
    // not save.
    bool DropEditModeEverywhere();
    void TimerTick();
    void UpdateActions();

    TMainHooks FHooks;
    std::unique_ptr<TdmBTKV> FModule;
    // The main window's own top-level menus, in their order.
    QList<QMenu *> FMainMenus;
    // The side bar's entries, as SideBarItems show them.
    QList<TMainEntry> FSideBarEntries;
    // What this window installed over, given back when it goes: the grid
    // frames' export entry, the list windows' services, the user fonts.
    TShowExportDialog FPreviousShowExportDialog;
    TListWindowServices FPreviousListWindowServices;
    TFormFontsHook FPreviousFontsHook;
    THelpHandler FPreviousHelpHandler;
    bool FInitialised = false;
    bool FSessionEnding = false;
    // EndProgram ran: closing asks nothing any more.
    bool FEnding = false;
    bool FFirstStart = false;
    // The company's first user was made at this opening: its first real one.
    bool FCompanyBegun = false;
    int FExitCode = 0;
    QPointer<QWidget> FSplash;
    int FSplashCountdown = 0;
    QStringList FArguments;
    bool FDatabaseOpen = false;
    bool FTaskbarBottom = true;
    bool FMaximizedBeforeMinimized = false;
    // The normal position that LoadWindowPos remembers between companies.
    TRect FWindowRect;
    class QVBoxLayout *FFrameLayout = nullptr;
};

inline constexpr int MainTimerInterval = 250;
// The most characters of a company's name in the status bar and the company
// popup; a longer one (a damaged Data.ini's) is cut.
inline constexpr int kMandantShownChars = 60;
// The task-bar strip: a task button's height and its margins.
inline constexpr int MainTaskbarHeight = 28;
// Shown after the version number in the caption.
inline constexpr const char *MainVersionTypeName = "Standard";
// The help's contents page in the program folder; topic N is "N.html" beside it.
inline constexpr const char *MainHelpFile = "Hilfe/index.html";
// The three-line hint of a manual that is not installed.
QString MainHandbuchFehlt();
// "/GFix" as the only argument: the database check instead of the program.
bool IsGFixCommandLine(const QStringList &arguments);
// The program's date: its caption, the title window and the error report show it.
QDate MainVersionDate();
// The window's caption: "Brelvik Tessaro 8.5 Standard vom 22.03.07".
QString MainProgrammtitel();
// The program's date in its German short form, whatever the system's language.
QString MainReleaseDatum();
