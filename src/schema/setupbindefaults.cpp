#include "schema/setupdefaults.h"

// Placeholder until the full key lists land.
void DefineSysSetupBinDefaults(ISetupBinDefaults &setup)
{
    setup.ws(QStringLiteral("AtrGSFuss"), QString());
}

void DefineUserSetupBinDefaults(ISetupBinDefaults &setup)
{
    setup.ws(QStringLiteral("KunFilter"), QStringLiteral("Art=1,Name=A"));
}
