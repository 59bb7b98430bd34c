// The editor's document life cycle: new, copy, continue-as, posting,
// cancelling, the open item and the deletion dialog. The rules live in the
// posting layer (posting/belegneu.h, posting/belegaktion.h); here the
// rights, the window's side and what is shown afterwards.

#include "documents/atrbst.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "db/znobjectdataset.h"
#include "documents/atrbstloeschen.h"
#include "documents/atrbstnummer.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znformrights.h"
#include "model/atrbstobj.h"
#include "model/atrkinds.h"
#include "model/btobj.h"
#include "posting/atrloeschen.h"
#include "posting/atrpostree.h"
#include "posting/belegbuchung.h"
#include "posting/belegneu.h"
#include "schema/btsetupobj.h"
#include "schema/miscdbmod.h"
#include "schema/boundstatement.h"
#include "schema/setupstores.h"

#include <QCloseEvent>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <utility>

namespace {

int BuchenRecht(bool auftrag) { return auftrag ? 49159 : 57351; }
int StornoRecht(bool auftrag) { return auftrag ? 49165 : 57352; }

QString FensterKlasse(bool auftrag)
{
    return auftrag ? QStringLiteral("TfrmAuftrag") : QStringLiteral("TfrmBestellung");
}

// The open window of the side's class (opened or raised); none when the class is not part of the program.
TfrmAtrBst *FensterDerSeite(bool auftrag, TfrmZNBase *caller, qint64 lfdnr = 0)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(FensterKlasse(auftrag));
    return cls ? qobject_cast<TfrmAtrBst *>(GetMDIForm(*cls, caller, 0, lfdnr, false)) : nullptr;
}

} // namespace

TBelegAktionEinst TfrmAtrBst::AktionEinst() const
{
    TBelegAktionEinst e;
    if (!HatBeleg())
        return e;
    e.MenBuchen = BelegBuchungsModus(*FAtrBst);
    e.SernrBuch = BelegSernrPruefung(*FAtrBst);
    const int art = FAtrBst->Get_AUFTRAGART() == 9 ? 4 : FAtrBst->Get_AUFTRAGART();
    const QString seite = FIsAuftrag ? QStringLiteral("Atr") : QStringLiteral("Bst");
    const QString kurz = AtrKurzzeichen(FAtrBst->Get_ART(), art).value_or(QString());
    if (!(FIsAuftrag && art == 1))
        e.OPBuchen = SysSetup().ReadString(seite + kurz + QStringLiteral("OPBuchen")).trimmed();
    e.SkontoArtikel = SysSetup().ReadBool(seite + QStringLiteral("SkontoArtikel"));
    e.GebuchteAenderbar = FEinst.GebuchteAenderbar;
    return e;
}

qint64 TfrmAtrBst::NeuerAuftrag(int kind, qint64 adressenLfdnr)
{
    if (!PostPendingEdit())
        return 0;
    VerlassenenNeuenBelegVerwerfen();
    const qint64 vorher = HatBeleg() ? FAtrBst->Get_LFDNR() : 0;
    NeuerBeleg(*FAtrBst, kind);
    const qint64 lfdnr = FAtrBst->Get_LFDNR();
    FNeuLfdnr = lfdnr;
    // The takeover asks the new document's positions (none), not the last one's.
    DoPrintData();
    DoPrintDetailData();
    // The one road for an address into a document: its terms and checks
    // come along, whoever asked for the document.
    if (adressenLfdnr != 0)
        AtrWriteKunde(adressenLfdnr);
    else if (TfrmZNBaseMDI *wahl = actKundenwahlExecute())
        FNeuWartet = {lfdnr, vorher, wahl};
    pgcMain->setCurrentWidget(tsKartei);
    MainPageChange();
    return lfdnr;
}

void TfrmAtrBst::RcvAuswahlCancel(TfrmZNBaseMDI *sender)
{
    TfrmZNBaseMDI::RcvAuswahlCancel(sender);
    const TNeuerBelegWartet neu = std::exchange(FNeuWartet, {});
    // Closed with "Schließen" the list leaves the new document to have its
    // customer typed in, or to go without one.
    if (neu.Lfdnr == 0 || sender != neu.Wahl || !sender->SelectionCancelled())
        return;
    // Once the choice's window is gone, the document shown again is the one before.
    QTimer::singleShot(0, this, [this, neu] { RunReportingErrors([this, neu] { NeuenBelegVerwerfen(neu); }); });
}

void TfrmAtrBst::NeuenBelegVerwerfen(const TNeuerBelegWartet &neu)
{
    // Only while it is still as it was made: shown, without partner and positions.
    if (!HatBeleg() || FAtrBst->Get_LFDNR() != neu.Lfdnr || FAtrBst->Get_KUNDENLFDNR() > 0
        || AtrBstHatPositionen(*FAPRoot))
        return;
    if (FAtrBst->State() == TDataSetState::dsEdit || FAtrBst->State() == TDataSetState::dsInsert)
        FAtrBst->Cancel();
    // The deletion gives the number back while it is the last one drawn.
    AtrLoeschen(*FAtrBst, FIsAuftrag, {neu.Lfdnr}, TAtrLoeschOptionen{}, true);
    // The list stays as it was, without the row, on the document shown before.
    FAtrBst->KickOut();
    if (neu.Vorher != 0)
        FAtrBst->FindLfdnr(neu.Vorher);
    DoPrintData();
    DoPrintDetailData();
}

void TfrmAtrBst::VerlassenenNeuenBelegVerwerfen()
{
    const qint64 lfdnr = std::exchange(FNeuLfdnr, 0);
    if (lfdnr == 0 || !FAtrBst)
        return;
    const bool gezeigt = HatBeleg() && FAtrBst->Get_LFDNR() == lfdnr;
    switch (NeuerBelegStand(FAtrBst->ZNDBProvider(), lfdnr)) {
    case TNeuerBelegStand::Gefuellt: return;
    case TNeuerBelegStand::Unberuehrt: break;
    case TNeuerBelegStand::OhnePositionen:
        if (!OhnePositionenBehalten(lfdnr))
            break;
        return;
    }
    if (gezeigt && (FAtrBst->State() == TDataSetState::dsEdit || FAtrBst->State() == TDataSetState::dsInsert))
        FAtrBst->Cancel();
    // The deletion gives the number back while it is the last one drawn.
    AtrLoeschen(*FAtrBst, FIsAuftrag, {lfdnr}, TAtrLoeschOptionen{}, true);
    if (gezeigt)
        FAtrBst->KickOut();
}

// A document with its customer (supplier) and nothing else is no offer or
// order yet: it stays only when the user says so (Enter, and a run without
// a person, leave it out).
bool TfrmAtrBst::OhnePositionenBehalten(qint64 lfdnr)
{
    const QString nummer =
        SelectValue(FAtrBst->ZNDBProvider(), QStringLiteral("select trim(AUFTRAGNR) from AUFTRAG where LFDNR=:LFDNR"),
                    {{QStringLiteral("LFDNR"), lfdnr}})
            .toString();
    const QString text = FIsAuftrag
                             ? Format(QStringLiteral("Der Auftrag %s hat keine Positionen.\r\n\r\nSoll er trotzdem "
                                                     "gespeichert bleiben? (Bei \"Nein\" wird er gelöscht)"),
                                      {nummer})
                             : Format(QStringLiteral("Die Bestellung %s hat keine Positionen.\r\n\r\nSoll sie "
                                                     "trotzdem gespeichert bleiben? (Bei \"Nein\" wird sie gelöscht)"),
                                      {nummer});
    return MsgBox(this, text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == mrYes;
}

void TfrmAtrBst::closeEvent(QCloseEvent *event)
{
    TfrmZNBaseMDI::closeEvent(event);
    if (event->isAccepted())
        RunReportingErrors([this] { VerlassenenNeuenBelegVerwerfen(); });
}

void TfrmAtrBst::done(int result)
{
    TfrmZNBaseMDI::done(result);
    // Still shown: the window stays (its pending edit was kept).
    if (!isVisible())
        RunReportingErrors([this] { VerlassenenNeuenBelegVerwerfen(); });
}

void TfrmAtrBst::actAtrNeuExecute(int tag)
{
    if (NewRightIdent != 0 && !FormPasswordOK(NewRightIdent))
        return;
    const TBelegZiel ziel = BelegZielAusTag(tag);
    if (ziel.Auftrag == FIsAuftrag) {
        NeuerAuftrag(tag == 9 ? 9 : ziel.Art, 0);
        return;
    }
    if (TfrmAtrBst *andere = FensterDerSeite(ziel.Auftrag, this))
        andere->NeuerAuftrag(ziel.Art, 0);
}

bool TfrmAtrBst::FortfuehrenAktiv(int tag) const
{
    return ::FortfuehrenAktiv(FIsAuftrag, HatBeleg() ? FAtrBst->Get_AUFTRAGART() : 0, tag);
}

// Before copying or continuing: the document saved with its positions numbered in tree order.
static bool VorKopie(TfrmAtrBst &fenster, int recht)
{
    if (recht != 0 && !FormPasswordOK(recht))
        return false;
    if (!fenster.HatBeleg())
        return false;
    fenster.DoPost();
    fenster.AtrBst()->Edit();
    fenster.APRoot()->Renumber();
    fenster.DoPost();
    return true;
}

void TfrmAtrBst::actAtrCPExecute(int tag)
{
    if (!VorKopie(*this, NewRightIdent))
        return;
    const qint64 kopie = KopiereAuftrag(tag, FAtrBst->Get_LFDNR());
    OpenAtrBstByLfdnr(kopie);
    DoPrintData();
}

void TfrmAtrBst::actAtrFFExecute(int tag)
{
    if (!VorKopie(*this, NewRightIdent))
        return;
    if (FAtrBst->Get_KADRAUFTRAGSSPERRE()) {
        MsgError(this, FIsAuftrag ? QStringLiteral("Für den Kunden wurde eine Auftragssperre verhängt,\r\nder Auftrag "
                                                   "kann deshalb nicht fortgeführt werden!")
                                  : QStringLiteral("Für den Lieferanten wurde eine Auftragssperre verhängt,\r\ndie "
                                                   "Bestellung kann deshalb nicht fortgeführt werden!"));
        return;
    }
    if (FAtrBst->Get_FORTGEFUEHRTLFDNR() != 0) {
        const QString nummer = FAtrBst->Get_FATRAUFTRAGNR().trimmed();
        const QString text =
            FIsAuftrag ? QStringLiteral("Dieser Auftrag wurde bereits unter der Atr.Nr. %1 fortgeführt!\r\nMöchten Sie "
                                        "den Auftrag jetzt wirklich nochmal fortführen?")
                       : QStringLiteral("Diese Bestellung wurde bereits unter der Bst.Nr. %1 fortgeführt!\r\nMöchten "
                                        "Sie die Bestellung jetzt wirklich nochmal fortführen?");
        if (MsgBoxKeepingData(this, text.arg(nummer),
                              FIsAuftrag ? QStringLiteral("Auftrag fortführen") : QStringLiteral("Bestellung fortführen"),
                              MB_YESNO | MB_ICONQUESTION, mrNo)
            != mrYes)
            return;
    }
    qint64 neu = 0;
    {
        // Shown again whatever the continuation did: the source changed with it.
        const auto zeigen = qScopeGuard([this] { NachAktion(); });
        neu = FortfuehrenAuftrag(tag, FAtrBst->Get_LFDNR());
    }
    OpenAtrBstByLfdnr(neu);
    // Sales discounts are no purchase terms: the purchase window starts the new order without them.
    if (FIsAuftrag && !BelegZielAusTag(tag).Auftrag)
        if (TfrmAtrBst *einkauf = FensterDerSeite(false, this, neu))
            einkauf->RabattEntfernen(neu);
    DoPrintData();
}

void TfrmAtrBst::RabattEntfernen(qint64 lfdnr)
{
    if (!HatBeleg() || FAtrBst->Get_LFDNR() != lfdnr || FAtrBst->Get_RABATT().IsZero() || FAtrBst->Get_ERLEDIGT()
        || FAtrBst->Get_GEBUCHT())
        return;
    if (!DoEdit())
        return;
    FAtrBst->Set_RABATT(TBcd(0));
    AtrChangeRabatt(TBcd(0));
    DoPrintData();
}

void TfrmAtrBst::NachAktion()
{
    if (FAtrBst->Get_Active() && FAtrBst->ExistsDS())
        FAtrBst->RefreshRow();
    DoPrintData();
    DoPrintDetailData();
    SetButtonRefreshTimer(6);
}

// Posting and cancelling: saved first, the side's right asked; afterwards
// the row is shown again and the open article windows read their changed
// stock figures again, whatever the action did.
static void Lagerbewegung(TfrmAtrBst &fenster, int recht, const std::function<void()> &aktion)
{
    if (!fenster.HatBeleg())
        return;
    fenster.DoPost();
    if (!FormPasswordOK(recht))
        return;
    const auto nachher = qScopeGuard([&fenster] {
        fenster.NachAktion();
        if (const TFormClass *artikel = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")))
            SendFormClassMessage(&fenster, *artikel, 103);
    });
    aktion();
}

void TfrmAtrBst::actMenAtrBuchenExecute()
{
    Lagerbewegung(*this, BuchenRecht(FIsAuftrag), [this] {
        switch (BelegBuchenAktion(*FAtrBst, AktionEinst())) {
        case TBuchenErgebnis::RGDatumFehlt:
            pgcMain->setCurrentWidget(tsKartei);
            pgcPos->setCurrentWidget(tsKopfdaten);
            if (QWidget *datum = RGDatumControl(); datum && datum->isEnabled())
                datum->setFocus();
            MsgError(this, QStringLiteral("Bitte geben Sie ein Rechnungsdatum ein."));
            break;
        case TBuchenErgebnis::Einstellungen:
            if (const TFormClass *optionen = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmEinstellungen")))
                SimpleShowModal(*optionen);
            break;
        default:
            break;
        }
    });
}

void TfrmAtrBst::actMenAtrStornierenExecute()
{
    Lagerbewegung(*this, StornoRecht(FIsAuftrag), [this] { BelegStornierenAktion(*FAtrBst); });
}

void TfrmAtrBst::actTBOPExecute()
{
    if (!HatBeleg())
        return;
    DoPost();
    const qint64 lfdnr = FAtrBst->Get_LFDNR();
    const TOPErgebnis ergebnis = BelegOPAktion(*FAtrBst, AktionEinst());
    if (ergebnis == TOPErgebnis::Angelegt || ergebnis == TOPErgebnis::Fehlt)
        NachAktion();
    if (ergebnis != TOPErgebnis::Vorhanden && ergebnis != TOPErgebnis::Angelegt)
        return;
    // The open-items window of the side, on the document's open item.
    const QString klasse = FIsAuftrag ? QStringLiteral("TfrmOPAtr") : QStringLiteral("TfrmOPBst");
    const QVariant offpos = SelectValue(FAtrBst->ZNDBProvider(),
                                        QStringLiteral("select min(LFDNR) from OFFPOS where AUFTRAGLFDNR=:LFDNR"),
                                        {{QStringLiteral("LFDNR"), lfdnr}});
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse))
        GetMDIForm(*cls, this, 0, offpos.toLongLong(), false);
}

void TfrmAtrBst::actAtrLoeschenExecute()
{
    if (!ModuleRegistry().HasService(ServiceAtrLoesch) || !HatBeleg())
        return;
    if (DeleteRightIdent != 0 && !FormPasswordOK(DeleteRightIdent))
        return;
    DoPost();
    const TAtrLoeschFakten fakten = AtrLoeschFakten(*FAtrBst);
    if (!ModuleRegistry().CallService(ServiceAtrLoesch, fakten.ToMap()).toBool())
        return;
    const TListenNachbarn nachbarn = ListenNachbarn(*FAtrBst);
    OpenActiveZNDBObj(true, 0, 0);
    for (qint64 lfdnr : {nachbarn.Aktuell, nachbarn.Naechster, nachbarn.Vorheriger})
        if (lfdnr != 0 && FAtrBst->FindLfdnr(lfdnr))
            return DoPrintData();
    FAtrBst->First();
    DoPrintData();
}

void TfrmAtrBst::actMenSamRGErstExecute()
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAtrSamRG"));
    if (!cls || !FIsAuftrag)
        return;
    DoPost();
    GetMDIDialog(*cls, this, FAtrBst, 0, nullptr, nullptr, nullptr, 0);
}
