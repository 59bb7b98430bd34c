/*
 * Supplies and duplicates the objects of twelve article and stock table classes. The four static
 * factories of a class all end in TakeTableObject for that class and differ in the arguments
 * alone: the caller's provider and generator or two nullptrs, and a bool that is true for the UD
 * variants. The two clone overrides go through those factories, with ThreadMode() deciding whether
 * the provider and generator of the present object are passed on. No state is kept here. The
 * sections differ in nothing but the class name, so a change to the pattern belongs in all twelve.
 */
#include "schema/btobj_articles.h"

#include "schema/tableclassfactory.h"

// ---- TArtikel -----------------------------------------------------------------------------------

TArtikel *TArtikel::GetObj() { return TakeTableObject<TArtikel>(nullptr, nullptr, false); }
// Differs from GetObj in the last argument alone: true asks for the UD variant, false for the
// plain one. The two nullptrs say that the caller brings no provider or generator.
TArtikel *TArtikel::GetUDObj() { return TakeTableObject<TArtikel>(nullptr, nullptr, true); }
// For callers with a provider and generator of their own, which are passed on unchecked. Nothing
// else marks the call as a thread one: GetThreadObj(nullptr, nullptr) would make exactly the call
// that GetObj makes.
TArtikel *TArtikel::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtikel>(provider, generator, false);
}
TArtikel *TArtikel::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtikel>(provider, generator, true);
}

// Lets code that holds just a TZNDBObject pointer get another object of the same leaf class. The
// body passes on the provider and generator at most, no field values. The new object is taken
// separately, so it has to be given back separately from this one.
TZNDBObject *TArtikel::CloneObj()
{
    // A thread object hands its own provider and generator to the clone; going through GetObj
    // instead would drop both. In the other mode the first branch is not evaluated, so
    // ZNDBProvider() and Generator() are not called.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// The method called decides the variant, not the object: there is no check whether this object is
// itself a UD one. CloneObj on a UD object therefore asks for a plain one, and CloneAsUDObj on a
// plain object asks for a UD one.
TZNDBObject *TArtikel::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TQArtikel ----------------------------------------------------------------------------------

TQArtikel *TQArtikel::GetObj() { return TakeTableObject<TQArtikel>(nullptr, nullptr, false); }
TQArtikel *TQArtikel::GetUDObj() { return TakeTableObject<TQArtikel>(nullptr, nullptr, true); }
TQArtikel *TQArtikel::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TQArtikel>(provider, generator, false);
}
TQArtikel *TQArtikel::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TQArtikel>(provider, generator, true);
}

// The factory names are unqualified, so lookup starts in TQArtikel and finds its own statics
// before any of the same name in a base. That is what makes the clone a TQArtikel.
TZNDBObject *TQArtikel::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// The result is typed as the base class, so a caller that wants members of TQArtikel has to cast
// back.
TZNDBObject *TQArtikel::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TArtikelpreise -----------------------------------------------------------------------------

TArtikelpreise *TArtikelpreise::GetObj() { return TakeTableObject<TArtikelpreise>(nullptr, nullptr, false); }
TArtikelpreise *TArtikelpreise::GetUDObj() { return TakeTableObject<TArtikelpreise>(nullptr, nullptr, true); }
TArtikelpreise *TArtikelpreise::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtikelpreise>(provider, generator, false);
}
TArtikelpreise *TArtikelpreise::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtikelpreise>(provider, generator, true);
}

TZNDBObject *TArtikelpreise::CloneObj()
{
    // With ThreadMode() true the path ends in TakeTableObject<TArtikelpreise>(provider, generator,
    // false), otherwise in the same template with (nullptr, nullptr, false).
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TArtikelpreise::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TArtgrup -----------------------------------------------------------------------------------

TArtgrup *TArtgrup::GetObj() { return TakeTableObject<TArtgrup>(nullptr, nullptr, false); }
TArtgrup *TArtgrup::GetUDObj() { return TakeTableObject<TArtgrup>(nullptr, nullptr, true); }
TArtgrup *TArtgrup::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtgrup>(provider, generator, false);
}
TArtgrup *TArtgrup::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtgrup>(provider, generator, true);
}

TZNDBObject *TArtgrup::CloneObj()
{
    // The address of what ZNDBProvider() refers to is passed on, so the clone is given the same
    // provider object and not a copy of it.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TArtgrup::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TArtEAN ------------------------------------------------------------------------------------

TArtEAN *TArtEAN::GetObj() { return TakeTableObject<TArtEAN>(nullptr, nullptr, false); }
TArtEAN *TArtEAN::GetUDObj() { return TakeTableObject<TArtEAN>(nullptr, nullptr, true); }
TArtEAN *TArtEAN::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtEAN>(provider, generator, false);
}
TArtEAN *TArtEAN::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtEAN>(provider, generator, true);
}

TZNDBObject *TArtEAN::CloneObj()
{
    // Both branches have the type TArtEAN *; the conversion to the base pointer happens on return.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TArtEAN::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TArtstlst ----------------------------------------------------------------------------------

TArtstlst *TArtstlst::GetObj() { return TakeTableObject<TArtstlst>(nullptr, nullptr, false); }
// TArtstlst and TArtstlstenth below share their first nine characters but are separate classes;
// the template argument decides which one is taken.
TArtstlst *TArtstlst::GetUDObj() { return TakeTableObject<TArtstlst>(nullptr, nullptr, true); }
TArtstlst *TArtstlst::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtstlst>(provider, generator, false);
}
TArtstlst *TArtstlst::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtstlst>(provider, generator, true);
}

TZNDBObject *TArtstlst::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// To duplicate a UD object as a UD object, the caller has to pick this method and not CloneObj.
TZNDBObject *TArtstlst::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TArtstlstenth ------------------------------------------------------------------------------

TArtstlstenth *TArtstlstenth::GetObj() { return TakeTableObject<TArtstlstenth>(nullptr, nullptr, false); }
TArtstlstenth *TArtstlstenth::GetUDObj() { return TakeTableObject<TArtstlstenth>(nullptr, nullptr, true); }
TArtstlstenth *TArtstlstenth::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtstlstenth>(provider, generator, false);
}
TArtstlstenth *TArtstlstenth::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtstlstenth>(provider, generator, true);
}

TZNDBObject *TArtstlstenth::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TArtstlstenth::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TArtbuch -----------------------------------------------------------------------------------

TArtbuch *TArtbuch::GetObj() { return TakeTableObject<TArtbuch>(nullptr, nullptr, false); }
TArtbuch *TArtbuch::GetUDObj() { return TakeTableObject<TArtbuch>(nullptr, nullptr, true); }
TArtbuch *TArtbuch::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtbuch>(provider, generator, false);
}
TArtbuch *TArtbuch::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtbuch>(provider, generator, true);
}

// ThreadMode() is read on each call, so the clone follows the mode this object reports at that
// moment.
TZNDBObject *TArtbuch::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TArtbuch::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TArtsernr ----------------------------------------------------------------------------------

TArtsernr *TArtsernr::GetObj() { return TakeTableObject<TArtsernr>(nullptr, nullptr, false); }
TArtsernr *TArtsernr::GetUDObj() { return TakeTableObject<TArtsernr>(nullptr, nullptr, true); }
TArtsernr *TArtsernr::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtsernr>(provider, generator, false);
}
TArtsernr *TArtsernr::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TArtsernr>(provider, generator, true);
}

// There is no parameter to change the mode while cloning. A caller that wants to go from one mode
// to the other has to call GetObj or GetThreadObj directly.
TZNDBObject *TArtsernr::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TArtsernr::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TLager -------------------------------------------------------------------------------------

TLager *TLager::GetObj() { return TakeTableObject<TLager>(nullptr, nullptr, false); }
TLager *TLager::GetUDObj() { return TakeTableObject<TLager>(nullptr, nullptr, true); }
// Provider and generator come wholly from the caller here, whereas CloneObj fills in those of the
// object it is called on.
TLager *TLager::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TLager>(provider, generator, false);
}
TLager *TLager::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TLager>(provider, generator, true);
}

TZNDBObject *TLager::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TLager::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TLagerBestand ------------------------------------------------------------------------------

TLagerBestand *TLagerBestand::GetObj() { return TakeTableObject<TLagerBestand>(nullptr, nullptr, false); }
TLagerBestand *TLagerBestand::GetUDObj() { return TakeTableObject<TLagerBestand>(nullptr, nullptr, true); }
TLagerBestand *TLagerBestand::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TLagerBestand>(provider, generator, false);
}
TLagerBestand *TLagerBestand::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TLagerBestand>(provider, generator, true);
}

TZNDBObject *TLagerBestand::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// The two clone methods cover four cases: plain or UD by the method chosen, with or without
// provider and generator by ThreadMode().
TZNDBObject *TLagerBestand::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TInventur ----------------------------------------------------------------------------------

TInventur *TInventur::GetObj() { return TakeTableObject<TInventur>(nullptr, nullptr, false); }
TInventur *TInventur::GetUDObj() { return TakeTableObject<TInventur>(nullptr, nullptr, true); }
TInventur *TInventur::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TInventur>(provider, generator, false);
}
TInventur *TInventur::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TInventur>(provider, generator, true);
}

// Reached by virtual dispatch through a base pointer, which the static factories cannot be.
TZNDBObject *TInventur::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// The clone bodies name no class, so a further table class can take them over as they stand; in
// the factories the return type and the template argument have to change together.
TZNDBObject *TInventur::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}
