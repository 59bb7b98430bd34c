/*
 * Fills in the supplier's side of the address window: the constructor argument 1, the pool object,
 * the grid and the documenter.
 */
#include "addresses/lieferantenfrm.h"

#include "addresses/adressengrid.h"
#include "addresses/formularpooladressen.h"

TfrmLieferanten::TfrmLieferanten(QWidget *parent) : TfrmAdressen(1, parent)
{
}

TFormularPoolObject *TfrmLieferanten::TakePoolObject()
{
    return GetFPO<TFPOLieferanten>();
}

TfraGridBase *TfrmLieferanten::CreateGrid(QWidget *parent)
{
    return TfraGridBase::GetGridFrame<TfraGridQG5Lieferanten>(parent, Adresse());
}

TFileDokumenter *TfrmLieferanten::Dokumenter() const
{
    // The documenter belongs to the pool object; without one of the supplier type the result is
    // null.
    auto *state = dynamic_cast<TFPOLieferanten *>(FormularPoolObject);
    return state ? &state->Dokumenter : nullptr;
}
