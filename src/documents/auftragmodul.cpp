#include "documents/auftragmodul.h"

#include "documents/auftrag.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znmainrefs.h"
#include "shell/btremotemod.h"

#include <QVariantMap>

qint64 NeuerBelegImFenster(bool auftrag, int kind, qint64 adressenLfdnr)
{
    const TFormClass *cls =
        ModuleRegistry().FindWindowClass(auftrag ? QStringLiteral("TfrmAuftrag") : QStringLiteral("TfrmBestellung"));
    if (!cls)
        return 0;
    auto *fenster = qobject_cast<TfrmAtrBst *>(GetMDIForm(*cls, nullptr, 0, 0, false));
    return fenster ? fenster->NeuerAuftrag(kind, adressenLfdnr) : 0;
}

void RegisterAuftragFenster(TModuleRegistry &registry)
{
    registry.RegisterWindowClass(TFormClass::Of<TfrmAuftrag>());
    registry.RegisterService(ServiceNeuerAuftrag, [](const QVariantMap &arguments) -> QVariant {
        return NeuerBelegImFenster(true, arguments.value(ArgKind).toInt(),
                                   arguments.value(ArgAdressenLfdnr).toLongLong());
    });
    registry.RegisterService(ServiceNeuerBeleg, [](const QVariantMap &arguments) -> QVariant {
        return NeuerBelegImFenster(arguments.value(ArgArt).toString() != u"B", arguments.value(ArgKind).toInt(),
                                   arguments.value(ArgAdressenLfdnr).toLongLong());
    });
    registry.RegisterRemoteHandler(bcOpenAtr, [](const TRemoteCall &call) -> qint64 {
        if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAuftrag")))
            GetMDIForm(*cls, nullptr, 0, call.Number, false);
        return 0;
    });
    const auto neu = [](const TRemoteCall &call) -> qint64 {
        return NeuerBelegImFenster(true, call.Kind, call.AdressenLfdnr);
    };
    for (int command = bcNewAtrAN; command <= bcNewAtrGS; ++command)
        registry.RegisterRemoteHandler(command, neu);
    for (int command = bcNewKonAtrAN; command <= bcNewKonAtrGS; ++command)
        registry.RegisterRemoteHandler(command, neu);
}
