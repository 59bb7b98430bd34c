/*
 * Base for windows that show details of one address: it owns the address object, makes it the
 * window's master and puts a navigator above the content. OpenMDIForm loads the address and then
 * has the master data printed.
 */
#include "addresses/adressedetailfrm.h"

#include "forms/navigatorpanelfra.h"

#include <QBoxLayout>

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
    fraNavigator = TfraZNBase::GetFrame<TfraNavigatorPanel>(this);
}

void TfrmAdresseDetail::AfterCreate()
{
    // The navigator goes to the top of the layout the derived StartCreate made; without a box
    // layout it is not inserted.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->insertWidget(0, fraNavigator);
    TfrmZNBaseMDI::AfterCreate();
}

void TfrmAdresseDetail::StartDestroy()
{
    if (fraNavigator)
        fraNavigator->Set_ZNDBObject(nullptr);
    TfrmZNBaseMDI::StartDestroy();
    MasterZNDBObj = nullptr;
    FAdresse.reset();
}

void TfrmAdresseDetail::OpenMDIForm(qint64 lfdnr)
{
    // 0 keeps an address that is already loaded. Without one, or when the given number cannot be
    // opened, the window closes.
    if (lfdnr != 0 || !HatAdresse()) {
        if (lfdnr == 0 || !FAdresse->OpenLfdnr(lfdnr)) {
            close();
            return;
        }
        // Stepping stays among the addresses of this kind.
        FAdresse->Set_FltArt(FAdresse->Get_ART());
        FAdresse->EnableSingleDS();
        fraNavigator->Set_ZNDBObject(FAdresse.get());
    }
    DoPrintMasterData();
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
}

void TfrmAdresseDetail::PrintMasterData()
{
    TfrmZNBaseMDI::PrintMasterData();
    fraNavigator->PrintData();
}
