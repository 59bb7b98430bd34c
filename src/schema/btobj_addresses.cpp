/*
 * Hands out pooled table objects for seventeen address and contact classes and clones existing
 * ones. All calls end in TakeTableObject, which gets the leaf type, a provider, a generator and a
 * flag: the plain factories pass two null pointers, the thread factories what their caller gave
 * them, and the UD variants set the flag. The clone methods ask the object for its thread mode and
 * go through the matching factory of the same class, so in thread mode source and clone share
 * provider and generator. The blocks differ in the class name alone, and no state is kept here
 * between calls.
 */
#include "schema/btobj_addresses.h"

#include "schema/tableclassfactory.h"

// ---- TAdressen ----------------------------------------------------------------------------------

TAdressen *TAdressen::GetObj() { return TakeTableObject<TAdressen>(nullptr, nullptr, false); }
// Differs from GetObj in the last argument alone. The two null pointers mean that the caller names
// no provider and no generator, which leaves that choice to TakeTableObject.
TAdressen *TAdressen::GetUDObj() { return TakeTableObject<TAdressen>(nullptr, nullptr, true); }
TAdressen *TAdressen::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    // Both pointers go on unchecked. Two nulls would make exactly the call that GetObj makes, so
    // code that needs its own connection has to hand over a real provider.
    return TakeTableObject<TAdressen>(provider, generator, false);
}
TAdressen *TAdressen::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    // Flag and provider are independent of each other: this is the fourth combination, a given
    // provider together with true.
    return TakeTableObject<TAdressen>(provider, generator, true);
}

// Takes another object of this leaf class. No field values are passed on here, nor the way this
// object was obtained: one that came from GetUDObj is also cloned with false.
TZNDBObject *TAdressen::CloneObj()
{
    // Provider and generator are asked for only in thread mode. Without that branch the clone of a
    // thread object would be requested with null pointers and lose the connection its source works
    // on.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// Asks with true whatever the source was taken with, so a plain object can be the start for a UD
// one. The source stays as it is and still has to be given back on its own.
TZNDBObject *TAdressen::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TKunde -------------------------------------------------------------------------------------

TKunde *TKunde::GetObj() { return TakeTableObject<TKunde>(nullptr, nullptr, false); }
// The template argument is what separates this from TAdressen::GetUDObj: both classes name the
// model znqAdressen, but TKunde has kind 1 and TAdressen kind 0.
TKunde *TKunde::GetUDObj() { return TakeTableObject<TKunde>(nullptr, nullptr, true); }
TKunde *TKunde::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TKunde>(provider, generator, false);
}
TKunde *TKunde::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TKunde>(provider, generator, true);
}

// The factories are looked up in TKunde, which is why the same text in each block gives a
// different class. A class derived from TKunde would have to override both clone methods, or its
// clones would come back as TKunde.
TZNDBObject *TKunde::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TKunde::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TMitarbeiter -------------------------------------------------------------------------------

TMitarbeiter *TMitarbeiter::GetObj() { return TakeTableObject<TMitarbeiter>(nullptr, nullptr, false); }
TMitarbeiter *TMitarbeiter::GetUDObj() { return TakeTableObject<TMitarbeiter>(nullptr, nullptr, true); }
// Return type and template argument have to name the same class. The leaf classes do not derive
// from one another, so a copied block in which just one of the two was renamed does not compile.
TMitarbeiter *TMitarbeiter::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TMitarbeiter>(provider, generator, false);
}
TMitarbeiter *TMitarbeiter::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TMitarbeiter>(provider, generator, true);
}

// Here the compiler gives no such help, because the result is only a TZNDBObject: a call to
// TLieferant::GetObj would be accepted and give kind 3 instead of 2.
TZNDBObject *TMitarbeiter::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TMitarbeiter::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TLieferant ---------------------------------------------------------------------------------

TLieferant *TLieferant::GetObj() { return TakeTableObject<TLieferant>(nullptr, nullptr, false); }
TLieferant *TLieferant::GetUDObj() { return TakeTableObject<TLieferant>(nullptr, nullptr, true); }
TLieferant *TLieferant::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TLieferant>(provider, generator, false);
}
// A change to the arguments of TakeTableObject touches four calls in each block, and the clone
// methods none, since they go through these factories.
TLieferant *TLieferant::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TLieferant>(provider, generator, true);
}

// Traced for a thread object with provider p and generator g: GetThreadObj(p, g) calls
// TakeTableObject<TLieferant>(p, g, false). For any other object it is
// TakeTableObject<TLieferant>(nullptr, nullptr, false).
TZNDBObject *TLieferant::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TLieferant::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TKunlief -----------------------------------------------------------------------------------

TKunlief *TKunlief::GetObj() { return TakeTableObject<TKunlief>(nullptr, nullptr, false); }
TKunlief *TKunlief::GetUDObj() { return TakeTableObject<TKunlief>(nullptr, nullptr, true); }
// Kind 0 like TAdressen, but in the model znqKunlief, so the equal number does not bring the two
// classes together.
TKunlief *TKunlief::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TKunlief>(provider, generator, false);
}
TKunlief *TKunlief::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TKunlief>(provider, generator, true);
}

// Each call takes one more object. After cloning, source and clone are two separate holdings, and
// each needs its own return to the pool.
TZNDBObject *TKunlief::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TKunlief::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TAnsprech ----------------------------------------------------------------------------------

TAnsprech *TAnsprech::GetObj() { return TakeTableObject<TAnsprech>(nullptr, nullptr, false); }
TAnsprech *TAnsprech::GetUDObj() { return TakeTableObject<TAnsprech>(nullptr, nullptr, true); }
TAnsprech *TAnsprech::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAnsprech>(provider, generator, false);
}
// Provider and generator are passed as bare pointers and nothing here takes them over, so their
// lifetime stays the caller's business for as long as the object may use them.
TAnsprech *TAnsprech::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAnsprech>(provider, generator, true);
}

// Both branches yield a TAnsprech, so a caller who knows the class of the source may cast the
// returned base pointer back with static_cast.
TZNDBObject *TAnsprech::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TAnsprech::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TKontakte ----------------------------------------------------------------------------------

TKontakte *TKontakte::GetObj() { return TakeTableObject<TKontakte>(nullptr, nullptr, false); }
TKontakte *TKontakte::GetUDObj() { return TakeTableObject<TKontakte>(nullptr, nullptr, true); }
// Argument order is provider, then generator, as in TakeTableObject. The distinct pointer types
// let the compiler catch a swap, except where nulls are passed.
TKontakte *TKontakte::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TKontakte>(provider, generator, false);
}
TKontakte *TKontakte::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TKontakte>(provider, generator, true);
}

TZNDBObject *TKontakte::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// Thread mode is read at the time of the call and not remembered, so what counts is the state of
// this object now, not how it was first taken.
TZNDBObject *TKontakte::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TLaender -----------------------------------------------------------------------------------

TLaender *TLaender::GetObj() { return TakeTableObject<TLaender>(nullptr, nullptr, false); }
TLaender *TLaender::GetUDObj() { return TakeTableObject<TLaender>(nullptr, nullptr, true); }
// The cached countries of BTGLaender() are for the main thread only, so a worker that needs this
// table takes a table object here with its own provider.
TLaender *TLaender::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TLaender>(provider, generator, false);
}
TLaender *TLaender::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TLaender>(provider, generator, true);
}

// The clone is a table object and not an item of the cached list; a reload of BTGLaender() does
// not replace it.
TZNDBObject *TLaender::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TLaender::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TBrAnrede ----------------------------------------------------------------------------------

TBrAnrede *TBrAnrede::GetObj() { return TakeTableObject<TBrAnrede>(nullptr, nullptr, false); }
// An object taken here does not see the built-in salutations of TBTGBrAnrede::SetDefaults, which
// exist only in that list's memory and not in the database.
TBrAnrede *TBrAnrede::GetUDObj() { return TakeTableObject<TBrAnrede>(nullptr, nullptr, true); }
TBrAnrede *TBrAnrede::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TBrAnrede>(provider, generator, false);
}
TBrAnrede *TBrAnrede::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TBrAnrede>(provider, generator, true);
}

TZNDBObject *TBrAnrede::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// Keep this in step with CloneObj: both choose by thread mode, and a change to only one would give
// the two kinds of clone different providers.
TZNDBObject *TBrAnrede::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TGruppen -----------------------------------------------------------------------------------

TGruppen *TGruppen::GetObj() { return TakeTableObject<TGruppen>(nullptr, nullptr, false); }
// A row written through such an object does not flag the cached address groups. They show it after
// BTGGruppen().MustReload() or when their five minutes have run out.
TGruppen *TGruppen::GetUDObj() { return TakeTableObject<TGruppen>(nullptr, nullptr, true); }
TGruppen *TGruppen::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TGruppen>(provider, generator, false);
}
TGruppen *TGruppen::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TGruppen>(provider, generator, true);
}

// ZNDBProvider() gives an object and the factory wants a pointer, hence the address operator;
// Generator() already is a pointer and goes on as it is.
TZNDBObject *TGruppen::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TGruppen::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TGrZuord -----------------------------------------------------------------------------------

TGrZuord *TGrZuord::GetObj() { return TakeTableObject<TGrZuord>(nullptr, nullptr, false); }
TGrZuord *TGrZuord::GetUDObj() { return TakeTableObject<TGrZuord>(nullptr, nullptr, true); }
// TGrZuord, TGrZuordAdr and TQGrZuord have similar names but three separate models, so an object
// of one cannot stand in for another.
TGrZuord *TGrZuord::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TGrZuord>(provider, generator, false);
}
TGrZuord *TGrZuord::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TGrZuord>(provider, generator, true);
}

TZNDBObject *TGrZuord::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// Outside thread mode nothing of this object reaches the factory; only its class decides what
// comes back.
TZNDBObject *TGrZuord::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TGrZuordAdr --------------------------------------------------------------------------------

TGrZuordAdr *TGrZuordAdr::GetObj() { return TakeTableObject<TGrZuordAdr>(nullptr, nullptr, false); }
// The flag has no default and no setter in this block: whoever wants the other variant calls the
// other factory.
TGrZuordAdr *TGrZuordAdr::GetUDObj() { return TakeTableObject<TGrZuordAdr>(nullptr, nullptr, true); }
TGrZuordAdr *TGrZuordAdr::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TGrZuordAdr>(provider, generator, false);
}
TGrZuordAdr *TGrZuordAdr::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TGrZuordAdr>(provider, generator, true);
}

TZNDBObject *TGrZuordAdr::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// Can be called through a TZNDBObject pointer; being virtual, it still gives a TGrZuordAdr without
// the caller knowing the class.
TZNDBObject *TGrZuordAdr::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TQGrZuord ----------------------------------------------------------------------------------

TQGrZuord *TQGrZuord::GetObj() { return TakeTableObject<TQGrZuord>(nullptr, nullptr, false); }
TQGrZuord *TQGrZuord::GetUDObj() { return TakeTableObject<TQGrZuord>(nullptr, nullptr, true); }
TQGrZuord *TQGrZuord::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TQGrZuord>(provider, generator, false);
}
TQGrZuord *TQGrZuord::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TQGrZuord>(provider, generator, true);
}

// Uses the factories instead of calling TakeTableObject itself, so that a taken and a cloned
// object come about in one way.
TZNDBObject *TQGrZuord::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TQGrZuord::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TAdressenZuord -----------------------------------------------------------------------------

TAdressenZuord *TAdressenZuord::GetObj() { return TakeTableObject<TAdressenZuord>(nullptr, nullptr, false); }
TAdressenZuord *TAdressenZuord::GetUDObj() { return TakeTableObject<TAdressenZuord>(nullptr, nullptr, true); }
// The caller states the provider outright; nothing here finds out which thread is running.
TAdressenZuord *TAdressenZuord::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAdressenZuord>(provider, generator, false);
}
TAdressenZuord *TAdressenZuord::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAdressenZuord>(provider, generator, true);
}

TZNDBObject *TAdressenZuord::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// Cloning a clone works alike: in thread mode the same provider and generator are handed on from
// one to the next, provided that each reports thread mode.
TZNDBObject *TAdressenZuord::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TAufgabenZuord -----------------------------------------------------------------------------

TAufgabenZuord *TAufgabenZuord::GetObj() { return TakeTableObject<TAufgabenZuord>(nullptr, nullptr, false); }
TAufgabenZuord *TAufgabenZuord::GetUDObj() { return TakeTableObject<TAufgabenZuord>(nullptr, nullptr, true); }
TAufgabenZuord *TAufgabenZuord::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAufgabenZuord>(provider, generator, false);
}
TAufgabenZuord *TAufgabenZuord::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAufgabenZuord>(provider, generator, true);
}

// The result is a bare pointer with no handle around it. A caller who may leave early, by an
// exception for instance, has to see to its return.
TZNDBObject *TAufgabenZuord::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TAufgabenZuord::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TTerminezuord ------------------------------------------------------------------------------

TTerminezuord *TTerminezuord::GetObj() { return TakeTableObject<TTerminezuord>(nullptr, nullptr, false); }
TTerminezuord *TTerminezuord::GetUDObj() { return TakeTableObject<TTerminezuord>(nullptr, nullptr, true); }
TTerminezuord *TTerminezuord::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TTerminezuord>(provider, generator, false);
}
// Both thread factories are static and need no existing object; the clone methods are the way to
// reach them from one.
TTerminezuord *TTerminezuord::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TTerminezuord>(provider, generator, true);
}

TZNDBObject *TTerminezuord::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// The false branch leads to GetUDObj and not to GetObj; mixing the two up would compile and
// silently drop the flag.
TZNDBObject *TTerminezuord::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TEventDetails ------------------------------------------------------------------------------

TEventDetails *TEventDetails::GetObj() { return TakeTableObject<TEventDetails>(nullptr, nullptr, false); }
TEventDetails *TEventDetails::GetUDObj() { return TakeTableObject<TEventDetails>(nullptr, nullptr, true); }
TEventDetails *TEventDetails::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TEventDetails>(provider, generator, false);
}
// A new class needs the whole block: four factories and two clone methods, each with its own name
// in the template argument.
TEventDetails *TEventDetails::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TEventDetails>(provider, generator, true);
}

TZNDBObject *TEventDetails::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// Last of the seventeen blocks, with the same choice: a thread object passes its connection on,
// any other asks with null pointers and true.
TZNDBObject *TEventDetails::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}
