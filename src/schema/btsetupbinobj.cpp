#include "schema/btsetupbinobj.h"

#include "base/zdstr.h"

void TBTSetupBin::DefineDefaults()
{
    TSetupBin::DefineDefaults();
    // Exactly "SYS": an abbreviation "sys" is a user's.
    if (Benutzerkuerzel() == QStringLiteral("SYS"))
        DefineSysSetupBinDefaults(*this);
    else
        DefineUserSetupBinDefaults(*this);
}

bool TBTSetupBin::IsSecretKey(const QString &key) const
{
    return SameText(key, QStringLiteral("EBayToken"));
}
