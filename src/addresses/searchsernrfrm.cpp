/*
 * Searches serial numbers by a part of their text and lets the user open, change or delete a hit.
 * The window holds one TArtsernr handle; the grid, the base window and the commands all work on
 * that same object and therefore on the same current row. StartCreate builds the controls and gets
 * the object but does not open it; Suchen sets the filter and opens the list. GeheZu, DoEdit and
 * Loeschen go on only when HatZeile finds a row.
 */
#include "addresses/searchsernrfrm.h"

#include "addresses/kontaktfenster.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "forms/moduleregistry.h"
#include "forms/positionsbefehle.h"
#include "forms/znformrights.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used both to show the change button and to open the dialog, so the two go by the same class.
const QString kArtsernrEdit = QStringLiteral("TfrmArtsernrEdit");

} // namespace

void TfraGridQG5SearchSernr::StartCreate()
{
    TfraGridQG5::StartCreate();
    // Each entry gives the field, its caption and its width.
    KontaktGrid(*this, "grdSearchSernr", false,
                {{"SERIENNR", "Seriennummer", 120},
                 {"ATRAUFTRAGNR", "Auftragnr.", 70},
                 {"BSTAUFTRAGNR", "Bestellnr.", 70},
                 {"ARTARTIKELNR", "Artikelnr.", 80},
                 {"ARTBEZEICHNUNG", "Bezeichnung", 140},
                 {"KUNNR", "Kundennr.", 60},
                 {"KUNVORNAME", "Vorname", 80},
                 {"KUNNAME", "Name", 100},
                 {"DATUMVERKAUF", "Datum Verkauf", 80},
                 {"GARANTIEVERKAUF", "Garantie Verkauf", 80},
                 {"LIEFERANTNR", "Lieferantennr.", 60},
                 {"LFRVORNAME", "Vorname", 80},
                 {"LFRNAME", "Name", 100},
                 {"DATUMEINKAUF", "Datum Einkauf", 80},
                 {"GARANTIEEINKAUF", "Garantie Einkauf", 80},
                 {"LGRLAGER", "Lager", 80},
                 {"FREIFELD1", "Freifeld 1", 80},
                 {"FREIFELD2", "Freifeld 2", 80},
                 {"GEAENDERTAM", "Geändert Am", 80},
                 {"GEAENDERTVON", "Geändert Von", 40}});
    // Two columns each are captioned "Vorname" and "Name": the customer's
    // and the supplier's get names of their own.
    for (TGridColumn &column : Design.Views[0].Columns)
        if (column.FieldName.startsWith(QLatin1String("KUN")) || column.FieldName.startsWith(QLatin1String("LFR")))
            column.Name = QStringLiteral("col") + column.FieldName;
    // InitGrid gets the view after the renaming above. KUNNAME is then colKUNNAME and LFRNAME is
    // colLFRNAME; KUNNR matches the prefix too and becomes colKUNNR, while LIEFERANTNR keeps the
    // name it had.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

TfrmSearchSernr::TfrmSearchSernr(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Seriennummernsuche"));
}

TfrmSearchSernr::~TfrmSearchSernr() = default;

// The tests build on each other: the handle is empty before StartCreate and after StartDestroy,
// and ExistsDS is asked only of an open list.
bool TfrmSearchSernr::HatZeile() const
{
    return FArtsernr && FArtsernr->Get_Active() && FArtsernr->ExistsDS();
}

void TfrmSearchSernr::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    AllowEdit = AllowPost = AllowDelete = true;
    FArtsernr = TArtsernr::GetObjHandle();
    EditSchalterAn(*FArtsernr);
    // A plain pointer next to the owning handle, as is the grid's DBObject below; StartDestroy has
    // to clear it before the handle lets go.
    ActiveZNDBObj = FArtsernr.get();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *suche = new QHBoxLayout;
    suche->addWidget(new QLabel(QStringLiteral("Suche in allen Seriennummern nach der Teil-Seriennr."), this));
    edtSuche = new QLineEdit(this);
    edtSuche->setObjectName(QStringLiteral("edtSuche"));
    suche->addWidget(edtSuche, 1);
    auto *suchen = new QPushButton(QStringLiteral("Suchen"), this);
    suchen->setObjectName(QStringLiteral("btnSuchen"));
    suche->addWidget(suchen);
    layout->addLayout(suche);
    auto *grid = TfraGridBase::GetGridFrame<TfraGridQG5SearchSernr>(this, FArtsernr.get());
    grid->DBObject = FArtsernr.get();
    layout->addWidget(grid, 1);
    ActiveGridFrame = grid;
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBChange, actTBDelete, actTBGoto, actTBClose});
    CreateHelpButton();
    // Without the registered dialog class the change button is hidden; DoEdit checks the class
    // again, since it can be called without the button.
    const bool dialog = ModuleRegistry().FindWindowClass(kArtsernrEdit) != nullptr;
    actTBChange->setVisible(dialog);
    // Removes the connections made so far, so that delete runs only the Loeschen of this window
    // with its checks; it must come before the connect that follows.
    disconnect(actTBDelete, &QAction::triggered, nullptr, nullptr);
    connect(actTBDelete, &QAction::triggered, this, [this] { RunReportingErrors([this] { Loeschen(); }); });
    // With no focused column the field name is empty, which matches none of the columns in GeheZu,
    // so nothing opens.
    connect(actTBGoto, &QAction::triggered, this, [this] {
        RunReportingErrors([this] {
            const TField *feld = ActiveGridFrame->FocusedField();
            GeheZu(feld ? feld->FieldName() : QString());
        });
    });
    connect(suchen, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Suchen(); }); });
    connect(edtSuche, &QLineEdit::returnPressed, this, [this] { RunReportingErrors([this] { Suchen(); }); });
}

// The base class shuts down while the object still exists. The plain pointer is cleared next and
// the handle released last, so ActiveZNDBObj does not point to an object already given back.
void TfrmSearchSernr::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    ActiveZNDBObj = nullptr;
    FArtsernr.reset();
}

void TfrmSearchSernr::Suchen()
{
    // InitFilter comes first so that it cannot undo the part set after it, and Open comes last so
    // that it reads with the finished filter. The text is passed on as typed, even when it is
    // empty.
    FArtsernr->InitFilter();
    FArtsernr->Set_FltTeilSeriennr(edtSuche->text());
    FArtsernr->Open();
}

void TfrmSearchSernr::GeheZu(const QString &feld)
{
    if (!HatZeile())
        return;
    const TArtsernr &s = *FArtsernr;
    // Opens a document window on the position. A document number of 0 means the serial number has
    // no such document: go-to on DATUMVERKAUF does nothing for a number that was bought but not
    // yet sold.
    const auto beleg = [this](const char *klasse, qint64 belegLfdnr, qint64 position) {
        if (belegLfdnr != 0)
            ZeigeBelegPosition(QLatin1String(klasse), this, belegLfdnr, position);
    };
    if (feld == u"ATRAUFTRAGNR" || feld == u"DATUMVERKAUF")
        beleg("TfrmAuftrag", s.Get_APOSAUFTRAGLFDNR(), s.Get_ATRPOSLFDNR());
    else if (feld == u"BSTAUFTRAGNR" || feld == u"DATUMEINKAUF")
        beleg("TfrmBestellung", s.Get_BPOSAUFTRAGLFDNR(), s.Get_BSTPOSLFDNR());
    else if (feld == u"ARTARTIKELNR" && s.Get_ARTIKELLFDNR() != 0)
        OeffneFenster(QStringLiteral("TfrmArtikel"), this, s.Get_ARTIKELLFDNR());
}

bool TfrmSearchSernr::DoEdit()
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(kArtsernrEdit);
    // The base class's DoEdit is asked last, so no edit is begun when there is no dialog to open
    // or no row to change.
    if (!cls || !HatZeile() || !TfrmZNBaseMDI::DoEdit())
        return false;
    // The dialog receives this window's own object and so works on the row that is current in the
    // grid.
    GetMDIDialog(*cls, this, FArtsernr.get(), 0, ActiveGridFrame, nullptr, nullptr, 0);
    return true;
}

void TfrmSearchSernr::Loeschen()
{
    if (!HatZeile() || !FormPasswordOK(DeleteRightIdent))
        return;
    // The sales position is tested before the purchase position. A number that has both gets only
    // the message about the sales order, and both tests come before the confirmation question.
    if (FArtsernr->Get_ATRPOSLFDNR() > 0) {
        MsgBox(this, QStringLiteral("Die Seriennummer ist einem Auftrag zugeordnet,\r\nund kann daher nicht gelöscht werden."),
               MB_OK | MB_ICONWARNING);
        return;
    }
    if (FArtsernr->Get_BSTPOSLFDNR() > 0) {
        MsgBox(this,
               QStringLiteral("Die Seriennummer ist einer Bestellung zugeordnet,\r\nund kann daher nicht gelöscht werden."),
               MB_OK | MB_ICONWARNING);
        return;
    }
    // Only an explicit yes deletes.
    if (MsgBoxKeepingData(this, QStringLiteral("Soll diese Seriennummer wirklich gelöscht werden?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        == mrYes)
        FArtsernr->Delete();
}

// Needs the search field, which is null until StartCreate has run. The text stays in the field, so
// the user can see and refine what was searched for.
void TfrmSearchSernr::SucheSeriennummer(const QString &nummer)
{
    edtSuche->setText(nummer);
    Suchen();
}
