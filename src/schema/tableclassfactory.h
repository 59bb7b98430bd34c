#pragma once
// The pooled factories of the leaf classes (btobj_*.h): an object of leaf
// class T from the sub-pool T::PoolKindOf of the shared model T::ModelName.

#include "db/znpoolobject.h"
#include "schema/schemamodels.h"

template <class T>
T *TakeTableObject(TZNDBProvider *provider, TSQLGenerator *generator, bool unidirectional)
{
    return GetPoolObject<T>(SchemaModel(QLatin1String(T::ModelName)), provider, generator, T::PoolKindOf,
                            unidirectional);
}
