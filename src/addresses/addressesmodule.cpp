#include "addresses/addressesmodule.h"

#include "addresses/adressenexport.h"
#include "addresses/adressenkinds.h"
#include "addresses/druckenadressen.h"
#include "addresses/formularpooladressen.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "schema/miscdbmod.h"

void RegisterAddressesModule()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.AddNavigatorKindReader(AdressenNavigatorKind);
    registry.AddDokumentRecordReader(AdressenDokumentRecord);
    registry.AddExportColumns(AdressExportColumns);
    registry.RegisterService(ServiceAdressGruppen, [](const QVariantMap &arguments) -> QVariant {
        return PrcAdressGruppen(arguments.value(ArgAdressenLfdnr).toLongLong());
    });
    registry.RegisterFormPoolClass(QStringLiteral("TFPOKunden"), TFPOKunden::PoolID);
    registry.RegisterFormPoolClass(QStringLiteral("TFPOLieferanten"), TFPOLieferanten::PoolID);
    registry.RegisterFormPoolClass(QStringLiteral("TFPOMitarbeiter"), TFPOMitarbeiter::PoolID);
    // The places in the side bar and the menus are those of the main window's design.
    registry.AddSideBarWindows({{"Kunden", "TfrmKunden", 10},
                                {"Lieferanten", "TfrmLieferanten", 20},
                                {"Mitarbeiter", "TfrmMitarbeiter", 30}});
    registry.AddMenuWindows(mmStammdaten, {{"Kunden", "TfrmKunden", 10},
                                           {"Lieferanten", "TfrmLieferanten", 30},
                                           {"Vertreter/Mitarbeiter", "TfrmMitarbeiter", 40}});
    RegisterAdressenDrucken();
}
