#pragma once
// TBTSetupBin: the program's blob settings store. It knows the long-text keys
// of the program with their defaults: a store keyed "SYS" writes only the
// company-wide keys, a user's store only the per-user keys. The shell keeps
// one of each while a company is open (SysSetupBin, UserSetupBin).

#include "schema/setupbinobj.h"

class TBTSetupBin : public TSetupBin {
public:
    using TSetupBin::TSetupBin;

    void DefineDefaults() override;

protected:
    // The eBay access token is a credential: it is kept scrambled.
    bool IsSecretKey(const QString &key) const override;
};
