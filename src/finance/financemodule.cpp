/*
 * Enters the finance windows, services and menu entry into the module registry, so that other
 * modules reach them by class or service name. RegisterFinanceModule only stores classes and
 * functions; OpenBanking runs later, when the banking service is called, and checks the user's
 * right before it makes a window.
 */
#include "finance/financemodule.h"

#include "finance/bankingfrm.h"
#include "finance/fibuarchivfrm.h"
#include "finance/fibufrm.h"
#include "finance/ledranodienst.h"
#include "finance/wqrx.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "shell/usrrightchecker.h"

namespace {

// "Lastschriften erstellen" (sales documents) and "Überweisungen erstellen" (purchase documents).
constexpr int kRechtLastschriften = 49163;
constexpr int kRechtUeberweisungen = 57353;

QVariant OpenBanking(const QVariantMap &arguments)
{
    // A missing mode reads as 0. Any mode but bmLastschriften asks for the right to make
    // transfers.
    const int modus = arguments.value(ArgModus).toInt();
    if (!PasswordOK(modus == Finance::bmLastschriften ? kRechtLastschriften : kRechtUeberweisungen))
        return false;
    auto *caller = qobject_cast<TfrmZNBase *>(arguments.value(ArgCaller).value<QObject *>());
    // The cast relies on the class asked for here: both must name TfrmBanking.
    auto *banking = static_cast<TfrmBanking *>(GetMDIDialog(TFormClass::Of<TfrmBanking>(), caller, 0, 0));
    if (!banking)
        return false;
    banking->Init(modus);
    return true;
}

} // namespace

void RegisterFinanceModule()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterWindowClass(TFormClass::Of<TfrmBanking>());
    registry.RegisterService(ServiceBanking, OpenBanking);
    registry.RegisterWindowClass(TFormClass::Of<TfrmFibu>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmFibuarchiv>());
    TMenuEntry fibu;
    fibu.Menu = mmExtras;
    fibu.Caption = QStringLiteral("Daten an Fibu/Datev übergeben");
    fibu.WindowClass = QStringLiteral("TfrmFibu");
    fibu.Order = 40;
    fibu.SeparatorBefore = true;
    registry.AddMenuEntry(fibu);
    registry.RegisterService(ServiceLedrano, Finance::LedranoDienst);
    // The path needs no arguments, so the lambda drops them to fit the service's signature.
    registry.RegisterService(ServiceLedranoPfad, [](const QVariantMap &) { return QVariant(Finance::GetLedranoPfad()); });
}
