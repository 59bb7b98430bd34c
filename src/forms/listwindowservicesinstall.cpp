/*
 * Fills the shared set of list-window functions and hands the former set back, so that the caller
 * can restore it. The text-block functions call a registry service by name each time they are
 * used.
 */
#include "forms/listwindowservicesinstall.h"

#include "forms/dokumentxplorerfrm.h"
#include "forms/moduleregistry.h"
#include "forms/znbasemdifrm.h"
#include "forms/zoommemofrm.h"

#include <utility>

TListWindowServices InstallListWindowServices()
{
    // A copy, taken before the assignments below change the shared set.
    TListWindowServices previous = ListWindowServices();
    TListWindowServices &services = ListWindowServices();
    services.ZoomMemo = [](TfrmZNBaseMDI &window) { TfrmZoomMemo::ShowDialogFor(&window); };
    services.ShowDokumentXplorer = [](TfrmZNBaseMDI &window, TZNDBObject &object) {
        ShowDokumentXplorer(&window, &object);
    };
    const auto textbausteine = [](const QString &service) -> std::function<void(TfrmZNBaseMDI &, const QString &)> {
        // Tested once, at installation: a service registered later leaves this function empty
        // until the next install.
        if (!ModuleRegistry().HasService(service))
            return {};
        return [service](TfrmZNBaseMDI &window, const QString &group) {
            ModuleRegistry().CallService(service, {{ArgFenster, QVariant::fromValue<QObject *>(&window)},
                                                   {ArgGruppe, group}});
        };
    };
    services.TextbausteinAuswahl = textbausteine(ServiceTextbausteinAuswahl);
    services.SimpleTextbausteinAuswahl = textbausteine(ServiceSimpleTextbausteinAuswahl);
    return previous;
}
