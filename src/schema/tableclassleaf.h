#pragma once
// The factories that every leaf class of the table objects shares. A leaf
// class (btobj_*.h, written by the object modeller) derives from
// TTableLeaf<itself, its hand-written class> and names its model and sub-pool:
//
//   class TKunde : public TTableLeaf<TKunde, TCustomKunde> {
//   public:
//       using TTableLeaf::TTableLeaf;
//       static constexpr const char *ModelName = "znqAdressen";
//       static constexpr int PoolKindOf = 1;
//   };
//
// GetObj and GetThreadObj take an idle object of exactly that class from its
// sub-pool of the shared data module's model (schemamodels.h), or make one;
// GetUDObj and GetThreadUDObj always make one that reads forward only. The
// clones are new objects of the same class on the same provider and
// generator. Every object taken is given back with DropPool (or held in the
// TZNObjHandle of GetObjHandle).
//
// The members are defined below the class but instantiated once per leaf
// class, in its subject's btobj_*.cpp (the headers declare them extern).

#include "db/znpoolobject.h"
#include "schema/schemamodels.h"

class TSQLGenerator;
class TZNDBProvider;

template <class TLeaf, class TParent>
class TTableLeaf : public TParent {
public:
    using TParent::TParent;

    static TLeaf *GetObj();
    static TLeaf *GetUDObj();
    static TLeaf *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TLeaf *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TLeaf> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TLeaf> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;

private:
    static TLeaf *Take(TZNDBProvider *provider, TSQLGenerator *generator, bool unidirectional);
};

template <class TLeaf, class TParent>
TLeaf *TTableLeaf<TLeaf, TParent>::Take(TZNDBProvider *provider, TSQLGenerator *generator, bool unidirectional)
{
    return GetPoolObject<TLeaf>(SchemaModel(QLatin1String(TLeaf::ModelName)), provider, generator, TLeaf::PoolKindOf,
                                unidirectional);
}

template <class TLeaf, class TParent>
TLeaf *TTableLeaf<TLeaf, TParent>::GetObj()
{
    return Take(nullptr, nullptr, false);
}

template <class TLeaf, class TParent>
TLeaf *TTableLeaf<TLeaf, TParent>::GetUDObj()
{
    return Take(nullptr, nullptr, true);
}

template <class TLeaf, class TParent>
TLeaf *TTableLeaf<TLeaf, TParent>::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return Take(provider, generator, false);
}

template <class TLeaf, class TParent>
TLeaf *TTableLeaf<TLeaf, TParent>::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return Take(provider, generator, true);
}

template <class TLeaf, class TParent>
TZNDBObject *TTableLeaf<TLeaf, TParent>::CloneObj()
{
    return this->ThreadMode() ? GetThreadObj(&this->ZNDBProvider(), this->Generator()) : GetObj();
}

template <class TLeaf, class TParent>
TZNDBObject *TTableLeaf<TLeaf, TParent>::CloneAsUDObj()
{
    return this->ThreadMode() ? GetThreadUDObj(&this->ZNDBProvider(), this->Generator()) : GetUDObj();
}
