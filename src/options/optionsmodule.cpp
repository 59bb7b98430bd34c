/*
 * Enters the options dialog and the country assistant into the program-wide module registry as
 * window classes, services and menu entries. Services and entries are handed over as callbacks, so
 * registering opens no dialog; one opens when its callback runs.
 */
#include "options/optionsmodule.h"

#include "db/vavoraror.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "options/assilandfrm.h"
#include "options/einstellungenfrm.h"

namespace {

TMenuEntry EinstellungenMenuEntry(const QString &caption, int order, const std::function<void()> &execute)
{
    TMenuEntry entry;
    entry.Menu = mmEinstellungen;
    entry.Caption = caption;
    entry.Order = order;
    entry.Execute = execute;
    entry.Available = [] { return true; };
    return entry;
}

} // namespace

void RegisterOptionsModule()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterWindowClass(TFormClass::Of<TfrmEinstellungen>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmAssiLand>());
    registry.RegisterService(ServiceLandAssistent,
                             [](const QVariantMap &) { return QVariant(TfrmAssiLand::Zeigen()); });
    // Without ArgDruckformular the map yields an invalid QVariant, which toBool() turns into
    // false: the dialog then opens as it does from "&Programmoptionen", while true matches the
    // entry "Druckformulare".
    registry.RegisterService(ServiceEinstellungen, [](const QVariantMap &arguments) {
        return QVariant(TfrmEinstellungen::ShowDialog(arguments.value(ArgDruckformular).toBool()));
    });
    registry.AddMenuEntry(EinstellungenMenuEntry(QStringLiteral("&Programmoptionen"), 10,
                                                 [] { TfrmEinstellungen::ShowDialog(false); }));
    registry.AddMenuEntry(EinstellungenMenuEntry(QStringLiteral("Druckformulare"), 20, [] {
        if (DGS().dbgWindows)
            DGS().LogXML(QStringLiteral("Windows"), QString(), QStringLiteral("Öffne Einstellungen Druckformular"));
        TfrmEinstellungen::ShowDialog(true);
    }));
}
