// The purchase window's print actions (documents posted and printed,
// labels, the document list), transfers and the delivery address.

#include "documents/bestellungfrm.h"

#include "base/zdmsgbox.h"
#include "documents/bestellunggrid.h"
#include "documents/bestellungkarte.h"
#include "documents/druckenlisten.h"
#include "forms/formularpoolklassen.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znformrights.h"
#include "model/atrbstobj.h"
#include "printwindows/druckenfrm.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace {

// One right covers the three label prints and the document list; the document prints and the mail
// action do not ask for it here.
constexpr int RechtDruckenEtiketten = 57350;

// %1 takes either "markierten " with its trailing space or nothing, so the text reads "alle
// markierten Bestellungen" for selection 1 and "alle Bestellungen" for selection 2.
const QString kArtEtikettHinweis = QStringLiteral(
    "Der Artikeletikettendruck ist nur für eine Bestellung möglich, und nicht für alle %1Bestellungen, wie von "
    "Ihnen im Menü <Drucken/Selektion> gewählt wurde. Es werden jetzt nur die Artikel der aktuellen Bestellung "
    "gedruckt!");

// Turns a print class into a factory: nothing is built here, and each call of the returned
// function makes a new object that the caller owns.
template <class TDrucken>
TDruckenClass DruckenKlasse()
{
    return [](const QString &druckTyp) -> std::unique_ptr<TCustomBTDrucken> {
        return std::make_unique<TDrucken>(druckTyp);
    };
}

} // namespace

// Keeps the print run, the menu caption and the three check marks in step, so change the selection
// through here. The menus must already exist.
void TfrmBestellung::SetPrintSelektion(int selektion)
{
    FDruckLauf->PrintSelektion = selektion;
    FSelektionItem->setText(TBestellungDruckLauf::SelektionCaption(selektion));
    const QAction *gewaehlt[] = {actMenDruckeBstAktuell, actMenDruckeBstMarkierte, actMenDruckeBstAlle};
    // The array order matches the selection numbers: selection 1 checks only
    // actMenDruckeBstMarkierte and clears the other two.
    for (int i = 0; i < 3; ++i)
        const_cast<QAction *>(gewaehlt[i])->setChecked(i == selektion);
}

void TfrmBestellung::Drucke(const std::function<void()> &lauf)
{
    // The list is set anew before each run, so the run works on the document object the window
    // holds now and not on one from an earlier print.
    FDruckLauf->Liste = AtrBst();
    lauf();
}

void TfrmBestellung::actMenDruckeBstExecute(int kind)
{
    Drucke([this, kind] { FDruckLauf->DruckePos(kind, false); });
}

// Print and mail take the same path through DruckeAktuelle and differ only in its flag, false here
// and true for mail.
void TfrmBestellung::actTBDruckenExecute()
{
    if (HatBelegAngezeigt())
        Drucke([this] { FDruckLauf->DruckeAktuelle(false); });
}

void TfrmBestellung::actTBSendMailExecute()
{
    if (HatBelegAngezeigt())
        Drucke([this] { FDruckLauf->DruckeAktuelle(true); });
}

// Picks the factory by class name; a name that matches none of the labels gives the document list.
// SimplePrint gets the window's documents along with the key.
void TfrmBestellung::SimpleDruck(const QString &klasse, const QString &modul, const QString &druckTyp, qint64 key)
{
    TDruckenClass drucken;
    if (klasse == u"TDruckenBstEtikettAdr")
        drucken = DruckenKlasse<TDruckenBstEtikettAdr>();
    else if (klasse == u"TDruckenBstEtikettSonstiges")
        drucken = DruckenKlasse<TDruckenBstEtikettSonstiges>();
    else if (klasse == u"TDruckenBstEtikettArt")
        drucken = DruckenKlasse<TDruckenBstEtikettArt>();
    else
        drucken = DruckenKlasse<TDruckenBstListe>();
    // The printout follows the grid's current sort order; without an active grid frame a default
    // order is passed.
    const TOrderByData sortierung = ActiveGridFrame ? ActiveGridFrame->OrderByData() : TOrderByData();
    SimplePrint(this, drucken, modul, druckTyp, key, AtrBst(), sortierung);
}

void TfrmBestellung::actMenDruckeEtikettAdrExecute()
{
    // The checks run left to right and stop at the first failure, so the pending edit is posted
    // before the right is asked and before the document's key is read.
    if (!PostPendingEdit() || !FormPasswordOK(RechtDruckenEtiketten) || !HatBelegAngezeigt())
        return;
    SimpleDruck(QStringLiteral("TDruckenBstEtikettAdr"), QStringLiteral("BstEAdr"), QStringLiteral("E"),
                AtrBst()->Get_LFDNR());
}

void TfrmBestellung::actMenDruckeEtikettSonstigesExecute()
{
    if (!PostPendingEdit() || !FormPasswordOK(RechtDruckenEtiketten) || !HatBelegAngezeigt())
        return;
    SimpleDruck(QStringLiteral("TDruckenBstEtikettSonstiges"), QStringLiteral("BstESon"), QStringLiteral("E"),
                AtrBst()->Get_LFDNR());
}

void TfrmBestellung::actMenDruckeEtikettArtExecute()
{
    if (!PostPendingEdit() || !FormPasswordOK(RechtDruckenEtiketten))
        return;
    // The message only informs: its answer is not used, and the print goes on with the current
    // document whatever the selection is.
    if (PrintSelektion() == 1 || PrintSelektion() == 2)
        MsgBox(this, kArtEtikettHinweis.arg(PrintSelektion() == 1 ? QStringLiteral("markierten ") : QString()),
               MB_OK | MB_ICONINFORMATION);
    if (!HatBelegAngezeigt())
        return;
    auto drucken = std::make_unique<TDruckenBstEtikettArt>(QStringLiteral("E"));
    // No list and an empty sort order are passed, so the key of the current document alone
    // determines what is printed.
    drucken->Init(nullptr, TOrderByData(), AtrBst()->Get_LFDNR());
    ShowDrucken(this, QStringLiteral("BstEArt"), std::move(drucken), false);
}

void TfrmBestellung::actMenDruckeListeExecute()
{
    if (!PostPendingEdit() || !FormPasswordOK(RechtDruckenEtiketten) || !HatBelegAngezeigt())
        return;
    // The key is 0 because the list is not tied to one document, yet a document must still be
    // displayed.
    SimpleDruck(QStringLiteral("TDruckenBstListe"), QStringLiteral("BstLBL"), QStringLiteral("L"), 0);
}

void TfrmBestellung::actMenUeberweisungenExecute()
{
    // The banking service asks the transfer right itself.
    ModuleRegistry().CallService(ServiceBanking,
                                 {{ArgModus, 1}, {ArgCaller, QVariant::fromValue(static_cast<QObject *>(this))}});
}

// ---- delivery address ---------------------------------------------------------------------------

void TfrmBestellung::edtLAdrNrCustomDlg()
{
    mnuLieferadresse->popup(edtLAdrNr->mapToGlobal(QPoint(0, edtLAdrNr->height())));
}

// First half of the pick: it opens the list window and returns, and the chosen record arrives
// later in RcvAuswahl.
void TfrmBestellung::LieferadresseWaehlen(const QString &fensterKlasse)
{
    if (!HatBelegAngezeigt() || !PostPendingEdit() || !CanEdit(true, false))
        return;
    const TFormClass *cls = ModuleRegistry().FindWindowClass(fensterKlasse);
    // A window class that is not registered ends the action quietly.
    if (!cls)
        return;
    if (TfrmZNBaseMDI *liste = GetMDIForm(*cls, this, 0, 0, false)) {
        // Set only once the list window exists and before Auswahl starts, because RcvAuswahl uses
        // this flag to tell a delivery address from the editor's own picks.
        FLieferAuswahl = true;
        liste->Auswahl(this);
    }
}

void TfrmBestellung::actMenKunLieferExecute()
{
    LieferadresseWaehlen(QStringLiteral("TfrmKunden"));
}

void TfrmBestellung::actTBDetailsucheExecute()
{
    TfrmAtrBst::actTBDetailsucheExecute();
    // The delivery-address number picks a customer.
    if (focusWidget() == edtLAdrNr)
        actMenKunLieferExecute();
}

void TfrmBestellung::actMenMabLieferExecute()
{
    LieferadresseWaehlen(QStringLiteral("TfrmMitarbeiter"));
}

void TfrmBestellung::actMenLfrLieferExecute()
{
    LieferadresseWaehlen(QStringLiteral("TfrmLieferanten"));
}

void TfrmBestellung::actMenClearLieferExecute()
{
    // DoEdit comes after the document check and must succeed before the address is removed.
    if (!HatBelegAngezeigt() || !DoEdit())
        return;
    LieferadresseEntfernen(*AtrBst());
    DoPrintData();
}

void TfrmBestellung::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    // A delivery address is the purchase window's own pick; everything else the editor takes.
    if (!FLieferAuswahl) {
        TfrmAtrBst::RcvAuswahl(sender, chosen);
        return;
    }
    // Calls the base window's handler directly and skips TfrmAtrBst, which would otherwise treat
    // the record as one of its own picks.
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    // Cleared before the null check, so a pick that returns nothing also ends the mode and the
    // next one goes to the editor again.
    FLieferAuswahl = false;
    if (!chosen || !HatBelegAngezeigt())
        return;
    // Only the record's number is handed over, the same way for customers, staff and suppliers.
    LieferadresseSetzen(*AtrBst(), chosen->Get_LFDNR());
    DoPrintData();
}
