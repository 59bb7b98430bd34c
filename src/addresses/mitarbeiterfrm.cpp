/*
 * Supplies the address window with the staff pool object and the staff grid, and takes the
 * Dokumenter from that pool object, or null if it is absent or of another type.
 */
#include "addresses/mitarbeiterfrm.h"

#include "addresses/adressengrid.h"
#include "addresses/formularpooladressen.h"

TfrmMitarbeiter::TfrmMitarbeiter(QWidget *parent) : TfrmAdressen(2, parent)
{
}

TFormularPoolObject *TfrmMitarbeiter::TakePoolObject()
{
    return GetFPO<TFPOMitarbeiter>();
}

TfraGridBase *TfrmMitarbeiter::CreateGrid(QWidget *parent)
{
    return TfraGridBase::GetGridFrame<TfraGridQG5Mitarbeiter>(parent, Adresse());
}

TFileDokumenter *TfrmMitarbeiter::Dokumenter() const
{
    auto *state = dynamic_cast<TFPOMitarbeiter *>(FormularPoolObject);
    return state ? &state->Dokumenter : nullptr;
}
