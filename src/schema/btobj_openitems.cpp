/*
 * Supplies new objects of nine table classes, TOffpos to TFibuArchiv, and clones existing ones.
 * Each request runs through TakeTableObject with the class itself as template argument; the
 * factories only settle which provider and generator go along and whether the UD flag is set. The
 * clone overrides read ThreadMode() on the object in hand and then call one of the factories, so
 * no second way of obtaining an object exists here. The classes share no state in this code and
 * differ only in their type.
 */
#include "schema/btobj_openitems.h"

#include "schema/tableclassfactory.h"

// ---- TOffpos ------------------------------------------------------------------------------------

TOffpos *TOffpos::GetObj() { return TakeTableObject<TOffpos>(nullptr, nullptr, false); }
// The value true is the sole difference from GetObj; both leave provider and generator null.
TOffpos *TOffpos::GetUDObj() { return TakeTableObject<TOffpos>(nullptr, nullptr, true); }
TOffpos *TOffpos::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TOffpos>(provider, generator, false);
}
TOffpos *TOffpos::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TOffpos>(provider, generator, true);
}

// Returns another TOffpos, not a duplicate of this one's contents: no field is copied in this
// body. A caller that needs the same values has to see to them itself.
TZNDBObject *TOffpos::CloneObj()
{
    // Without the test, an object in thread mode would be cloned by a request with null provider
    // and generator, and its own pair would not be passed on.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TOffpos::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TOffposAtr ---------------------------------------------------------------------------------

TOffposAtr *TOffposAtr::GetObj() { return TakeTableObject<TOffposAtr>(nullptr, nullptr, false); }
TOffposAtr *TOffposAtr::GetUDObj() { return TakeTableObject<TOffposAtr>(nullptr, nullptr, true); }
TOffposAtr *TOffposAtr::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TOffposAtr>(provider, generator, false);
}
// Neither pointer is tested before it is handed on, so two nulls here give the same request as
// GetUDObj.
TOffposAtr *TOffposAtr::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TOffposAtr>(provider, generator, true);
}

TZNDBObject *TOffposAtr::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// Always asks with the flag true, whichever factory the source object came from; CloneObj always
// asks with false.
TZNDBObject *TOffposAtr::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TOffposBst ---------------------------------------------------------------------------------

TOffposBst *TOffposBst::GetObj() { return TakeTableObject<TOffposBst>(nullptr, nullptr, false); }
TOffposBst *TOffposBst::GetUDObj() { return TakeTableObject<TOffposBst>(nullptr, nullptr, true); }
// TOffposBst, TOffposAtr and TOffpos each name themselves as template argument, so the three
// requests stay separate in spite of the near-identical bodies.
TOffposBst *TOffposBst::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TOffposBst>(provider, generator, false);
}
TOffposBst *TOffposBst::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TOffposBst>(provider, generator, true);
}

TZNDBObject *TOffposBst::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// The static type of the result is TZNDBObject, while the object behind it is a TOffposBst, so a
// cast back to that class is the right one.
TZNDBObject *TOffposBst::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TQOffpos -----------------------------------------------------------------------------------

TQOffpos *TQOffpos::GetObj() { return TakeTableObject<TQOffpos>(nullptr, nullptr, false); }
TQOffpos *TQOffpos::GetUDObj() { return TakeTableObject<TQOffpos>(nullptr, nullptr, true); }
TQOffpos *TQOffpos::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TQOffpos>(provider, generator, false);
}
TQOffpos *TQOffpos::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TQOffpos>(provider, generator, true);
}

// A class derived from TQOffpos that adds no override would get a TQOffpos from this method, since
// the factories named in the body are static and do not dispatch.
TZNDBObject *TQOffpos::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TQOffpos::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TMahnPara ----------------------------------------------------------------------------------

TMahnPara *TMahnPara::GetObj() { return TakeTableObject<TMahnPara>(nullptr, nullptr, false); }
TMahnPara *TMahnPara::GetUDObj() { return TakeTableObject<TMahnPara>(nullptr, nullptr, true); }
TMahnPara *TMahnPara::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TMahnPara>(provider, generator, false);
}
TMahnPara *TMahnPara::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TMahnPara>(provider, generator, true);
}

TZNDBObject *TMahnPara::CloneObj()
{
    // ZNDBProvider() is reached only in the first branch, so an object outside thread mode is
    // cloned without its provider being asked for.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TMahnPara::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TUmsatz ------------------------------------------------------------------------------------

TUmsatz *TUmsatz::GetObj() { return TakeTableObject<TUmsatz>(nullptr, nullptr, false); }
TUmsatz *TUmsatz::GetUDObj() { return TakeTableObject<TUmsatz>(nullptr, nullptr, true); }
TUmsatz *TUmsatz::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TUmsatz>(provider, generator, false);
}
// Combines both choices: the caller's provider and generator, and the UD flag. The other three
// factories each leave out at least one of the two.
TUmsatz *TUmsatz::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TUmsatz>(provider, generator, true);
}

TZNDBObject *TUmsatz::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TUmsatz::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TQUmsatz -----------------------------------------------------------------------------------

TQUmsatz *TQUmsatz::GetObj() { return TakeTableObject<TQUmsatz>(nullptr, nullptr, false); }
// Instantiated for TQUmsatz and not for TUmsatz; when one of these blocks is copied for a new
// class, the template argument has to change along with the scope name.
TQUmsatz *TQUmsatz::GetUDObj() { return TakeTableObject<TQUmsatz>(nullptr, nullptr, true); }
TQUmsatz *TQUmsatz::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TQUmsatz>(provider, generator, false);
}
TQUmsatz *TQUmsatz::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TQUmsatz>(provider, generator, true);
}

TZNDBObject *TQUmsatz::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// The name of the method decides the flag and ThreadMode() decides the pointers, so the two
// choices never influence each other.
TZNDBObject *TQUmsatz::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TFibu --------------------------------------------------------------------------------------

TFibu *TFibu::GetObj() { return TakeTableObject<TFibu>(nullptr, nullptr, false); }
TFibu *TFibu::GetUDObj() { return TakeTableObject<TFibu>(nullptr, nullptr, true); }
TFibu *TFibu::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TFibu>(provider, generator, false);
}
TFibu *TFibu::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TFibu>(provider, generator, true);
}

TZNDBObject *TFibu::CloneObj()
{
    // Both branches pass false in the end, so the outcome of ThreadMode() changes the provider and
    // generator of the request but not the variant asked for.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TFibu::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TFibuArchiv --------------------------------------------------------------------------------

TFibuArchiv *TFibuArchiv::GetObj() { return TakeTableObject<TFibuArchiv>(nullptr, nullptr, false); }
TFibuArchiv *TFibuArchiv::GetUDObj() { return TakeTableObject<TFibuArchiv>(nullptr, nullptr, true); }
TFibuArchiv *TFibuArchiv::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TFibuArchiv>(provider, generator, false);
}
TFibuArchiv *TFibuArchiv::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TFibuArchiv>(provider, generator, true);
}

TZNDBObject *TFibuArchiv::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// Traced for an object in thread mode: GetThreadUDObj receives the address of its provider and its
// generator, and calls TakeTableObject for TFibuArchiv with those two and true.
TZNDBObject *TFibuArchiv::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}
