#pragma once
// The hand-written tier of the group assignments with their address (GRZUORD,
// model znqGrZuordAdr): the members of one group for the group window. The
// joined address (ADR...) is written back when the row is posted, only the
// columns that were changed, so a change reaches every member of a group
// without opening each address and leaves another user's changes to other
// columns alone.

#include "model/grzuordobj.h"

class TCustomGrZuordAdr : public TCustomGrZuordOf<TBaseGrZuordAdr> {
public:
    using TCustomGrZuordOf::TCustomGrZuordOf;
};
