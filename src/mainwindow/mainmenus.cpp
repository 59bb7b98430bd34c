// The main window's frame: side bar, menus, task-bar strip and status area.

#include "mainwindow/mainfrm.h"

#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/znbasemdifrm.h"
#include "shell/loggeduser.h"
#include "shell/usrrightchecker.h"

#include <QAction>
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
    return entry;
}

bool EntryAvailable(const TMainEntry &entry)
{
    if (entry.Available)
        return entry.Available();
    return ModuleRegistry().FindWindowClass(entry.WindowClass) != nullptr;
}

} // namespace

void TfrmMain::CreateSideBar()
{
    auto *frame = new QWidget(this);
    FFrameLayout = new QVBoxLayout(frame);
    FFrameLayout->setContentsMargins(0, 0, 0, 0);
    FFrameLayout->setSpacing(0);
    auto *work = new QHBoxLayout;
    work->setSpacing(0);
    dxsbMain = new QWidget(frame);
    dxsbMain->setObjectName(QStringLiteral("dxsbMain"));
    auto *items = new QVBoxLayout(dxsbMain);
    auto *group = new QLabel(QStringLiteral("Brelvik Tessaro"), dxsbMain);
    items->addWidget(group);
    FSideBarEntries = ModuleRegistry().SideBarEntries();
    FSideBarEntries << EinstellungenEntry();
    for (int i = 0; i < FSideBarEntries.size(); ++i) {
        auto *item = new QToolButton(dxsbMain);
        item->setText(FSideBarEntries[i].Caption);
        item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        item->setAutoRaise(true);
        item->setEnabled(EntryAvailable(FSideBarEntries[i]));
        connect(item, &QToolButton::clicked, this, [this, i] { SideBarClick(i); });
        items->addWidget(item);
        SideBarItems << item;
    }
    items->addStretch();
    mdiMain->setParent(frame);
    work->addWidget(dxsbMain);
    work->addWidget(mdiMain, 1);
    FFrameLayout->addLayout(work, 1);
    setCentralWidget(frame);
}

void TfrmMain::CreateStatusArea()
{
    panTaskbar = new QWidget(centralWidget());
    panTaskbar->setObjectName(QStringLiteral("panTaskbar"));
    auto *taskLayout = new QHBoxLayout(panTaskbar);
    taskLayout->setContentsMargins(2, 2, 2, 2);
    taskLayout->addStretch();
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
    connect(panMandantBenutzer, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { popMandanten->popup(panMandantBenutzer->mapToGlobal(at)); });
    statusLayout->addWidget(panStatus, 1);
    statusLayout->addWidget(panMandantBenutzer);
    FFrameLayout->addWidget(panTaskbar);
    FFrameLayout->addWidget(status);
}

void TfrmMain::PlaceTaskbar(bool bottom)
{
    FTaskbarBottom = bottom;
    FFrameLayout->removeWidget(panTaskbar);
    FFrameLayout->insertWidget(bottom ? 1 : 0, panTaskbar);
}

QMenu *TfrmMain::AddMainMenu(const QString &caption, int groupIndex)
{
    QMenu *menu = menuBar()->addMenu(caption);
    menu->setProperty("GroupIndex", groupIndex);
    return menu;
}

void TfrmMain::AddRegisteredEntries(QMenu *menu, TMainMenu group)
{
    QHash<QString, QMenu *> subMenus;
    for (const TMenuEntry &entry : ModuleRegistry().MenuEntries(group)) {
        QMenu *target = menu;
        if (!entry.SubMenu.isEmpty()) {
            QMenu *&subMenu = subMenus[entry.SubMenu];
            if (!subMenu) {
                subMenu = menu->addMenu(entry.SubMenu);
                subMenu->menuAction()->setVisible(false);
            }
            target = subMenu;
        }
        QAction *action = target->addAction(entry.Caption, this, [this, entry] { RunEntry(entry); });
        const bool available = EntryAvailable(entry);
        action->setVisible(available);
        // A submenu shows when one of its entries is offered.
        if (available && target != menu)
            target->menuAction()->setVisible(true);
    }
}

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
    stamm->addSeparator();
    actStammMandant = stamm->addAction(QStringLiteral("Mandant wechseln"), this, [this] { actStammMandantExecute(); });
    stamm->addSeparator();
    actStammBenutzerAbmelden =
        stamm->addAction(QStringLiteral("Benutzer abmelden"), this, [this] { BenutzerAbmelden(); });
    actStammBeenden = stamm->addAction(QStringLiteral("Beenden"), this, [this] { close(); });

    AddRegisteredEntries(AddMainMenu(QStringLiteral("A&ufträge"), mmAuftraege), mmAuftraege);
    AddRegisteredEntries(AddMainMenu(QStringLiteral("Bes&tellungen"), mmBestellungen), mmBestellungen);
    MainMenuAktionen = AddMainMenu(QStringLiteral("A&ktionen"), mmAktionen);
    AddRegisteredEntries(MainMenuAktionen, mmAktionen);

    CreateExtrasMenu();

    QMenu *einst = AddMainMenu(QStringLiteral("Einstellungen"), mmEinstellungen);
    AddRegisteredEntries(einst, mmEinstellungen);
    actEinstBenutzerverwaltung = einst->addAction(QStringLiteral("Benutzerverwaltung"));
    actEinstBenutzerverwaltung->setVisible(false);
    QAction *sysinfo = einst->addAction(QStringLiteral("Systeminformationen"), this, [this] {
        if (FHooks.ShowDiagnosis)
            FHooks.ShowDiagnosis(QString());
    });
    sysinfo->setVisible(bool(FHooks.ShowDiagnosis));

    QMenu *fenster = AddMainMenu(QStringLiteral("&Fenster"), 70);
    fenster->addAction(QStringLiteral("A&lle schließen"), this, [this] { CloseAllChildren(); });
    fenster->addAction(QStringLiteral("Ü&berlappend"), mdiMain, &QMdiArea::cascadeSubWindows);
    CreateHelpMenu();
    connect(einst, &QMenu::aboutToShow, this, &TfrmMain::UpdateActions);
}

void TfrmMain::UpdateActions()
{
    // Administrators only; asked each time, as the user may have changed.
    actEinstBenutzerverwaltung->setVisible(LoggedUser().Get_ISADMIN());
}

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

void TfrmMain::FillPopupMandanten()
{
    popMandanten->clear();
    const TPrgData &prg = PrgData();
    for (int i = 0; i < prg.Mandanten.Count(); ++i) {
        const QString name = prg.Mandanten[i];
        QAction *item = popMandanten->addAction(name, this, [this, name] {
            if (name.compare(PrgData().Mandant, Qt::CaseInsensitive) == 0 || !PasswordOK(56))
                return;
            if (!mdiMain->subWindowList().isEmpty() && !AskCloseForMandant())
                return;
            SwitchMandantOrEnd(name);
        });
        item->setCheckable(true);
        item->setChecked(name.compare(prg.Mandant, Qt::CaseInsensitive) == 0);
    }
}
