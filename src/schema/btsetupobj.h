#pragma once
// TBTSetup: the program's settings store. It knows the keys of both scopes
// with their defaults: the store of "SYS" creates only the company-wide keys,
// a user's store only the per-user keys (setupdefaults.h).

#include "schema/setupobj.h"

class TBTSetup : public TSetup {
public:
    using TSetup::TSetup;

    QString ClassName() const override { return QStringLiteral("TBTSetup"); }
    void DefineDefaults() override;

    static void DefineSysDefaults(ISetupDefaults &setup);
    static void DefineUserDefaults(ISetupDefaults &setup);
};
