// The main window on a real company: the start in its logged steps, the
// start-up paths that end the program, the frame, closing and its
// question, the user switch and new documents beside list windows.

#include "mainwindowfixture.h"

#include "common/dbtestsupport.h"
#include "formssupport/listwindowhost.h"

#include "addresses/kundenfrm.h"
#include "base/zdmsgbox.h"
#include "base/zdmsgboxscript.h"
#include "addresses/addressesmodule.h"
#include "articles/articlesmodule.h"
#include "controls/zdtaskbutton.h"
#include "documents/documentsmodule.h"
#include "documents/neuerbeleg.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/opendblogfrm.h"
#include "forms/znbasemdifrm.h"
#include "forms/znmainrefs.h"
#include "mainwindow/mainfrm.h"
#include "mainwindow/opendblogview.h"
#include "base/codepage.h"
#include "base/zdappexception.h"
#include "db/vavoraror.h"
#include "db/znprovider.h"
#include "model/atrlib.h"
#include "shell/proglogin.h"
#include "schema/btsetupobj.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Adds the address, article and document modules to the fixture, as the side bar, the menus and
// the list windows in these tests come from what the modules register.
class MainWindow : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        // Registration comes before the fixture's own set-up and before a main window is built,
        // since the window's side bar and menus reflect the registry.
        RegisterAddressesModule();
        RegisterArticlesModule();
        RegisterDocumentsModule();
        TMainWindowFixture::SetUp();
    }
};

} // namespace

TEST_F(MainWindow, AStartRunsTheStepsLogsInAndShowsTheFrame)
{
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    EXPECT_EQ(Steps, OpenDatabaseStepCaptions());
    EXPECT_EQ(Steps.first(), "Verbindung zur Datenbank herstellen");
    EXPECT_EQ(Steps.last(), "Initialisieren");
    EXPECT_EQ(LoggedUser().Get_Initial(), "AB");
    EXPECT_TRUE(main.Initialised());
    EXPECT_TRUE(main.windowTitle().startsWith(QStringLiteral("Brelvik Tessaro 8.5 Standard vom ")))
        << main.windowTitle().toStdString();
    EXPECT_EQ(main.panMandantBenutzer->text(), "Test / AB");
    // Nine list windows of the modules plus the options entry. The indexes used below and in other
    // tests depend on this order: 0 is the customers window, 4 the article groups.
    EXPECT_EQ(main.SideBarItems.size(), 10);
    EXPECT_TRUE(main.SideBarItems[0]->isEnabled());  // a class is registered for it
    EXPECT_TRUE(main.SideBarItems[3]->isEnabled());  // the articles window
    EXPECT_EQ(main.SideBarItems[4]->text(), u"Artikelgruppen");
    EXPECT_TRUE(main.SideBarItems[4]->isEnabled());  // the article groups window
    EXPECT_EQ(MainWindowRefs().MdiArea, main.mdiMain);
    EXPECT_TRUE(main.timMain->isActive());
    EXPECT_EQ(main.timMain->interval(), 250);
    // The group numbers of the top menus are compared as one string, so a missing, added or moved
    // menu shows at once. The last two menus share group 70.
    QStringList groups;
    for (QAction *top : main.menuBar()->actions())
        groups << top->menu()->property("GroupIndex").toString();
    EXPECT_EQ(groups.join(u','), "10,20,30,40,50,60,70,70");
    // AB is an administrator, but the user administration is not part of the program yet.
    EXPECT_FALSE(main.actEinstBenutzerverwaltung->isVisible());
    // The entry depends on a user administration call being set. With a counting call in place it
    // must appear and run that call once; the guard puts the previous call back for later tests.
    int adminCalls = 0;
    const TUserAdminCall previous = SetUserAdminCall([&adminCalls](QWidget *) { ++adminCalls; });
    const auto restore = qScopeGuard([&previous] { SetUserAdminCall(previous); });
    for (QAction *top : main.menuBar()->actions())
        if (top->menu()->property("GroupIndex").toInt() == 60)
            Q_EMIT top->menu()->aboutToShow(); // the menu checks the entry as it opens
    EXPECT_TRUE(main.actEinstBenutzerverwaltung->isVisible());
    main.actEinstBenutzerverwaltung->trigger();
    EXPECT_EQ(adminCalls, 1);
    EXPECT_EQ(FirstStarts, 0);
    // The posting's shared objects live from company open to close.
    EXPECT_TRUE(AtrlibExists());
    // Finalize is called by hand so that the shared objects can be checked while the window object
    // still exists.
    main.Finalize();
    EXPECT_FALSE(AtrlibExists());
}

TEST_F(MainWindow, TheStepsRunInTheStartUpLogWindow)
{
    // Works on its own copy of the hooks and wraps the real log view: each step first goes to the
    // real window and is then compared with what that window shows.
    TMainHooks hooks = Hooks();
    QStringList seen;
    hooks.OpenDBLog = [&seen] {
        TOpenDatabaseView view = OpenDBLogView();
        // The original function is captured while the new one is being built, before the
        // assignment replaces it. Calling view.SelectStep inside the wrapper instead would make it
        // call itself.
        view.SelectStep = [&seen, select = view.SelectStep](int step, const QString &caption) {
            select(step, caption);
            const TfrmOpenDBLog *form = OpenDBLogForm();
            // A step counts under its caption only if the log window exists, is visible and has
            // this very step selected. Otherwise a question mark lands in the list and the
            // comparison with the captions fails.
            seen << (form && form->isVisible() && form->Get_Selected() == step ? caption : QStringLiteral("?"));
        };
        return view;
    };
    TfrmMain main(hooks);
    ASSERT_TRUE(main.Start({}));
    EXPECT_EQ(seen, OpenDatabaseStepCaptions());
    EXPECT_EQ(OpenDBLogForm(), nullptr); // gone once the steps are over
    EXPECT_EQ(main.panStatus->text(), "");
}

TEST_F(MainWindow, TheFirstStartShowsItsWindowOnceAndForgetsTheKey)
{
    // The key in the program INI under this computer's name is what makes a start the first one.
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("ErsterStart"), QStringLiteral("ja"));
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    EXPECT_EQ(FirstStarts, 1);
    // Reading with the default "weg" tells a deleted key from one that was merely emptied: the
    // default comes back only if the key is gone.
    EXPECT_EQ(IniReadString(PrgIni(), PrgComputerName(), QStringLiteral("ErsterStart"), QStringLiteral("weg")), "weg");
}

TEST_F(MainWindow, TheCountryAssistantAndTheRemindersComeWhereTheyBelong)
{
    // The services and the hook write into one list and one counter that outlive both starts, so
    // the second block can check the order of the calls and that the first start added nothing.
    QStringList asked;
    ModuleRegistry().RegisterService(ServiceTimeForGFix, [&asked](const QVariantMap &) {
        asked << QStringLiteral("Prüfung fällig?");
        return QVariant(true);
    });
    ModuleRegistry().RegisterService(ServiceTimeForBackup, [&asked](const QVariantMap &) {
        asked << QStringLiteral("Sicherung fällig?");
        return QVariant(true);
    });
    ModuleRegistry().RegisterService(ServiceStartBackup, [&asked](const QVariantMap &arguments) {
        asked << QStringLiteral("Sicherung beim Beenden: %1").arg(arguments.value(ArgBeimBeenden).toBool());
        return QVariant();
    });
    int assistants = 0;
    TMainHooks hooks = Hooks();
    hooks.CountryAssistant = [&assistants] { ++assistants; };
    {
        SCOPED_TRACE("a first start: the country assistant (few documents yet), never the database check");
        // The key is consumed by this start, which makes the next block a later start without any
        // further preparation.
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("ErsterStart"), QStringLiteral("ja"));
        TfrmMain main(hooks);
        ASSERT_TRUE(main.Start({}));
        EXPECT_EQ(assistants, 1);
        EXPECT_EQ(FirstStarts, 1);
        EXPECT_TRUE(asked.isEmpty());
        // Must be set before closing. Without it the close would ask whether to end the program,
        // and no answer is scripted here.
        main.SetSessionEnding(); // the session ends: no backup offered
        EXPECT_TRUE(main.close());
        EXPECT_TRUE(asked.isEmpty());
    }
    {
        SCOPED_TRACE("a later start: the due database check runs; closing offers the due backup");
        TfrmMain main(hooks);
        ASSERT_TRUE(main.Start({}));
        EXPECT_EQ(GFixes, 1);
        TScriptedAnswerer answers;
        answers.Answer(mrYes, QStringLiteral("wirklich beenden"));
        EXPECT_TRUE(main.close());
        // The order matters: the check is asked about at the start, the backup only at closing,
        // and the backup service is told that the program is ending, which prints as 1.
        EXPECT_EQ(asked, QStringList({"Prüfung fällig?", "Sicherung fällig?", "Sicherung beim Beenden: 1"}));
        EXPECT_EQ(assistants, 1);
    }
}

TEST_F(MainWindow, AMissingFolderOfTheDatabaseFilesIsAskedForAndStored)
{
    // Each row gives the stored folder, the answer to the question, whether a folder is then
    // chosen, and whether that choice must end up in the INI. An empty entry and a folder that
    // does not exist both lead to the question.
    const struct {
        const char *Stored;
        int Answer; // mrNone: not asked
        bool Chosen;
        bool Kept;
    } cases[] = {
        {"", mrYes, true, true},      // chosen and written
        {"/gibt/es/nicht/", mrYes, false, false}, // the dialog cancelled: as it was
        {"", mrNo, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Stored);
        IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("PfadzurServerDB"), QString::fromLatin1(c.Stored));
        TScriptedAnswerer answers;
        answers.Answer(c.Answer, QStringLiteral("PfadZurServerDB"));
        // The folder dialog follows only a yes, so a folder answer is scripted only then; in the
        // last row it would stay unused.
        if (c.Answer == mrYes) {
            if (c.Chosen)
                answers.AnswerDir(FDbDir->path());
            else
                answers.CancelDir();
        }
        TfrmMain main(Hooks());
        ASSERT_TRUE(main.Start({})); // both answers go on
        EXPECT_EQ(answers.Remaining(), 0);
        const QString stored = IniReadString(PrgIni(), PrgComputerName(), QStringLiteral("PfadzurServerDB"), QString());
        // A chosen folder is stored with a closing slash. In the other rows the entry must be
        // unchanged, so "/gibt/es/nicht/" survives a cancelled dialog.
        EXPECT_EQ(stored, c.Kept ? FDbDir->path() + u'/' : QString::fromLatin1(c.Stored));
        // Closes the company before the next row writes another folder and starts a new window.
        main.Finalize();
    }
}

TEST_F(MainWindow, StartUpPathsThatEndTheProgram)
{
    {
        SCOPED_TRACE("/gfix alone: the check window, then the end");
        TfrmMain main(Hooks());
        // Start returns false although nothing went wrong: the exit code 0 and the empty list of
        // steps show that the company was never opened.
        EXPECT_FALSE(main.Start({QStringLiteral("/gfix")}));
        EXPECT_EQ(GFixes, 1);
        EXPECT_TRUE(Steps.isEmpty());
        EXPECT_EQ(main.ExitCode(), 0);
    }
    {
        SCOPED_TRACE("/gfix with another argument: a normal start");
        TfrmMain main(Hooks());
        // The count stays at 1 from the block before, so a second argument keeps the check window
        // away and lets the start go through.
        EXPECT_TRUE(main.Start({QStringLiteral("/gfix"), QStringLiteral("/OpenCust=1")}));
        EXPECT_EQ(GFixes, 1);
        main.Finalize();
    }
    {
        SCOPED_TRACE("no database name in Data.ini, and no other company: its message, the end");
        WriteDataIni(QString());
        // Both messages must come in this order, first the reason and then the end of the program.
        // Unlike the check alone, this path leaves the exit code 1.
        TScriptedAnswerer answers;
        answers.Answer(mrOk, QStringLiteral("Es wurde kein DBName in der Data.ini gefunden"));
        answers.Answer(mrOk, QStringLiteral("Der Mandant \"Test\" kann nicht geöffnet werden. Tessaro wird beendet."));
        TfrmMain main(Hooks());
        EXPECT_FALSE(main.Start({}));
        EXPECT_EQ(answers.Remaining(), 0);
        EXPECT_EQ(main.ExitCode(), 1);
    }
}

TEST_F(MainWindow, ClosingAsksUntilTheUserSilencesTheQuestion)
{
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    main.show();
    TScriptedAnswerer answers;
    // A no must leave the company open, not just the window visible, so the same window can be
    // asked to close a second time.
    answers.Answer(mrNo, QStringLiteral("Möchten Sie Brelvik Tessaro wirklich beenden?"));
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.Initialised());
    // The yes comes with the box ticked that silences the question. That choice belongs to the
    // user and has to outlast this window, which the second window below checks.
    answers.AnswerTicked(mrYes, QStringLiteral("wirklich beenden"));
    EXPECT_TRUE(main.close());
    EXPECT_FALSE(main.Initialised());
    EXPECT_EQ(answers.Remaining(), 0);

    // The same user is not asked again.
    TfrmMain again(Hooks());
    ASSERT_TRUE(again.Start({}));
    again.show();
    EXPECT_TRUE(again.close());
}

TEST_F(MainWindow, ClosingBeforeTheCompanyIsOpenOrAtSessionEndAsksNothing)
{
    TScriptedAnswerer answers; // any question fails the test
    {
        TfrmMain main(Hooks());
        main.show();
        EXPECT_TRUE(main.close());
    }
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    main.show();
    // Opens a customers window so that closing at the session's end has a list window to take down
    // as well.
    ASSERT_NE(GetMDIForm<TfrmKunden>(nullptr), nullptr);
    main.SetSessionEnding();
    EXPECT_TRUE(main.close());
    EXPECT_TRUE(main.mdiMain->subWindowList().isEmpty());
}

namespace {

// Finds an entry by its exact text, ampersands included, and returns the first match or null.
// Callers that use the result without checking it rely on the entry being there.
QAction *MenuAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

TEST_F(MainWindow, TheSideBarAndTheMenusRunWhatTheModulesRegistered)
{
    QStringList ran;
    TMainEntry extra;
    extra.Caption = QStringLiteral("Extra");
    extra.Execute = [&ran] { ran << QStringLiteral("Seitenleiste"); };
    extra.Available = [] { return true; };
    // With 95 the entry sorts behind the modules' windows but still ahead of the options, which
    // gives it index 9.
    extra.Order = 95;
    ModuleRegistry().AddSideBarEntry(extra);
    TMenuEntry tool;
    tool.Menu = mmExtras;
    tool.SubMenu = QStringLiteral("Werkzeuge");
    tool.Caption = QStringLiteral("Prüfen");
    tool.Execute = [&ran] { ran << QStringLiteral("Menü"); };
    tool.Available = [] { return true; };
    ModuleRegistry().AddMenuEntry(tool);
    // The same entry is registered again under another submenu and as unavailable. The submenu is
    // still built but must stay hidden, as nothing in it can be offered.
    tool.SubMenu = QStringLiteral("Später");
    tool.Available = [] { return false; };
    ModuleRegistry().AddMenuEntry(tool);

    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    // The modules' nine list windows, the extra entry by its order, the options last.
    ASSERT_EQ(main.SideBarItems.size(), 11);
    EXPECT_EQ(main.SideBarItems[4]->text(), "Artikelgruppen");
    EXPECT_EQ(main.SideBarItems[9]->text(), "Extra");
    EXPECT_EQ(main.SideBarItems[10]->text(), "Einstellungen");
    EXPECT_TRUE(main.SideBarItems[9]->isEnabled());
    main.SideBarClick(9);

    QAction *werkzeuge = MenuAction(main.MainMenuExtras, QStringLiteral("Werkzeuge"));
    ASSERT_TRUE(werkzeuge && werkzeuge->menu());
    EXPECT_TRUE(werkzeuge->isVisible());
    MenuAction(werkzeuge->menu(), QStringLiteral("Prüfen"))->trigger();
    QAction *spaeter = MenuAction(main.MainMenuExtras, QStringLiteral("Später"));
    ASSERT_TRUE(spaeter);
    EXPECT_FALSE(spaeter->isVisible()); // none of its entries is offered
    // The sales window's service offers the new-document entries.
    EXPECT_TRUE(MenuAction(main.MainMenuAktionen, QStringLiteral("Neuen Auftrag anlegen"))->isVisible());
    // One click and one trigger give exactly one run each, in the order they were made.
    EXPECT_EQ(ran, QStringList({"Seitenleiste", "Menü"}));
}

// The save is made to fail by giving user AB the initials of another user. The close has to stop
// there, with the window, the edit state and the typed value all kept.
TEST_F(MainWindow, AnEditThatCannotBeSavedKeepsTheProgramAndItsWindowOpen)
{
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    main.show();
    QStringList reported;
    // The failed save reports through the application's exception handler. The test puts its own
    // in place to collect the text, and the guard restores the previous one even if an assertion
    // ends the test early.
    const TApplicationExceptionHandler previous =
        SetApplicationExceptionHandler([&reported](const std::exception_ptr &error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception &e) {
                reported << QString::fromUtf8(e.what());
            }
        });
    const auto restore = qScopeGuard([&previous] { SetApplicationExceptionHandler(previous); });
    TZNDBProvider &provider = *PrgData().Provider;
    provider.ExecSQLWithTransaction(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM) "
                                                   "values (gen_id(GEN_LFDNR, 1), 'CD', 'Carl', 'Dorn', 1)"));
    const qint64 ab = QueryValue(provider, QStringLiteral("select LFDNR from BENUTZER where KUERZEL='AB'")).toLongLong();
    // A guarded pointer, because the window might be destroyed by the close; it would then turn
    // null and the assertion below would fail instead of reading freed memory.
    QPointer<TfrmStubBenutzer> users = GetMDIForm<TfrmStubBenutzer>(nullptr, 0, ab);
    ASSERT_TRUE(users && users->ActiveZNDBObj->FindLfdnr(ab));
    ASSERT_TRUE(users->DoEdit());
    static_cast<TBenutzer *>(users->ActiveZNDBObj)->Set_KUERZEL(QStringLiteral("CD")); // another user's

    TScriptedAnswerer answers;
    // The user first confirms the end, then is told that the program stays open. The second
    // message appears only because the save failed in between.
    answers.Answer(mrYes, QStringLiteral("wirklich beenden"));
    answers.Answer(mrOk, QStringLiteral("wird nicht beendet"));
    EXPECT_FALSE(main.close());
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(reported.size(), 1); // why the save failed
    ASSERT_TRUE(users);
    EXPECT_EQ(users->ActiveZNDBObj->State(), TDataSetState::dsEdit);
    EXPECT_EQ(static_cast<TBenutzer *>(users->ActiveZNDBObj)->Get_KUERZEL().trimmed(), "CD");
    EXPECT_TRUE(main.Initialised());
    // The edit is dropped before the second close, which would otherwise run into the same
    // duplicate initials again.
    users->DoCancel();
    main.SetSessionEnding();
    EXPECT_TRUE(main.close());
}

TEST_F(MainWindow, AMainActionIsLoggedWithTheActiveWindowWhenSwitchedOn)
{
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    main.show();
    QApplication::setActiveWindow(&main);
    // The customers window is opened before logging is switched on, and it must be the one the log
    // names as active form, not the main window around it.
    main.SideBarClick(0);
    // A global switch, so the guard turns it off again however the test ends.
    DGS().dbgActions = true;
    const auto off = qScopeGuard([] { DGS().dbgActions = false; });
    QAction *cascade = main.findChild<QAction *>(QStringLiteral("WindowCascade"));
    ASSERT_TRUE(cascade);
    cascade->trigger();
    // The log is written in the ANSI code page and has to be converted before it is searched.
    QFile file(DGS().LogFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString log = FromAnsi(file.readAll());
    EXPECT_TRUE(log.contains(QStringLiteral("Name=\"WindowCascade\" ActiveForm=\"TfrmKunden\""))) << log.toStdString();
}

TEST_F(MainWindow, ListWindowsOpenOnceAndBlockTheUserSwitch)
{
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    main.SideBarClick(0);
    main.SideBarClick(0);
    EXPECT_EQ(main.mdiMain->subWindowList().size(), 1); // reused, not opened twice
    TScriptedAnswerer answers;
    answers.Answer(mrOk, QStringLiteral("Ein Benutzerwechsel kann nicht bei geöffneten Fenstern"));
    // Being refused means one message and no log-off: the open customers window stays and AB
    // remains the logged user.
    main.BenutzerAbmelden();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(LoggedUser().Get_Initial(), "AB");
}

TEST_F(MainWindow, ANewSalesDocumentOffersTheActiveCustomer)
{
    QStringList documents;
    // Takes the place of the real new-document window and records each call as kind letter, kind
    // number and address, so "A4:0" is an A document of kind 4 without an address.
    ModuleRegistry().RegisterService(ServiceNeuerBeleg, [&documents](const QVariantMap &arguments) {
        documents << QStringLiteral("%1%2:%3")
                         .arg(arguments.value(ArgArt).toString())
                         .arg(arguments.value(ArgKind).toInt())
                         .arg(arguments.value(ArgAdressenLfdnr).toLongLong());
        return QVariant();
    });
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    // Called before a customers window is open. As the scripted answers do not exist yet either,
    // the order here keeps the first call free of a question.
    NeuerBelegAusHauptmenue(u'A', 4); // no customers window: no question
    main.show();
    main.SideBarClick(0);
    main.mdiMain->setActiveSubWindow(main.mdiMain->subWindowList().first());
    TScriptedAnswerer answers;
    // One answer serves three calls: only the A document beside an active customers window asks.
    // The answer is no, so the address passed on stays 0.
    answers.Answer(mrNo, QStringLiteral("Soll der aktive Kunde in den Auftrag übernommen werden?"));
    NeuerBelegAusHauptmenue(u'A', 1);
    NeuerBelegAusHauptmenue(u'B', 2); // a purchase beside a customers window: no question
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(documents, QStringList({"A4:0", "A1:0", "B2:0"}));
}

TEST_F(MainWindow, TheTaskBarPopupsMoveFlattenAndHideTheBar)
{
    TfrmMain main(Hooks());
    ASSERT_TRUE(main.Start({}));
    main.show();
    main.SideBarClick(0);
    // The list window is the widget inside the MDI frame, and the task button belongs to that
    // widget, not to the frame.
    auto *window = qobject_cast<TfrmZNBaseMDI *>(main.mdiMain->subWindowList().first()->widget());
    ASSERT_TRUE(window && window->TaskButton());
    EXPECT_TRUE(window->TaskButton()->Flat()); // "TaskbarFlat" is on by default

    // The captions and checks of the popup are refreshed as it opens, so the signal is sent before
    // each look at the text.
    Q_EMIT main.popTaskBarProps->aboutToShow();
    EXPECT_EQ(main.actTaskbarAusrichtung->text(), "Ausrichtung: oben");
    main.actTaskbarAusrichtung->trigger();
    EXPECT_FALSE(main.TaskbarAtBottom());
    // The new position is kept for the user as "T", besides moving the bar at once.
    EXPECT_EQ(UserSetup().ReadStringDef(QStringLiteral("TaskbarPosition"), QString()), "T");
    Q_EMIT main.popTaskBarProps->aboutToShow();
    EXPECT_EQ(main.actTaskbarAusrichtung->text(), "Ausrichtung: unten");

    EXPECT_TRUE(main.actTaskbarFlat->isChecked());
    main.actTaskbarFlat->trigger();
    EXPECT_FALSE(window->TaskButton()->Flat());
    // The default given here is true, so false can only come from a stored value.
    EXPECT_FALSE(UserSetup().ReadBoolDef(QStringLiteral("TaskbarFlat"), true));

    SCOPED_TRACE("the task button's popup acts on its window");
    // Sets by hand what a right click would: the popup learns from this property which task
    // button, and so which window, its entries act on.
    main.popTaskBar->setProperty("popupComponent", QVariant::fromValue<QObject *>(window->TaskButton()));
    Q_EMIT main.popTaskBar->aboutToShow();
    EXPECT_TRUE(main.actTaskMinimieren->isEnabled());
    main.actTaskMinimieren->trigger();
    // The window is minimised now, so opening the popup again must swap the two entries: minimise
    // off, restore on.
    Q_EMIT main.popTaskBar->aboutToShow();
    EXPECT_FALSE(main.actTaskMinimieren->isEnabled());
    EXPECT_TRUE(main.actTaskWiederherstellen->isEnabled());
    main.actTaskWiederherstellen->trigger();
    EXPECT_FALSE(main.mdiMain->subWindowList().first()->isMinimized());

    // Relies on the hide entry being the last one in this popup; an entry added after it would be
    // triggered instead.
    main.popTaskBarProps->actions().last()->trigger(); // "Ausblenden"
    EXPECT_FALSE(main.panTaskbar->isVisibleTo(&main));
    EXPECT_TRUE(UserSetup().ReadBoolDef(QStringLiteral("TaskbarHide"), false));
}

