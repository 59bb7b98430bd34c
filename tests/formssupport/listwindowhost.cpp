/*
 * Sets up a main window on a test database and supplies small list windows that run the real
 * window, pool, paging and filter code. The host publishes its widgets through the global
 * main-window references, so windows opened later find their MDI area and task bar there. Each
 * stub window picks its table object in StartCreate and then calls PlaceGrid, which attaches the
 * grid and reads the stored filters back. StartDestroy writes those filters again, so the settings
 * stores have to outlive the windows. Calls that a window receives from others are recorded in one
 * shared journal.
 */
#include "formssupport/listwindowhost.h"

#include "base/stringlist.h"
#include "db/znpoolobject.h"
#include "forms/znformrights.h"
#include "forms/znmainrefs.h"
#include "schema/btobj_system.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QStatusBar>
#include <QVBoxLayout>

TListWindowHost::TListWindowHost() : Data(std::make_unique<TTableClassDatabase>())
{
    CreateSetupStores(Data->Provider(), QStringLiteral("TST"));
    auto *central = new QWidget(&Main);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    Area = new QMdiArea(central);
    Taskbar = new QWidget(central);
    Taskbar->setObjectName(QStringLiteral("panTaskbar"));
    auto *row = new QHBoxLayout(Taskbar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    column->addWidget(Area, 1);
    column->addWidget(Taskbar);
    Main.setCentralWidget(central);
    TaskbarMenu = new QMenu(&Main);
    TaskbarMenu->setObjectName(QStringLiteral("popTaskBar"));
    StatusPanel = new QLabel(&Main);
    Main.statusBar()->addWidget(StatusPanel, 1);
    Main.resize(800, 600);
    Main.show();
    // The references are global and point into this host, so only one host can be installed at a
    // time; the destructor resets them before the widgets are gone.
    TMainWindowRefs &refs = MainWindowRefs();
    refs.MainWindow = &Main;
    refs.MdiArea = Area;
    refs.Taskbar = Taskbar;
    refs.TaskbarMenu = TaskbarMenu;
    refs.FlatTaskButtons = false;
    SetFormRightCheck([](int) { return true; });
}

// The order matters: closing windows still write their filters to the settings stores and may park
// state in the pool, so windows go first, then the pool, then the stores. The database is a member
// and is destroyed only after this body has run.
TListWindowHost::~TListWindowHost()
{
    CloseAll();
    FreeBTPool();
    MainWindowRefs() = TMainWindowRefs();
    SetFormRightCheck(nullptr);
    FreeSetupStores();
}

void TListWindowHost::CloseAll()
{
    // Closing one window can delete another of the list, which the guarded pointer then shows as
    // null.
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (form)
            form->close();
    FlushClosedWindows();
}

void TListWindowHost::FlushClosedWindows()
{
    // Deferred deletions normally wait for the event loop. Sending them here deletes closed
    // windows at once, without running other posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TListWindowHost::AddUser(int lfdnr, const QString &kuerzel, int programm)
{
    // The second placeholder occurs twice and both are filled by one arg call: user 7 with AB gets
    // the name Name AB.
    Data->Db.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME, PROGRAMM) "
                                 "values (%1, '%2', 'Name %2', %3)")
                      .arg(lfdnr)
                      .arg(kuerzel)
                      .arg(programm));
}

// The load is counted even when nothing is stored under the key; the width then keeps its previous
// value.
void TfraStubGrid::LoadGridSettings()
{
    ++Loads;
    TStringList lines;
    UserSetupBin().ReadStringsDef(Key(), lines);
    if (lines.Count() > 0)
        ColumnWidth = lines[0].toInt();
}

void TfraStubGrid::SaveGridSettings()
{
    TStringList lines;
    lines.Add(QString::number(ColumnWidth));
    UserSetupBin().WriteStrings(Key(), lines);
}

// One list serves all windows and lives until the program ends, so entries of an earlier test
// remain until someone clears them.
QStringList &StubJournal()
{
    static QStringList journal;
    return journal;
}

void TfrmStubList::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    // A reused window, or a parked object still open, shows its rows
    // without reading them again.
    OpenActiveZNDBObj(true, 0, lfdnr);
}

void TfrmStubList::RcvAuswahl(TfrmZNBaseMDI *, TZNDBObject *chosen)
{
    StubJournal() << QStringLiteral("%1 wählt %2").arg(objectName()).arg(chosen->Get_LFDNR());
}

void TfrmStubList::RcvAuswahlCancel(TfrmZNBaseMDI *sender)
{
    StubJournal() << QStringLiteral("%1: keine Auswahl in %2").arg(objectName(), sender->objectName());
}

// The call is recorded before the pending edit is posted, so the journal shows it even if posting
// fails; the result tells the caller whether it succeeded.
bool TfrmStubList::DropEditMode()
{
    StubJournal() << objectName() + QStringLiteral(" verlässt den Bearbeitungsmodus");
    return PostPendingEdit();
}

void TfrmStubList::SetFilter()
{
    TfrmZNBaseMDI::SetFilter();
    ApplyFilterValue();
}

void TfrmStubList::WriteToFilterList(TStringList &list) const
{
    TfrmZNBaseMDI::WriteToFilterList(list);
    list.SetValues(FilterName(), FilterValue);
}

void TfrmStubList::ReadFromFilterList(const TStringList &list)
{
    TfrmZNBaseMDI::ReadFromFilterList(list);
    FilterValue = list.Values(FilterName());
}

void TfrmStubList::StartDestroy()
{
    // Both filters are saved before the base class begins its teardown.
    WriteFilter(FilterKey());
    WriteZNFilter(ZNFilterKey());
    TfrmZNBaseMDI::StartDestroy();
}

// ActiveZNDBObj must be set before this call, as it is dereferenced for the free filter. A parked
// frame is moved to this window; with null a new one is made.
void TfrmStubList::PlaceGrid(TfraGridBase *parked)
{
    TfraGridBase *frame = parked;
    if (frame)
        frame->setParent(this);
    else
        frame = TfraZNBase::GetFrame<TfraStubGrid>(this);
    // The settings key is the prefix followed by this name, so both must be set before the layout
    // is loaded or saved.
    frame->setObjectName(QStringLiteral("grdListe"));
    frame->GridSettingsPrefix = objectName();
    frame->DBObject = ActiveZNDBObj;
    ActiveGridFrame = frame;
    AutoPage = true;
    PageThreshold = StubPageRows;
    lblPage = new QLabel(this);
    PageLabel = lblPage;
    btnFilter = new QPushButton(QStringLiteral("Filter"), this);
    SetupZNFilter(*ActiveZNDBObj, btnFilter);
    ReadFilter(FilterKey());
    ReadZNFilter(ZNFilterKey());
}

TFPOStubBenutzer::TFPOStubBenutzer()
{
    ZNDBObject = TBenutzer::GetObj();
}

void TfrmStubBenutzer::StartCreate()
{
    TfrmStubList::StartCreate();
    setWindowTitle(QStringLiteral("Benutzer"));
    // The pool object brings the table object and perhaps a grid frame from an earlier window;
    // without one PlaceGrid creates it.
    FormularPoolObject = GetFPO<TFPOStubBenutzer>();
    ActiveZNDBObj = FormularPoolObject->ZNDBObject;
    PlaceGrid(FormularPoolObject->GridFrame);
}

void TfrmStubBenutzer::ApplyFilterValue()
{
    // The cast relies on the pool object having been filled with a TBenutzer. Text that is no
    // number, including empty text, is passed on as 0.
    static_cast<TBenutzer *>(ActiveZNDBObj)->Set_FltProgramm(FilterValue.toInt());
}

void TfrmStubVersionen::StartCreate()
{
    TfrmStubList::StartCreate();
    setWindowTitle(QStringLiteral("Tabellenversionen"));
    ActiveZNDBObj = TTableVersions::GetObj();
    // This table object does not come from a pool, so the window is marked as its owner, and there
    // is no parked frame to hand over.
    OwnsObjects = true;
    PlaceGrid(nullptr);
}

void TfrmStubVersionen::ApplyFilterValue()
{
    static_cast<TTableVersions *>(ActiveZNDBObj)->Set_FltApplication(FilterValue);
}
