/*
 * Shows one address's tasks and appointments on two tabs, each with its own link object and grid.
 * StartCreate builds both pairs, OpenMDIForm loads the address through the base class, and
 * PrintMasterData then fills both lists, whichever tab is in front. SeiteGewechselt points the
 * inherited active object, grid and rights at the current tab, and editing and deleting rely on
 * that being up to date. New and changed entries are sent to Kuvara as commands, while deleting is
 * done here on the event record itself.
 */
#include "addresses/adraufgabenfrm.h"

#include "addresses/druckenadressen.h"
#include "addresses/kontaktbilder.h"
#include "addresses/kontaktfenster.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "forms/znformrights.h"
#include "forms/zngridmodel.h"
#include "model/ansprechregeln.h"
#include "printwindows/druckenfrm.h"
#include "shell/btkvcommands.h"

#include <QAction>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Both grids share this one column list, each entry being field, caption and width. A column added
// or renamed here therefore changes tasks and appointments alike, and both link objects have to
// offer the field.
void EventGrid(TfraGridQG5 &frame, const char *name)
{
    KontaktGrid(frame, name, false,
                {{"EDNAME", "Name", 100},
                 {"EDAP", "Ansprechpartner", 100},
                 {"EDSUBJECT", "Betreff", 140},
                 {"EDCATEGORY", "Kategorie", 80},
                 {"EDNOTES", "Bemerkung", 140},
                 {"EDPRIORITY", "Priorität", 40},
                 {"clcEDSTATUS", "Status", 80},
                 {"EDSTARTDATE", "Datum", 70},
                 {"EDSTARTTIME", "Zeit", 50},
                 {"EDDURATIONMINUTES", "Dauer (Min)", 50},
                 {"EDOWNEDBY", "Mitarbeiter", 60},
                 {"EDPRIVATE", "Privat", 30},
                 {"EDFREIFELD1", "Freifeld1", 70},
                 {"EDFREIFELD2", "Freifeld2", 70},
                 {"EDFREIFELD3", "Freifeld3", 70},
                 {"EDCREATEDBY", "Erstellt von", 60},
                 {"EDCREATEDON", "Erstellt am", 80}});
}

// The priority column shows the priority's picture, as the contacts do.
void PrioritaetAlsBild(TfraGridQG5 &frame)
{
    TZNGridModel &model = frame.Model();
    // The lambda holds the model by reference. That works because it is stored in that same model
    // and so does not outlive it.
    model.CellPicture = [&model](int row, int column) {
        const TField *field = model.ColumnField(column);
        // A column without a field and every column other than EDPRIORITY get an empty icon. The
        // name is compared without regard to case.
        if (!field || field->FieldName().compare(QLatin1String("EDPRIORITY"), Qt::CaseInsensitive) != 0)
            return QIcon();
        // The cell's text is turned back into a number: " 2 " gives 2, while an empty or
        // non-numeric cell gives 0, and PrioritaetBild is asked for that value.
        return PrioritaetBild(model.Text(row, column).trimmed().toInt());
    };
}

// Tests for an open object first and asks for a row only then. Editing and deleting use it before
// they read any field.
bool HatZeile(const TZNDBObject &object)
{
    return object.Get_Active() && object.ExistsDS();
}

} // namespace

// The base frame has to exist before the columns are added, and EventGrid runs before InitGrid so
// that the view already has its columns when it is initialised.
void TfraGridQG5AdrAufgaben::StartCreate()
{
    TfraGridQG5::StartCreate();
    EventGrid(*this, "grdAdrAufgaben");
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    PrioritaetAlsBild(*this);
}

void TfraGridQG5AdrTermine::StartCreate()
{
    TfraGridQG5::StartCreate();
    EventGrid(*this, "grdAdrTermine");
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    PrioritaetAlsBild(*this);
}

TfrmAdrAufgaben::TfrmAdrAufgaben(QWidget *parent) : TfrmAdresseDetail(parent)
{
    setWindowTitle(QStringLiteral("Aufgaben und Termine"));
}

TfrmAdrAufgaben::~TfrmAdrAufgaben() = default;

// Needs the tabs, so it may be called only after StartCreate has made pgcMain.
bool TfrmAdrAufgaben::AufTermine() const
{
    return pgcMain->currentWidget() == tsTermine;
}

void TfrmAdrAufgaben::StartCreate()
{
    TfrmAdresseDetail::StartCreate();
    AllowNew = AllowEdit = AllowPost = AllowDelete = true;
    // The inherited question is emptied because Loeschen asks its own, worded for a task or an
    // appointment.
    DeleteQuestion.clear();
    FAufgaben = TAufgabenZuord::GetObjHandle();
    FTermine = TTerminezuord::GetObjHandle();
    EditSchalterAn(*FAufgaben);
    EditSchalterAn(*FTermine);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    layout->addWidget(pgcMain);
    // Wraps a grid in a tab page. The grid becomes a child of the page and the page a child of
    // pgcMain, so Qt destroys them along with the window. A double click triggers the same action
    // as the change button, with errors reported in the same way.
    const auto seite = [this](TfraGridBase *grid) {
        auto *page = new QWidget(pgcMain);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        grid->setParent(page);
        pageLayout->addWidget(grid);
        grid->OnGridDblClick = [this](QObject *) {
            RunReportingErrors([this] { actTBChange->trigger(); });
        };
        return page;
    };
    FAufgabenGrid = TfraGridBase::GetGridFrame<TfraGridQG5AdrAufgaben>(this, FAufgaben.get());
    FTermineGrid = TfraGridBase::GetGridFrame<TfraGridQG5AdrTermine>(this, FTermine.get());
    FAufgabenGrid->DBObject = FAufgaben.get();
    FTermineGrid->DBObject = FTermine.get();
    tsAufgaben = seite(FAufgabenGrid);
    tsTermine = seite(FTermineGrid);
    pgcMain->addTab(tsAufgaben, QStringLiteral("Aufgaben"));
    pgcMain->addTab(tsTermine, QStringLiteral("Termine"));
    // The tasks are the starting state, matching the first tab, so the toolbar code that follows
    // already has an active object and grid.
    ActiveZNDBObj = FAufgaben.get();
    ActiveGridFrame = FAufgabenGrid;
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBDrucken, actTBClose});
    CreateHelpButton();
    // Drops every connection of the delete action's triggered signal, so that a click runs only
    // Loeschen with its ownership check. This has to come before the connect below, which it would
    // otherwise remove too.
    disconnect(actTBDelete, &QAction::triggered, nullptr, nullptr);
    connect(actTBDelete, &QAction::triggered, this, [this] { RunReportingErrors([this] { Loeschen(); }); });
    connect(actTBDrucken, &QAction::triggered, this, [this] { RunReportingErrors([this] { Drucken(); }); });
}

void TfrmAdrAufgaben::AfterCreate()
{
    TfrmAdresseDetail::AfterCreate();
    // The tabs were added in StartCreate, before this connection existed, so no tab change has
    // been handled yet. The direct call below sets the rights and the print button for the first
    // tab.
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] { RunReportingErrors([this] { SeiteGewechselt(); }); });
    SeiteGewechselt();
}

void TfrmAdrAufgaben::StartDestroy()
{
    // The layouts of both grids, not only of the active one.
    for (TfraGridBase *grid : {FAufgabenGrid, FTermineGrid})
        if (grid && grid != ActiveGridFrame)
            grid->SaveGridSettings();
    TfrmAdresseDetail::StartDestroy();
    // The pointer is cleared before the handles are released, so it does not point at an object
    // that is gone. The base class has finished its own clean-up by then and could still use the
    // objects.
    ActiveZNDBObj = nullptr;
    FAufgaben.reset();
    FTermine.reset();
}

void TfrmAdrAufgaben::SeiteGewechselt()
{
    const bool termine = AufTermine();
    // The callback is taken off while ActiveZNDBObj still names the old tab's object and is set up
    // again once the new one is in place. Swapping the pointers outside this pair would leave the
    // callback with the wrong object.
    UnprepareCallback();
    ActiveZNDBObj = termine ? static_cast<TZNDBObject *>(FTermine.get()) : FAufgaben.get();
    ActiveGridFrame = termine ? FTermineGrid : FAufgabenGrid;
    PrepareCallback();
    // Loeschen checks DeleteRightIdent, so these numbers have to follow the tab: deleting asks for
    // 0x8002 on the tasks tab and 0x9002 on the appointments tab.
    NewRightIdent = termine ? 0x9000 : 0x8000;
    ChangeRightIdent = termine ? 0x9001 : 0x8001;
    DeleteRightIdent = termine ? 0x9002 : 0x8002;
    actTBDrucken->setEnabled(!termine);
}

void TfrmAdrAufgaben::PrintMasterData()
{
    TfrmAdresseDetail::PrintMasterData();
    if (!HatAdresse())
        return;
    // A generic lambda, because the two link objects are different types with the same filter
    // methods. The filters are set before Open so that they apply to the rows it reads.
    const auto lesen = [this](auto &links) {
        links.InitFilter();
        links.Set_FltOwnedByOrPublic(PrgData().BenutzerKuerzel);
        links.Set_FltZielLfdnr(AdressenLfdnr());
        links.Set_FltZielTyp(10);
        links.Open();
    };
    lesen(*FAufgaben);
    lesen(*FTermine);
}

void TfrmAdrAufgaben::OpenMDIForm(qint64 lfdnr)
{
    // The tasks and appointments are rows of Kuvara's calendar: a company
    // that Kuvara has not set up has no tables to list them from.
    if (lfdnr != 0 && !TAufgabenZuord::ExistsTable()) {
        MsgBox(this,
               QStringLiteral("Aufgaben und Termine werden im Kalender von Brelvik Kuvara geführt. "
                              "Für diesen Mandanten ist der Kalender nicht eingerichtet."),
               MB_OK | MB_ICONINFORMATION);
        close();
        return;
    }
    TfrmAdresseDetail::OpenMDIForm(lfdnr);
    // The base class closes the window when it finds no address, and there is then no tab to
    // choose.
    if (!HatAdresse())
        return;
    // With no task and three appointments "Termine" comes to the front; with both or neither it is
    // "Aufgaben". A real change of tab also runs SeiteGewechselt through the signal.
    const bool termine = !FAufgaben->ExistsDS() && FTermine->ExistsDS();
    pgcMain->setCurrentWidget(termine ? tsTermine : tsAufgaben);
}

void TfrmAdrAufgaben::DoNew()
{
    if (!HatAdresse())
        return;
    SendeAnKuvara(AufTermine() ? bcNewAppmntByAdr : bcNewTaskByAdr, AdressenLfdnr());
    actTBRefresh->trigger();
}

bool TfrmAdrAufgaben::DoEdit()
{
    if (!HatZeile(*ActiveZNDBObj))
        return false;
    SendeAnKuvara(AufTermine() ? bcEditAppmnt : bcEditTask,
                  AufTermine() ? FTermine->Get_EDLFDNR() : FAufgaben->Get_EDLFDNR());
    // An edit concerns one known row, so only that row is read again, while DoNew and Loeschen
    // refresh the whole list.
    ActiveZNDBObj->RefreshRow();
    return true;
}

void TfrmAdrAufgaben::Loeschen()
{
    if (!HatZeile(*ActiveZNDBObj) || !FormPasswordOK(DeleteRightIdent))
        return;
    const bool termine = AufTermine();
    const QString erstellt = termine ? FTermine->Get_EDCREATEDBY() : FAufgaben->Get_EDCREATEDBY();
    const QString besitzer = termine ? FTermine->Get_EDOWNEDBY() : FAufgaben->Get_EDOWNEDBY();
    // Ownership is tested before the question, so the user is not asked to confirm a deletion that
    // is then refused.
    if (!EventLoeschbar(erstellt, besitzer, PrgData().BenutzerKuerzel)) {
        MsgBox(this,
               termine ? QStringLiteral("Dieser Termin kann nicht gelöscht werden, da er Ihnen nicht zugeordnet ist.")
                       : QStringLiteral("Diese Aufgabe kann nicht gelöscht werden, da sie Ihnen nicht zugeordnet ist."),
               MB_OK | MB_ICONWARNING);
        return;
    }
    if (MsgBoxKeepingData(this,
                          termine ? QStringLiteral("Wollen Sie diesen Termin wirklich löschen?")
                                  : QStringLiteral("Wollen Sie diese Aufgabe wirklich löschen?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    // The number is taken from the current row before anything is deleted. The block below
    // releases its handle before the list is refreshed. If the event can no longer be opened,
    // nothing is deleted and the refresh still runs.
    const qint64 event = termine ? FTermine->Get_TERMINELFDNR() : FAufgaben->Get_AUFGABENLFDNR();
    {
        TZNObjHandle<TEventDetails> details = TEventDetails::GetObjHandle();
        EditSchalterAn(*details);
        if (details->OpenLfdnr(event))
            details->Delete();
    }
    actTBRefresh->trigger();
}

void TfrmAdrAufgaben::Drucken()
{
    // The tab is tested again although the print button is disabled on "Termine", because this
    // public method can also be called directly.
    if (AufTermine() || !HatAdresse())
        return;
    const TDruckenClass klasse = [](const QString &typ) -> std::unique_ptr<TCustomBTDrucken> {
        return std::make_unique<TDruckenAufgaben>(typ);
    };
    // The address kind completes the form type, so kind "K" prints as "Aufgaben-K". The task
    // grid's current sort order is passed along.
    SimplePrint(this, klasse, QStringLiteral("Aufgaben-") + AdressenArt(), QStringLiteral("L"), AdressenLfdnr(),
                Adresse(), FAufgabenGrid->OrderByData());
}
