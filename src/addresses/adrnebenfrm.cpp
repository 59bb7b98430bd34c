/*
 * Ties one address object and one list object to the master, the active object and the grid of the
 * base window. StartCreate has to run before SetObjekte, because it creates the layout the grid is
 * placed in. On opening, the address is loaded first, then the subclass opens its list for it, and
 * the header is printed last.
 */
#include "addresses/adrnebenfrm.h"

#include "forms/zngridbasefra.h"
#include "model/adressen.h"

#include <QLabel>
#include <QVBoxLayout>

void TfrmAdrNebenfenster::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    OwnsObjects = true;
    Inhalt = new QVBoxLayout(this);
    lblAdresse = new QLabel;
    lblAdresse->setObjectName(QStringLiteral("lblAdresse"));
    Inhalt->addWidget(lblAdresse);
}

void TfrmAdrNebenfenster::SetObjekte(TCustomAdressen *adresse, TZNDBObject *liste, TfraGridBase *grid, bool platzieren)
{
    FAdresse = adresse;
    MasterZNDBObj = adresse;
    ActiveZNDBObj = liste;
    grid->DBObject = liste;
    if (platzieren)
        Inhalt->addWidget(grid, 1);
    ActiveGridFrame = grid;
}

void TfrmAdrNebenfenster::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    // Cleared once the base has finished closing; HatAdresse then answers false instead of
    // reaching through an old pointer.
    FAdresse = nullptr;
}

void TfrmAdrNebenfenster::OpenMDIForm(qint64 lfdnr)
{
    FAdresse->OpenLfdnr(lfdnr);
    ListeOeffnen();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    DoPrintData();
}

void TfrmAdrNebenfenster::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    // The outer trimmed() removes the blank that is left over when the first or the last name is
    // empty.
    lblAdresse->setText(HatAdresse() ? FAdresse->Get_NR().trimmed() + QStringLiteral("  ")
                                + (FAdresse->Get_VORNAME() + QLatin1Char(' ') + FAdresse->Get_NAME()).trimmed()
                                     : QString());
}

bool TfrmAdrNebenfenster::HatAdresse() const { return FAdresse && FAdresse->Get_Active() && FAdresse->ExistsDS(); }

bool TfrmAdrNebenfenster::HatZeile() const
{
    return ActiveZNDBObj && ActiveZNDBObj->Get_Active() && ActiveZNDBObj->ExistsDS();
}
