#include "forms/listwindowservicesinstall.h"

#include "forms/dokumentxplorerfrm.h"
#include "forms/zoommemofrm.h"

#include <utility>

TListWindowServices InstallListWindowServices()
{
    TListWindowServices previous = ListWindowServices();
    TListWindowServices &services = ListWindowServices();
    services.ZoomMemo = [](TfrmZNBaseMDI &window) { TfrmZoomMemo::ShowDialogFor(&window); };
    services.ShowDokumentXplorer = [](TfrmZNBaseMDI &window, TZNDBObject &object) {
        ShowDokumentXplorer(&window, &object);
    };
    return previous;
}
