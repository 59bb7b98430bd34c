/*
 * Keeps text blocks in a tree of groups and writes a chosen one into an input field of another
 * window. A new current group in the tree leads through DoPrintMasterData to PrintMasterData,
 * which filters the blocks to that group; grid and editor both work on the block object FTexte.
 * OpenMDIDialog and SetZiel pick the starting group and hold back block loading with FNichtLaden
 * until it is settled. Button, double click and hot key all end in Einfuegen, which restores the
 * target's selection, writes the text and closes. Drags carry only a record number, and the drop
 * changes that record.
 */
#include "addresses/textbausfrm.h"

#include "addresses/textbausauswahl.h"
#include "base/zdappexception.h"
#include "base/zdinputdlg.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "db/prgdata.h"
#include "db/znobjectdataset.h"
#include "forms/positionsansicht.h"
#include "forms/zndbedits.h"
#include "forms/zndbtree.h"
#include "model/btobj.h"
#include "model/tbgrupobj.h"
#include "model/textbausobj.h"
#include "schema/boundstatement.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Both formats carry the same kind of payload, a plain number, so the format name alone tells
// dropEvent whether it holds a block or a group.
const QString kMimeTextbaustein = QStringLiteral("application/x-tessaro-textbaustein");
const QString kMimeTBGruppe = QStringLiteral("application/x-tessaro-tbgruppe");
constexpr int kTextbausDragStrecke = 5;

// The record number as decimal text, 42 as "42"; dropEvent turns it back with toLongLong, so both
// sides must keep to this form.
QByteArray TextbausNummer(qint64 lfdnr)
{
    return QByteArray::number(lfdnr);
}

// The group tree: takes blocks dragged from the grid and its own groups.
class TTextbausGruppenBaum : public TZNDBTree {
public:
    explicit TTextbausGruppenBaum(TfrmTextbaus *fenster) : TZNDBTree(fenster), FFenster(fenster)
    {
        setDragEnabled(true);
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        // DragDrop and not InternalMove: the latter takes only drags that start in the tree itself
        // and would refuse the blocks coming from the grid.
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
    }

protected:
    // Replaces the view's own drag, which after a move would remove the dragged rows from the
    // model. Here the drop changes the record's parent instead. Key 0 means no current group; for
    // a group that has to stay, GruppeZiehen has already told the user why nothing happens.
    void startDrag(Qt::DropActions) override
    {
        const qint64 gruppe = CurrentKey();
        if (gruppe == 0 || !FFenster->GruppeZiehen(gruppe))
            return;
        auto *mime = new QMimeData;
        mime->setData(kMimeTBGruppe, TextbausNummer(gruppe));
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        // Returns only when the drag has ended, so the drop and the database change it causes run
        // inside this call. Qt disposes of the drag object, and the drag owns its MIME data.
        drag->exec(Qt::MoveAction);
    }
    void dragEnterEvent(QDragEnterEvent *event) override { Annehmen(event); }
    void dragMoveEvent(QDragMoveEvent *event) override { Annehmen(event); }
    void dropEvent(QDropEvent *event) override
    {
        // Key 0 means the drop hit no group. A group dropped there becomes a top-level group; a
        // block dropped there stays where it is, since it fails the first test and does not carry
        // the group format either.
        const qint64 ziel = KeyAt(event->position().toPoint());
        const QMimeData *mime = event->mimeData();
        event->acceptProposedAction();
        RunReportingErrors([&] {
            if (mime->hasFormat(kMimeTextbaustein) && ziel != 0)
                FFenster->BlockInGruppe(mime->data(kMimeTextbaustein).toLongLong(), ziel);
            else if (mime->hasFormat(kMimeTBGruppe))
                FFenster->GruppeVerschieben(mime->data(kMimeTBGruppe).toLongLong(), ziel);
        });
    }

private:
    // Shared by enter and move, because Qt asks again while the mouse moves. A block needs at
    // least one group to land in; a group is taken over the empty area too, where dropping makes
    // it top level.
    void Annehmen(QDropEvent *event)
    {
        const QMimeData *mime = event->mimeData();
        if ((mime->hasFormat(kMimeTextbaustein) && ItemCount() > 0) || mime->hasFormat(kMimeTBGruppe))
            event->acceptProposedAction();
        else
            event->ignore();
    }

    // Not owned: the window is the tree's ancestor and outlives it.
    TfrmTextbaus *FFenster;
};

} // namespace

void TfraGridQG5Textbaus::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view = PositionsAnsicht("grdTextbaus", {{"HOTKEY", "Hotkey", 45},
                                                      {"ZWECK", "Zweck", 100},
                                                      {"BEZEICHNUNG", "Bezeichnung", 160},
                                                      {"TEXTUNFORMATIERT", "Text", 220}});
    Design.Views = {view};
    // Takes the address of the view stored in Design, not of the local one, which is gone when
    // this method returns.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

// ---- the window -------------------------------------------------------------------------------------

TfrmTextbaus::TfrmTextbaus(QWidget *parent) : TfrmZNBaseMDI(parent) {}

// Defined here and not in the header, because the unique_ptr to TZNObjectDataSet needs the
// complete type to delete it and the header only declares the class.
TfrmTextbaus::~TfrmTextbaus() = default;

void TfrmTextbaus::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmTextbaus"));
    setWindowTitle(QStringLiteral("Auswahlliste"));
    // Both objects must exist before CreateControls, which hands them to the tree, the grid and
    // the editor.
    FTexte = TTextbaus::GetObj();
    FGruppen = TTBGrup::GetObj();
    for (TZNDBObject *object : std::initializer_list<TZNDBObject *>{FTexte, FGruppen}) {
        object->AutoLock = object->AutoRefresh = object->AutoTransaction = true;
        object->DisableFetchDynamic();
    }
    ActiveZNDBObj = FTexte;
    MasterZNDBObj = FGruppen;
    OwnsObjects = true;
    AllowNew = AllowEdit = AllowPost = AllowDelete = true;
    DeleteQuestion = QStringLiteral("Möchten Sie den Baustein wirklich löschen?");
    CreateControls();
    CreateToolbar();
}

// Takes the editor's data apart from the outside in: the data source lets go of the rows before
// they are destroyed, because dsTexte is a child of the window and lives on after the reset. The
// null tests cover a window whose controls were not built.
void TfrmTextbaus::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    if (dsTexte)
        dsTexte->SetDataSet(nullptr);
    if (FTexteRows)
        FTexteRows->Detach();
    FTexteRows.reset();
}

void TfrmTextbaus::CreateControls()
{
    auto *baum = new TTextbausGruppenBaum(this);
    dxdbtTBGrup = baum;
    dxdbtTBGrup->setObjectName(QStringLiteral("dxdbtTBGrup"));
    dxdbtTBGrup->SetColumns({{QStringLiteral("GRUPPE"), QStringLiteral("Gruppe")}});
    dxdbtTBGrup->SetDBObject(FGruppen);
    // The first callback decides whether the editor may open on a group, the second receives the
    // finished name.
    dxdbtTBGrup->AllowRenaming(
        [this](qint64 gruppe) {
            if (GruppeAenderbar(gruppe))
                return true;
            MsgBox(this, QStringLiteral("Die Vorgaben können nicht geändert werden."), MB_OK);
            return false;
        },
        // Stored once the tree has closed its editor: storing reads the groups again.
        [this](qint64 gruppe, const QString &name) {
            // Group and name are captured by value, as the references are gone when the timer
            // fires. With the window as context the call is dropped if the window is destroyed
            // first.
            QTimer::singleShot(0, this, [this, gruppe, name] {
                RunReportingErrors([&] { GruppeUmbenennen(gruppe, name); });
            });
        });
    connect(dxdbtTBGrup, &TZNDBTree::CurrentKeyChanged, this, [this] { DoPrintMasterData(); });
    popGruppen = new QMenu(dxdbtTBGrup);
    connect(popGruppen->addAction(QStringLiteral("Neu")), &QAction::triggered, this,
            [this] { RunReportingErrors([this] { NeueGruppe(); }); });
    connect(popGruppen->addAction(QStringLiteral("Löschen")), &QAction::triggered, this,
            [this] { RunReportingErrors([this] { GruppeLoeschen(); }); });
    dxdbtTBGrup->setContextMenuPolicy(Qt::CustomContextMenu);
    // Scroll areas report the point in viewport coordinates, so it is the viewport that maps it;
    // mapping through the tree itself would shift the menu by the header and frame.
    connect(dxdbtTBGrup, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &punkt) { popGruppen->popup(dxdbtTBGrup->viewport()->mapToGlobal(punkt)); });

    fraTexte = TfraGridBase::GetGridFrame<TfraGridQG5Textbaus>(this, FTexte);
    fraTexte->setObjectName(QStringLiteral("fraGridTextbaus"));
    fraTexte->GridSettingsPrefix = objectName();
    fraTexte->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { Uebernehmen(); }); };
    // Mouse events of an item view go to its viewport, so a filter on the grid itself would miss
    // the press and move that BlockZiehen needs.
    fraTexte->GridControl()->viewport()->installEventFilter(this);
    ActiveGridFrame = fraTexte;

    auto *rechts = new QSplitter(Qt::Vertical, this);
    rechts->addWidget(fraTexte);
    rechts->addWidget(CreateEditor());
    auto *splitter = new QSplitter(this);
    splitter->addWidget(dxdbtTBGrup);
    splitter->addWidget(rechts);
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    resize(760, 480);
}

// Builds the fields that edit the current block. FTexteRows presents FTexte as a data set, so the
// fields write into the same object the grid lists; an edit can therefore still be open when the
// group changes or a block is chosen, and PrintMasterData, Uebernehmen and Hotkey post it first.
QWidget *TfrmTextbaus::CreateEditor()
{
    dsTexte = new TzdDataSource(this);
    FTexteRows = std::make_unique<TZNObjectDataSet>(*FTexte);
    dsTexte->SetDataSet(FTexteRows.get());
    auto *panel = new QWidget(this);
    auto *felder = new QGridLayout(panel);
    dbedtHotkey = NewDBEdit(panel, dsTexte, QStringLiteral("dbedtHotkey"), QStringLiteral("HOTKEY"));
    dbedtZweck = NewDBEdit(panel, dsTexte, QStringLiteral("dbedtZweck"), QStringLiteral("ZWECK"));
    dbedtBezeichnung = NewDBEdit(panel, dsTexte, QStringLiteral("dbedtBezeichnung"), QStringLiteral("BEZEICHNUNG"));
    dbmemText = new TZNDBMemo(panel);
    dbmemText->setObjectName(QStringLiteral("dbmemText"));
    dbmemText->SetDataSource(dsTexte);
    dbmemText->SetDataField(QStringLiteral("TEXTUNFORMATIERT"));
    const std::pair<const char *, QWidget *> zeilen[] = {
        {"Hotkey", dbedtHotkey}, {"Zweck", dbedtZweck}, {"Bezeichnung", dbedtBezeichnung}, {"Text", dbmemText}};
    // The label uses the row and the field's call then moves it on, so both share a line: Hotkey
    // is row 0 and Text row 3, the row that gets the stretch below. Another field before Text
    // means changing that 3.
    int zeile = 0;
    for (const auto &[text, feld] : zeilen) {
        felder->addWidget(Beschriftung(QString::fromUtf8(text), feld), zeile, 0, Qt::AlignTop);
        felder->addWidget(feld, zeile++, 1);
    }
    felder->setRowStretch(3, 1);
    return panel;
}

void TfrmTextbaus::CreateToolbar()
{
    actUebernehmen = new QAction(QStringLiteral("Aus&wahl"), this);
    actUebernehmen->setObjectName(QStringLiteral("actUebernehmen"));
    actUebernehmen->setToolTip(QStringLiteral("angewählten Text übernehmen"));
    // Stays off until SetZiel names a target field.
    actUebernehmen->setEnabled(false);
    connect(actUebernehmen, &QAction::triggered, this, [this] { RunReportingErrors([this] { Uebernehmen(); }); });
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    TzdSpeedButton *auswahl = CreateToolbarButton(actUebernehmen);
    QFont fett = auswahl->font();
    fett.setBold(true);
    auswahl->setFont(fett);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}

// The groups read; the first opening of an empty table makes the default
// groups and gathers the blocks without a group in "Allgemein".
void TfrmTextbaus::GruppenLesen()
{
    // Emptiness is read before SetDefaults, which can add groups and would hide that this was the
    // first opening. The update below relies on FindGruppe having made "Allgemein" current, since
    // Get_LFDNR supplies its number. It touches only blocks whose group is null.
    FGruppen->Open();
    const bool leer = !FGruppen->ExistsDS();
    FGruppen->SetDefaults(true);
    if (!leer || !FGruppen->FindGruppe(QStringLiteral("Allgemein"), 0))
        return;
    TBoundStatement(*PrgData().Provider,
                    QStringLiteral("update TEXTBAUS set TBGRUPLFDNR = :GRUPPE where TBGRUPLFDNR is null"))
        .Exec({{QStringLiteral("GRUPPE"), FGruppen->Get_LFDNR()}});
}

void TfrmTextbaus::OpenMDIDialog(qint64 lfdnr)
{
    {
        // Opening the groups and adding one can change the tree's current key several times, and
        // each change would load blocks for a group that is not the final one. The guards undo
        // both settings even if reading throws, and before DoPrintMasterData below loads the
        // blocks once.
        FNichtLaden = true;
        const auto laden = qScopeGuard([this] { FNichtLaden = false; });
        dxdbtTBGrup->setUpdatesEnabled(false);
        const auto frei = qScopeGuard([this] { dxdbtTBGrup->setUpdatesEnabled(true); });
        GruppenLesen();
        auto *aufrufer = qobject_cast<TfrmZNBaseMDI *>(Caller());
        // A caller that is no TfrmZNBaseMDI, or one without a group of its own, falls back to
        // "Allgemein". GruppeAenderbar later protects this name from renaming and moving.
        FKontextGruppe = aufrufer && !aufrufer->TextbausGruppe.isEmpty() ? aufrufer->TextbausGruppe
                                                                         : QStringLiteral("Allgemein");
        FGruppen->AddGruppe(FKontextGruppe, 0);
    }
    DoPrintMasterData();
    TfrmZNBaseMDI::OpenMDIDialog(lfdnr);
}

// Works in two steps on the current group: a given name makes that group current, then the field's
// subgroup is added below whatever is current. For the group "Kunden" and a writable field
// standing for ORT, the second AddGruppe gets "ORT" and the number of "Kunden" as parent. An empty
// name keeps the group already chosen. Blocks are loaded once at the end.
void TfrmTextbaus::SetZiel(QWidget *ziel, const QString &gruppe, const TFeldAuswahl &auswahl)
{
    FZiel = ziel;
    FZielAuswahl = auswahl;
    actUebernehmen->setEnabled(ziel != nullptr);
    {
        FNichtLaden = true;
        const auto laden = qScopeGuard([this] { FNichtLaden = false; });
        if (!gruppe.isEmpty()) {
            FKontextGruppe = gruppe;
            FGruppen->AddGruppe(gruppe, 0);
        }
        const QString feld = GetEditFieldname(ziel);
        if (FGruppen->ExistsDS() && FGruppen->Get_GRUPPE() != u"Allgemein" && IsBeschreibbar(ziel)
            && !feld.isEmpty())
            FGruppen->AddGruppe(feld, FGruppen->Get_LFDNR());
    }
    DoPrintMasterData();
}

// The number 0 stands for no group; NeueGruppe passes it on as parent, which puts the new group at
// the top level.
qint64 TfrmTextbaus::AktuelleGruppe() const
{
    return FGruppen->Get_Active() && FGruppen->ExistsDS() ? FGruppen->Get_LFDNR() : 0;
}

void TfrmTextbaus::PrintMasterData()
{
    TfrmZNBaseMDI::PrintMasterData();
    if (FNichtLaden)
        return;
    // An edit still open in the fields belongs to the old group's list and has to be stored before
    // that list is replaced. If it cannot be stored, the old blocks stay on show although the tree
    // has moved on.
    if (!PostPendingEdit())
        return;
    FTexte->Set_FltTBGrupLfdnr(AktuelleGruppe());
    FTexte->Open();
}

void TfrmTextbaus::Uebernehmen()
{
    // Stores an edit still open in the fields, so that a text just typed into the memo is the one
    // taken over.
    FTexte->Post();
    const QString text = FTexte->ExistsDS() ? FTexte->Get_TEXTUNFORMATIERT() : QString();
    if (text.isEmpty())
        MsgBox(this,
               QStringLiteral("Es ist kein Text zum Einfügen vorhanden.\r\nBitte beachten Sie, dass der Text unter "
                              "\"Text\" eingefügt wird, und nicht der Text aus \"Bezeichnung\"."),
               MB_OK);
    Einfuegen(text);
}

void TfrmTextbaus::Einfuegen(const QString &text)
{
    // The target has lost the focus to this window and may have dropped its selection; without
    // restoring it the text would land at the caret instead of replacing the marked part. FZiel
    // turns null by itself if the field is destroyed meanwhile.
    if (FZiel)
        SetzeFeldAuswahl(FZiel, FZielAuswahl);
    WriteText(FZiel, text);
    close();
}

// Searches only the blocks of the current group, as FTexte is filtered to it. Case is ignored and
// the first match wins: with hot keys "A", "k" and "K" in that order, Ctrl+K takes the second
// block. Without a match the window stays open.
void TfrmTextbaus::Hotkey(QChar taste)
{
    if (!FTexte->Get_Active() || !FTexte->ExistsDS())
        return;
    FTexte->Post();
    const qint64 vorher = FTexte->Get_LFDNR();
    QString treffer;
    bool gefunden = false;
    {
        FTexte->DisableControls();
        // Returns to the former block before the controls are switched on again, so grid and
        // editor do not show the rows passed during the search. The text is copied out before
        // that, because the object then stands on another block.
        const auto zurueck = qScopeGuard([this, vorher] {
            FTexte->FindLfdnr(vorher);
            FTexte->EnableControls();
        });
        for (FTexte->First(); !FTexte->Eof() && !gefunden; FTexte->Next())
            if (FTexte->Get_HOTKEY().compare(QString(taste), Qt::CaseInsensitive) == 0) {
                treffer = FTexte->Get_TEXTUNFORMATIERT();
                gefunden = true;
            }
    }
    if (gefunden)
        Einfuegen(treffer);
}

bool TfrmTextbaus::GruppeAenderbar(qint64 gruppe) const
{
    // Read from the database and not through FGruppen, whose current row would otherwise move and
    // take the block list with it.
    const QList<QVariant> zeile = TBoundStatement(*PrgData().Provider,
                                                  QStringLiteral("select GRUPPE, VATERLFDNR from TBGRUP where LFDNR = :L"))
                                      .Row({{QStringLiteral("L"), gruppe}});
    if (zeile.size() < 2)
        return false;
    // A subgroup is free whatever its name: an "Allgemein" below another group may be changed, the
    // top-level one may not. Only top-level names are compared with the window's group and the
    // defaults.
    if (zeile[1].isValid() && !zeile[1].isNull() && zeile[1].toLongLong() != 0)
        return true;
    const QString name = zeile[0].toString();
    if (name.compare(FKontextGruppe, Qt::CaseInsensitive) == 0)
        return false;
    for (const QString &vorgabe : TCustomTBGrup::DefaultGruppen())
        if (name.compare(vorgabe, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

void TfrmTextbaus::NeueGruppe()
{
    QString name;
    if (!InputQuery(QStringLiteral("Gruppe hinzufügen"), QStringLiteral("Gruppe"), name) || name.trimmed().isEmpty())
        return;
    // The new group goes below the current one, or to the top level if there is none.
    FGruppen->AddGruppe(name, AktuelleGruppe());
}

void TfrmTextbaus::GruppeLoeschen()
{
    if (AktuelleGruppe() == 0)
        return;
    const QString frage = QStringLiteral("Möchten Sie die Gruppe %1 wirklich löschen?\r\nAlle Untergruppen und "
                                         "Textbausteine dieser Gruppe werden ebenfalls gelöscht!")
                              .arg(FGruppen->Get_GRUPPE());
    // No is the preset answer; anything but Yes leaves the group alone.
    if (MsgBoxKeepingData(this, frage, MB_YESNO | MB_ICONQUESTION, mrNo) != mrYes)
        return;
    FGruppen->Delete();
    // The database took the subgroups and their blocks along.
    FGruppen->Open();
    // Another group, or none, is current after the deletion, so the block list has to follow.
    DoPrintMasterData();
}

// Runs from a timer after the tree's editor has closed, so everything is tested again: the group
// may be gone by now. On refusal Reload replaces the typed name in the tree by the stored one.
// FindLfdnr must come before Edit, since Edit works on the current row.
void TfrmTextbaus::GruppeUmbenennen(qint64 gruppe, const QString &name)
{
    if (name.trimmed().isEmpty() || !GruppeAenderbar(gruppe) || !FGruppen->FindLfdnr(gruppe))
        return dxdbtTBGrup->Reload();
    FGruppen->Edit();
    FGruppen->Set_GRUPPE(name);
    FGruppen->Post();
}

bool TfrmTextbaus::GruppeZiehen(qint64 gruppe)
{
    if (GruppeAenderbar(gruppe))
        return true;
    MsgBox(this, QStringLiteral("Eine vorgegebene Gruppe kann nicht verschoben werden."), MB_OK);
    return false;
}

void TfrmTextbaus::GruppeVerschieben(qint64 gruppe, qint64 ziel)
{
    // Walks from the target up to the top level and gives up on meeting the dragged group, which
    // would otherwise end up below itself. With 5 above 8 above 12, dragging 5 onto 12 visits 12,
    // 8, 5 and stops; dragging 12 onto 5 visits only 5 and goes on. A target of 0 skips the walk.
    for (qint64 ahn = ziel; ahn != 0; ahn = dxdbtTBGrup->ParentKey(ahn))
        if (ahn == gruppe)
            return;
    if (!GruppeAenderbar(gruppe) || !FGruppen->FindLfdnr(gruppe))
        return;
    FGruppen->Edit();
    FGruppen->Set_VATERLFDNR(int(ziel));
    FGruppen->Post();
}

void TfrmTextbaus::BlockInGruppe(qint64 block, qint64 gruppe)
{
    // A block that is no longer in the list is left unchanged, but the group dropped on still
    // becomes the current one.
    if (FTexte->FindLfdnr(block)) {
        FTexte->Edit();
        FTexte->Set_TBGRUPLFDNR(int(gruppe));
        FTexte->Post();
    }
    FDragTBLfdnr = 0;
    dxdbtTBGrup->Locate(gruppe);
    DoPrintMasterData(); // also when the group was the current one already
}

// A block dragged from the grid once the mouse moved 5 pixels with the
// button held.
bool TfrmTextbaus::BlockZiehen(QObject *watched, QEvent *event)
{
    // FDragTBLfdnr carries the state between events: 0 for no drag, -1 for a press on a row whose
    // block is not known yet, a positive number for the block being dragged. The cast below holds
    // because eventFilter passes only press, move and release.
    if (watched != fraTexte->GridControl()->viewport())
        return false;
    auto *maus = static_cast<QMouseEvent *>(event);
    if (event->type() == QEvent::MouseButtonPress && maus->button() == Qt::LeftButton) {
        FDruckPunkt = maus->position().toPoint();
        // On a row: its block, known once the press has made it current.
        FDragTBLfdnr = fraTexte->GridControl()->indexAt(FDruckPunkt).isValid() ? -1 : 0;
        // The grid must still get the press, as that is what makes the row current.
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease)
        FDragTBLfdnr = 0;
    // The distance is the sum of both axes: a move of 3 across and 1 down makes 4 and is still a
    // click, 3 and 2 make 5 and start the drag. A release ends here too, with the state already
    // cleared.
    if (event->type() != QEvent::MouseMove || !(maus->buttons() & Qt::LeftButton) || FDragTBLfdnr == 0
        || (maus->position().toPoint() - FDruckPunkt).manhattanLength() < kTextbausDragStrecke)
        return false;
    if (!FTexte->ExistsDS())
        return false;
    FDragTBLfdnr = FTexte->Get_LFDNR();
    auto *mime = new QMimeData;
    mime->setData(kMimeTextbaustein, TextbausNummer(FDragTBLfdnr));
    auto *drag = new QDrag(fraTexte->GridControl());
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
    // The drag swallows the button release, so the state is cleared by hand; otherwise the next
    // move could start a second drag.
    FDragTBLfdnr = 0;
    return true;
}

// Ctrl with a character key, without Alt, in the window.
bool TfrmTextbaus::IstHotkey(QObject *watched, QEvent *event) const
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) || !watched->isWidgetType())
        return false;
    auto *taste = static_cast<QKeyEvent *>(event);
    // Shift and the keypad flag do not matter, Alt does: AltGr can arrive as Ctrl+Alt, and the
    // characters typed with it must reach the fields. Arrow and function keys have codes far above
    // 0xff and fall out through the range test.
    const Qt::KeyboardModifiers mods = taste->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::ControlModifier || taste->key() < Qt::Key_Space || taste->key() > 0xff)
        return false;
    auto *control = static_cast<QWidget *>(watched);
    QWidget *fokus = QApplication::focusWidget();
    const bool fokusInnen = fokus && isAncestorOf(fokus);
    // One key press can pass the filter for the focused widget and again for its parents. It
    // counts once: at the focused widget if that lies inside the window, else at the window
    // itself, also when the window has the focus, because a widget is not its own ancestor.
    return (fokusInnen && control == fokus) || (!fokusInnen && control == this);
}

bool TfrmTextbaus::eventFilter(QObject *watched, QEvent *event)
{
    if (IstHotkey(watched, event)) {
        // Accepting ShortcutOverride makes Qt deliver the key as a normal key press instead of
        // triggering a shortcut. Only that key press inserts the block, so one stroke inserts
        // once. The key code of a letter is its capital, which Hotkey compares without regard to
        // case.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            RunReportingErrors([&] { Hotkey(QChar(static_cast<QKeyEvent *>(event)->key())); });
        return true;
    }
    if (fraTexte && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
                     || event->type() == QEvent::MouseButtonRelease)
        && BlockZiehen(watched, event))
        return true;
    return TfrmZNBaseMDI::eventFilter(watched, event);
}
