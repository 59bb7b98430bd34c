#include "schema/setupdefaults.h"

// Placeholder until the full key list lands.
void DefineUserSetupDefaults(ISetupDefaults &setup)
{
    setup.wb(QStringLiteral("FirstStart"), true);
}
