/*
 * Makes the sales window reachable through the module registry by class name, so callers need
 * neither its type nor its header. Both services and the new-document commands end in
 * NeuerBelegImFenster, which finds the class, gets the window and asks it for the document. The
 * open command instead passes its record number straight to GetMDIForm. Window classes are looked
 * up when a call arrives, not at registration.
 */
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
    // The cast goes to the base that both sides share; a null or a form of another type gives 0.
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
    // Only exactly "B" selects the purchase window; a missing or different value means sales.
    registry.RegisterService(ServiceNeuerBeleg, [](const QVariantMap &arguments) -> QVariant {
        return NeuerBelegImFenster(arguments.value(ArgArt).toString() != u"B", arguments.value(ArgKind).toInt(),
                                   arguments.value(ArgAdressenLfdnr).toLongLong());
    });
    registry.RegisterRemoteHandler(bcOpenAtr, [](const TRemoteCall &call) -> qint64 {
        if (const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAuftrag")))
            GetMDIForm(*cls, nullptr, 0, call.Number, false);
        return 0;
    });
    RegisterNeuerBelegBefehle(registry, true);
}

void RegisterNeuerBelegBefehle(TModuleRegistry &registry, bool auftrag)
{
    // The side is captured by value because the handler runs after this function has returned.
    const auto neu = [auftrag](const TRemoteCall &call) -> qint64 {
        return NeuerBelegImFenster(auftrag, call.Kind, call.AdressenLfdnr);
    };
    // Each pair is an inclusive range, so the command numbers between its ends must be
    // consecutive.
    const std::pair<int, int> befehle[] = {auftrag ? std::pair{bcNewAtrAN, bcNewAtrGS} : std::pair{bcNewBstBA, bcNewBstSO},
                                           auftrag ? std::pair{bcNewKonAtrAN, bcNewKonAtrGS}
                                                   : std::pair{bcNewKonBstBA, bcNewKonBstSO}};
    for (const auto &[erster, letzter] : befehle)
        for (int command = erster; command <= letzter; ++command)
            registry.RegisterRemoteHandler(command, neu);
}
