#include "schema/setupdefaults.h"

// Placeholder until the full key list lands.
void DefineSysSetupDefaults(ISetupDefaults &setup)
{
    setup.ws(QStringLiteral("KunFibuKtoNr"), QStringLiteral("10001"));
    setup.wb(QStringLiteral("KunUmsatzAnzeigen"), true);
}
