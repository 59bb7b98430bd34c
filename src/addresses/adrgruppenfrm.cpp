/*
 * Lists the address groups for one address and lets the user assign or remove them. FGruppen
 * supplies the rows, while FZuordnungen holds the assignments of the shown address; two columns
 * without a field are worked out by looking up each row's group there. A click on the tick goes
 * through Umschalten, which changes the assignment, reads the assignments again and repaints.
 * Whenever the address changes, PrintMasterData reads them anew.
 */
#include "addresses/adrgruppenfrm.h"

#include "addresses/gruppeneditfrm.h"
#include "addresses/gruppenfrm.h"
#include "addresses/kontaktfenster.h"
#include "base/zdappexception.h"
#include "forms/zngridmodel.h"
#include "forms/znformrights.h"
#include "model/adrgruppenzuordnung.h"
#include "model/qgrzuordobj.h"

#include <QAction>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

void TfraGridQG5AdrGruppen::StartCreate()
{
    TfraGridQG5::StartCreate();
    KontaktGrid(*this, "grdAdrGruppen", false,
                {{"KURZBEZ", "Gruppe", 80},
                 {"BEZEICHNUNG", "Bezeichnung", 160},
                 {"FREIFELD1ZAHL", "Freifeld1 Zahl", 70},
                 {"FREIFELD2ZAHL", "Freifeld2 Zahl", 70},
                 {"FREIFELD3", "Freifeld 3", 90},
                 {"FREIFELD4", "Freifeld 4", 90},
                 {"BEMERKUNG", "Bemerkung", 160},
                 {"SORTIERUNG", "Sortierung", 60}},
                "KURZBEZ");
    std::vector<TGridColumn> &spalten = Design.Views[0].Columns;
    TGridColumn zugeordnet;
    zugeordnet.Name = QStringLiteral("colZugeordnet");
    zugeordnet.Caption = QStringLiteral("Zugeordnet");
    zugeordnet.Width = 60;
    // These two columns have no field; StartCreate supplies their text. The second position counts
    // the first insertion, so index 4 applies to the list that already holds "Zugeordnet".
    // Swapping the inserts would move the columns.
    spalten.insert(spalten.begin() + 1, zugeordnet);
    TGridColumn datum;
    datum.Name = QStringLiteral("colZugeordnetAm");
    datum.Caption = QStringLiteral("Zugeordnet am");
    datum.Width = 110;
    spalten.insert(spalten.begin() + 4, datum);
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

TfrmAdrGruppen::TfrmAdrGruppen(QWidget *parent) : TfrmAdresseDetail(parent)
{
    setWindowTitle(QStringLiteral("Adressgruppen"));
}

TfrmAdrGruppen::~TfrmAdrGruppen() = default;

void TfrmAdrGruppen::StartCreate()
{
    TfrmAdresseDetail::StartCreate();
    AllowNew = AllowEdit = AllowDelete = true;
    NewRightIdent = 0xA000;
    ChangeRightIdent = 0xA001;
    DeleteRightIdent = 0xA002;
    FGruppen = TGruppen::GetObjHandle();
    EditSchalterAn(*FGruppen);
    FGruppen->DisableFetchDynamic();
    FZuordnungen = TQGrZuord::GetObjHandle();
    FZuordnungen->DisableFetchDynamic();
    ActiveZNDBObj = FGruppen.get();
    fraGruppen = TfraGridBase::GetGridFrame<TfraGridQG5AdrGruppen>(this, FGruppen.get());
    fraGruppen->DBObject = FGruppen.get();
    ActiveGridFrame = fraGruppen;
    const int zugeordnet = fraGruppen->View()->IndexOf(QStringLiteral("colZugeordnet"));
    const int datum = fraGruppen->View()->IndexOf(QStringLiteral("colZugeordnetAm"));
    // Called for each cell to be drawn. Zugeordnet leaves FZuordnungen on the group it found, and
    // the date is read from that row, so the lookup has to come first even for the date column.
    fraGruppen->Model().UnboundText = [this, zugeordnet, datum](int row, int column) -> QString {
        const qint64 gruppe = fraGruppen->Model().RowLfdnr(row);
        if (!Zugeordnet(gruppe))
            return {};
        if (column == zugeordnet)
            return QStringLiteral("J");
        return column == datum ? FZuordnungen->Get_ZUORDNUNGSDATUM().toString(QStringLiteral("dd.MM.yyyy hh:mm"))
                               : QString();
    };
    fraGruppen->Model().TickColumns = {zugeordnet};
    connect(fraGruppen->GridControl(), &QTableView::clicked, this, [this, zugeordnet](const QModelIndex &index) {
        if (index.column() == zugeordnet)
            RunReportingErrors([this] { Umschalten(); });
    });
    fraGruppen->GridControl()->installEventFilter(this);
    // Removes the handlers connected to the delete action so far; otherwise they would run as well
    // as Loeschen.
    disconnect(actTBDelete, &QAction::triggered, nullptr, nullptr);
    connect(actTBDelete, &QAction::triggered, this, [this] { RunReportingErrors([this] { Loeschen(); }); });
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fraGruppen, 1);
    resize(640, 420);
}

void TfrmAdrGruppen::StartDestroy()
{
    GruppenFensterGeschlossen(this);
    TfrmAdresseDetail::StartDestroy();
    // The function uses this window and its assignments, so it is taken out before those objects
    // are released; a late repaint must not call it.
    fraGruppen->Model().UnboundText = nullptr;
    ActiveZNDBObj = nullptr;
    FAdresse2.reset();
    FZuordnungen.reset();
    FGruppen.reset();
}

void TfrmAdrGruppen::OpenMDIForm(qint64 lfdnr)
{
    // The groups are opened once, before the base class shows the address; a later call for
    // another address keeps the current row.
    if (lfdnr != 0 && !FGruppen->Get_Active()) {
        FGruppen->Open();
        FGruppen->First();
    }
    // Without an address there is nothing to assign to: the window closes.
    TfrmAdresseDetail::OpenMDIForm(lfdnr);
}

void TfrmAdrGruppen::PrintMasterData()
{
    TfrmAdresseDetail::PrintMasterData();
    if (!HatAdresse())
        return;
    setWindowTitle(QStringLiteral("Adressgruppen: %1").arg(Adresse()->Get_NR().trimmed()));
    ZuordnungenLesen();
    fraGruppen->GridControl()->viewport()->update();
}

void TfrmAdrGruppen::ZuordnungenLesen()
{
    FZuordnungen->InitFilter();
    FZuordnungen->Set_FltKundenLfdnr(AdressenLfdnr());
    FZuordnungen->Open();
}

// Also false while no assignments have been read, so the grid can be drawn before that.
bool TfrmAdrGruppen::Zugeordnet(qint64 gruppe) const
{
    return FZuordnungen && FZuordnungen->Get_Active() && FZuordnungen->FindGruppe(gruppe);
}

bool TfrmAdrGruppen::HatGruppe() const
{
    return FGruppen && FGruppen->Get_Active() && FGruppen->ExistsDS() && AdressenLfdnr() != 0;
}

void TfrmAdrGruppen::Umschalten()
{
    if (!HatGruppe())
        return;
    // A second address object, created at the first switch and reused, serves the change, so that
    // the address shown by the window is not the one being worked on.
    if (!FAdresse2)
        FAdresse2 = TAdressen::GetObjHandle();
    const auto neuZeichnen = [this] {
        ZuordnungenLesen();
        fraGruppen->GridControl()->viewport()->update();
    };
    // Read again after a failure too, so that the ticks show what is stored; the error then goes
    // on to the caller.
    try {
        AdrGruppeUmschalten(*FZuordnungen, *FAdresse2, AdressenLfdnr(), FGruppen->Get_LFDNR());
    } catch (...) {
        neuZeichnen();
        throw;
    }
    neuZeichnen();
}

// The space bar only assigns. On a group that is already ticked it does nothing, whereas a click
// removes it.
void TfrmAdrGruppen::Leertaste()
{
    if (HatGruppe() && !Zugeordnet(FGruppen->Get_LFDNR()))
        Umschalten();
}

bool TfrmAdrGruppen::eventFilter(QObject *watched, QEvent *event)
{
    if (fraGruppen && watched == fraGruppen->GridControl() && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        RunReportingErrors([this] { Leertaste(); });
        // The key is used up here, so the grid does not act on it as well.
        return true;
    }
    return TfrmAdresseDetail::eventFilter(watched, event);
}

void TfrmAdrGruppen::DoNew()
{
    FGruppen->Insert();
    TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmGruppenEdit>(), FGruppen.get(), nullptr);
    fraGruppen->Refresh();
}

bool TfrmAdrGruppen::DoEdit()
{
    if (!HatGruppe() || !TfrmZNBaseMDI::DoEdit())
        return false;
    TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmGruppenEdit>(), FGruppen.get(), nullptr);
    return true;
}

void TfrmAdrGruppen::Loeschen()
{
    // Rows and assignments are read again only after a deletion, as assignments to the deleted
    // group may still be loaded.
    if (HatGruppe() && FormPasswordOK(DeleteRightIdent) && GruppeLoeschen(this, *FGruppen)) {
        FGruppen->Refresh(true);
        ZuordnungenLesen();
    }
}
