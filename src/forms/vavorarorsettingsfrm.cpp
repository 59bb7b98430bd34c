/*
 * Drives a settings dialog from one static table, in which an entry names a tab page, a check box
 * and a pair of functions that read and write the live switch. The constructor makes one box per
 * entry in table order, so the same index in FBoxes and in the table means the same switch;
 * loading, saving and the "Alle" button rest on that pairing. FormCreate pulls the values into the
 * boxes once these exist, and btnCloseClick pushes them back before it accepts the dialog.
 */
#include "forms/vavorarorsettingsfrm.h"

#include "controls/titlewidth.h"
#include "db/diagnosticsrunner.h"
#include "db/vavoraror.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>

namespace {

// Get and Set are functions so that a plain member and a switch behind DiagnosticsRunner's getter
// and setter look alike to the window. Page is both the tab's caption and the key that groups
// boxes; Name becomes the object name that Box searches for.
struct TVavorarorSwitch {
    const char *Page;
    const char *Name;
    const char *Caption;
    std::function<bool()> Get;
    std::function<void(bool)> Set;
};

// The lambdas keep only the member pointer and call DGS() on each use, so building the table reads
// no switch and holds no reference to the settings object.
TVavorarorSwitch VavorarorMember(const char *page, const char *name, const char *caption, bool TVavoraror::*member)
{
    return {page, name, caption, [member] { return DGS().*member; }, [member](bool on) { DGS().*member = on; }};
}

// The switches as the window shows them, page by page; the "Log" page's
// ten come first.
const std::vector<TVavorarorSwitch> &VavorarorSwitches()
{
    // The order decides the order of tabs and boxes. A caption needs "&&" to show one ampersand,
    // as a single one marks the shortcut key.
    static const std::vector<TVavorarorSwitch> switches = {
        VavorarorMember("Log", "cbxdbgWindows", "Windows", &TVavoraror::dbgWindows),
        VavorarorMember("Log", "cbxdbgObjects", "Objects", &TVavoraror::dbgObjects),
        VavorarorMember("Log", "cbxdbgActions", "Actions", &TVavoraror::dbgActions),
        VavorarorMember("Log", "cbxdbgStatusbar", "Statusbar", &TVavoraror::dbgStatusbar),
        VavorarorMember("Log", "cbxdbgListLabel", "List&&Label", &TVavoraror::dbgListLabel),
        VavorarorMember("Log", "cbxdbgActive", "Debugmodus Aktiv", &TVavoraror::dbgActive),
        VavorarorMember("Log", "cbxdbgDBTransaction", "Transaktionen anzeigen", &TVavoraror::dbgDBTransaction),
        VavorarorMember("Log", "cbxdbgDBInfo", "Datenbankinfo anzeigen", &TVavoraror::dbgDBInfo),
        VavorarorMember("Log", "cbxdbgDBLock", "Locking", &TVavoraror::dbgDBLock),
        VavorarorMember("Log", "cbxdbgDBEdit", "Edit/Post/Cancel", &TVavoraror::dbgDBEdit),
        {"Erweitert", "cbxdbgDBSQLMonitor", "SQL-Monitor", [] { return DiagnosticsRunner().Get_dbgDBSQLMonitor(); },
         [](bool on) { DiagnosticsRunner().Set_dbgDBSQLMonitor(on); }},
        VavorarorMember("Erweitert", "cbxdbgEBay", "eBay", &TVavoraror::dbgEBay),
        VavorarorMember("Erweitert", "cbxdbgShopschnittstelle", "Shopschnittstelle", &TVavoraror::dbgShopschnittstelle),
        VavorarorMember("TAPI", "cbxdbgTapi", "Tapi", &TVavoraror::dbgTapi),
        VavorarorMember("TAPI", "cbxdbgTapiExtended", "TapiExtended", &TVavoraror::dbgTapiExtended),
        VavorarorMember("TAPI", "cbxdbgTapiDevice", "TapiDevice", &TVavoraror::dbgTapiDevice),
        VavorarorMember("GXDebug", "cbxdbgDBGXDBPrepareDataset", "PrepareDataset (SQL)",
                        &TVavoraror::dbgDBGXDBPrepareDataset),
        {"GXDebug", "cbxdbgDBGXDBSQLMonitor", "SQL-Monitor", [] { return DiagnosticsRunner().Get_dbgDBGXDBSQLMonitor(); },
         [](bool on) { DiagnosticsRunner().Set_dbgDBGXDBSQLMonitor(on); }},
        VavorarorMember("GXDebug", "cbxdbgLogGXDB", "Log", &TVavoraror::dbgLogGXDB),
    };
    return switches;
}

// Must equal the number of leading "Log" entries, here indexes 0 to 9. With 11, btnLogAlleClick
// would also tick index 10, the SQL-Monitor box on "Erweitert".
constexpr int VavorarorLogPageSwitches = 10;

} // namespace

TfrmVavorarorSettings::TfrmVavorarorSettings(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmVavorarorSettings"));
    setWindowTitle(QStringLiteral("Diagnoseeinstellungen"));
    auto *toolbar = new QToolBar(this);
    actClose = toolbar->addAction(QStringLiteral("Schliessen"));
    actClose->setObjectName(QStringLiteral("btnClose"));
    actClose->setToolTip(QStringLiteral("Schliessen"));
    connect(actClose, &QAction::triggered, this, &TfrmVavorarorSettings::btnCloseClick);
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(toolbar);
    layout->addWidget(pgcMain);

    QHash<QString, QVBoxLayout *> pages;
    for (const TVavorarorSwitch &item : VavorarorSwitches()) {
        const QString page = QString::fromLatin1(item.Page);
        // A tab is made when its page name first turns up, which gives Log, Erweitert, TAPI,
        // GXDebug.
        if (!pages.contains(page)) {
            auto *sheet = new QWidget(pgcMain);
            pages.insert(page, new QVBoxLayout(sheet));
            pgcMain->addTab(sheet, page);
        }
        auto *box = new QCheckBox(QString::fromUtf8(item.Caption), pgcMain);
        box->setObjectName(QString::fromLatin1(item.Name));
        // Adding the box to the layout makes the page's sheet its parent in place of pgcMain.
        pages.value(page)->addWidget(box);
        FBoxes << box;
    }
    btnLogAlle = new QPushButton(QStringLiteral("Alle"), pgcMain);
    btnLogAlle->setObjectName(QStringLiteral("btnLogAlle"));
    // The key must match the table's page name, since value() gives a null pointer for an unknown
    // one.
    pages.value(QStringLiteral("Log"))->addWidget(btnLogAlle);
    connect(btnLogAlle, &QPushButton::clicked, this, &TfrmVavorarorSettings::btnLogAlleClick);
    // The stretch goes in last, below the boxes and the button, to keep them at the top. The
    // hash's arbitrary order does not matter here.
    for (QVBoxLayout *page : pages)
        page->addStretch();

    // Every tab shows at once, without scroll arrows, and the title whole
    // beside the frame's buttons.
    pgcMain->setUsesScrollButtons(false);
    KeepTitleWhole(*this);
    FormCreate();
    // The size must be settled before the move, because the centring uses rect().
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QCheckBox *TfrmVavorarorSettings::Box(const QString &name) const
{
    for (QCheckBox *box : FBoxes)
        if (box->objectName() == name)
            return box;
    return nullptr;
}

void TfrmVavorarorSettings::FormCreate()
{
    const auto &switches = VavorarorSwitches();
    for (qsizetype i = 0; i < FBoxes.size(); ++i)
        FBoxes.at(i)->setChecked(switches.at(i).Get());
    pgcMain->setCurrentIndex(0);
}

// Only ticks boxes; the running switches follow when btnCloseClick writes them back.
void TfrmVavorarorSettings::btnLogAlleClick()
{
    for (qsizetype i = 0; i < VavorarorLogPageSwitches; ++i)
        FBoxes.at(i)->setChecked(true);
}

void TfrmVavorarorSettings::btnCloseClick()
{
    const auto &switches = VavorarorSwitches();
    // Sets each switch whether or not its box was changed, so the state of the boxes wins over a
    // value set elsewhere in the meantime.
    for (qsizetype i = 0; i < FBoxes.size(); ++i)
        switches.at(i).Set(FBoxes.at(i)->isChecked());
    accept();
}

void ShowVavorarorSettings()
{
    TfrmVavorarorSettings window;
    window.exec();
}
