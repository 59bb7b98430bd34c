#pragma once
// The leaf classes of one subject: btobj_<subject>.h declares each leaf class
// T<Name> on the shared factory template TTableLeaf (tableclassleaf.h) with
// its model and sub-pool, btobj_<subject>.cpp instantiates the template once
// for each. btobj.h includes the leaf headers of every subject.

#include "schema/modeller/tableclassplan.h"

#include <vector>

namespace Modeller {

TGeneratedFile LeafHeader(const TSubject &subject, const std::vector<TTableClass> &classes);
TGeneratedFile LeafSource(const TSubject &subject, const std::vector<TTableClass> &classes);
TGeneratedFile AllLeavesHeader(const std::string &folder, const std::vector<std::string> &stems);

} // namespace Modeller
