/*
 * Shows and maintains special prices in two modes that share their commands. In article mode two
 * price objects are open side by side, one filtered to customers and one to suppliers; in address
 * mode only the first is loaded, with the prices of one address. SeiteGewechselt keeps the active
 * price object and the active grid in step with the visible page, and the row commands work on
 * that pair. A new row runs from DoNew through a chooser window back to RcvAuswahl; Eintragen then
 * inserts it, and PreisBearbeiten lets the dialog store or drop it.
 */
#include "articles/artikelpreisefrm.h"

#include "articles/artikelfrm.h"
#include "articles/artikelpreiseeditfrm.h"
#include "articles/druckenartikel.h"
#include "articles/lagergrid.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "forms/moduleregistry.h"
#include "model/artikelpreiseobj.h"
#include "model/btobj.h"
#include "printing/druckmodule.h"
#include "printwindows/druckenfrm.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Columns by field and caption; bold captions start with "".
TGridView PreisSpalten(const char *name, std::initializer_list<std::pair<const char *, const char *>> spalten)
{
    TGridView view;
    view.Name = QLatin1String(name);
    for (const auto &[feld, caption] : spalten) {
        // The column name is "col" plus the field, so PREIS becomes colPREIS. The joined string is
        // a temporary that lives until the end of this statement, so its pointer is good for the
        // call only.
        view.Columns.push_back(LagerGridSpalte((std::string("col") + feld).c_str(), feld, caption, 80));
    }
    // Added to each view, because the four grids name colLFDNR in their call of InitGrid.
    view.Columns.push_back(LagerGridSpalte("colLFDNR", "LFDNR", "LFDNR", 50, true));
    return view;
}

} // namespace

// Prices of one article, a customer per row; the ADR fields describe the customer.
void TfraGridQG5APArtKun::StartCreate()
{
    TfraGridQG5::StartCreate();
    Design.Views = {PreisSpalten("grdAPArtKun",
                 {{"ADRNR", "Kundennr."}, {"ADRNAME", "Name"}, {"ADRNAME2", "Firma/Name 2"},
                  {"PREIS", "Kunden Netto-VK"}, {"RABATT", "Rabatt"}, {"ABMEN", "Kun. ab Menge"},
                  {"RABATTGRUPPE", "Kun.Rab.Gr."}, {"ARTIKELSPERRE", "sperren?"},
                  {"LIEFERANTARTIKELNR", "Artikelnr. beim Kunden"}, {"GUELTIGAB", "Gültig ab"},
                  {"GUELTIGBIS", "Gültig bis"}, {"BEMERKUNG", "Bemerkung"}, {"ADRVORNAME", "Vorname"},
                  {"ADRSTRASSE", "Straße"}, {"ADRLAND", "Land"}, {"ADRPLZ", "PLZ"}, {"ADRORT", "Ort"},
                  {"AGRPGRUPPE", "Gruppe"}, {"ADRFREIFELD1", "Freifeld1"}, {"ADRLETZTERKONTAKT", "Letzter Kontakt"},
                  {"ADRVORLAGEAM", "Vorlage am"}, {"ADRSTEUERINKL", "Mwst.Inkl"}, {"ADRPREISGRUPPE", "VKPreisGruppe"},
                  {"ADRBANKEINZUG", "Bankeinzug"}, {"ADRZAHLUNGIN", "Zahlung in"}, {"ADRSKONTO", "Skonto"},
                  {"ADRSKONTOTAGE", "SkontoTage"}, {"VERTRETERNR", "Vertreternr"}, {"ADRRABATT", "Rabatt"},
                  {"GEAENDERTAM", "Geändert am"}, {"GEAENDERTVON", "Geändert von"}})};
    // InitGrid gets the address of an element of Design.Views, so the list has to be filled before
    // this call.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    LabelFreifeld(QStringLiteral("Kun"));
}

// Prices of one article, a supplier per row. PREIS is a purchase price here and captioned so,
// although the customer grid shows the same field as a sales price.
void TfraGridQG5APArtLfr::StartCreate()
{
    TfraGridQG5::StartCreate();
    Design.Views = {PreisSpalten("grdAPArtLfr",
                 {{"ADRNR", "Lieferantennr."}, {"ADRNAME", "Name"}, {"ADRNAME2", "Firma/Name 2"}, {"ADRORT", "Ort"},
                  {"PREIS", "EK-Preis"}, {"ABMEN", "ab Menge"}, {"RABATTFAEHIG", "Rabattfähig"},
                  {"RABATT", "Rabatt"}, {"ARTIKELSPERRE", "sperren?"}, {"LIEFERANTARTIKELNR", "Art.Nr. bei Lfr."},
                  {"VKEMPFOHLEN", "VK Empfohlen"}, {"GEAENDERTAM", "Geändert am"}, {"GUELTIGAB", "Gültig ab"},
                  {"GUELTIGBIS", "Gültig bis"}, {"BEMERKUNG", "Bemerkung"}})};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    LabelFreifeld(QStringLiteral("Lfr"));
}

// Prices of one customer, an article per row. ARTVK1 puts the article's list price beside the
// customer's own PREIS.
void TfraGridQG5APKunde::StartCreate()
{
    TfraGridQG5::StartCreate();
    Design.Views = {PreisSpalten("grdAPKunde",
                 {{"ARTARTIKELNR", "Artikelnr."}, {"ARTBEZEICHNUNG", "Bezeichnung"}, {"ARTVK1", "Listenpreis"},
                  {"PREIS", "Kun.NettoVK"}, {"RABATT", "Rabatt"}, {"RABATTGRUPPE", "Rab.Gr."},
                  {"ABMEN", "ab Menge"}, {"ARTIKELSPERRE", "sperren?"},
                  {"LIEFERANTARTIKELNR", "Artikelnr. beim Kunden"}, {"GUELTIGAB", "Gültig ab"},
                  {"GUELTIGBIS", "Gültig bis"}, {"BEMERKUNG", "Bemerkung"}, {"ARTEKPREIS", "EK-Preis"},
                  {"AGRPGRUPPE", "Gruppe"}, {"ARTFREIFELD1", "Freifeld 1"}, {"ARTMENGENEINHEIT", "Einheit"},
                  {"ARTPREISEINHEIT", "Preiseinheit"}, {"ARTVK2", "VK-Preis 2"}, {"ARTVK3", "VK-Preis 3"},
                  {"ARTVK4", "VK-Preis 4"}, {"ARTVK2ABMENGE", "VK2 ab Menge"}, {"ARTVK3ABMENGE", "VK3 ab Menge"},
                  {"ARTVK4ABMENGE", "VK4 ab Menge"}, {"ARTSTEUERSATZ", "St.Satz"}, {"ARTBESTAND", "Bestand"},
                  {"ARTBESTANDMINDEST", "Bestandmin."}, {"ARTSTUECKLISTE", "Stückliste"},
                  {"GEAENDERTAM", "Geändert am"}, {"GEAENDERTVON", "Geändert von"}})};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    LabelFreifeld(QStringLiteral("Art"));
}

// Prices of one supplier, an article per row. Two columns are captioned "EK-Preis": PREIS is this
// supplier's price, ARTEKPREIS the purchase price of the article itself.
void TfraGridQG5APLieferant::StartCreate()
{
    TfraGridQG5::StartCreate();
    Design.Views = {PreisSpalten("grdAPLieferant",
                 {{"ARTARTIKELNR", "Artikelnr"}, {"ARTBEZEICHNUNG", "Bezeichnung"}, {"ARTVK1", "Listenpreis"},
                  {"PREIS", "EK-Preis"}, {"RABATT", "Rabatt"}, {"ABMEN", "ab Menge"}, {"VKEMPFOHLEN", "VK Empfohlen"},
                  {"ARTIKELSPERRE", "sperren?"}, {"LIEFERANTARTIKELNR", "Art.Nr. bei Lfr."},
                  {"GUELTIGAB", "Gültig ab"}, {"GUELTIGBIS", "Gültig bis"}, {"BEMERKUNG", "Bemerkung"},
                  {"ARTEKPREIS", "EK-Preis"}, {"AGRPGRUPPE", "Gruppe"}, {"ARTFREIFELD1", "Freifeld 1"},
                  {"ARTMENGENEINHEIT", "Einheit"}, {"ARTPREISEINHEIT", "Preiseinheit"}, {"ARTVK2", "VK-Preis 2"},
                  {"ARTVK3", "VK-Preis 3"}, {"ARTVK4", "VK-Preis 4"}, {"ARTVK2ABMENGE", "VK2 ab Menge"},
                  {"ARTVK3ABMENGE", "VK3 ab Menge"}, {"ARTVK4ABMENGE", "VK4 ab Menge"},
                  {"RABATTGRUPPE", "Rab.Gr."}, {"ARTSTEUERSATZ", "St.Satz"}, {"ARTBESTAND", "Bestand"},
                  {"ARTBESTANDMINDEST", "Bestandmin."}, {"ARTSTUECKLISTE", "Stückliste"},
                  {"GEAENDERTAM", "Geändert am"}, {"GEAENDERTVON", "Geändert von"}})};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    LabelFreifeld(QStringLiteral("Art"));
}

// ---- creation ------------------------------------------------------------------------------------

TfrmArtikelpreise::~TfrmArtikelpreise() = default;

// Gets the data objects first, because CreateSeiten hands FP1 and FP2 to the grid frames and uses
// the object name as the prefix of the grid settings. The objects taken here are given back in
// StartDestroy, not in the destructor.
void TfrmArtikelpreise::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtikelpreise"));
    setWindowTitle(QStringLiteral("Artikelpreise"));
    FArtikel = TArtikel::GetObj();
    FArtikel->EnableSingleDS();
    FAdresse = TAdressen::GetObj();
    // Two price objects, so that each tab of the article mode keeps its own filter, rows and
    // position while the other is shown.
    FP1 = TArtikelpreise::GetObj();
    FP2 = TArtikelpreise::GetObj();
    for (TArtikelpreise *preise : {FP1, FP2}) {
        preise->AutoLock = preise->AutoRefresh = preise->AutoTransaction = true;
        preise->DisableFetchDynamic();
    }
    // A valid start value; SeiteGewechselt sets the object that fits the mode and tab once the
    // window opens.
    ActiveZNDBObj = FP1;
    AllowNew = AllowEdit = AllowDelete = true;
    NewRightIdent = ChangeRightIdent = DeleteRightIdent = 0;
    CreateSeiten();
    CreateAktionen();
    resize(860, 520);
}

// Builds the pages of both modes in every window; OpenMDIForm then shows the one that fits. Three
// grids can share FP1 because a window shows either an article or an address, so FP1 holds the
// rows of one mode only.
void TfrmArtikelpreise::CreateSeiten()
{
    fraArtKun = TfraGridBase::GetGridFrame<TfraGridQG5APArtKun>(this, FP1);
    fraArtLfr = TfraGridBase::GetGridFrame<TfraGridQG5APArtLfr>(this, FP2);
    fraKunde = TfraGridBase::GetGridFrame<TfraGridQG5APKunde>(this, FP1);
    fraLieferant = TfraGridBase::GetGridFrame<TfraGridQG5APLieferant>(this, FP1);
    const std::pair<TfraGridBase *, const char *> namen[] = {
        {fraArtKun, "fraGridAPArtKun"}, {fraArtLfr, "fraGridAPArtLfr"}, {fraKunde, "fraGridAPKunde"},
        {fraLieferant, "fraGridAPLieferant"}};
    for (const auto &[grid, name] : namen) {
        grid->setObjectName(QLatin1String(name));
        grid->GridSettingsPrefix = objectName();
        // Also on an empty grid, where the change button is off: the change offers a new row there.
        grid->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { DoEdit(); }); };
        grid->OnGridKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers shift) {
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && shift == Qt::NoModifier) {
                // The key is cleared so that it counts as handled and does not also act on the
                // grid.
                key = 0;
                // When another window asked for a choice, the key picks the row instead of editing
                // it. The cast to void gives both branches the same type, as DoEdit returns a
                // bool.
                RunReportingErrors([this] { SelectionCaller() ? LieferantenpreisWaehlen() : void(DoEdit()); });
            }
        };
    }
    ActiveGridFrame = fraArtKun;
    pgcArtikel = new QTabWidget;
    pgcArtikel->setObjectName(QStringLiteral("pgcArtikel"));
    pgcArtikel->addTab(fraArtKun, QStringLiteral("individuelle Kunden-Preise"));
    pgcArtikel->addTab(fraArtLfr, QStringLiteral("EK-Preise bei Lieferanten"));
    pgcAdresse = new QStackedWidget;
    pgcAdresse->addWidget(fraKunde);
    pgcAdresse->addWidget(fraLieferant);
    pgcMain = new QStackedWidget(this);
    pgcMain->addWidget(pgcArtikel);
    pgcMain->addWidget(pgcAdresse);
    // Connected only after the tabs are added: the first addTab already emits currentChanged, and
    // SeiteGewechselt would run then with pages that do not exist yet.
    connect(pgcArtikel, &QTabWidget::currentChanged, this, [this] { RunReportingErrors([this] { SeiteGewechselt(); }); });
    lblKopf = new QLabel(this);
    lblKopf->setObjectName(QStringLiteral("lblKopf"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblKopf);
    layout->addWidget(pgcMain, 1);
}

// Points the inherited toolbar actions at this window's own commands and then lays out the
// toolbars.
void TfrmArtikelpreise::CreateAktionen()
{
    const auto ersetze = [this](QAction *action, void (TfrmArtikelpreise::*handler)()) {
        // Drops every receiver of triggered, so that an inherited action does not run its former
        // command as well. For the new actMarkKunden there is nothing to drop.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        // The handler is captured by value because the parameter is gone by the time the action
        // fires. An exception from a command is reported here and does not travel into Qt's event
        // loop.
        connect(action, &QAction::triggered, this,
                [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    };
    actMarkKunden = new QAction(QStringLiteral("mark. Kunden eintragen"), this);
    actMarkKunden->setObjectName(QStringLiteral("actMarkKunden"));
    actMarkKunden->setToolTip(QStringLiteral("Individuelle Preise für alle markierten Kunden anlegen"));
    ersetze(actMarkKunden, &TfrmArtikelpreise::MarkierteKundenEintragen);
    ersetze(actTBDelete, &TfrmArtikelpreise::Loeschen);
    ersetze(actTBGoto, &TfrmArtikelpreise::EintragBearbeiten);
    ersetze(actTBDrucken, &TfrmArtikelpreise::Drucken);
    ersetze(actTBAuswahl, &TfrmArtikelpreise::LieferantenpreisWaehlen);
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh});
    AddToolbar({1});
    CreateToolbarButtons({actTBGoto});
    AddToolbar({3});
    CreateToolbarButtons({actTBDrucken});
    CreateToolbarButton(actMarkKunden, true);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}

void TfrmArtikelpreise::LoadSetupData()
{
    TfrmZNBaseMDI::LoadSetupData();
    // The setting becomes 1 for yes and 2 for no, and a missing entry counts as no. Without the
    // settings stores the article object keeps the value it has.
    if (FArtikel && SetupStoresExist())
        FArtikel->VKNeuberechnen = SysSetup().ReadBoolDef(QStringLiteral("ArtVKNeuberechnen"), false) ? 1 : 2;
}

// The number is an address in mode 3 and an article otherwise. Prices are loaded only if that
// record was found; if not, the price objects are not opened here, and HatZeile keeps the row
// commands from touching them.
void TfrmArtikelpreise::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    LoadSetupData();
    pgcMain->setCurrentWidget(Adressmodus() ? static_cast<QWidget *>(pgcAdresse) : pgcArtikel);
    actMarkKunden->setEnabled(!Adressmodus());
    if (Adressmodus()) {
        if (FAdresse->OpenLfdnr(lfdnr))
            AdressPreiseLaden();
    } else {
        if (FArtikel->OpenLfdnr(lfdnr))
            ArtikelPreiseLaden();
        pgcArtikel->setCurrentWidget(fraArtKun);
    }
    // The grids of both modes are loaded, matching StartDestroy, which saves all four.
    for (TfraGridBase *grid : Grids())
        grid->LoadGridSettings();
    // Called directly, because currentChanged does not come when the customer tab is already in
    // front, nor at all in address mode.
    SeiteGewechselt();
}

// The order matters: the layouts are saved while the grids still exist, and the objects are
// dropped last, since the grids and ActiveZNDBObj refer to them until the base class is done.
void TfrmArtikelpreise::StartDestroy()
{
    for (TfraGridBase *grid : Grids())
        grid->SaveGridSettings();
    // The layouts have just been written for all four grids, so the flag is cleared before the
    // base class runs.
    SaveGrid = false;
    TfrmZNBaseMDI::StartDestroy();
    DropPool(FArtikel);
    DropPool(FAdresse);
    DropPool(FP1);
    DropPool(FP2);
}

QList<TfraGridBase *> TfrmArtikelpreise::Grids() const
{
    return {fraArtKun, fraArtLfr, fraKunde, fraLieferant};
}

// Loads both tabs of the article mode. FArtikel must stand on its row, as its number becomes the
// filter of both objects.
void TfrmArtikelpreise::ArtikelPreiseLaden()
{
    lblKopf->setText(FArtikel->Get_ARTIKELNR().trimmed() + QStringLiteral("  ") + FArtikel->Get_BEZEICHNUNG());
    const std::pair<TArtikelpreise *, const char *> preise[] = {{FP1, "K"}, {FP2, "L"}};
    for (const auto &[objekt, art] : preise) {
        // Closed before the filter changes and opened after it, so the rows shown belong to the
        // new article. The kind separates the tabs: K fills FP1, L fills FP2.
        objekt->Close();
        objekt->InitFilter();
        objekt->Set_FltArtikelLfdnr(FArtikel->Get_LFDNR());
        objekt->Set_FltArt(QLatin1String(art));
        objekt->Open();
    }
}

// Loads the address mode into FP1 and leaves FP2 alone. No filter on the kind is needed, because
// the one address is either a customer or a supplier; its kind only picks the grid.
void TfrmArtikelpreise::AdressPreiseLaden()
{
    lblKopf->setText(FAdresse->Get_NR().trimmed() + QStringLiteral("  ") + FAdresse->Get_NAME());
    pgcAdresse->setCurrentWidget(FAdresse->Get_ART() == u"K" ? static_cast<QWidget *>(fraKunde) : fraLieferant);
    FP1->Close();
    FP1->InitFilter();
    FP1->Set_FltKunLfrLfdnr(FAdresse->Get_LFDNR());
    FP1->Open();
}

// Makes the visible page the current one for the commands. It has to run after each change of
// page, or DoEdit and Loeschen would work on a row the user does not see.
void TfrmArtikelpreise::SeiteGewechselt()
{
    // Must come while ActiveZNDBObj is still the former object; PrepareCallback follows once the
    // new one is set. Keep the switch between the two calls.
    UnprepareCallback();
    if (Adressmodus()) {
        ActiveZNDBObj = FP1;
        ActiveGridFrame = static_cast<TfraGridBase *>(pgcAdresse->currentWidget());
    } else {
        const bool lieferanten = pgcArtikel->currentWidget() == fraArtLfr;
        ActiveZNDBObj = lieferanten ? FP2 : FP1;
        ActiveGridFrame = lieferanten ? static_cast<TfraGridBase *>(fraArtLfr) : fraArtKun;
    }
    PrepareCallback();
    DoPrintData();
}

TArtikelpreise &TfrmArtikelpreise::Preise() const
{
    // The unchecked cast holds because this class assigns only FP1 or FP2 to ActiveZNDBObj.
    return *static_cast<TArtikelpreise *>(ActiveZNDBObj);
}

// Guards the row commands: the object must be open, which is tested first, and must have a current
// row.
bool TfrmArtikelpreise::HatZeile() const
{
    return Preise().Get_Active() && Preise().ExistsDS();
}

// A real change of tab emits currentChanged, so SeiteGewechselt has already switched the active
// object when this returns. In address mode there are no tabs and nothing happens.
void TfrmArtikelpreise::ZeigeLieferanten(bool lieferanten)
{
    if (!Adressmodus())
        pgcArtikel->setCurrentWidget(lieferanten ? static_cast<QWidget *>(fraArtLfr) : fraArtKun);
}

// The tab is brought forward even if the supplier has no price for the article; the result tells
// whether a row was found. If FP2 is not open the result is false.
bool TfrmArtikelpreise::FindKunLfr(qint64 lfdnr)
{
    ZeigeLieferanten(true);
    fraArtLfr->setFocus();
    return FP2->Get_Active() && FP2->FindKunLfr(lfdnr);
}

// ---- commands ------------------------------------------------------------------------------------

void TfrmArtikelpreise::DoNew()
{
    // The chooser offers the other side of the price: articles for an address; customers or
    // suppliers, by the tab in front, for an article. Without an article or address to attach the
    // price to, nothing opens.
    QString klasse = QStringLiteral("TfrmArtikel");
    if (!Adressmodus()) {
        if (!FArtikel->Get_Active() || !FArtikel->ExistsDS())
            return;
        klasse = ActiveZNDBObj == FP2 ? QStringLiteral("TfrmLieferanten") : QStringLiteral("TfrmKunden");
    } else if (!FAdresse->Get_Active() || !FAdresse->ExistsDS()) {
        return;
    }
    const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse);
    if (!cls)
        return;
    // Returns without a row; the choice arrives later in RcvAuswahl.
    if (TfrmZNBaseMDI *waehler = GetMDIForm(*cls, this, 0, 0, false))
        waehler->Auswahl(this);
}

// Accepts a choice only if it fits the mode: an address completes an article, an article completes
// an address. Other combinations, a null object and one without a row are ignored.
void TfrmArtikelpreise::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    if (!chosen || !chosen->ExistsDS())
        return;
    if (dynamic_cast<TCustomAdressen *>(chosen) && !Adressmodus())
        Eintragen(chosen->Get_LFDNR(), FArtikel->Get_LFDNR());
    else if (dynamic_cast<TCustomArtikel *>(chosen) && Adressmodus())
        Eintragen(FAdresse->Get_LFDNR(), chosen->Get_LFDNR());
}

// Inserts the row in memory and hands it to the dialog. The caller has to pass both numbers, as
// the row links one address with one article.
void TfrmArtikelpreise::Eintragen(qint64 adresse, qint64 artikel)
{
    TArtikelpreise &preise = Preise();
    // Written only by the dialog's OK: a row left by "Abbruch" would have
    // no price, and a document would take that for one.
    preise.Insert();
    try {
        preise.Set_KUNLFRLFDNR(int(adresse));
        preise.Set_ARTIKELLFDNR(int(artikel));
        preise.Set_ABMEN(TBcd());
        preise.Set_ARTIKELSPERRE(false);
        // Fetches the joined fields for the two numbers just set; the dialog reads name, article
        // number and list price from them for its captions.
        preise.RefreshJoins();
    } catch (...) {
        // Leaves insert state before the error is passed on, so that the object can be used again.
        if (preise.State() != TDataSetState::dsBrowse)
            preise.Cancel();
        throw;
    }
    PreisBearbeiten();
}

// The result tells whether a row was opened for editing: true also after "Abbruch", false on an
// empty grid even if the user goes on to add a price.
bool TfrmArtikelpreise::DoEdit()
{
    if (!HatZeile()) {
        if (MsgBoxKeepingData(this, QStringLiteral("Möchten Sie einen neuen Eintrag in die Artikelpreisliste hinzufügen?"),
                              QStringLiteral("Ändern eines Artikelpreises"), MB_YESNO | MB_ICONQUESTION, mrNo)
            == mrYes)
            DoNew();
        return false;
    }
    // The row has to be in edit state before the dialog opens, because PreisBearbeiten and the
    // dialog's rounding go by that state.
    Preise().Edit();
    PreisBearbeiten();
    return true;
}

void TfrmArtikelpreise::PreisBearbeiten()
{
    TArtikelpreise &preise = Preise();
    {
        // The guard sits in a block of its own so that it runs before DoPrintData, and also if the
        // dialog throws. After "Ok" the row is stored and back in browse state, so nothing is
        // cancelled.
        const auto verwerfen = qScopeGuard([&preise] {
            // Also when no dialog came (a right refused it): nothing half-made stays.
            if (preise.State() == TDataSetState::dsEdit || preise.State() == TDataSetState::dsInsert)
                preise.Cancel();
        });
        TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmArtikelpreiseEdit>(), &preise, nullptr);
    }
    DoPrintData();
}

void TfrmArtikelpreise::Loeschen()
{
    // The test for a row comes first, so the question is not asked on an empty grid.
    if (!HatZeile()
        || MsgBoxKeepingData(this, QStringLiteral("Diesen Preis wirklich löschen?"), QStringLiteral("Achtung"),
                             MB_YESNO | MB_ICONQUESTION, mrNo)
               != mrYes)
        return;
    Preise().Delete();
    DoPrintData();
}

// Opens the window of the record on the other side of the price: the article in address mode,
// otherwise the customer or supplier of the row.
void TfrmArtikelpreise::EintragBearbeiten()
{
    if (!HatZeile())
        return;
    QString klasse = QStringLiteral("TfrmArtikel");
    qint64 lfdnr = Preise().Get_ARTIKELLFDNR();
    if (!Adressmodus()) {
        klasse = ActiveZNDBObj == FP2 ? QStringLiteral("TfrmLieferanten") : QStringLiteral("TfrmKunden");
        lfdnr = Preise().Get_KUNLFRLFDNR();
    }
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse))
        GetMDIForm(*cls, this, 0, lfdnr, false);
}

// Does nothing on other pages, where the Enter key can also lead here in selection mode.
void TfrmArtikelpreise::LieferantenpreisWaehlen()
{
    // Only a supplier's price of the article serves the card.
    if (!Adressmodus() && ActiveZNDBObj == FP2)
        ChooseSelection();
}

// Works on FP1 directly and not through Preise(), so the tab in front does not matter. Both
// questions are asked before the wait cursor appears.
void TfrmArtikelpreise::MarkierteKundenEintragen()
{
    if (Adressmodus() || !FArtikel->Get_Active() || !FArtikel->ExistsDS())
        return;
    if (MsgBoxKeepingData(this, QStringLiteral("Möchten Sie wirklich alle markierten Kunden eintragen?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    const bool listenpreis =
        MsgBox(this, QStringLiteral("Soll der Listenpreis übernommen werden?"), MB_YESNO | MB_ICONQUESTION) == mrYes;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on each way out, also when an insert fails; otherwise the wait cursor
    // would stay for the whole application.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const qint64 artikel = FArtikel->Get_LFDNR();
    // The rows as they are now: another user may have added or removed some.
    FP1->Close();
    // Opened without InitFilter, so the filter on article and kind K from ArtikelPreiseLaden still
    // applies.
    FP1->Open();
    TZNObjHandle<TKunde> kunden = TKunde::GetObjHandle();
    kunden->Set_FltMark(1);
    kunden->Open();
    // Always the customer prices: a test on the supplier rows would find no
    // customer's row and give it a second one.
    for (kunden->First(); !kunden->Eof(); kunden->Next()) {
        const qint64 kunde = kunden->Get_LFDNR();
        // The search includes the from-quantity 0: a customer with just a price from 10 pieces
        // still gets a 0-row, while one who has a 0-row is skipped and keeps the price.
        if (FP1->FindArtikelpreise(TBcd(), kunde, artikel))
            continue;
        FP1->Insert();
        try {
            FP1->Set_KUNLFRLFDNR(int(kunde));
            FP1->Set_ARTIKELLFDNR(int(artikel));
            FP1->Set_ARTIKELSPERRE(false);
            FP1->Set_ABMEN(TBcd());
            // VK1 is the article's list price; it is written only if the user said yes to the
            // second question.
            if (listenpreis)
                FP1->Set_PREIS(FArtikel->Get_VK1());
            FP1->Post();
        } catch (...) {
            // An insert that failed is dropped before the error goes on; the remaining customers
            // are then not processed.
            if (FP1->State() != TDataSetState::dsBrowse)
                FP1->Cancel();
            throw;
        }
    }
    kunden->Close();
    // Reads the rows again so that the grid shows them as they are stored.
    FP1->Close();
    FP1->Open();
    DoPrintData();
}

// Prints the list the user is looking at, in the order of the active grid. In address mode the
// kind of the address picks a registered print module, and if none is found nothing is printed.
void TfrmArtikelpreise::Drucken()
{
    if (Adressmodus()) {
        if (!FAdresse->Get_Active() || !FAdresse->ExistsDS())
            return;
        const QString modul = FAdresse->Get_ART() == u"K" ? QStringLiteral("KunPreis") : QStringLiteral("LfrPreis");
        const TDruckModulItem *item = DruckModule().FindModul(modul);
        if (item && item->DruckenClass)
            SimplePrint(this, item->DruckenClass, modul, QStringLiteral("L"), FAdresse->Get_LFDNR(), FAdresse,
                        ActiveGridFrame->OrderByData());
        return;
    }
    if (!FArtikel->Get_Active() || !FArtikel->ExistsDS())
        return;
    const bool lieferanten = ActiveZNDBObj == FP2;
    auto drucken = std::make_unique<TDruckenArtikelpreiseArt>(QStringLiteral("L"));
    // The kind passed here matches the filter of the tab, L for suppliers and K for customers.
    // ExtInit has to come before the move below, which gives the print object to ShowDrucken and
    // leaves this pointer empty.
    drucken->ExtInit(FArtikel, lieferanten ? QStringLiteral("L") : QStringLiteral("K"), ActiveGridFrame->OrderByData(),
                     FArtikel->Get_LFDNR());
    ShowDrucken(this, lieferanten ? QStringLiteral("ArtPreis-L") : QStringLiteral("ArtPreis-K"), std::move(drucken),
                false);
}
