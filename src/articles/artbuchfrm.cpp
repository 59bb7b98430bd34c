/*
 * Lists the stock bookings of one article with the serial numbers of the current booking, and
 * leads on to a new booking or to the order behind one. Data runs in three stages: PrintMasterData
 * reacts to the article, ListeOeffnen filters and opens its bookings, and PrintData loads the
 * serial numbers of the current booking. Filter combos, refresh, a closing child window and
 * activation all go through ListeOeffnen, which does nothing without an article. The combos'
 * choice is kept in the user's setup from one window to the next.
 */
#include "articles/artbuchfrm.h"

#include "articles/artbuchneufrm.h"
#include "articles/lagergrid.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/znpoolobject.h"
#include "forms/moduleregistry.h"
#include "forms/navigatorpanelfra.h"
#include "model/btobj.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kFltLager = QStringLiteral("ArtbuchFltLager");
const QString kFltArt = QStringLiteral("ArtbuchFltArt");

// The combo on the stored text; a text that is no entry selects the first.
void ArtbuchComboText(QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(std::max(0, combo->findText(text)));
}

} // namespace

void TfraGridQG5ABArtbuch::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdArtbuch");
    view.Columns = {LagerGridSpalte("colBUCHUNGSDATUM", "BUCHUNGSDATUM", "Buchungsdatum", 80),
                    LagerGridSpalte("colBUCHUNGSART", "BUCHUNGSART", "Buchungsart", 60),
                    LagerGridSpalte("colLAGER", "LAGER", "Lager", 90),
                    LagerGridSpalte("colBEWEGUNG", "BEWEGUNG", "Bewegung", 70),
                    LagerGridSpalte("colBESTANDNEU", "BESTANDNEU", "Bestand neu", 70),
                    LagerGridSpalte("colBESTANDLAGERNEU", "BESTANDLAGERNEU", "Bestand Lager neu", 80),
                    LagerGridSpalte("colBEMERKUNG", "BEMERKUNG", "Bemerkung", 180),
                    LagerGridSpalte("colEKPREIS", "EKPREIS", "Einkaufspreis", 70),
                    LagerGridSpalte("colLAGERUMBUCHUNG", "LAGERUMBUCHUNG", "Lager Umbuchung", 90),
                    LagerGridSpalte("colANGELEGTAM", "ANGELEGTAM", "Angelegt am", 110),
                    LagerGridSpalte("colANGELEGTVON", "ANGELEGTVON", "Angelegt von", 60),
                    LagerGridSpalte("colLFDNR", "LFDNR", "LFDNR", 50, true)};
    Design.Views = {view};
    // InitGrid gets the view stored in Design, since the local one ends with this method.
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
}

void TfraGridQG5ABArtsernr::StartCreate()
{
    TfraGridQG5::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdArtsernr");
    view.Columns = {LagerGridSpalte("colSERIENNR", "SERIENNR", "Seriennr.", 120),
                    LagerGridSpalte("colARTARTIKELNR", "ARTARTIKELNR", "Artikelnr.", 90),
                    LagerGridSpalte("colKUNNR", "KUNNR", "Kundennr.", 70),
                    LagerGridSpalte("colLIEFERANTNR", "LIEFERANTNR", "Lieferantennr.", 70),
                    LagerGridSpalte("colATRAUFTRAGNR", "ATRAUFTRAGNR", "Auftragnr.", 70),
                    LagerGridSpalte("colBSTAUFTRAGNR", "BSTAUFTRAGNR", "Bestellungnr.", 70),
                    LagerGridSpalte("colDATUMVERKAUF", "DATUMVERKAUF", "Datum Verkauf", 80),
                    LagerGridSpalte("colGARANTIEVERKAUF", "GARANTIEVERKAUF", "Garantie Verkauf", 80),
                    LagerGridSpalte("colDATUMEINKAUF", "DATUMEINKAUF", "Datum Einkauf", 80),
                    LagerGridSpalte("colGARANTIEEINKAUF", "GARANTIEEINKAUF", "Garantie Einkauf", 80),
                    LagerGridSpalte("colFREIFELD1", "FREIFELD1", "Freifeld 1", 80),
                    LagerGridSpalte("colFREIFELD2", "FREIFELD2", "Freifeld 2", 80),
                    LagerGridSpalte("colGEAENDERTAM", "GEAENDERTAM", "Geändert Am", 110),
                    LagerGridSpalte("colGEAENDERTVON", "GEAENDERTVON", "Geändert Von", 60),
                    LagerGridSpalte("colLFDNR", "LFDNR", "LFDNR", 50, true)};
    Design.Views = {view};
    InitGrid(&Design.Views[0], QStringLiteral("colLFDNR"), QString(), 1);
    LabelFreifeld(QStringLiteral("Artsernr"));
}

// Counterpart of the three GetObj calls in StartCreate; an object added there needs its line here.
TfrmArtbuch::~TfrmArtbuch()
{
    DropPool(FArtikel);
    DropPool(FBuchungen);
    DropPool(FSeriennummern);
}

void TfrmArtbuch::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtbuch"));
    setWindowTitle(QStringLiteral("Artikelbuchung"));
    FArtikel = TArtikel::GetObj();
    FArtikel->AutoLock = FArtikel->AutoRefresh = FArtikel->AutoTransaction = true;
    FArtikel->EnableSingleDS();
    FBuchungen = TArtbuch::GetObj();
    FBuchungen->AutoLock = FBuchungen->AutoRefresh = FBuchungen->AutoTransaction = true;
    FBuchungen->DisableFetchDynamic();
    FSeriennummern = TArtsernr::GetObj();
    FSeriennummern->DisableFetchDynamic();
    // Sets the roles used below: the article is the master handled by PrintMasterData, the
    // bookings are the active list handled by PrintData.
    ActiveZNDBObj = FBuchungen;
    MasterZNDBObj = FArtikel;

    fraNavigator = TfraZNBase::GetFrame<TfraNavigatorPanel>(this);
    fraNavigator->Set_ZNDBObject(FArtikel);
    fraGrid = TfraGridBase::GetGridFrame<TfraGridQG5ABArtbuch>(this, FBuchungen);
    fraGrid->setObjectName(QStringLiteral("fraGridArtbuch"));
    fraGrid->GridSettingsPrefix = objectName();
    ActiveGridFrame = fraGrid;
    fraGridSernr = TfraGridBase::GetGridFrame<TfraGridQG5ABArtsernr>(this, FSeriennummern);
    fraGridSernr->setObjectName(QStringLiteral("fraGridABArtsernr"));
    // This grid is not the ActiveGridFrame; its column settings are loaded in OpenMDIForm and
    // saved in StartDestroy by explicit calls.
    fraGridSernr->GridSettingsPrefix = objectName();

    cbxLager = new QComboBox(this);
    cbxLager->setObjectName(QStringLiteral("cbxLager"));
    cbxArt = new QComboBox(this);
    cbxArt->setObjectName(QStringLiteral("cbxArt"));
    // The order is fixed: BuchungsartFilter turns the index of an entry into the stored kind, so a
    // new or moved entry needs the same change in its table.
    cbxArt->addItems({QStringLiteral("Alle Arten"), QStringLiteral("Abgang oder Zugang"),
                      QStringLiteral("Inventurbuchung"), QStringLiteral("Umbuchung zwischen 2 Lagern")});
    // The warehouses have to be in the combo before the stored name is looked up, or the search
    // would end at the first entry.
    FuelleLager();
    if (SetupStoresExist()) {
        ArtbuchComboText(cbxLager, UserSetup().ReadStringDef(kFltLager, QStringLiteral("Alle Lager")));
        ArtbuchComboText(cbxArt, UserSetup().ReadStringDef(kFltArt, QStringLiteral("Alle Arten")));
    }
    // Connected only after the stored choice is set, so that restoring it does not open the list.
    for (QComboBox *combo : {cbxLager, cbxArt})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { RunReportingErrors([this] { ListeOeffnen(); }); });

    // Removes every receiver of the action, the base window's included; otherwise its handling
    // would run besides the one connected here. The same goes for the two actions below.
    disconnect(actTBNew, &QAction::triggered, nullptr, nullptr);
    connect(actTBNew, &QAction::triggered, this, [this] { RunReportingErrors([this] { NeueBuchung(); }); });
    disconnect(actTBGoto, &QAction::triggered, nullptr, nullptr);
    connect(actTBGoto, &QAction::triggered, this, [this] { RunReportingErrors([this] { GeheZuBeleg(); }); });
    disconnect(actTBRefresh, &QAction::triggered, nullptr, nullptr);
    connect(actTBRefresh, &QAction::triggered, this, [this] { RunReportingErrors([this] { ListeOeffnen(); }); });
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBNew, actTBGoto, actTBClose});
    CreateHelpButton();

    auto *filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Lager:"), this));
    filter->addWidget(cbxLager);
    filter->addWidget(new QLabel(QStringLiteral("Buchungsart:"), this));
    filter->addWidget(cbxArt);
    filter->addStretch();
    panSeriennummern = new QWidget(this);
    auto *sernr = new QVBoxLayout(panSeriennummern);
    sernr->setContentsMargins(0, 0, 0, 0);
    sernr->addWidget(new QLabel(QStringLiteral("Seriennummern zur Buchung"), panSeriennummern));
    sernr->addWidget(fraGridSernr);
    splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(fraGrid);
    splitter->addWidget(panSeriennummern);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraNavigator);
    layout->addLayout(filter);
    layout->addWidget(splitter, 1);
    resize(820, 520);
}

// The choice is read while the combos still exist. The navigator lets go of the article here
// because the destructor drops that object later.
void TfrmArtbuch::StartDestroy()
{
    if (SetupStoresExist()) {
        // The text is stored and not the index, since the position of a warehouse depends on the
        // warehouses present and could mean another one next time.
        UserSetup().WriteString(kFltLager, cbxLager->currentText());
        UserSetup().WriteString(kFltArt, cbxArt->currentText());
    }
    fraNavigator->Set_ZNDBObject(nullptr);
    fraGridSernr->SaveGridSettings();
    TfrmZNBaseMDI::StartDestroy();
}

void TfrmArtbuch::FuelleLager()
{
    // Clearing and filling change the current index, which would otherwise open the list with a
    // half-filled combo.
    const QSignalBlocker block(cbxLager);
    cbxLager->clear();
    // Each entry carries its warehouse number as data, 0 for all of them. Without the globals this
    // stays the only entry.
    cbxLager->addItem(QStringLiteral("Alle Lager"), qint64(0));
    if (!BTGlobalsExist())
        return;
    TBTGLager &lager = BTGLager();
    for (int i = 0; i < lager.count(); ++i)
        cbxLager->addItem(lager.Get_Items(i)->LAGER, lager.Get_Items(i)->LFDNR);
}

bool TfrmArtbuch::HatArtikel() const
{
    return FArtikel->Get_Active() && FArtikel->ExistsDS();
}

void TfrmArtbuch::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    fraGridSernr->LoadGridSettings();
    // Without a number the window stays open and empty; the other methods test HatArtikel before
    // they read the article.
    if (lfdnr == 0)
        return;
    // Closing waits for the event loop, because the caller is still busy opening this window.
    if (!FArtikel->OpenLfdnr(lfdnr)) {
        // The article is gone: nothing to list.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    DoPrintMasterData();
}

QString TfrmArtbuch::BuchungsartFilter(int index)
{
    static const char *const arten[] = {"", "AZ", "Inv", "Umb"};
    // Maps the combo's index to the kind as it is stored: 1 gives "AZ", 2 "Inv", 3 "Umb". An index
    // outside the table, such as -1 for no choice, is treated like 0, "Alle Arten".
    return QLatin1String(index >= 0 && index <= 3 ? arten[index] : "");
}

void TfrmArtbuch::PrintMasterData()
{
    TfrmZNBaseMDI::PrintMasterData();
    fraNavigator->PrintData();
    // HatArtikel comes first, as the flag can be read only from an existing row. Hiding the panel
    // takes the label and the grid away together.
    const bool seriennummern = HatArtikel() && FArtikel->Get_SERIENNRAKTIV();
    panSeriennummern->setVisible(seriennummern);
    ListeOeffnen();
}

void TfrmArtbuch::ListeOeffnen()
{
    if (!HatArtikel())
        return;
    // Starts from a cleared filter, so no condition from the last call is left, then sets all
    // three again. With the third combo entry chosen and its warehouse numbered 7 the filter is 7;
    // the first entry gives 0.
    FBuchungen->InitFilter();
    FBuchungen->Set_FltArtikelLfdnr(FArtikel->Get_LFDNR());
    FBuchungen->Set_FltLagerLfdnr(cbxLager->currentIndex() > 0 ? cbxLager->currentData().toLongLong() : 0);
    FBuchungen->Set_FltBuchungsArt(BuchungsartFilter(cbxArt->currentIndex()));
    FBuchungen->DisableControls();
    {
        // The views stay still while the list opens and jumps to its last row, so they do not
        // follow the rows in between. The guard switches them on again even if opening throws.
        const auto enable = qScopeGuard([this] { FBuchungen->EnableControls(); });
        FBuchungen->Open();
        FBuchungen->Last();
    }
    // Called after the controls are back on, so the serial numbers are loaded for the last
    // booking, the one now current.
    DoPrintData();
}

void TfrmArtbuch::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    if (!HatArtikel() || !FArtikel->Get_SERIENNRAKTIV() || !FBuchungen->Get_Active() || !FBuchungen->ExistsDS()) {
        // Closed and not just left alone: otherwise the serial numbers of the booking shown before
        // would stay in the grid.
        FSeriennummern->Close();
        return;
    }
    FSeriennummern->InitFilter();
    FSeriennummern->Set_FltArtbuchLfdnr(FBuchungen->Get_LFDNR());
    FSeriennummern->Open();
}

void TfrmArtbuch::NeueBuchung()
{
    if (!HatArtikel())
        return;
    // The dialog works with this window's own article object, so the article must stay open while
    // it is up. The new booking appears in the list when RcvClose opens it again.
    GetMDIDialog(TFormClass::Of<TfrmArtbuchneu>(), this, FArtikel, FArtikel->Get_LFDNR(), nullptr, nullptr, nullptr,
                 0);
}

void TfrmArtbuch::RcvClose(TfrmZNBaseMDI *sender)
{
    TfrmZNBaseMDI::RcvClose(sender);
    ListeOeffnen();
}

void TfrmArtbuch::FormActivate()
{
    // Bookings may have been made elsewhere while another window was active, so the list is read
    // again. This makes the last booking current, whichever one was chosen before.
    TfrmZNBaseMDI::FormActivate();
    if (HatArtikel())
        ListeOeffnen();
}

// Finds the order or purchase order a booking came from. A booking with number 0 has none and
// skips the query; a number that yields no kind ends in the same message.
void TfrmArtbuch::GeheZuBeleg()
{
    if (!FBuchungen->Get_Active() || !FBuchungen->ExistsDS())
        return;
    const qint64 beleg = FBuchungen->Get_ATRBSTLFDNR();
    const QVariant art = beleg == 0 ? QVariant()
                                    : SelectValue(FBuchungen->ZNDBProvider(),
                                                  QStringLiteral("select ART from AUFTRAG where LFDNR=:LFDNR"),
                                                  {{QStringLiteral("LFDNR"), beleg}});
    if (!art.isValid()) {
        MsgBox(QStringLiteral("Dieser Eintrag wurde nicht durch ein Auftrag oder eine Bestellung angelegt."));
        return;
    }
    // The kind "A" opens TfrmAuftrag, any other value TfrmBestellung.
    const QString fenster = art.toString() == QLatin1String("A") ? QStringLiteral("TfrmAuftrag")
                                                                 : QStringLiteral("TfrmBestellung");
    // The window is looked up by its class name, so this code does not depend on the order
    // windows. If no such class is registered, nothing happens.
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(fenster))
        GetMDIForm(*cls, this, 0, beleg, false);
}
