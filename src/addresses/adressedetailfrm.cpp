#include "addresses/adressedetailfrm.h"

bool TfrmAdresseDetail::HatAdresse() const
{
    return FAdresse && FAdresse->Get_Active() && FAdresse->ExistsDS();
}

qint64 TfrmAdresseDetail::AdressenLfdnr() const
{
    return HatAdresse() ? FAdresse->Get_LFDNR() : 0;
}

QString TfrmAdresseDetail::AdressenArt() const
{
    return HatAdresse() ? FAdresse->Get_ART() : QString();
}

void TfrmAdresseDetail::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    FAdresse = TAdressen::GetObjHandle();
    MasterZNDBObj = FAdresse.get();
}

void TfrmAdresseDetail::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    MasterZNDBObj = nullptr;
    FAdresse.reset();
}

void TfrmAdresseDetail::OpenMDIForm(qint64 lfdnr)
{
    if (lfdnr != 0 || !HatAdresse()) {
        if (lfdnr == 0 || !FAdresse->OpenLfdnr(lfdnr)) {
            close();
            return;
        }
    }
    DoPrintMasterData();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
}
