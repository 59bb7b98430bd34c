// The editor's commands on one position that concern serial numbers:
// "Seriennummern w&ählen", deleting a position (its serial numbers asked
// about and released) and the serial-number check before posting.

#include "documents/atrbst.h"

#include "base/zdmsgbox.h"
#include "db/znpoolobject.h"
#include "documents/atrposgrid.h"
#include "model/atrbstobj.h"
#include "model/btobj.h"
#include "posting/atrpostree.h"
#include "posting/postingservices.h"
#include "posting/sernrcheck.h"

#include <QAction>
#include <QItemSelectionModel>

void TfrmAtrBst::PositionsAktionen()
{
    const auto aktion = [this](const QString &text, const char *name, void (TfrmAtrBst::*handler)()) {
        auto *action = new QAction(text, vstAtrpos);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this,
                [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
        vstAtrpos->addAction(action);
        return action;
    };
    actPosDelete = aktion(QStringLiteral("Löschen"), "actPosDelete", &TfrmAtrBst::actPosDeleteExecute);
    // No keys of its own: Ctrl+Del deletes the document in this window, and
    // one key sequence for two commands would start neither.
    actPosSeriennummern =
        aktion(QStringLiteral("Seriennummern w&ählen"), "actPosSeriennummern", &TfrmAtrBst::actPosSeriennummernExecute);
    vstAtrpos->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The enabled state follows the focused position.
    connect(vstAtrpos->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { actPosSeriennummern->setEnabled(actPosSeriennummernUpdate()); });
}

TAPNode *TfrmAtrBst::ImBearbeiten(qint64 position)
{
    // Starting the edit re-reads the document and shows its positions anew:
    // the position is looked up again by its key.
    if (FAtrBst->State() != TDataSetState::dsBrowse)
        return FAPRoot->APTSearch(position);
    const int spalte = vstAtrpos->FocusedColumn();
    FAtrBst->Edit();
    TAPNode *node = FAPRoot->APTSearch(position);
    if (node)
        vstAtrpos->FocusCell(node, spalte >= 0 ? spalte : int(TAtrposGrid::spArtikelnr));
    return node;
}

bool TfrmAtrBst::CheckExistsSernr(const TAPNode *node)
{
    if (!node)
        return false;
    if (node->SERIENNRAKTIV)
        return true;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (CheckExistsSernr(node->APChild(i)))
            return true;
    return false;
}

void TfrmAtrBst::DeleteSernr(TAPNode *node)
{
    for (int i = 0; i < node->ChildCount(); ++i)
        DeleteSernr(node->APChild(i));
    if (!node->SERIENNRAKTIV || node->LFDNR == 0)
        return;
    TZNObjHandle<TArtsernr> sernr = TArtsernr::GetObjHandle();
    if (FIsAuftrag)
        sernr->ClearAtrpos(node->LFDNR);
    else
        sernr->ClearBstpos(node->LFDNR);
    node->SERIENNRANZ = 0;
    node->Changed = true;
}

bool TfrmAtrBst::actPosSeriennummernUpdate() const
{
    const TAPNode *node = HatBeleg() && vstAtrpos ? vstAtrpos->FocusedNode() : nullptr;
    return node && node->ARTIKELLFDNR > 0 && node->SERIENNRAKTIV;
}

void TfrmAtrBst::actPosSeriennummernExecute()
{
    if (!actPosSeriennummernUpdate())
        return;
    const qint64 position = vstAtrpos->FocusedNode()->LFDNR;
    // The dialog works on the stored rows.
    DoPost();
    TAPNode *node = FAPRoot->APTSearch(position);
    if (!node)
        return;
    TSernrAuswahl auswahl;
    auswahl.Menge = node->MENGE;
    auswahl.Anzahl = node->SERIENNRANZ;
    auswahl.AuftragLfdnr = FAtrBst->Get_LFDNR();
    auswahl.ArtikelLfdnr = node->ARTIKELLFDNR;
    auswahl.AdressenLfdnr = FAtrBst->Get_KUNDENLFDNR();
    auswahl.AtrposLfdnr = node->LFDNR;
    auswahl.LagerLfdnr = node->LAGERLFDNR;
    auswahl.MengeAenderbar = false;
    const bool gezeigt = ShowSernrAuswahl(auswahl);
    node = ImBearbeiten(position);
    if (!node)
        return;
    if (gezeigt)
        node->SERIENNRANZ = auswahl.Anzahl;
    node->Changed = true;
    vstAtrpos->FocusCell(node, TAtrposGrid::spSernr);
    vstAtrpos->viewport()->update();
}

void TfrmAtrBst::actPosDeleteExecute()
{
    TAPNode *node = HatBeleg() && vstAtrpos ? vstAtrpos->FocusedNode() : nullptr;
    if (!node || !CanEdit(true, false))
        return;
    node = ImBearbeiten(node->LFDNR);
    if (!node)
        return;
    const bool gebucht = FAtrBst->Get_GEBUCHT() || FAtrBst->Get_RESERVIERT() || node->ARTGEBUCHT || node->ARTRESERVIERT;
    if (gebucht && !FEinst.GebuchteAenderbar) {
        MsgError(this, FIsAuftrag ? QStringLiteral("Ein gebuchter oder reservierter Auftrag kann nicht geändert werden.")
                                  : QStringLiteral("Eine gebuchte oder reservierte Bestellung kann nicht geändert "
                                                   "werden."));
        return;
    }
    TAPNode *danach = static_cast<TAPNode *>(node->NextSibling());
    if (!danach)
        danach = static_cast<TAPNode *>(node->PrevSibling());
    const bool leer = node->ARTIKELLFDNR == 0 && node->ARTIKELNR.trimmed().isEmpty()
                      && node->BEZEICHNUNG.trimmed().isEmpty();
    if (!leer && !node->isZwischensumme() && !node->isZwischensummeblock()) {
        // Yes deletes: without a person the position stays.
        if (MsgBoxKeepingData(this,
                              FIsAuftrag ? QStringLiteral("Möchten Sie die Auftragsposition wirklich löschen?")
                                         : QStringLiteral("Möchten Sie die Bestellposition wirklich löschen?"),
                              QStringLiteral("Löschen"), MB_YESNO | MB_ICONQUESTION, mrNo)
            != mrYes)
            return;
        if (CheckExistsSernr(node)) {
            const int antwort = MsgBoxKeepingData(this,
                                                  QStringLiteral("Es sind Seriennummern zugeordnet.\r\nSollen diese "
                                                                 "ebenfalls gelöscht werden?"),
                                                  MB_YESNOCANCEL | MB_ICONQUESTION, mrCancel);
            if (antwort == mrCancel)
                return;
            if (antwort == mrYes)
                DeleteSernr(node);
        }
    }
    FAPRoot->APTDelete(node);
    if (FAPRoot->ChildCount() == 0)
        danach = FAPRoot->AddAPChild(FAPRoot.get(), true);
    FAPRoot->SummenCalc(true);
    SummenAnzeigen();
    if (danach)
        vstAtrpos->FocusCell(danach, TAtrposGrid::spArtikelnr);
}

bool TfrmAtrBst::SernrCheck()
{
    if (!HatBeleg())
        return true;
    DoPost();
    const bool weiter = SernrCheckAtrpos(*FAtrBst);
    DoPrintDetailData();
    return weiter;
}
