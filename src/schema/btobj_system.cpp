/*
 * Implements the factories and clones of the user, version and filter table classes as thin calls
 * to TakeTableObject. Three arguments decide what is taken: provider and generator, which are both
 * null for the plain variants, and a flag that is true for the UD variants. The clones ask
 * ThreadMode of the existing object and then go through the matching factory, so an object in
 * thread mode yields a clone on the same provider and generator. The four classes follow one
 * pattern and differ only in the template argument.
 */
#include "schema/btobj_system.h"

#include "schema/tableclassfactory.h"

// ---- TBenutzer ----------------------------------------------------------------------------------

TBenutzer *TBenutzer::GetObj() { return TakeTableObject<TBenutzer>(nullptr, nullptr, false); }
// Same call as GetObj with the last argument true; the flag is the whole difference between the
// two.
TBenutzer *TBenutzer::GetUDObj() { return TakeTableObject<TBenutzer>(nullptr, nullptr, true); }
TBenutzer *TBenutzer::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TBenutzer>(provider, generator, false);
}
TBenutzer *TBenutzer::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TBenutzer>(provider, generator, true);
}

TZNDBObject *TBenutzer::CloneObj()
{
    // In thread mode the clone must get the provider and generator of this object, since the plain
    // factory passes null for both. No field value is copied here: the result is another object of
    // the class, not a copy of the current row.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TBenutzer::CloneAsUDObj()
{
    // The UD flag comes from the choice of method, not from this object, so a plain object can
    // produce a UD one.
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TBenrecht ----------------------------------------------------------------------------------

TBenrecht *TBenrecht::GetObj() { return TakeTableObject<TBenrecht>(nullptr, nullptr, false); }
TBenrecht *TBenrecht::GetUDObj() { return TakeTableObject<TBenrecht>(nullptr, nullptr, true); }
TBenrecht *TBenrecht::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TBenrecht>(provider, generator, false);
}
TBenrecht *TBenrecht::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TBenrecht>(provider, generator, true);
}

TZNDBObject *TBenrecht::CloneObj()
{
    // ZNDBProvider returns a reference, hence the address operator. The clone then shares the
    // provider with this object, which must stay alive as long as either is in use.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TBenrecht::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TTableVersions -----------------------------------------------------------------------------

TTableVersions *TTableVersions::GetObj() { return TakeTableObject<TTableVersions>(nullptr, nullptr, false); }
TTableVersions *TTableVersions::GetUDObj() { return TakeTableObject<TTableVersions>(nullptr, nullptr, true); }
TTableVersions *TTableVersions::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TTableVersions>(provider, generator, false);
}
TTableVersions *TTableVersions::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TTableVersions>(provider, generator, true);
}

TZNDBObject *TTableVersions::CloneObj()
{
    // Both branches return an object taken from the pool, so the caller has to give back the clone
    // separately from the object it was made from.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TTableVersions::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TFilterdata --------------------------------------------------------------------------------

TFilterdata *TFilterdata::GetObj() { return TakeTableObject<TFilterdata>(nullptr, nullptr, false); }
TFilterdata *TFilterdata::GetUDObj() { return TakeTableObject<TFilterdata>(nullptr, nullptr, true); }
TFilterdata *TFilterdata::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TFilterdata>(provider, generator, false);
}
TFilterdata *TFilterdata::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TFilterdata>(provider, generator, true);
}

TZNDBObject *TFilterdata::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TFilterdata::CloneAsUDObj()
{
    // As in the other three classes, only ThreadMode is consulted; the state of the current record
    // plays no part in the choice.
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}
