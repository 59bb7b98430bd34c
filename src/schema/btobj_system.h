/*
 * Declares the pool-backed leaf classes for users, rights, table versions and filter data. Each
 * has its own model name and uses kind 0, so the model alone decides which sub-pool serves it.
 * Objects come from the static factories, with or without a provider and generator of the caller,
 * and the clone overrides reach the same factories from an existing object. The inherited
 * constructors are there for the pool code; ordinary callers go through the factories.
 */
#pragma once
// The leaf classes of the user, version and filter table objects: the factories that take
// objects from the sub-pool of their kind in the shared data module's model
// (schemamodels.h), and the clones. Every object taken is given back with DropPool
// (or held in the TZNObjHandle of GetObjHandle).

#include "db/znpoolobject.h"
#include "schema/benutzerobj.h"
#include "schema/benrechtobj.h"
#include "schema/tableversionsobj.h"
#include "schema/filterdataobj.h"

// Pointers in signatures need no more than the class name, which keeps the generator and provider
// headers out of the users of this header.
class TSQLGenerator;
class TZNDBProvider;

// ---- TBenutzer ----------------------------------------------------------------------------------
class TBenutzer : public TCustomBenutzer {
public:
    using TCustomBenutzer::TCustomBenutzer;
    // TakeTableObject is given only the class as template argument, so these two constants are how
    // a class can state where its objects belong.
    static constexpr const char *ModelName = "znqBenutzer";
    static constexpr int PoolKindOf = 0;

    static TBenutzer *GetObj();
    static TBenutzer *GetUDObj();
    static TBenutzer *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TBenutzer *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // Calls GetObj and hands the result straight to PoolHandle, so there is no moment at which the
    // caller has to remember the drop.
    static TZNObjHandle<TBenutzer> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TBenutzer> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TBenrecht ----------------------------------------------------------------------------------
class TBenrecht : public TCustomBenrecht {
public:
    using TCustomBenrecht::TCustomBenrecht;
    static constexpr const char *ModelName = "znqBenrecht";
    static constexpr int PoolKindOf = 0;

    static TBenrecht *GetObj();
    static TBenrecht *GetUDObj();
    static TBenrecht *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // For callers that bring their own connection. The result is a bare pointer, as with
    // GetThreadObj, and has to be given back explicitly.
    static TBenrecht *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TBenrecht> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TBenrecht> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TTableVersions -----------------------------------------------------------------------------
class TTableVersions : public TCustomTableVersions {
public:
    using TCustomTableVersions::TCustomTableVersions;
    static constexpr const char *ModelName = "znqTableVersions";
    static constexpr int PoolKindOf = 0;

    static TTableVersions *GetObj();
    static TTableVersions *GetUDObj();
    static TTableVersions *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TTableVersions *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TTableVersions> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TTableVersions> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // Overrides the virtual of the base, so generic code can clone a table object it knows only as
    // TZNDBObject.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TFilterdata --------------------------------------------------------------------------------
class TFilterdata : public TCustomFilterdata {
public:
    using TCustomFilterdata::TCustomFilterdata;
    static constexpr const char *ModelName = "znqFilterdata";
    // Kind 0 again is no clash with the other classes, because the number counts within
    // znqFilterdata only.
    static constexpr int PoolKindOf = 0;

    static TFilterdata *GetObj();
    static TFilterdata *GetUDObj();
    static TFilterdata *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TFilterdata *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TFilterdata> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TFilterdata> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};
