/*
 * Takes and clones the document table objects, with the same six functions written out for each
 * class. The four static factories end in TakeTableObject, instantiated with their own class, and
 * differ in two choices: null or caller-supplied provider and generator, and false or true for the
 * last argument. The two clone overrides sit on top: ThreadMode() of the existing object picks the
 * thread or the plain factory, and the clone method called picks the flag. No result is kept here,
 * so each call makes a new request and its object has to be given back separately.
 */
#include "schema/btobj_documents.h"

#include "schema/tableclassfactory.h"

// ---- TAtrBst ------------------------------------------------------------------------------------

TAtrBst *TAtrBst::GetObj() { return TakeTableObject<TAtrBst>(nullptr, nullptr, false); }
// Passes the same two nulls as GetObj, since this caller names no provider or generator. The last
// argument alone separates the two calls, so a change to one usually belongs in the other.
TAtrBst *TAtrBst::GetUDObj() { return TakeTableObject<TAtrBst>(nullptr, nullptr, true); }
// Passes both pointers on unchecked: GetThreadObj(nullptr, nullptr) makes exactly the request that
// GetObj makes, so a caller that wants its own provider and generator used has to supply them.
TAtrBst *TAtrBst::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAtrBst>(provider, generator, false);
}
TAtrBst *TAtrBst::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAtrBst>(provider, generator, true);
}

// Virtual, so a call through a base pointer still yields a TAtrBst. The body copies no field
// values from this object; it only asks for another object of the same class.
TZNDBObject *TAtrBst::CloneObj()
{
    // The conditional evaluates one branch, so ZNDBProvider() and Generator() are not called
    // unless ThreadMode() holds. When it does, the request carries this object's own provider and
    // generator; GetObj would pass nulls in their place.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// The flag comes from the method called and not from this object: a plain object yields a UD one
// here, and CloneObj on a UD object asks for a plain one.
TZNDBObject *TAtrBst::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TAuftrag -----------------------------------------------------------------------------------

TAuftrag *TAuftrag::GetObj() { return TakeTableObject<TAuftrag>(nullptr, nullptr, false); }
// TAuftrag shares the model name znqAuftrag with TAtrBst and TBestellung. The template argument is
// what leads to its own kind, 1, instead of 0 or 2.
TAuftrag *TAuftrag::GetUDObj() { return TakeTableObject<TAuftrag>(nullptr, nullptr, true); }
TAuftrag *TAuftrag::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAuftrag>(provider, generator, false);
}
TAuftrag *TAuftrag::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAuftrag>(provider, generator, true);
}

// GetObj and GetThreadObj are static and are looked up in TAuftrag, so a class derived from
// TAuftrag would still clone to a TAuftrag until it overrides both clone methods itself.
TZNDBObject *TAuftrag::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TAuftrag::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TBestellung --------------------------------------------------------------------------------

TBestellung *TBestellung::GetObj() { return TakeTableObject<TBestellung>(nullptr, nullptr, false); }
TBestellung *TBestellung::GetUDObj() { return TakeTableObject<TBestellung>(nullptr, nullptr, true); }
TBestellung *TBestellung::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TBestellung>(provider, generator, false);
}
TBestellung *TBestellung::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TBestellung>(provider, generator, true);
}

// Cloning keeps the kind: a TBestellung goes through TBestellung's own factories, so the request
// is for kind 2 and not for the TAtrBst or TAuftrag objects of the same model.
TZNDBObject *TBestellung::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TBestellung::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TAtrpos ------------------------------------------------------------------------------------

TAtrpos *TAtrpos::GetObj() { return TakeTableObject<TAtrpos>(nullptr, nullptr, false); }
// Kind 0 again, as for TAtrBst, but under the model znqAtrpos. A kind number counts only within
// its model, so the two requests do not meet.
TAtrpos *TAtrpos::GetUDObj() { return TakeTableObject<TAtrpos>(nullptr, nullptr, true); }
TAtrpos *TAtrpos::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAtrpos>(provider, generator, false);
}
TAtrpos *TAtrpos::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TAtrpos>(provider, generator, true);
}

TZNDBObject *TAtrpos::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TAtrpos::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TQAtrpos -----------------------------------------------------------------------------------

TQAtrpos *TQAtrpos::GetObj() { return TakeTableObject<TQAtrpos>(nullptr, nullptr, false); }
// The model is znqQAtrpos here and znqAtrpos for TAtrpos, so the two classes draw on different
// pools although both have kind 0.
TQAtrpos *TQAtrpos::GetUDObj() { return TakeTableObject<TQAtrpos>(nullptr, nullptr, true); }
TQAtrpos *TQAtrpos::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TQAtrpos>(provider, generator, false);
}
TQAtrpos *TQAtrpos::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TQAtrpos>(provider, generator, true);
}

TZNDBObject *TQAtrpos::CloneObj()
{
    // The address operator hands over the provider itself and not a copy, so the request names the
    // same provider instance that this object reports.
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TQAtrpos::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TKunArt ------------------------------------------------------------------------------------

TKunArt *TKunArt::GetObj() { return TakeTableObject<TKunArt>(nullptr, nullptr, false); }
TKunArt *TKunArt::GetUDObj() { return TakeTableObject<TKunArt>(nullptr, nullptr, true); }
TKunArt *TKunArt::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TKunArt>(provider, generator, false);
}
TKunArt *TKunArt::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TKunArt>(provider, generator, true);
}

TZNDBObject *TKunArt::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// The clone is an object in its own right and needs its own DropPool, apart from the one that is
// due for the source object.
TZNDBObject *TKunArt::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TImpAuftragNoData --------------------------------------------------------------------------

TImpAuftragNoData *TImpAuftragNoData::GetObj() { return TakeTableObject<TImpAuftragNoData>(nullptr, nullptr, false); }
// Draws on the model znqImpAuftragNoData and not on znqAuftrag, in spite of the similar name, so
// its kind 0 has nothing to do with the kind 0 of TAtrBst.
TImpAuftragNoData *TImpAuftragNoData::GetUDObj()
{
    return TakeTableObject<TImpAuftragNoData>(nullptr, nullptr, true);
}
TImpAuftragNoData *TImpAuftragNoData::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TImpAuftragNoData>(provider, generator, false);
}
TImpAuftragNoData *TImpAuftragNoData::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TImpAuftragNoData>(provider, generator, true);
}

TZNDBObject *TImpAuftragNoData::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TImpAuftragNoData::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TStSatz ------------------------------------------------------------------------------------

TStSatz *TStSatz::GetObj() { return TakeTableObject<TStSatz>(nullptr, nullptr, false); }
TStSatz *TStSatz::GetUDObj() { return TakeTableObject<TStSatz>(nullptr, nullptr, true); }
TStSatz *TStSatz::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TStSatz>(provider, generator, false);
}
// The flag is fixed by the function and is not a parameter, so code that decides between plain and
// UD at run time has to branch between this and GetThreadObj.
TStSatz *TStSatz::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TStSatz>(provider, generator, true);
}

TZNDBObject *TStSatz::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TStSatz::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TLieferart ---------------------------------------------------------------------------------

TLieferart *TLieferart::GetObj() { return TakeTableObject<TLieferart>(nullptr, nullptr, false); }
TLieferart *TLieferart::GetUDObj() { return TakeTableObject<TLieferart>(nullptr, nullptr, true); }
// The thread factories have no handle version, so the caller has to pair this call with DropPool
// or wrap the pointer with PoolHandle itself.
TLieferart *TLieferart::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TLieferart>(provider, generator, false);
}
TLieferart *TLieferart::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TLieferart>(provider, generator, true);
}

TZNDBObject *TLieferart::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TLieferart::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TZahlweise ---------------------------------------------------------------------------------

TZahlweise *TZahlweise::GetObj() { return TakeTableObject<TZahlweise>(nullptr, nullptr, false); }
TZahlweise *TZahlweise::GetUDObj() { return TakeTableObject<TZahlweise>(nullptr, nullptr, true); }
TZahlweise *TZahlweise::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TZahlweise>(provider, generator, false);
}
TZahlweise *TZahlweise::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TZahlweise>(provider, generator, true);
}

// ThreadMode() is asked at each call and the answer is not stored, so the choice follows the state
// of the object at the moment of cloning.
TZNDBObject *TZahlweise::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TZahlweise::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TDruckformular -----------------------------------------------------------------------------

TDruckformular *TDruckformular::GetObj() { return TakeTableObject<TDruckformular>(nullptr, nullptr, false); }
TDruckformular *TDruckformular::GetUDObj() { return TakeTableObject<TDruckformular>(nullptr, nullptr, true); }
TDruckformular *TDruckformular::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TDruckformular>(provider, generator, false);
}
TDruckformular *TDruckformular::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TDruckformular>(provider, generator, true);
}

TZNDBObject *TDruckformular::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TDruckformular::CloneAsUDObj()
{
    // Both branches have the type TDruckformular pointer and are converted to TZNDBObject pointer
    // on return, so the caller has to cast to reach members of the leaf class.
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TDruckformularPrinter ----------------------------------------------------------------------

TDruckformularPrinter *TDruckformularPrinter::GetObj()
{
    return TakeTableObject<TDruckformularPrinter>(nullptr, nullptr, false);
}
// TDruckformular and TDruckformularPrinter have separate models, so an object of one cannot stand
// in for the other although their names begin alike.
TDruckformularPrinter *TDruckformularPrinter::GetUDObj()
{
    return TakeTableObject<TDruckformularPrinter>(nullptr, nullptr, true);
}
TDruckformularPrinter *TDruckformularPrinter::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TDruckformularPrinter>(provider, generator, false);
}
TDruckformularPrinter *TDruckformularPrinter::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TDruckformularPrinter>(provider, generator, true);
}

TZNDBObject *TDruckformularPrinter::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TDruckformularPrinter::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TTBGrup ------------------------------------------------------------------------------------

TTBGrup *TTBGrup::GetObj() { return TakeTableObject<TTBGrup>(nullptr, nullptr, false); }
TTBGrup *TTBGrup::GetUDObj() { return TakeTableObject<TTBGrup>(nullptr, nullptr, true); }
// Provider and generator go into the request as a pair, with no check here that they belong
// together; choosing a matching pair is up to the caller.
TTBGrup *TTBGrup::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TTBGrup>(provider, generator, false);
}
TTBGrup *TTBGrup::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TTBGrup>(provider, generator, true);
}

TZNDBObject *TTBGrup::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

TZNDBObject *TTBGrup::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}

// ---- TTextbaus ----------------------------------------------------------------------------------

TTextbaus *TTextbaus::GetObj() { return TakeTableObject<TTextbaus>(nullptr, nullptr, false); }
TTextbaus *TTextbaus::GetUDObj() { return TakeTableObject<TTextbaus>(nullptr, nullptr, true); }
TTextbaus *TTextbaus::GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TTextbaus>(provider, generator, false);
}
TTextbaus *TTextbaus::GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator)
{
    return TakeTableObject<TTextbaus>(provider, generator, true);
}

TZNDBObject *TTextbaus::CloneObj()
{
    return ThreadMode() ? GetThreadObj(&ZNDBProvider(), Generator()) : GetObj();
}

// Traced through: with ThreadMode() true this ends in TakeTableObject with this object's provider,
// its generator and true; with ThreadMode() false it ends in null, null and true.
TZNDBObject *TTextbaus::CloneAsUDObj()
{
    return ThreadMode() ? GetThreadUDObj(&ZNDBProvider(), Generator()) : GetUDObj();
}
