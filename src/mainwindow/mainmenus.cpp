// The main window's frame: side bar, menus, task-bar strip and status area.

#include "mainwindow/mainfrm.h"

#include "base/screentext.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/verovecontrols.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "forms/dokumentxplorerfrm.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/vavorarorsettingsfrm.h"
#include "forms/znbasemdifrm.h"
#include "shell/loggeduser.h"
#include "shell/proglogin.h"
#include "shell/usrrightchecker.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The options: the main window's own last side-bar item, after the modules' entries.
TMainEntry EinstellungenEntry()
{
    TMainEntry entry;
    entry.Caption = QStringLiteral("Einstellungen");
    entry.WindowClass = QStringLiteral("TfrmEinstellungen");
    // A modal dialog, opened by the options module's service.
    entry.Execute = [] { ModuleRegistry().CallService(ServiceEinstellungen); };
    // Takes the place of the window class lookup in EntryAvailable: the entry has an Execute, so
    // RunEntry never opens its WindowClass, and only the registered service decides whether the
    // button is enabled.
    entry.Available = [] { return ModuleRegistry().HasService(ServiceEinstellungen); };
    return entry;
}

// An entry's own Available decides alone when it is set. Otherwise the entry counts as available
// once its window class is registered, even if it has an Execute.
bool EntryAvailable(const TMainEntry &entry)
{
    if (entry.Available)
        return entry.Available();
    return ModuleRegistry().FindWindowClass(entry.WindowClass) != nullptr;
}

} // namespace

// Builds the central widget and FFrameLayout, so it has to run before CreateStatusArea and
// PlaceTaskbar, which both use them. mdiMain must exist by then, as it is only moved into the new
// frame here.
void TfrmMain::CreateSideBar()
{
    auto *frame = new QWidget(this);
    FFrameLayout = new QVBoxLayout(frame);
    FFrameLayout->setContentsMargins(0, 0, 0, 0);
    FFrameLayout->setSpacing(0);
    auto *work = new QHBoxLayout;
    work->setSpacing(0);
    dxsbMain = new TzdSideBar(frame);
    dxsbMain->setObjectName(QStringLiteral("dxsbMain"));
    auto *items = new QVBoxLayout(dxsbMain);
    auto *group = new QLabel(QStringLiteral("Brelvik Tessaro"), dxsbMain);
    items->addWidget(group);
    FSideBarEntries = ModuleRegistry().SideBarEntries();
    FSideBarEntries << EinstellungenEntry();
    // The buttons know their entry only by its index, so FSideBarEntries must keep its order once
    // they are connected. SideBarItems is filled in the same order: button 2 belongs to entry 2.
    for (int i = 0; i < FSideBarEntries.size(); ++i) {
        auto *item = new QToolButton(dxsbMain);
        item->setText(FSideBarEntries[i].Caption);
        item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        item->setAutoRaise(true);
        // Asked once, while the bar is built. An entry that is not available stays in view as a
        // disabled button, whereas AddRegisteredEntries hides such an entry in the menus.
        item->setEnabled(EntryAvailable(FSideBarEntries[i]));
        connect(item, &QToolButton::clicked, this, [this, i] { SideBarClick(i); });
        items->addWidget(item);
        SideBarItems << item;
    }
    items->addStretch();
    mdiMain->setParent(frame);
    work->addWidget(dxsbMain);
    work->addWidget(mdiMain, 1);
    // The first item of FFrameLayout, at index 0. PlaceTaskbar counts on this position, and the
    // stretch of 1 gives this row the height the strips below leave over.
    FFrameLayout->addLayout(work, 1);
    setCentralWidget(frame);
}

// Adds the task-bar strip and the status row below the work row, which gives the layout the order
// work row 0, strip 1, status row 2.
void TfrmMain::CreateStatusArea()
{
    // A strip of its own also without any list window open, so that its
    // menu (place, look, hiding) can be reached.
    auto *taskbar = new QFrame(centralWidget());
    taskbar->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panTaskbar = taskbar;
    panTaskbar->setObjectName(QStringLiteral("panTaskbar"));
    auto *taskLayout = new QHBoxLayout(panTaskbar);
    taskLayout->setContentsMargins(2, 2, 2, 2);
    taskLayout->addStretch();
    panTaskbar->setMinimumHeight(MainTaskbarHeight);
    // The bar never widens the main window: its buttons shrink to share it.
    panTaskbar->setSizePolicy(QSizePolicy::Ignored, panTaskbar->sizePolicy().verticalPolicy());
    auto *status = new QWidget(centralWidget());
    status->setObjectName(QStringLiteral("panMainStatus"));
    auto *statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(2, 2, 2, 2);
    panStatus = new QLabel(status);
    panStatus->setObjectName(QStringLiteral("panStatus"));
    panMandantBenutzer = new QLabel(status);
    panMandantBenutzer->setObjectName(QStringLiteral("panMandantBenutzer"));
    panMandantBenutzer->setFrameShape(QFrame::Panel);
    panMandantBenutzer->setContextMenuPolicy(Qt::CustomContextMenu);
    popMandanten = new QMenu(this);
    // The handler only opens the menu at the clicked point, translated from label to screen
    // coordinates. The entries are those FillPopupMandanten put in.
    connect(panMandantBenutzer, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { popMandanten->popup(panMandantBenutzer->mapToGlobal(at)); });
    statusLayout->addWidget(panStatus, 1);
    statusLayout->addWidget(panMandantBenutzer);
    FFrameLayout->addWidget(panTaskbar);
    FFrameLayout->addWidget(status);
}

// Moves the strip below or above the work row. It is taken out first, so the indexes count only
// the two remaining rows, work row 0 and status row 1: inserting at 1 puts the strip between them,
// inserting at 0 puts it on top.
void TfrmMain::PlaceTaskbar(bool bottom)
{
    FTaskbarBottom = bottom;
    FFrameLayout->removeWidget(panTaskbar);
    FFrameLayout->insertWidget(bottom ? 1 : 0, panTaskbar);
}

// MergeActiveWindowMenus clears the menu bar and fills it again from FMainMenus, sorted by the
// GroupIndex property. A main menu created without this method would vanish from the bar at the
// next merge.
QMenu *TfrmMain::AddMainMenu(const QString &caption, int groupIndex)
{
    QMenu *menu = menuBar()->addMenu(caption);
    menu->setProperty("GroupIndex", groupIndex);
    FMainMenus << menu;
    return menu;
}

// Gives the action its object name and sends its trigger through RunMainAction, so that a handler
// gets the focus reset, the logging and the error reporting without doing anything for them
// itself.
QAction *TfrmMain::AddMainAction(QMenu *menu, const QString &caption, const char *name,
                                 const std::function<void()> &handler)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [this, action, handler] { RunMainAction(action, handler); });
    return action;
}

void TfrmMain::RunMainAction(QAction *action, const std::function<void()> &handler)
{
    // The focused control of the active window hands over what was typed
    // into it before anything else runs.
    QMdiSubWindow *active = mdiMain->activeSubWindow();
    // Without an active list window the main window itself is reset. This comes before the handler
    // because a handler that saves or closes would otherwise miss the value still being edited.
    ResetFocus(active ? active->widget() : this);
    // Logged before the handler runs, so the entry is there even if the handler fails. ActiveForm
    // is empty when no list window is active.
    if (DGS().dbgActions) {
        QWidget *form = active ? active->widget() : nullptr;
        DGS().LogXML(QStringLiteral("Action"),
                     XMLLogAttribute(QStringLiteral("Name"), action->objectName()) + u' '
                         + XMLLogAttribute(QStringLiteral("ActiveForm"),
                                           form ? QString::fromLatin1(form->metaObject()->className()) : QString()),
                     QString());
    }
    RunReportingErrors(handler);
}

// Entries naming the same SubMenu share one submenu, also when others stand between them. With the
// entries A in "Listen", B without a submenu and C in "Listen", the menu shows "Listen" with A and
// C, followed by B.
void TfrmMain::AddRegisteredEntries(QMenu *menu, TMainMenu group)
{
    QHash<QString, QMenu *> subMenus;
    for (const TMenuEntry &entry : ModuleRegistry().MenuEntries(group)) {
        QMenu *target = menu;
        if (!entry.SubMenu.isEmpty()) {
            // The lookup inserts a null pointer for a new name, and the reference lets the
            // assignment below store the created menu in the hash. It must not be used after
            // another insertion, which may move the stored values.
            QMenu *&subMenu = subMenus[entry.SubMenu];
            if (!subMenu) {
                subMenu = menu->addMenu(entry.SubMenu);
                subMenu->menuAction()->setVisible(false);
            }
            target = subMenu;
        }
        if (entry.SeparatorBefore)
            target->addSeparator();
        // The entry is captured by value, since the loop's reference is gone by the time the
        // action is triggered. The empty name is replaced right below by the window class or,
        // failing that, the caption, and that is the name RunMainAction logs.
        QAction *action = AddMainAction(target, entry.Caption, "", [this, entry] { RunEntry(entry); });
        action->setObjectName(entry.WindowClass.isEmpty() ? entry.Caption : entry.WindowClass);
        action->setShortcut(entry.Shortcut);
        const bool available = EntryAvailable(entry);
        action->setVisible(available);
        // A submenu shows when one of its entries is offered.
        if (available && target != menu)
            target->menuAction()->setVisible(true);
    }
}

// Shared by the side bar and the menus. An entry without Execute goes straight to OpenWindowClass.
// RightIdent is looked at only before an Execute, and 0 means that no right is asked for.
void TfrmMain::RunEntry(const TMainEntry &entry)
{
    if (!entry.Execute) {
        OpenWindowClass(entry.WindowClass);
        return;
    }
    if (entry.RightIdent == 0 || PasswordOK(entry.RightIdent))
        entry.Execute();
}

void TfrmMain::CreateMenus()
{
    QMenu *stamm = AddMainMenu(QStringLiteral("&Stammdaten"), mmStammdaten);
    AddRegisteredEntries(stamm, mmStammdaten);
    actStammDokumente = AddMainAction(stamm, QStringLiteral("Dokumente"), "actStammDokumente",
                                      [] { ShowDokumentXplorer(nullptr, nullptr); });
    stamm->addSeparator();
    actStammMandant =
        AddMainAction(stamm, QStringLiteral("Mandant wechseln"), "actStammMandant", [this] { actStammMandantExecute(); });
    stamm->addSeparator();
    actStammBenutzerAbmelden = AddMainAction(stamm, QStringLiteral("Benutzer abmelden"), "actStammBenutzerAbmelden",
                                             [this] { BenutzerAbmelden(); });
    actStammBeenden = AddMainAction(stamm, QStringLiteral("Beenden"), "actStammBeenden", [this] { close(); });

    AddRegisteredEntries(AddMainMenu(QStringLiteral("A&ufträge"), mmAuftraege), mmAuftraege);
    AddRegisteredEntries(AddMainMenu(QStringLiteral("Bes&tellungen"), mmBestellungen), mmBestellungen);
    CreateAktionenMenu();

    CreateExtrasMenu();

    // Alt+G: the E stays with the list windows' "Änd&ern" and "Sp&eichern",
    // which the menu bar's letters would otherwise take.
    QMenu *einst = AddMainMenu(QStringLiteral("Einstellun&gen"), mmEinstellungen);
    AddRegisteredEntries(einst, mmEinstellungen);
    actEinstBenutzerverwaltung =
        AddMainAction(einst, QStringLiteral("Benutzerverwaltung"), "actEinstBenutzerverwaltung", [this] {
            // Asked again at the trigger, because the visibility is only brought up to date when
            // the menu opens and the user may have changed since.
            if (LoggedUser().Get_ISADMIN())
                CallUserAdmin(this);
        });
    actEinstBenutzerverwaltung->setVisible(false);
    QAction *sysinfo = AddMainAction(einst, QStringLiteral("Systeminformationen"), "actMenSysinfo", [this] {
        if (FHooks.ShowDiagnosis)
            FHooks.ShowDiagnosis(QString());
    });
    // The hook is looked at once here, so it has to be set before the menus are created for the
    // entry to show.
    sysinfo->setVisible(bool(FHooks.ShowDiagnosis));
    // In no menu: the diagnosis settings.
    actMenVavorarorSettings = new QAction(this);
    actMenVavorarorSettings->setObjectName(QStringLiteral("actMenVavorarorSettings"));
    actMenVavorarorSettings->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_D));
    actMenVavorarorSettings->setShortcutContext(Qt::ApplicationShortcut);
    // AddMainAction needs a menu, so this action is connected to RunMainAction by hand and gets
    // the same focus reset, logging and error reporting.
    connect(actMenVavorarorSettings, &QAction::triggered, this,
            [this] { RunMainAction(actMenVavorarorSettings, [] { ShowVavorarorSettings(); }); });
    // A shortcut answers only if its action belongs to a widget. As this one is in no menu, the
    // main window itself has to hold it.
    addAction(actMenVavorarorSettings);

    CreateWindowMenu();
    CreateHelpMenu();
    // Refreshes the administrator's entry just before the menu is shown, so a change of user needs
    // no call of its own for it.
    connect(einst, &QMenu::aboutToShow, this, &TfrmMain::UpdateActions);
}

void TfrmMain::CreateWindowMenu()
{
    // The 70 is the group index: it sets the menu's place when MergeActiveWindowMenus sorts the
    // bar, and a list window's own item with the same index would replace this menu.
    mnuFenster = AddMainMenu(QStringLiteral("&Fenster"), 70);
    AddMainAction(mnuFenster, QStringLiteral("A&lle schließen"), "actCloseAllWindow", [this] { CloseAllChildren(); });
    AddMainAction(mnuFenster, QStringLiteral("Ü&berlappend"), "WindowCascade", [this] { mdiMain->cascadeSubWindows(); });
    AddMainAction(mnuFenster, QStringLiteral("&Symbole anordnen"), "WindowMinimizeAll", [this] {
        for (QMdiSubWindow *window : mdiMain->subWindowList())
            window->showMinimized();
    });
    // The open windows follow the separator, listed anew each time the menu opens.
    mnuFenster->addSeparator();
    connect(mnuFenster, &QMenu::aboutToShow, this, &TfrmMain::FillWindowList);
}

void TfrmMain::FillWindowList()
{
    // Only entries marked as window items go, so the fixed commands and the separator stay. The
    // loop runs over a copy of the action list, which deleting an action does not change.
    for (QAction *item : mnuFenster->actions())
        if (item->property("WindowListItem").toBool())
            delete item;
    const QList<QMdiSubWindow *> windows = mdiMain->subWindowList();
    for (int i = 0; i < windows.size(); ++i) {
        // The window may be closed before its entry is chosen. The guarded pointer is then null
        // and the entry does nothing.
        QPointer<QMdiSubWindow> window = windows[i];
        // The number is filled in before the title, so a "%1" inside a title is left as it is. The
        // first window reads "&1 Title"; from the tenth on, "&10 Title" marks the 1 again.
        QAction *item = mnuFenster->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        item->setProperty("WindowListItem", true);
        item->setCheckable(true);
        item->setChecked(window == mdiMain->activeSubWindow());
        connect(item, &QAction::triggered, this, [this, window] {
            if (window)
                mdiMain->setActiveSubWindow(window);
        });
    }
}

void TfrmMain::UpdateActions()
{
    // Administrators only, and only once the user administration is part of
    // the program; asked each time, as the user may have changed.
    actEinstBenutzerverwaltung->setVisible(LoggedUser().Get_ISADMIN() && UserAdminAvailable());
    // The entry may have been the last visible one of its menu, or the first, so the bar has to
    // decide anew which menus it shows.
    ShowMenusWithEntries();
}

// A class name that is not registered is passed over without a message.
void TfrmMain::OpenWindowClass(const QString &className)
{
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(className))
        GetMDIForm(*cls, nullptr, 0, 0, false);
}

void TfrmMain::SideBarClick(int index)
{
    if (index >= 0 && index < FSideBarEntries.size())
        RunEntry(FSideBarEntries[index]);
}

// Builds the popup anew from the company list, so it has to be called again whenever the list or
// the current company changes.
void TfrmMain::FillPopupMandanten()
{
    popMandanten->clear();
    const TPrgData &prg = PrgData();
    for (int i = 0; i < prg.Mandanten.Count(); ++i) {
        const QString name = prg.Mandanten[i];
        // "&&": the name as written ("Müller & Söhne"), no key letter marked.
        QAction *item = popMandanten->addAction(ScreenName(name, kMandantShownChars).replace(u'&', QStringLiteral("&&")), this, [this, name] {
            // The current company is read at the click, not taken from the time of filling.
            // Choosing it again, in whatever case, ends here before any right is asked for: with
            // "Muster" open, "MUSTER" is no switch.
            if (name.compare(PrgData().Mandant, Qt::CaseInsensitive) == 0 || !PasswordOK(56))
                return;
            if (!mdiMain->subWindowList().isEmpty() && !AskCloseForMandant())
                return;
            // Gets the full name, although the entry may show a shortened one. A switch that fails
            // closes the main window.
            SwitchMandantOrEnd(name);
        });
        item->setCheckable(true);
        item->setChecked(name.compare(prg.Mandant, Qt::CaseInsensitive) == 0);
    }
}
