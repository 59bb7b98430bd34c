/*
 * Wraps the Ledrano service's untyped answers in typed functions. Each chooser names its lookup in
 * ArgAuswahl; client and batch share one map conversion, while an account comes back as text.
 */
#include "forms/ledranoauswahl.h"

#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

std::optional<TLedranoAuswahl> AuswahlAus(const QVariant &answer)
{
    if (!answer.isValid())
        return std::nullopt;
    const QVariantMap map = answer.toMap();
    // A key missing from the map gives Nr 0 or an empty Name, which still counts as a choice; only
    // an invalid answer means none.
    return TLedranoAuswahl{map.value(QStringLiteral("Nr")).toInt(), map.value(QStringLiteral("Name")).toString()};
}

} // namespace

bool LedranoSichtbar()
{
    // The order matters: SysSetup is read only once the setup stores are known to exist.
    return ModuleRegistry().HasService(ServiceLedrano) && SetupStoresExist()
        && SysSetup().ReadStringDef(QStringLiteral("FibuAktiv"), QString()) == QLatin1String("E");
}

std::optional<TLedranoAuswahl> LedranoMandantWaehlen()
{
    return AuswahlAus(ModuleRegistry().CallService(ServiceLedrano, {{ArgAuswahl, QStringLiteral("Mandant")}}));
}

std::optional<TLedranoAuswahl> LedranoStapelWaehlen(int mandantNr)
{
    return AuswahlAus(ModuleRegistry().CallService(
        ServiceLedrano, {{ArgAuswahl, QStringLiteral("Stapel")}, {ArgMandantNr, mandantNr}}));
}

std::optional<QString> LedranoKontoWaehlen(int kontoArt)
{
    const QVariant answer =
        ModuleRegistry().CallService(ServiceLedrano, {{ArgAuswahl, QStringLiteral("Konto")}, {ArgKontoArt, kontoArt}});
    if (!answer.isValid())
        return std::nullopt;
    return answer.toString();
}
