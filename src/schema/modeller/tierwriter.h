#pragma once
// The generated tier of one subject: btobjmodell_<subject>.h with the classes
// TBase<Name> and their inline accessors, btobjmodell_<subject>.cpp with
// their CreateFields (and Init where the item names a default order).

#include "schema/modeller/tableclassplan.h"

#include <vector>

namespace Modeller {

TGeneratedFile TierHeader(const TSubject &subject, const std::vector<TTableClass> &classes);
TGeneratedFile TierSource(const TSubject &subject, const std::vector<TTableClass> &classes);

} // namespace Modeller
