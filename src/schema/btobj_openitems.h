/*
 * Ties the open-item, payment and accounting table classes to the pool entries their objects come
 * from. ModelName picks the model and PoolKindOf the sub-pool within it, so TOffpos, TOffposAtr
 * and TOffposBst share znqOffpos under the kinds 0, 1 and 2, while the other classes here are kind
 * 0 of a model of their own. A caller takes an object with GetObj or GetUDObj, or with the
 * GetThread pair when it brings its own provider and generator. The clone overrides offer the same
 * through a TZNDBObject pointer, for callers that do not know the concrete class.
 */
#pragma once
// The leaf classes of the open-item, payment and accounting table objects: the factories that take
// objects from the sub-pool of their kind in the shared data module's model
// (schemamodels.h), and the clones. Every object taken is given back with DropPool
// (or held in the TZNObjHandle of GetObjHandle).

#include "db/znpoolobject.h"
#include "schema/offposobj.h"
#include "schema/qoffposobj.h"
#include "schema/mahnparaobj.h"
#include "schema/umsatzobj.h"
#include "schema/qumsatzobj.h"
#include "schema/fibuobj.h"
#include "schema/fibuarchivobj.h"

// A forward declaration is enough here because the signatures below only pass pointers. Code that
// calls a member of the generator or the provider needs the real header.
class TSQLGenerator;
class TZNDBProvider;

// ---- TOffpos ------------------------------------------------------------------------------------
class TOffpos : public TCustomOffpos {
public:
    using TCustomOffpos::TCustomOffpos;
    // The name is repeated in TOffposAtr and TOffposBst, which live in the same model. Changing it
    // in one of the three would move that class to another model while its kind number still
    // counts within znqOffpos.
    static constexpr const char *ModelName = "znqOffpos";
    // The kind is the position of the class within its model: 0 here, 1 for TOffposAtr, 2 for
    // TOffposBst. Two classes with the same ModelName and the same number would ask for the same
    // sub-pool.
    static constexpr int PoolKindOf = 0;

    static TOffpos *GetObj();
    static TOffpos *GetUDObj();
    // Unlike GetObj, the provider and the generator come from the caller, so a worker can use its
    // own connection. There is no handle function for the two GetThread variants, so their objects
    // have to be dropped by hand.
    static TOffpos *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TOffpos *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // Wraps the object at once, so the caller holds no bare pointer. Taking the raw pointer out of
    // the handle and dropping it as well would give the same object back twice.
    static TZNObjHandle<TOffpos> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TOffpos> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // Virtual, so code that holds a TZNDBObject pointer gets another TOffpos without naming the
    // class. The return type is the base class, and a caller that needs TOffpos members has to
    // cast.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TOffposAtr ---------------------------------------------------------------------------------
class TOffposAtr : public TCustomOffposAtr {
public:
    using TCustomOffposAtr::TCustomOffposAtr;
    // Same model as TOffpos; only the kind below tells the two apart.
    static constexpr const char *ModelName = "znqOffpos";
    static constexpr int PoolKindOf = 1;

    static TOffposAtr *GetObj();
    static TOffposAtr *GetUDObj();
    static TOffposAtr *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TOffposAtr *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TOffposAtr> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TOffposAtr> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TOffposBst ---------------------------------------------------------------------------------
class TOffposBst : public TCustomOffposBst {
public:
    using TCustomOffposBst::TCustomOffposBst;
    static constexpr const char *ModelName = "znqOffpos";
    // Third kind of znqOffpos after TOffpos (0) and TOffposAtr (1). A further class in this model
    // would need a number not yet taken.
    static constexpr int PoolKindOf = 2;

    static TOffposBst *GetObj();
    static TOffposBst *GetUDObj();
    static TOffposBst *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TOffposBst *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TOffposBst> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TOffposBst> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TQOffpos -----------------------------------------------------------------------------------
class TQOffpos : public TCustomQOffpos {
public:
    using TCustomQOffpos::TCustomQOffpos;
    // A model of its own in spite of the similar name: TQOffpos starts again at kind 0 and shares
    // nothing with the three classes in znqOffpos.
    static constexpr const char *ModelName = "znqQOffpos";
    static constexpr int PoolKindOf = 0;

    static TQOffpos *GetObj();
    static TQOffpos *GetUDObj();
    static TQOffpos *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TQOffpos *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TQOffpos> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TQOffpos> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TMahnPara ----------------------------------------------------------------------------------
class TMahnPara : public TCustomMahnPara {
public:
    using TCustomMahnPara::TCustomMahnPara;
    static constexpr const char *ModelName = "znqMahnPara";
    static constexpr int PoolKindOf = 0;

    // Returns a plain pointer that the caller owns until it is given back; GetObjHandle below is
    // the variant that takes over this duty.
    static TMahnPara *GetObj();
    static TMahnPara *GetUDObj();
    static TMahnPara *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TMahnPara *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TMahnPara> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TMahnPara> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TUmsatz ------------------------------------------------------------------------------------
class TUmsatz : public TCustomUmsatz {
public:
    using TCustomUmsatz::TCustomUmsatz;
    static constexpr const char *ModelName = "znqUmsatz";
    static constexpr int PoolKindOf = 0;

    static TUmsatz *GetObj();
    static TUmsatz *GetUDObj();
    // Both pointers are passed on by the caller, who decides which connection the object works
    // with. Compare GetObj, which takes no arguments.
    static TUmsatz *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TUmsatz *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TUmsatz> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TUmsatz> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TQUmsatz -----------------------------------------------------------------------------------
class TQUmsatz : public TCustomQUmsatz {
public:
    using TCustomQUmsatz::TCustomQUmsatz;
    // TUmsatz and TQUmsatz have separate models, so both can use kind 0 without meeting in one
    // sub-pool.
    static constexpr const char *ModelName = "znqQUmsatz";
    static constexpr int PoolKindOf = 0;

    static TQUmsatz *GetObj();
    static TQUmsatz *GetUDObj();
    static TQUmsatz *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TQUmsatz *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TQUmsatz> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TQUmsatz> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TFibu --------------------------------------------------------------------------------------
class TFibu : public TCustomFibu {
public:
    using TCustomFibu::TCustomFibu;
    static constexpr const char *ModelName = "znqFibu";
    static constexpr int PoolKindOf = 0;

    static TFibu *GetObj();
    static TFibu *GetUDObj();
    static TFibu *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TFibu *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TFibu> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TFibu> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // The pair of clones mirrors the pair of factories: CloneObj corresponds to GetObj,
    // CloneAsUDObj to GetUDObj, whatever kind the object itself is.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TFibuArchiv --------------------------------------------------------------------------------
class TFibuArchiv : public TCustomFibuArchiv {
public:
    using TCustomFibuArchiv::TCustomFibuArchiv;
    // Separate from znqFibu, so objects of TFibu and TFibuArchiv are not interchangeable in the
    // pool although both are kind 0.
    static constexpr const char *ModelName = "znqFibuArchiv";
    static constexpr int PoolKindOf = 0;

    static TFibuArchiv *GetObj();
    static TFibuArchiv *GetUDObj();
    static TFibuArchiv *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TFibuArchiv *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TFibuArchiv> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TFibuArchiv> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};
