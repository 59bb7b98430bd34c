#include "schema/btsetupobj.h"

void TBTSetup::DefineDefaults()
{
    TSetup::DefineDefaults();
    // Exactly "SYS": a user whose abbreviation is "sys" keeps per-user keys.
    if (Benutzerkuerzel() == QLatin1String("SYS"))
        DefineSysDefaults(*this);
    else
        DefineUserDefaults(*this);
}

void TBTSetup::DefineSysDefaults(ISetupDefaults &setup)
{
    DefineSysSetupDefaults(setup);
}

void TBTSetup::DefineUserDefaults(ISetupDefaults &setup)
{
    DefineUserSetupDefaults(setup);
}
