/*
 * Print dialog made of a period box alone: Init stores the caller's position list, and Drucken
 * builds sales or purchase print data from it and moves that object into ShowDrucken. Until Init
 * has supplied a list, Drucken does nothing.
 */
#include "articles/artkundruckfrm.h"

#include "articles/druckenartikel.h"
#include "forms/zeitraumbox.h"
#include "model/btobj.h"
#include "printwindows/druckenfrm.h"

#include <QAction>
#include <QVBoxLayout>

TfrmArtKunDruckBasis::TfrmArtKunDruckBasis(bool einkauf, QWidget *parent) : TfrmZNBaseMDI(parent), FEinkauf(einkauf)
{
    setWindowTitle(QStringLiteral("Drucken"));
}

void TfrmArtKunDruckBasis::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    auto *layout = new QVBoxLayout(this);
    Zeitraum = new TZeitraumBox;
    layout->addWidget(Zeitraum);
    layout->addStretch();
    AddToolbar({0});
    CreateToolbarButtons({actTBDrucken, actTBClose});
    CreateHelpButton();
    // Drops every connection of the action first, so that a click runs only this dialog's Drucken.
    disconnect(actTBDrucken, &QAction::triggered, nullptr, nullptr);
    connect(actTBDrucken, &QAction::triggered, this, [this] { RunReportingErrors([this] { Drucken(); }); });
}

// The list is borrowed, not copied; a later call with null makes Drucken return at once.
void TfrmArtKunDruckBasis::Init(const TOrderByData &order, qint64 artikel, TAtrpos *positionen)
{
    FOrder = order;
    FArtikel = artikel;
    FPositionen = positionen;
}

void TfrmArtKunDruckBasis::Drucken()
{
    if (!FPositionen)
        return;
    std::unique_ptr<TCustomDruckenArtPos> drucken;
    if (FEinkauf)
        drucken = std::make_unique<TDruckenArtLfr>(QStringLiteral("L"));
    else
        drucken = std::make_unique<TDruckenArtKun>(QStringLiteral("L"));
    // The end of the period goes in before its start.
    drucken->ExtInit(FPositionen, FOrder, Zeitraum->Bis(), Zeitraum->Von(), FArtikel);
    ShowDrucken(this, FEinkauf ? QStringLiteral("ArtLfr") : QStringLiteral("ArtKun"), std::move(drucken), false);
}
