/*
 * Shows the positions of one article, as sales or purchases depending on FEinkauf, which is fixed
 * at construction. StartCreate builds the article and position objects, then the grid, the boxes
 * and the actions, and restores the filter. OpenMDIForm looks up the article and calls ListeLaden,
 * the one place that turns the box states into a filter and opens the list; box clicks and the
 * refresh action come back to it. The print dialog works on the same position object, so
 * StartDestroy cuts that tie before the base class tears down.
 */
#include "articles/artkunfrm.h"

#include "articles/artkundruckfrm.h"
#include "articles/artkungrid.h"
#include "base/stringlist.h"
#include "db/field.h"
#include "forms/belegfilterboxen.h"
#include "forms/positionsbefehle.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridmodel.h"
#include "model/btobj.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

TfrmArtKunBasis::TfrmArtKunBasis(bool einkauf, QWidget *parent) : TfrmZNBaseMDI(parent), FEinkauf(einkauf)
{
    setWindowTitle(einkauf ? QStringLiteral("Artikeleinkäufe bei Lieferanten") : QStringLiteral("Artikelverkäufe an Kunden"));
}

QString TfrmArtKunBasis::FilterKey() const
{
    return FEinkauf ? QStringLiteral("ArtLfrFilter") : QStringLiteral("ArtKunFilter");
}

void TfrmArtKunBasis::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    OwnsObjects = true;
    FArtikel = TArtikel::GetObj();
    FPositionen = TAtrpos::GetObj();
    MasterZNDBObj = FArtikel;
    ActiveZNDBObj = FPositionen;
    // Ties the positions to the article object; StartDestroy undoes it by linking null.
    FPositionen->Set_LinkArtikel(FArtikel);
    // The cast gives both branches the common type TfraGridBase; the two grid classes do not
    // convert to each other.
    ActiveGridFrame = FEinkauf ? static_cast<TfraGridBase *>(TfraGridBase::GetGridFrame<TfraGridQG5ArtLfr>(this, FPositionen))
                               : TfraGridBase::GetGridFrame<TfraGridQG5ArtKun>(this, FPositionen);
    ActiveGridFrame->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { GeheZu(); }); };
    // Needs the grid, which goes into the layout, and must precede ReadFilter, which fills the
    // boxes created here.
    CreateControls();
    CreateAktionen();
    ActiveGridFrame->LoadGridSettings();
    // The saved boxes are read without loading: showing the article loads.
    ReadFilter(FilterKey());
    // From here on a click in the boxes loads the list.
    FStart = false;
}

void TfrmArtKunBasis::StartDestroy()
{
    // Without boxes there is no filter state to write, so a window whose controls were not created
    // skips saving.
    if (Boxen) {
        WriteFilter(FilterKey());
        ActiveGridFrame->SaveGridSettings();
    }
    if (FPositionen)
        FPositionen->Set_LinkArtikel(nullptr);
    // The print dialog prints from this window's list: it goes with it.
    if (FDruckDialog) {
        // The null list comes before the close, so a dialog that lives on for a moment cannot
        // print from positions that are going away.
        FDruckDialog->Init({}, 0, nullptr);
        FDruckDialog->close();
    }
    TfrmZNBaseMDI::StartDestroy();
    // With both pointers null, HatArtikel and HatPosition answer false to any late call.
    FArtikel = nullptr;
    FPositionen = nullptr;
}

void TfrmArtKunBasis::CreateControls()
{
    auto *layout = new QVBoxLayout(this);
    lblArtikel = new QLabel;
    lblArtikel->setObjectName(QStringLiteral("lblArtikel"));
    Boxen = new TBelegFilterBoxen(FEinkauf, this);
    panText = new TPositionsText;
    layout->addWidget(lblArtikel);
    layout->addWidget(Boxen);
    layout->addWidget(ActiveGridFrame, 1);
    layout->addWidget(panText);
    connect(Boxen, &TBelegFilterBoxen::Geklickt, this, [this] {
        if (!FStart)
            RunReportingErrors([this] { ListeLaden(); });
    });
    resize(820, 520);
}

void TfrmArtKunBasis::CreateAktionen()
{
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBGoto});
    CreateToolbarButton(actTBSernrPosition, true);
    // Only the button is left out for purchases; the action is still connected below.
    if (!FEinkauf)
        CreateToolbarButton(actTBSernrSearch, true);
    CreateToolbarButtons({actTBDrucken, actTBClose});
    CreateHelpButton();
    // Replaces whatever the action was connected to with one handler of this window, run through
    // RunReportingErrors.
    const auto run = [this](QAction *action, void (TfrmArtKunBasis::*handler)()) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    };
    run(actTBRefresh, &TfrmArtKunBasis::ListeLaden);
    run(actTBGoto, &TfrmArtKunBasis::GeheZu);
    run(actTBSernrPosition, &TfrmArtKunBasis::SernrZuPosition);
    run(actTBSernrSearch, &TfrmArtKunBasis::SucheSernr);
    run(actTBDrucken, &TfrmArtKunBasis::Drucken);
}

void TfrmArtKunBasis::WriteToFilterList(TStringList &list) const { Boxen->Schreiben(list); }

void TfrmArtKunBasis::ReadFromFilterList(const TStringList &list) { Boxen->Lesen(list); }

bool TfrmArtKunBasis::HatArtikel() const { return FArtikel && FArtikel->Get_Active() && FArtikel->ExistsDS(); }

bool TfrmArtKunBasis::HatPosition() const
{
    return FPositionen && FPositionen->Get_Active() && FPositionen->ExistsDS();
}

// An article that is not there closes the window once the opening is done.
void TfrmArtKunBasis::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    if (!FArtikel->OpenLfdnr(lfdnr)) {
        // Closes the list so that no rows stay open beside an article that was not found.
        FPositionen->Close();
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    lblArtikel->setText(FArtikel->Get_ARTIKELNR().trimmed() + QStringLiteral("  ") + FArtikel->Get_BEZEICHNUNG());
    ListeLaden();
}

// Reloads from scratch: the list is closed, its filter reset, then filled from the boxes and the
// grid's order, and only then opened. Does nothing without an article.
void TfrmArtKunBasis::ListeLaden()
{
    if (!HatArtikel())
        return;
    TAtrpos &p = *FPositionen;
    p.Close();
    p.InitFilter();
    p.Set_FltArten(Boxen->Arten());
    p.Set_FltGebucht(Boxen->Gebucht());
    p.Set_FltErledigt(Boxen->Erledigt());
    // Exactly one of these two is set: sales give FltAuftrag true and FltBestellung false,
    // purchases the reverse.
    p.Set_FltAuftrag(!FEinkauf);
    p.Set_FltBestellung(FEinkauf);
    ActiveGridFrame->OrderByGrid(&p);
    // Addresses may have changed groups since the last load, so the cached texts go before the new
    // rows are shown. The cast holds because StartCreate creates only the two descendants of this
    // class.
    static_cast<TfraGridQG5ArtKunLfr *>(ActiveGridFrame)->GruppenVergessen();
    p.Open();
    // Counted after Open, when the model has the new rows.
    panText->SetAnzahl(ActiveGridFrame->Model().rowCount());
    DoPrintData();
}

void TfrmArtKunBasis::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    panText->Zeige(FPositionen);
}

// Serves the double click and the toolbar. In the purchase window, focus on ATRAUFTRAGNR opens
// TfrmBestellung at the position; another column, or no focused field, leads to the address, and
// an address number of 0 leads nowhere.
void TfrmArtKunBasis::GeheZu()
{
    if (!HatPosition())
        return;
    const TField *spalte = ActiveGridFrame->FocusedField();
    if (spalte && spalte->FieldName() == u"ATRAUFTRAGNR") {
        ZeigeBelegPosition(FEinkauf ? QStringLiteral("TfrmBestellung") : QStringLiteral("TfrmAuftrag"), this,
                           FPositionen->Get_AUFTRAGLFDNR(), FPositionen->Get_LFDNR());
        return;
    }
    if (FPositionen->Get_ATRKUNDENLFDNR() > 0)
        ModuleRegistry().CallService(ServiceAdresseOeffnen,
                                     {{ArgAdressenLfdnr, qint64(FPositionen->Get_ATRKUNDENLFDNR())},
                                      {ArgCaller, QVariant::fromValue<QObject *>(this)}});
}

void TfrmArtKunBasis::SernrZuPosition()
{
    if (HatPosition())
        ZeigeBelegPosition(QStringLiteral("TfrmAtrBstSernr"), this, FPositionen->Get_AUFTRAGLFDNR(), FPositionen->Get_LFDNR());
}

void TfrmArtKunBasis::SucheSernr()
{
    SucheSeriennummer(this);
}

void TfrmArtKunBasis::Drucken()
{
    if (!HatArtikel())
        return;
    // The class follows FEinkauf, and both choices derive from TfrmArtKunDruckBasis, which the
    // cast below relies on.
    const TFormClass cls = FEinkauf ? TFormClass::Of<TfrmArtLfrDruck>() : TFormClass::Of<TfrmArtKunDruck>();
    FDruckDialog = static_cast<TfrmArtKunDruckBasis *>(GetMDIDialog(cls, this, 0, 0));
    // Hands over the live position object along with the grid's current order, so the dialog
    // depends on this window's list.
    if (FDruckDialog)
        FDruckDialog->Init(ActiveGridFrame->OrderByData(), FArtikel->Get_LFDNR(), FPositionen);
}
