/*
 * Fits the general address window to customers by supplying the customer pool object, grid and
 * file documenter.
 */
#include "addresses/kundenfrm.h"

#include "addresses/adressengrid.h"
#include "addresses/formularpooladressen.h"

TfrmKunden::TfrmKunden(QWidget *parent) : TfrmAdressen(0, parent)
{
}

TFormularPoolObject *TfrmKunden::TakePoolObject()
{
    return GetFPO<TFPOKunden>();
}

TfraGridBase *TfrmKunden::CreateGrid(QWidget *parent)
{
    return TfraGridBase::GetGridFrame<TfraGridQG5Kunden>(parent, Adresse());
}

// Null unless the pool object is a TFPOKunden, so callers must check the result.
TFileDokumenter *TfrmKunden::Dokumenter() const
{
    auto *state = dynamic_cast<TFPOKunden *>(FormularPoolObject);
    return state ? &state->Dokumenter : nullptr;
}
