/*
 * Gives twelve table classes one common shape on top of their TCustom bases: inherited
 * constructors, two compile-time constants, four factories returning raw pointers, two returning
 * handles, and two clone overrides. A handle factory calls the raw factory of the same variant and
 * wraps the result at once. The clones work from an existing object instead, and choose a factory
 * by its mode. No class adds data members or table-specific behaviour here; that has to come from
 * the base classes.
 */
#pragma once
// The leaf classes of the article and stock table objects: the factories that take
// objects from the sub-pool of their kind in the shared data module's model
// (schemamodels.h), and the clones. Every object taken is given back with DropPool
// (or held in the TZNObjHandle of GetObjHandle).

#include "db/znpoolobject.h"
#include "schema/artikelobj.h"
#include "schema/qartikelobj.h"
#include "schema/artikelpreiseobj.h"
#include "schema/artgrupobj.h"
#include "schema/arteanobj.h"
#include "schema/artstlstobj.h"
#include "schema/artstlstenthobj.h"
#include "schema/artbuchobj.h"
#include "schema/artsernrobj.h"
#include "schema/lagerobj.h"
#include "schema/lagerbestandobj.h"
#include "schema/inventurobj.h"

// Forward declarations are enough, because both classes appear here just as pointer parameters.
class TSQLGenerator;
class TZNDBProvider;

// ---- TArtikel -----------------------------------------------------------------------------------
class TArtikel : public TCustomArtikel {
public:
    using TCustomArtikel::TCustomArtikel;
    // The name is znq followed by the class name without its leading T, so TArtikel gives
    // znqArtikel; all twelve classes follow this. Being static, it can be read as
    // TArtikel::ModelName before an object exists.
    static constexpr const char *ModelName = "znqArtikel";
    // The value is 0 in all twelve classes, so it does not tell them apart; ModelName does.
    static constexpr int PoolKindOf = 0;

    // Returns a raw pointer, so the duty to give the object back lies with the caller on every way
    // out, early returns and exceptions included.
    static TArtikel *GetObj();
    static TArtikel *GetUDObj();
    // The thread factories have no handle counterpart. A caller has to wrap the result itself or
    // see to its return by hand.
    static TArtikel *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TArtikel *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // Wraps the pointer in the same expression that takes it, which leaves no statement in between
    // where the object could be lost.
    static TZNObjHandle<TArtikel> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TArtikel> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TQArtikel ----------------------------------------------------------------------------------
class TQArtikel : public TCustomQArtikel {
public:
    using TCustomQArtikel::TCustomQArtikel;
    // The small q ends the prefix and the capital Q begins QArtikel; with one of them dropped, the
    // name would no longer follow the pattern.
    static constexpr const char *ModelName = "znqQArtikel";
    static constexpr int PoolKindOf = 0;

    static TQArtikel *GetObj();
    static TQArtikel *GetUDObj();
    static TQArtikel *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TQArtikel *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TQArtikel> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TQArtikel> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TArtikelpreise -----------------------------------------------------------------------------
class TArtikelpreise : public TCustomArtikelpreise {
public:
    using TCustomArtikelpreise::TCustomArtikelpreise;
    // The string starts with the whole of znqArtikel, the name of TArtikel, so a comparison of
    // model names has to cover their full length.
    static constexpr const char *ModelName = "znqArtikelpreise";
    static constexpr int PoolKindOf = 0;

    static TArtikelpreise *GetObj();
    static TArtikelpreise *GetUDObj();
    static TArtikelpreise *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TArtikelpreise *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TArtikelpreise> GetObjHandle() { return PoolHandle(GetObj()); }
    // The handle type is the same as that of GetObjHandle, so the type does not show whether a
    // plain or a UD object is inside; the factory called is the one sign of it.
    static TZNObjHandle<TArtikelpreise> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TArtgrup -----------------------------------------------------------------------------------
class TArtgrup : public TCustomArtgrup {
public:
    using TCustomArtgrup::TCustomArtgrup;
    static constexpr const char *ModelName = "znqArtgrup";
    static constexpr int PoolKindOf = 0;

    // The raw factories are defined in the .cpp file, which keeps TakeTableObject and its header
    // out of this one.
    static TArtgrup *GetObj();
    static TArtgrup *GetUDObj();
    static TArtgrup *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TArtgrup *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TArtgrup> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TArtgrup> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TArtEAN ------------------------------------------------------------------------------------
class TArtEAN : public TCustomArtEAN {
public:
    using TCustomArtEAN::TCustomArtEAN;
    // The spelling of the class is kept, capitals included: TArtEAN gives znqArtEAN.
    static constexpr const char *ModelName = "znqArtEAN";
    static constexpr int PoolKindOf = 0;

    static TArtEAN *GetObj();
    static TArtEAN *GetUDObj();
    static TArtEAN *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TArtEAN *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TArtEAN> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TArtEAN> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // With override, the compiler rejects this line if the virtual function in the base changes
    // its signature, instead of quietly making a second, unrelated function.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TArtstlst ----------------------------------------------------------------------------------
class TArtstlst : public TCustomArtstlst {
public:
    using TCustomArtstlst::TCustomArtstlst;
    // Also the beginning of znqArtstlstenth, the name of the next class, so the two differ just in
    // the ending.
    static constexpr const char *ModelName = "znqArtstlst";
    static constexpr int PoolKindOf = 0;

    static TArtstlst *GetObj();
    static TArtstlst *GetUDObj();
    static TArtstlst *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TArtstlst *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TArtstlst> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TArtstlst> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TArtstlstenth ------------------------------------------------------------------------------
class TArtstlstenth : public TCustomArtstlstenth {
public:
    using TCustomArtstlstenth::TCustomArtstlstenth;
    static constexpr const char *ModelName = "znqArtstlstenth";
    static constexpr int PoolKindOf = 0;

    static TArtstlstenth *GetObj();
    static TArtstlstenth *GetUDObj();
    static TArtstlstenth *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TArtstlstenth *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // The handle is returned by value and no copy of the pointer is kept in the class, so the
    // object's stay outside the pool is tied to the caller's handle.
    static TZNObjHandle<TArtstlstenth> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TArtstlstenth> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TArtbuch -----------------------------------------------------------------------------------
class TArtbuch : public TCustomArtbuch {
public:
    using TCustomArtbuch::TCustomArtbuch;
    // A literal that does not follow the class name by itself: renaming the class leaves it
    // unchanged, and changing the literal leaves the class name as it is.
    static constexpr const char *ModelName = "znqArtbuch";
    static constexpr int PoolKindOf = 0;

    static TArtbuch *GetObj();
    static TArtbuch *GetUDObj();
    static TArtbuch *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TArtbuch *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TArtbuch> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TArtbuch> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TArtsernr ----------------------------------------------------------------------------------
class TArtsernr : public TCustomArtsernr {
public:
    using TCustomArtsernr::TCustomArtsernr;
    static constexpr const char *ModelName = "znqArtsernr";
    static constexpr int PoolKindOf = 0;

    static TArtsernr *GetObj();
    static TArtsernr *GetUDObj();
    static TArtsernr *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TArtsernr *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TArtsernr> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TArtsernr> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // The clones are not static, unlike the factories, because they read the mode, provider and
    // generator of an existing object.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TLager -------------------------------------------------------------------------------------
class TLager : public TCustomLager {
public:
    using TCustomLager::TCustomLager;
    // Shares its beginning with znqLagerBestand, so here too the full name has to be compared.
    static constexpr const char *ModelName = "znqLager";
    static constexpr int PoolKindOf = 0;

    static TLager *GetObj();
    static TLager *GetUDObj();
    static TLager *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TLager *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TLager> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TLager> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TLagerBestand ------------------------------------------------------------------------------
class TLagerBestand : public TCustomLagerBestand {
public:
    using TCustomLagerBestand::TCustomLagerBestand;
    // The B stays a capital as in the class name, which matters wherever the name is compared with
    // regard to case.
    static constexpr const char *ModelName = "znqLagerBestand";
    static constexpr int PoolKindOf = 0;

    static TLagerBestand *GetObj();
    static TLagerBestand *GetUDObj();
    static TLagerBestand *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TLagerBestand *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // The handle is typed for the leaf class, so members of TLagerBestand can be used without the
    // cast that a clone result needs.
    static TZNObjHandle<TLagerBestand> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TLagerBestand> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TInventur ----------------------------------------------------------------------------------
class TInventur : public TCustomInventur {
public:
    using TCustomInventur::TCustomInventur;
    // TInventur without its T gives znqInventur. A new class has to bring this constant and the
    // next one along with its factories to match the others.
    static constexpr const char *ModelName = "znqInventur";
    static constexpr int PoolKindOf = 0;

    static TInventur *GetObj();
    static TInventur *GetUDObj();
    static TInventur *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TInventur *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // The full path is GetObjHandle, GetObj, TakeTableObject<TInventur>(nullptr, nullptr, false),
    // and then PoolHandle around the pointer that comes back.
    static TZNObjHandle<TInventur> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TInventur> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // The clones return a bare base pointer even if the original is held in a handle, so the new
    // object needs a holder of its own.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};
