#pragma once
// The hand-written tier of the address groups (GRUPPEN, model znqGruppen):
// freely named groups (customer, prospect, dealer ...) found by their short
// name KURZBEZ, which an address's group text lists ("K;GH"). Every row
// carries the logged-in user's mark (MARKMARK). An empty table receives the
// five default groups.

#include "model/btobjmodell_addresses.h"

class TCustomGruppen : public TBaseGruppen {
public:
    using TBaseGruppen::TBaseGruppen;
    using TZNDBObject::SetDefaults;

    void Init() override;
    void SetDefaults(bool onlyWhenEmpty, bool replace);
    // The first read row with exactly this short name (case ignored) becomes current.
    virtual bool FindGruppe(const QString &kurzbez);

protected:
    void cbOnNewRecord() override;
};
