// The main window's frame: side bar, menus, task-bar strip and status area.

#include "mainwindow/mainfrm.h"

#include "db/prgdata.h"
#include "db/zndbobject.h"
#include "base/zdmsgbox.h"
#include "forms/znbasemdifrm.h"
#include "forms/znformclass.h"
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

const QList<TSideBarItem> kSideBarItems = {
    {"Kunden", "TfrmKunden"},           {"Lieferanten", "TfrmLieferanten"}, {"Mitarbeiter", "TfrmMitarbeiter"},
    {"Artikel", "TfrmArtikel"},         {"Artikelgruppen", "TfrmArtgrup"},  {"Aufträge", "TfrmAuftrag"},
    {"OP (Kunden)", "TfrmOPAtr"},       {"Bestellungen", "TfrmBestellung"}, {"OP (Lieferanten)", "TfrmOPBst"},
    {"Einstellungen", "TfrmEinstellungen"},
};

const TFormClass *MainFindClass(const QString &className)
{
    return TFormClassRegistry::Instance().Find(className);
}

struct TNewDocumentItem {
    const char *Caption;
    int Kind;
};

const TNewDocumentItem kNewSalesItems[] = {{"&Angebot", 1},    {"Auftrags&bestätigung", 2}, {"&Lieferschein", 3},
                                           {"&Rechnung", 4},   {"Barre&chnung", 5},         {"&Gutschrift", 6}};
const TNewDocumentItem kNewPurchaseItems[] = {
    {"&Bestellanfrage", 1}, {"Bestellung", 2}, {"&Wareneingang", 3}, {"Storno", 4}, {"Sonstige", 5}};

} // namespace

const QList<TSideBarItem> &SideBarItemList()
{
    return kSideBarItems;
}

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
    for (int i = 0; i < kSideBarItems.size(); ++i) {
        auto *item = new QToolButton(dxsbMain);
        item->setText(QString::fromUtf8(kSideBarItems[i].Caption));
        item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        item->setAutoRaise(true);
        item->setEnabled(MainFindClass(QString::fromLatin1(kSideBarItems[i].ClassName)) != nullptr);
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

QAction *TfrmMain::AddWindowAction(QMenu *menu, const QString &caption, const QString &className)
{
    QAction *action = menu->addAction(caption, this, [this, className] { OpenWindowClass(className); });
    action->setVisible(MainFindClass(className) != nullptr);
    return action;
}

void TfrmMain::CreateMenus()
{
    QMenu *stamm = AddMainMenu(QStringLiteral("&Stammdaten"), 10);
    AddWindowAction(stamm, QStringLiteral("Kunden"), QStringLiteral("TfrmKunden"));
    AddWindowAction(stamm, QStringLiteral("Artikel"), QStringLiteral("TfrmArtikel"));
    AddWindowAction(stamm, QStringLiteral("Lieferanten"), QStringLiteral("TfrmLieferanten"));
    AddWindowAction(stamm, QStringLiteral("Vertreter/Mitarbeiter"), QStringLiteral("TfrmMitarbeiter"));
    stamm->addSeparator();
    actStammMandant = stamm->addAction(QStringLiteral("Mandant wechseln"), this, [this] { actStammMandantExecute(); });
    stamm->addSeparator();
    actStammBenutzerAbmelden =
        stamm->addAction(QStringLiteral("Benutzer abmelden"), this, [this] { BenutzerAbmelden(); });
    actStammBeenden = stamm->addAction(QStringLiteral("Beenden"), this, [this] { close(); });

    QMenu *auftraege = AddMainMenu(QStringLiteral("A&ufträge"), 20);
    AddWindowAction(auftraege, QStringLiteral("Aufträge"), QStringLiteral("TfrmAuftrag"));
    AddWindowAction(auftraege, QStringLiteral("Offene Posten"), QStringLiteral("TfrmOPAtr"));
    AddWindowAction(auftraege, QStringLiteral("Mahnlauf"), QStringLiteral("TfrmMahnlauf"));
    QMenu *bestellungen = AddMainMenu(QStringLiteral("Bes&tellungen"), 30);
    AddWindowAction(bestellungen, QStringLiteral("Bestellungen"), QStringLiteral("TfrmBestellung"));
    AddWindowAction(bestellungen, QStringLiteral("Offene Posten"), QStringLiteral("TfrmOPBst"));

    MainMenuAktionen = AddMainMenu(QStringLiteral("A&ktionen"), 40);
    QMenu *neuAtr = MainMenuAktionen->addMenu(QStringLiteral("Neuen Auftrag anlegen"));
    for (const TNewDocumentItem &item : kNewSalesItems)
        neuAtr->addAction(QString::fromUtf8(item.Caption), this, [this, kind = item.Kind] { NeuerAuftrag(u'A', kind); });
    QMenu *neuBst = MainMenuAktionen->addMenu(QStringLiteral("Neue Bestellung anlegen"));
    for (const TNewDocumentItem &item : kNewPurchaseItems)
        neuBst->addAction(QString::fromUtf8(item.Caption), this, [this, kind = item.Kind] { NeuerAuftrag(u'B', kind); });
    neuAtr->menuAction()->setVisible(bool(FHooks.NewDocument));
    neuBst->menuAction()->setVisible(bool(FHooks.NewDocument));

    CreateExtrasMenu();

    QMenu *einst = AddMainMenu(QStringLiteral("Einstellungen"), 60);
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
    if (const TFormClass *cls = MainFindClass(className))
        GetMDIForm(*cls, nullptr, 0, 0, false);
}

void TfrmMain::SideBarClick(int index)
{
    if (index >= 0 && index < kSideBarItems.size())
        OpenWindowClass(QString::fromLatin1(kSideBarItems[index].ClassName));
}

void TfrmMain::NeuerAuftrag(QChar art, int kind)
{
    if (!FHooks.NewDocument)
        return;
    // Only the matching address window offers its current address.
    const QString addressClass = art == u'A' ? QStringLiteral("TfrmKunden") : QStringLiteral("TfrmLieferanten");
    const QString question = art == u'A'
                                 ? QStringLiteral("Soll der aktive Kunde in den Auftrag übernommen werden?")
                                 : QStringLiteral("Soll der aktive Lieferant in die Bestellung übernommen werden?");
    qint64 adressenLfdnr = 0;
    const TFormClass *cls = MainFindClass(addressClass);
    QMdiSubWindow *active = mdiMain->activeSubWindow();
    auto *list = active ? qobject_cast<TfrmZNBaseMDI *>(active->widget()) : nullptr;
    if (cls && list && cls->IsInstance(*list) && MsgBox(this, question, MB_YESNO | MB_ICONQUESTION) == mrYes
        && list->ActiveZNDBObj)
        adressenLfdnr = list->ActiveZNDBObj->Get_LFDNR();
    FHooks.NewDocument(art, kind, adressenLfdnr);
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
