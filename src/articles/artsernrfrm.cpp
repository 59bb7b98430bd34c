/*
 * Manages the serial numbers of one article: the navigator moves through the articles, and the
 * grid lists the numbers of the current one. FArtikel is the master and FSeriennummern the active
 * object; Suche joins them by filtering the numbers by the article and the search text, and it
 * runs again after each article change and after new numbers are saved. Editing, going to a
 * document and assigning a customer start from the row or selection in the grid. Assigning takes
 * two steps: KundeZuordnen opens the customer window, and the choice comes back through
 * RcvAuswahl.
 */
#include "articles/artsernrfrm.h"

#include "articles/artsernreditfrm.h"
#include "articles/artsernrgenfrm.h"
#include "articles/druckenartikel.h"
#include "articles/lagergrid.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/znpoolobject.h"
#include "forms/artsernrloeschen.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/navigatorpanelfra.h"
#include "forms/positionsbefehle.h"
#include "model/btobj.h"
#include "model/objecttransaction.h"
#include "printwindows/druckenfrm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

void TfraGridQG5ArtSernr::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdArtSernr");
    view.Columns = {LagerGridSpalte("colMark", "", "m", 20),
                    LagerGridSpalte("colSERIENNR", "SERIENNR", "Seriennr.", 120),
                    LagerGridSpalte("colATRAUFTRAGNR", "ATRAUFTRAGNR", "Auftragnr.", 70),
                    LagerGridSpalte("colBSTAUFTRAGNR", "BSTAUFTRAGNR", "Bestellnr.", 70),
                    LagerGridSpalte("colKUNNR", "KUNNR", "Kundennr.", 70),
                    LagerGridSpalte("colKUNVORNAME", "KUNVORNAME", "Vorname", 80),
                    LagerGridSpalte("colKUNNAME", "KUNNAME", "Name", 100),
                    LagerGridSpalte("colKUNNAME2", "KUNNAME2", "Name2 / Firma", 100),
                    LagerGridSpalte("colDATUMVERKAUF", "DATUMVERKAUF", "Datum Verkauf", 80),
                    LagerGridSpalte("colGARANTIEVERKAUF", "GARANTIEVERKAUF", "Garantie Verkauf", 80),
                    LagerGridSpalte("colLIEFERANTNR", "LIEFERANTNR", "Lieferantennr.", 70),
                    LagerGridSpalte("colLFRVORNAME", "LFRVORNAME", "Vorname", 80),
                    LagerGridSpalte("colLFRNAME", "LFRNAME", "Name", 100),
                    LagerGridSpalte("colLFRNAME2", "LFRNAME2", "Name2 / Firma", 100),
                    LagerGridSpalte("colDATUMEINKAUF", "DATUMEINKAUF", "Datum Einkauf", 80),
                    LagerGridSpalte("colGARANTIEEINKAUF", "GARANTIEEINKAUF", "Garantie Einkauf", 80),
                    LagerGridSpalte("colLGRLAGER", "LGRLAGER", "Lager", 90),
                    LagerGridSpalte("colFREIFELD1", "FREIFELD1", "Freifeld 1", 80),
                    LagerGridSpalte("colFREIFELD2", "FREIFELD2", "Freifeld 2", 80),
                    LagerGridSpalte("colGEAENDERTAM", "GEAENDERTAM", "Geändert Am", 110),
                    LagerGridSpalte("colGEAENDERTVON", "GEAENDERTVON", "Geändert Von", 60),
                    LagerGridSpalte("colLFDNR", "LFDNR", "LFDNR", 50, true)};
    view.Columns.erase(view.Columns.begin()); // no marks: the selection list chooses
    // The view is stored in the member before InitGrid gets its address. A pointer to the local
    // variable would dangle once this method returns.
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    LabelFreifeld(QStringLiteral("Artsernr"));
}

TfrmArtsernr::~TfrmArtsernr() = default;

void TfrmArtsernr::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtsernr"));
    setWindowTitle(QStringLiteral("Seriennummern-Verwaltung"));
    FArtikel = TArtikel::GetObj();
    FArtikel->EnableSingleDS();
    FSeriennummern = TArtsernr::GetObj();
    // The numbers are written through this object from several places, such as KundeSetzen and the
    // edit dialog, so these settings apply to all of them.
    FSeriennummern->AutoLock = FSeriennummern->AutoRefresh = FSeriennummern->AutoTransaction = true;
    FSeriennummern->DisableFetchDynamic();
    ActiveZNDBObj = FSeriennummern;
    MasterZNDBObj = FArtikel;
    // Both go back to their pools with the window.
    OwnsObjects = true;
    AllowNew = AllowEdit = AllowDelete = true;
    NewRightIdent = ChangeRightIdent = DeleteRightIdent = 0;

    fraNavigator = TfraZNBase::GetFrame<TfraNavigatorPanel>(this);
    fraNavigator->Set_ZNDBObject(FArtikel);
    fraGrid = TfraGridBase::GetGridFrame<TfraGridQG5ArtSernr>(this, FSeriennummern);
    fraGrid->setObjectName(QStringLiteral("fraGridArtSernr"));
    fraGrid->GridSettingsPrefix = objectName();
    fraGrid->SetMultiSelect(true);
    ActiveGridFrame = fraGrid;

    edtSeriennr = new QLineEdit(this);
    edtSeriennr->setObjectName(QStringLiteral("edtSeriennr"));
    auto *suche = new QPushButton(QStringLiteral("Su&che beginnen"), this);
    connect(suche, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Suche(); }); });
    connect(edtSeriennr, &QLineEdit::returnPressed, this, [this] { RunReportingErrors([this] { Suche(); }); });
    // Drops every existing receiver of the action's triggered signal before connecting this
    // window's handler. Without the disconnect, an earlier handler would run as well, and one
    // click on delete would be handled twice.
    const auto ersetze = [this](QAction *action, void (TfrmArtsernr::*handler)()) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    };
    ersetze(actTBDelete, &TfrmArtsernr::Loeschen);
    ersetze(actTBGoto, &TfrmArtsernr::GeheZu);
    ersetze(actTBKundeZuordnen, &TfrmArtsernr::KundeZuordnen);
    ersetze(actTBDrucken, &TfrmArtsernr::Drucken);
    actTBKundeZuordnen->setText(QStringLiteral("Kunde &zuordnen"));
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBGoto});
    CreateToolbarButton(actTBKundeZuordnen, true);
    CreateToolbarButtons({actTBDrucken, actTBClose});
    CreateHelpButton();

    auto *suchzeile = new QHBoxLayout;
    suchzeile->addWidget(new QLabel(QStringLiteral("Seriennr."), this));
    suchzeile->addWidget(edtSeriennr);
    suchzeile->addWidget(suche);
    suchzeile->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraNavigator);
    layout->addLayout(suchzeile);
    layout->addWidget(fraGrid, 1);
    resize(820, 480);
}

// The navigator lets go of the article object before the base class tears the window down, because
// the window owns that object and the navigator would otherwise keep pointing to it.
void TfrmArtsernr::StartDestroy()
{
    fraNavigator->Set_ZNDBObject(nullptr);
    TfrmZNBaseMDI::StartDestroy();
}

// Get_Active is tested first, so the row check is made only on an opened object. The actions that
// need an article use this as their guard.
bool TfrmArtsernr::HatArtikel() const
{
    return FArtikel->Get_Active() && FArtikel->ExistsDS();
}

bool TfrmArtsernr::HatSeriennummer() const
{
    return FSeriennummern->Get_Active() && FSeriennummern->ExistsDS();
}

void TfrmArtsernr::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    if (!FArtikel->OpenLfdnr(lfdnr)) {
        // The close is queued until control is back in the event loop, so the window isn't closed
        // while its caller is still busy opening it.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    DoPrintMasterData();
}

// Runs for a newly shown article. The search text is cleared before Suche, as a text typed for the
// previous article would otherwise restrict the new one's list.
void TfrmArtsernr::PrintMasterData()
{
    TfrmZNBaseMDI::PrintMasterData();
    fraNavigator->PrintData();
    edtSeriennr->clear();
    Suche();
}

// Rebuilds the list from scratch: InitFilter first, then the two conditions, then Open. Setting
// the conditions before InitFilter would risk losing them. Without an article it returns early and
// leaves the list as it is.
void TfrmArtsernr::Suche()
{
    if (!HatArtikel())
        return;
    FSeriennummern->InitFilter();
    FSeriennummern->Set_FltArtikelLfdnr(FArtikel->Get_LFDNR());
    FSeriennummern->Set_FltTeilSeriennr(edtSeriennr->text().trimmed());
    FSeriennummern->Open();
}

// The request starts with one number, the article's own warehouse and its id; the dialog gets it
// together with the list to fill. Cancelling or returning no numbers saves nothing. After saving,
// Suche reopens the list with the text still in the search field.
void TfrmArtsernr::DoNew()
{
    if (!HatArtikel())
        return;
    TArtsernrgenAuftrag auftrag;
    auftrag.Anzahl = 1;
    auftrag.LagerLfdnr = FArtikel->Get_LAGERLFDNR();
    auftrag.ArtikelLfdnr = FArtikel->Get_LFDNR();
    QStringList nummern;
    if (!TfrmArtsernrgen::ShowDialog(auftrag, nummern) || nummern.isEmpty())
        return;
    ArtsernrSpeichern(auftrag, nummern);
    Suche();
}

bool TfrmArtsernr::DoEdit()
{
    if (!HatSeriennummer())
        return false;
    // The dialog gets this window's own object rather than a copy, so it works on the row the list
    // stands on.
    GetMDIDialog(TFormClass::Of<TfrmArtsernrEdit>(), this, FSeriennummern, FSeriennummern->Get_LFDNR(), nullptr,
                 nullptr, nullptr, 1);
    return true;
}

void TfrmArtsernr::Loeschen()
{
    ArtsernrLoeschen(this, *FSeriennummern);
}

// The document on the serial number's position.
void TfrmArtsernr::ZeigeBeleg(const QString &fenster, qint64 beleg, qint64 position)
{
    // An id of 0 or less means there is no document to open, and the click does nothing.
    if (beleg > 0)
        ZeigeBelegPosition(fenster, this, beleg, position);
}

// The focused column decides the target. On DATUMEINKAUF, for example, TfrmBestellung opens at the
// purchase order position. Other columns, or no focused field at all, lead to the customer if one
// is assigned. An order column without an order opens nothing and does not fall through to the
// customer.
void TfrmArtsernr::GeheZu()
{
    if (!HatSeriennummer())
        return;
    const TField *feld = fraGrid->FocusedField();
    const QString spalte = feld ? feld->FieldName() : QString();
    if (spalte == QLatin1String("ATRAUFTRAGNR") || spalte == QLatin1String("DATUMVERKAUF"))
        ZeigeBeleg(QStringLiteral("TfrmAuftrag"), FSeriennummern->Get_ATRLFDNR(), FSeriennummern->Get_ATRPOSLFDNR());
    else if (spalte == QLatin1String("BSTAUFTRAGNR") || spalte == QLatin1String("DATUMEINKAUF"))
        ZeigeBeleg(QStringLiteral("TfrmBestellung"), FSeriennummern->Get_BSTLFDNR(), FSeriennummern->Get_BSTPOSLFDNR());
    else if (FSeriennummern->Get_KUNDENLFDNR() > 0)
        ModuleRegistry().CallService(ServiceAdresseOeffnen,
                                     {{ArgAdressenLfdnr, qint64(FSeriennummern->Get_KUNDENLFDNR())},
                                      {ArgCaller, QVariant::fromValue<QObject *>(this)}});
}

// Only starts the choice and returns; the result arrives later in RcvAuswahl. The customer window
// is looked up by name in the registry, and if it isn't registered or can't be opened, nothing
// happens.
void TfrmArtsernr::KundeZuordnen()
{
    if (!HatSeriennummer())
        return;
    if (const TFormClass *kunden = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKunden")))
        if (TfrmZNBaseMDI *fenster = GetMDIForm(*kunden, this, 0, 0, false))
            fenster->Auswahl(this);
}

void TfrmArtsernr::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    // No chosen object means no change, so existing customers stay assigned.
    if (chosen)
        KundeSetzen(chosen->Get_LFDNR());
}

// Assigns the customer to all selected numbers, replacing one already set. The ids are copied
// first, so the loop doesn't depend on the grid's selection while it moves through and posts rows.
// Ids no longer found in the list are skipped.
void TfrmArtsernr::KundeSetzen(qint64 kundenLfdnr)
{
    const std::vector<qint64> gewaehlt = fraGrid->SelectionList().Items();
    FSeriennummern->DisableControls();
    // Switches the controls back on even if Edit or Post throws; otherwise the grid would stay
    // frozen.
    const auto enable = qScopeGuard([this] { FSeriennummern->EnableControls(); });
    for (const qint64 lfdnr : gewaehlt) {
        if (!FSeriennummern->FindLfdnr(lfdnr))
            continue;
        // Each row is edited and posted by itself, since FindLfdnr for the next id moves the
        // object off the current row.
        FSeriennummern->Edit();
        FSeriennummern->Set_KUNDENLFDNR(int(kundenLfdnr));
        FSeriennummern->Post();
    }
    FSeriennummern->Refresh(true);
}

void TfrmArtsernr::Drucken()
{
    if (!HatArtikel())
        return;
    // The article as master, its serial numbers as the list shows them.
    auto drucken = std::make_unique<TDruckenArtSernr>(QStringLiteral("L"));
    drucken->ExtInit(FArtikel, FSeriennummern, fraGrid->OrderByData(), FArtikel->Get_LFDNR());
    // The print job is fully set up before it is handed over; after the move the print window owns
    // it and drucken is empty.
    ShowDrucken(this, QStringLiteral("ArtSernr"), std::move(drucken), false);
}
