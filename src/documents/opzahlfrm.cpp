/*
 * Lists payments in a grid over a TUmsatz object. StartCreate builds the grid without opening any
 * rows; ShowUmsatz, which needs that object, sets the filters and opens them.
 */
#include "documents/opzahlfrm.h"

#include "documents/opgrid.h"
#include "model/btobj.h"

#include <QVBoxLayout>

TfrmOPZahl::TfrmOPZahl(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Zahlungen zu RgNr."));
}

void TfrmOPZahl::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    ActiveZNDBObj = TUmsatz::GetObj();
    OwnsObjects = true;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    fraGrid = TfraGridBase::GetGridFrame<TfraGridQG5OPZahlungen>(this, ActiveZNDBObj);
    layout->addWidget(fraGrid);
    ActiveGridFrame = fraGrid;
    AddToolbar({});
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}

void TfrmOPZahl::ShowUmsatz(bool verkauf, const QString &auftragnr, qint64 auftragLfdnr, qint64 adressenLfdnr)
{
    setWindowTitle((verkauf ? QStringLiteral("Zahlungen zu Rg.Nr. %1") : QStringLiteral("Zahlungen zu Bestellung %1"))
                       .arg(auftragnr.trimmed()));
    auto &umsatz = static_cast<TUmsatz &>(*ActiveZNDBObj);
    // Closed before the filters change, so the same window can be pointed at another document.
    umsatz.Close();
    umsatz.Set_FltKundenLfdnr(adressenLfdnr);
    umsatz.Set_FltAuftragLfdnr(auftragLfdnr);
    // Key 0 means no document: this filter then selects the address's payments that belong to
    // none.
    umsatz.Set_FltOhneAuftrag(auftragLfdnr == 0);
    umsatz.Open();
}
