/*
 * Shows the turnover of one customer or supplier in linked lists: documents, open items, payments
 * and the positions of the selected document. ListeOeffnen sets the filters for the address, and
 * Suche adds year and status and reopens the first three lists. A change of document runs through
 * PrintData, which only starts a countdown; DataRefreshTimer then reads the positions.
 * FPositionenBeleg and FGezeigteAdresse remember what is on show, so repeated refreshes do not
 * read it again. The last focused grid decides what the goto opens.
 */
#include "addresses/kunumsatzfrm.h"

#include "addresses/kontaktfenster.h"
#include "addresses/kunumsatzgrid.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/znpoolobject.h"
#include "controls/zdhelpcontext.h"
#include "forms/navigatorpanelfra.h"
#include "forms/positionsbefehle.h"
#include "forms/znformrights.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"
#include "model/adressen.h"
#include "model/btobj.h"
#include "posting/postingerrors.h"
#include "posting/zahlungruecknahme.h"
#include "printing/btdrucken.h"
#include "printing/druckmodule.h"
#include "printwindows/druckenfrm.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/btkvcommunicate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The designed panel sizes.
constexpr int kRGBreite = 320, kZABreite = 320, kPosHoehe = 180;

// The record number as a filter: none (no address shown) finds nothing.
qint64 UmsatzAdresse(const TCustomAdressen *adresse, bool hat) { return hat ? adresse->Get_LFDNR() : -1; }

// A panel: a caption row (label, further controls) above the grid.
QWidget *UmsatzPanel(QLabel *caption, std::initializer_list<QWidget *> dazu, TfraGridBase *grid)
{
    // The grid gets the stretch, so extra height goes to the list and the caption row keeps its
    // own. The layouts take over the widgets passed in.
    auto *panel = new QWidget;
    auto *spalte = new QVBoxLayout(panel);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(caption);
    for (QWidget *w : dazu)
        kopf->addWidget(w);
    kopf->addStretch();
    spalte->addLayout(kopf);
    spalte->addWidget(grid, 1);
    return panel;
}

QLabel *UmsatzLabel(const char *name, const QString &text = QString())
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TfrmKunUmsatz::TfrmKunUmsatz(QWidget *parent) : TfrmAdrNebenfenster(parent)
{
    setWindowTitle(QStringLiteral("Kunden-Umsatzübersicht"));
}

void TfrmKunUmsatz::StartCreate()
{
    TfrmAdrNebenfenster::StartCreate();
    AllowDelete = true;
    FBelege = TAtrBst::GetObj();
    FPositionen = TQAtrpos::GetObj();
    FOffenePosten = TOffpos::GetObj();
    FZahlungen = TUmsatz::GetObj();
    // Only the payments get these three settings; they are the one list here that the window
    // deletes from.
    FZahlungen->AutoLock = true;
    FZahlungen->AutoRefresh = true;
    FZahlungen->AutoTransaction = true;
    fraRG = TfraGridBase::GetGridFrame<TfraGridQG5KURG>(this, FBelege);
    fraOP = TfraGridBase::GetGridFrame<TfraGridQG5KUOP>(this, FOffenePosten);
    fraZ = TfraGridBase::GetGridFrame<TfraGridQG5KUZ>(this, FZahlungen);
    fraPos = TfraGridBase::GetGridFrame<TfraGridQG5KUAtrpos>(this, FPositionen);
    // The documents are the window's main list, the address its master object. The base class
    // therefore looks after these two, while the other three objects are given back in
    // StartDestroy.
    SetObjekte(TAdressen::GetObj(), FBelege, fraRG, false);
    // The panel shows the address and steps through those of its kind.
    fraNavigator = TfraZNBase::GetFrame<TfraNavigatorPanel>(this);
    // The navigator panel takes the place of the base class's address label at the top.
    lblAdresse->setVisible(false);
    Inhalt->insertWidget(0, fraNavigator);
    // Needs the four grids created above, and the year field set at the end exists only after
    // CreateAktionen.
    CreateControls();
    CreateAktionen();
    for (TfraGridBase *grid : {fraRG, fraOP, fraZ, fraPos}) {
        grid->LoadGridSettings();
        grid->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { GeheZu(); }); };
    }
    // With this window as context, the connection to the application ends when the window is
    // destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *jetzt) { FokusGewechselt(jetzt); });
    // The stored text is taken unchecked; Jahr() treats anything unusable as no year.
    edtJahr->setText(UserSetup().ReadStringDef(QStringLiteral("KunumsatzFltJahr"), QString()));
}

void TfrmKunUmsatz::StartDestroy()
{
    // The panel lets go of the address object before the base class cleans it up.
    if (fraNavigator)
        fraNavigator->Set_ZNDBObject(nullptr);
    // The year field is created after the splitters and grids, so its presence shows that
    // everything saved here exists. Without it nothing is written and the stored settings stay.
    if (edtJahr) {
        UserSetup().WriteString(QStringLiteral("KunumsatzFltJahr"), edtJahr->text());
        UserSetup().WriteInteger(QStringLiteral("KunumsatzRGWidth"), splRG->sizes().value(0));
        // Index 1 is the payments panel and, in the next line, the positions panel. CreateControls
        // restores the values at the same indexes.
        UserSetup().WriteInteger(QStringLiteral("KunumsatzZAWidth"), splZA->sizes().value(1));
        UserSetup().WriteInteger(QStringLiteral("KunumsatzPosHeight"), splPos->sizes().value(1));
        for (TfraGridBase *grid : {fraRG, fraOP, fraZ, fraPos})
            grid->SaveGridSettings();
    }
    // The window owns the document and the address object; the other three
    // go back here, their grids let go of them first.
    if (fraPos) {
        // fraPos is the last grid created, so when it exists the other two do as well.
        for (TfraGridBase *grid : {fraOP, fraZ, fraPos})
            grid->SetDataSource(nullptr);
        DropPool(FPositionen);
        DropPool(FOffenePosten);
        DropPool(FZahlungen);
    }
    // PrintData returns at once when FPositionen is null, so a refresh during the rest of the
    // teardown does not touch a released object.
    FPositionen = nullptr;
    FOffenePosten = nullptr;
    FZahlungen = nullptr;
    TfrmAdrNebenfenster::StartDestroy();
    // Cleared only after the base class has finished, since it still works with the documents
    // until then.
    FBelege = nullptr;
}

void TfrmKunUmsatz::CreateControls()
{
    lblRechnungen = UmsatzLabel("lblRechnungen", QStringLiteral("Rechnungen:"));
    lblRGAnzahl = UmsatzLabel("lblRGAnzahl");
    lblOPAnzahl = UmsatzLabel("lblOPAnzahl");
    lblZAnzahl = UmsatzLabel("lblZAnzahl");
    lblPositionen = UmsatzLabel("lblPositionen", QStringLiteral("Positionen zu Rg."));
    lblPosBeleg = UmsatzLabel("lblPosBeleg");
    cbxStatus = new QComboBox;
    cbxStatus->setObjectName(QStringLiteral("cbxStatus"));
    cbxStatus->addItems({QStringLiteral("alle"), QStringLiteral("gebuchte"), QStringLiteral("reservierte")});
    // Starts with the booked documents. The connection below uses activated, which fires only for
    // a choice by the user, so this line starts no search.
    cbxStatus->setCurrentIndex(1);
    QWidget *rg = UmsatzPanel(lblRechnungen, {lblRGAnzahl, cbxStatus}, fraRG);
    QWidget *op = UmsatzPanel(UmsatzLabel("lblOffenePosten", QStringLiteral("Offene Posten:")), {lblOPAnzahl}, fraOP);
    QWidget *za = UmsatzPanel(UmsatzLabel("lblZahlungen", QStringLiteral("Zahlungen:")), {lblZAnzahl}, fraZ);
    QWidget *pos = UmsatzPanel(lblPositionen, {lblPosBeleg}, fraPos);
    // Three nested splitters: open items beside payments, the documents to the left of that pair,
    // and the positions below them all.
    splZA = new QSplitter(Qt::Horizontal);
    splZA->addWidget(op);
    splZA->addWidget(za);
    splRG = new QSplitter(Qt::Horizontal);
    splRG->addWidget(rg);
    splRG->addWidget(splZA);
    splPos = new QSplitter(Qt::Vertical);
    splPos->addWidget(splRG);
    splPos->addWidget(pos);
    Inhalt->addWidget(splPos, 1);
    const auto groesse = [](const char *key, int vorgabe) {
        return UserSetup().ReadIntegerDef(QLatin1String(key), vorgabe);
    };
    // Sizes act as proportions of the space there is. Without saved values the documents get 320
    // against 640 for the pair, which is split 320 to 320, so the three lists start about equally
    // wide.
    splRG->setSizes({groesse("KunumsatzRGWidth", kRGBreite), 2 * kRGBreite});
    splZA->setSizes({kZABreite, groesse("KunumsatzZAWidth", kZABreite)});
    splPos->setSizes({2 * kPosHoehe, groesse("KunumsatzPosHeight", kPosHoehe)});
    connect(cbxStatus, &QComboBox::activated, this, [this] { RunReportingErrors([this] { StatusGewechselt(); }); });
    resize(900, 560);
}

void TfrmKunUmsatz::CreateAktionen()
{
    AddToolbar({0});
    edtJahr = new QLineEdit(this);
    edtJahr->setObjectName(QStringLiteral("edtJahr"));
    edtJahr->setMaximumWidth(50);
    PlaceToolbarControl(new QLabel(QStringLiteral("Jahr"), this));
    PlaceToolbarControl(edtJahr);
    CreateToolbarButton(actTBSuche, true);
    // "Eintrag bearbeiten" opens the main program's windows: where the main
    // program is installed, or is the program running here.
    if (BrelvikPrg(BrelvikRowMain).Installed || WMCDReceiving())
        CreateToolbarButton(actTBGoto);
    else
        actTBGoto->setVisible(false);
    // Taking a payment back is found on the toolbar, not only by Ctrl+Del;
    // the caption says which of the lists it deletes from.
    actTBDelete->setText(QStringLiteral("Zahlung löschen"));
    actTBDelete->setToolTip(QStringLiteral("Die gewählte Zahlung löschen"));
    CreateToolbarButton(actTBDelete);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
    connect(edtJahr, &QLineEdit::editingFinished, this, [this] { JahrVerlassen(); });
    // Replaces whatever the action triggered before with one member function, run through
    // RunReportingErrors. The member pointer is captured by value because the connection outlives
    // this method.
    const auto run = [this](QAction *action, void (TfrmKunUmsatz::*handler)()) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    };
    run(actTBSuche, &TfrmKunUmsatz::Suche);
    run(actTBGoto, &TfrmKunUmsatz::GeheZu);
    run(actTBDelete, &TfrmKunUmsatz::ZahlungLoeschen);
    // Creates a print action owned by the window and connects it through run, so print errors are
    // reported in the same way.
    const auto druck = [this, &run](const char *name, const char *caption, void (TfrmKunUmsatz::*handler)()) {
        auto *a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QLatin1String(name));
        run(a, handler);
        return a;
    };
    actRechnungsliste = druck("actRechnungsliste", "Rechnungsliste drucken", &TfrmKunUmsatz::DruckeRechnungen);
    actOPListe = druck("actOPListe", "Offene Posten-Liste drucken", &TfrmKunUmsatz::DruckeOffenePosten);
    actZahlungsliste = druck("actZahlungsliste", "Zahlungsliste drucken", &TfrmKunUmsatz::DruckeZahlungen);
    AddMainMenuItem(QStringLiteral("Drucken"), 45)->addActions({actRechnungsliste, actOPListe, actZahlungsliste});
}

// The base class opens the address first, since the filter below needs its kind. ZeigeArt also
// runs without an address and then shows the customer captions.
void TfrmKunUmsatz::OpenMDIForm(qint64 lfdnr)
{
    TfrmAdrNebenfenster::OpenMDIForm(lfdnr);
    if (HatAdresse()) {
        // Stepping stays among the addresses of this kind.
        Adresse()->Set_FltArt(Adresse()->Get_ART());
        Adresse()->EnableSingleDS();
        fraNavigator->Set_ZNDBObject(Adresse());
    }
    ZeigeArt();
}

// Customer or supplier: the caption, the help and the labels.
void TfrmKunUmsatz::ZeigeArt()
{
    // No address counts as a customer. The kind is trimmed because the comparison needs exactly
    // "L".
    FLieferant = HatAdresse() && Adresse()->Get_ART().trimmed() == u"L";
    setWindowTitle(FLieferant ? QStringLiteral("Lieferanten-Umsatzübersicht") : QStringLiteral("Kunden-Umsatzübersicht"));
    SetHelpContext(this, FLieferant ? 1330 : 1200);
    lblRechnungen->setText(FLieferant ? QStringLiteral("Bestellungen:") : QStringLiteral("Rechnungen:"));
    lblPositionen->setText(FLieferant ? QStringLiteral("Positionen") : QStringLiteral("Positionen zu Rg."));
}

// Another address stepped to in the navigator panel: its lists.
void TfrmKunUmsatz::PrintMasterData()
{
    TfrmAdrNebenfenster::PrintMasterData();
    if (!fraNavigator)
        return;
    // The panel is refreshed on every call; the lists are reopened only when the address number
    // differs from the one last shown.
    fraNavigator->PrintData();
    // While the window opens, OpenMDIForm opens the lists itself.
    if (!InOpen() && UmsatzAdresse(Adresse(), HatAdresse()) != FGezeigteAdresse) {
        ListeOeffnen();
        ZeigeArt();
    }
}

// Showing the address: its documents of the overview's kinds, its open
// items and payments, then the search.
void TfrmKunUmsatz::ListeOeffnen()
{
    // Worked out here and not taken from FLieferant, because ZeigeArt updates that member only
    // after the lists are open.
    const bool lieferant = HatAdresse() && Adresse()->Get_ART().trimmed() == u"L";
    const qint64 adresse = UmsatzAdresse(Adresse(), HatAdresse());
    // Remembered before the search, so a PrintMasterData call for the same address does not open
    // the lists again.
    FGezeigteAdresse = adresse;
    TAtrBst &b = *FBelege;
    b.Close();
    // The filter is initialised before the new conditions are set. Year and status follow in
    // FilterSetzen, which Suche calls, so they must come after this.
    b.InitFilter();
    b.Set_FltArt(lieferant ? QStringLiteral("B") : QStringLiteral("A"));
    b.Set_FltKundenLfdnr(adresse);
    // Suppliers and customers differ in the document kinds switched on; the address and the later
    // year filter apply to both.
    if (lieferant) {
        b.Set_FltBE(true);
        b.Set_FltST(true);
    } else {
        b.Set_FltRG(true);
        b.Set_FltRB(true);
        b.Set_FltGS(true);
    }
    FOffenePosten->Close();
    FOffenePosten->InitFilter();
    FOffenePosten->Set_FltKundenLfdnr(adresse);
    FZahlungen->Close();
    FZahlungen->InitFilter();
    FZahlungen->Set_FltArt(lieferant ? QStringLiteral("B") : QStringLiteral("A"));
    FZahlungen->Set_FltKundenLfdnr(adresse);
    // The counts are taken after the search because they read the rows of the opened grids.
    Suche();
    ZeigeAnzahl();
}

// Only whole numbers from 1900 to 2500 count: " 2024 " gives 2024, while "24" or "abc" gives 0,
// which stands for no year.
int TfrmKunUmsatz::Jahr() const
{
    bool ok = false;
    const int jahr = edtJahr->text().trimmed().toInt(&ok);
    return ok && jahr >= 1900 && jahr <= 2500 ? jahr : 0;
}

// Clears an entry that Jahr() does not accept, so the field does not show a year that filters
// nothing. Leaving the field starts no search.
void TfrmKunUmsatz::JahrVerlassen()
{
    if (Jahr() == 0)
        edtJahr->clear();
}

void TfrmKunUmsatz::FilterSetzen()
{
    const int jahr = Jahr();
    FBelege->Set_FltJahr(jahr);
    FOffenePosten->Set_FltJahr(jahr);
    FZahlungen->Set_FltJahr(jahr);
    // Index 1 sets only the booked filter, index 2 only the reserved one, and index 0 neither. The
    // status applies to the documents alone; open items and payments are filtered by year only.
    FBelege->Set_FltGebucht(cbxStatus->currentIndex() == 1 ? 1 : 0);
    FBelege->Set_FltReserviert(cbxStatus->currentIndex() == 2 ? 1 : 0);
}

void TfrmKunUmsatz::Suche()
{
    FilterSetzen();
    FPositionen->Close();
    // -1 is neither a document nor the 0 that PrintData uses for none. The next PrintData
    // therefore sees a change and loads the positions again, even when the same document is
    // selected.
    FPositionenBeleg = -1;
    const std::pair<TZNDBObject *, TfraGridBase *> listen[] = {{FBelege, fraRG}, {FOffenePosten, fraOP}, {FZahlungen, fraZ}};
    for (const auto &[liste, grid] : listen) {
        liste->Close();
        // The order shown in the grid is passed on while the list is closed, so that opening it
        // reads the rows in that order.
        grid->OrderByGrid(liste);
        liste->Open();
        // Puts the cursor on the last row of the list.
        grid->Last();
    }
    DoPrintData();
}

void TfrmKunUmsatz::StatusGewechselt()
{
    // The counts must follow the search, which rereads the lists under the new status.
    Suche();
    ZeigeAnzahl();
}

void TfrmKunUmsatz::ZeigeAnzahl()
{
    lblRGAnzahl->setText(QString::number(fraRG->Model().rowCount()));
    lblOPAnzahl->setText(QString::number(fraOP->Model().rowCount()));
    lblZAnzahl->setText(QString::number(fraZ->Model().rowCount()));
}

// True only when the document object exists, is open and has a current record; callers rely on
// this before reading any of its fields.
bool TfrmKunUmsatz::HatBeleg() const { return FBelege && FBelege->Get_Active() && FBelege->ExistsDS(); }

// A new document chosen: its positions wait for the countdown.
void TfrmKunUmsatz::PrintData()
{
    TfrmAdrNebenfenster::PrintData();
    if (!FPositionen)
        return;
    // 0 stands for no document. The comparison below keeps a refresh on the same document from
    // closing and rereading its positions.
    const qint64 beleg = HatBeleg() ? FBelege->Get_LFDNR() : 0;
    if (beleg == FPositionenBeleg)
        return;
    FPositionenBeleg = beleg;
    // The old positions go at once, so they never stand under the number of the newly chosen
    // document while the wait lasts.
    FPositionen->Close();
    lblPosBeleg->setText(beleg ? QStringLiteral("%1 (bitte warten)").arg(FBelege->Get_AUFTRAGNR().trimmed()) : QString());
    // Each change of document sets the ticks to 5 again, so stepping quickly through the list does
    // not read the positions of every document passed.
    SetDataRefreshTicks(beleg ? 5 : 0);
}

void TfrmKunUmsatz::DataRefreshTimer()
{
    // The document may have gone since the countdown was started, so it is checked again.
    if (!HatBeleg())
        return;
    FPositionen->Close();
    FPositionen->Set_FltAuftragLfdnr(FBelege->Get_LFDNR());
    FPositionen->Open();
    ++FPositionenGelesen;
    // Replaces the waiting text once the positions are open.
    lblPosBeleg->setText(FBelege->Get_AUFTRAGNR().trimmed());
}

void TfrmKunUmsatz::FokusGewechselt(QWidget *jetzt)
{
    // When the focus moves elsewhere, for example to the toolbar or out of the application,
    // FokusGrid keeps its value. A click on the goto thus still knows the list used last.
    for (TfraGridBase *grid : {fraRG, fraOP, fraZ, fraPos})
        if (jetzt && grid->isAncestorOf(jetzt))
            FokusGrid = grid;
}

// Payments have no window to open. Open items and positions lead to their own target, and any
// other focus falls through to the selected document.
void TfrmKunUmsatz::GeheZu()
{
    const QString belegFenster = FLieferant ? QStringLiteral("TfrmBestellung") : QStringLiteral("TfrmAuftrag");
    if (FokusGrid == fraZ)
        return;
    if (FokusGrid == fraOP) {
        // The window follows the kind of the open item itself, not that of the address.
        if (FOffenePosten->Get_Active() && FOffenePosten->ExistsDS())
            OeffneFenster(FOffenePosten->Get_ART().trimmed() == u"B" ? QStringLiteral("TfrmOPBst") : QStringLiteral("TfrmOPAtr"),
                          this, FOffenePosten->Get_AUFTRAGLFDNR());
        return;
    }
    if (FokusGrid == fraPos) {
        if (!HatBeleg() || !FPositionen->Get_Active() || !FPositionen->ExistsDS())
            return;
        // Passes the position's number along with the document's, so the position can be shown
        // within its document.
        ZeigeBelegPosition(belegFenster, this, FBelege->Get_LFDNR(), FPositionen->Get_LFDNR());
        return;
    }
    if (HatBeleg())
        OeffneFenster(belegFenster, this, FBelege->Get_LFDNR());
}

// The print-data class of the module (registered by the documents) over
// the list's filter and the grid's order.
void TfrmKunUmsatz::ListeDrucken(const QString &modul, TZNDBObject *liste, TfraGridBase *grid)
{
    if (!HatBeleg())
        return;
    const TDruckModulItem *item = DruckModule().FindModul(modul);
    // An unknown module or one without a print class ends here without a message.
    if (!item || !item->DruckenClass)
        return;
    std::unique_ptr<TCustomBTDrucken> drucken = item->DruckenClass(QStringLiteral("L"));
    drucken->Init(liste, grid->OrderByData(), 0);
    // The print object is handed over, so ShowDrucken owns it and it must not be used here
    // afterwards.
    ShowDrucken(this, modul, std::move(drucken), false);
}

void TfrmKunUmsatz::DruckeRechnungen()
{
    ListeDrucken(FLieferant ? QStringLiteral("BstLBL") : QStringLiteral("AtrLAL"), FBelege, fraRG);
}

void TfrmKunUmsatz::DruckeOffenePosten()
{
    ListeDrucken(FLieferant ? QStringLiteral("OpoLBst") : QStringLiteral("OpoLAtr"), FOffenePosten, fraOP);
}

void TfrmKunUmsatz::DruckeZahlungen()
{
    // Goes by the kind of the selected document, not by FLieferant. Without a document this gives
    // the incoming payments, but ListeDrucken returns in that case.
    const bool einkauf = HatBeleg() && FBelege->Get_ART().trimmed() == u"B";
    ListeDrucken(einkauf ? QStringLiteral("Zahlungsausgang") : QStringLiteral("Zahlungseingang"), FZahlungen, fraZ);
}

void TfrmKunUmsatz::ZahlungLoeschen()
{
    // The right is checked before the row and the question; a DeleteRightIdent of 0 skips the
    // password.
    if (DeleteRightIdent != 0 && !FormPasswordOK(DeleteRightIdent))
        return;
    if (!FZahlungen->Get_Active() || !FZahlungen->ExistsDS())
        return;
    // Enter keeps the payment.
    if (MsgBoxKeepingData(this, QStringLiteral("Zahlung wirklich löschen?"), QStringLiteral("Löschen"),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo)
        != mrYes)
        return;
    try {
        ZahlungZuruecknehmen(*FZahlungen);
    } catch (const EOpBuchung &e) {
        // A refused posting is shown with its own message and the lists stay as they are. Other
        // errors pass on to RunReportingErrors, through which the action runs this method.
        MsgError(this, e.Message());
        return;
    }
    // Reads all three lists again, not just the payments, and lets PrintData load the positions
    // anew.
    Suche();
    ZeigeAnzahl();
}
