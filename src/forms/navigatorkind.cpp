/*
 * Looks up an object's kind through the module registry, guarding against null.
 */
#include "forms/navigatorkind.h"

#include "forms/moduleregistry.h"

TNavigatorKind ReadNavigatorKind(const TZNDBObject *object)
{
    if (!object)
        return {};
    return ModuleRegistry().NavigatorKindOf(*object);
}
