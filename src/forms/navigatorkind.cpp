#include "forms/navigatorkind.h"

#include <utility>

namespace {

TNavigatorKindReader &NavigatorKindReader()
{
    static TNavigatorKindReader reader;
    return reader;
}

} // namespace

TNavigatorKindReader SetNavigatorKindReader(TNavigatorKindReader reader)
{
    return std::exchange(NavigatorKindReader(), std::move(reader));
}

TNavigatorKind ReadNavigatorKind(const TZNDBObject *object)
{
    if (!object || !NavigatorKindReader())
        return {};
    return NavigatorKindReader()(*object);
}
