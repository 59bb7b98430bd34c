/*
 * Declares seventeen concrete table object classes that add no data per object. Each takes over
 * the constructors of its TCustom base, names a model and a kind number, and offers static
 * factories with and without a given provider, handles for the latter, and two virtual clones. An
 * object is taken by a factory, or through a clone call on one already held, then used and
 * returned once. Model and kind together must be unique, since four classes share one model and
 * differ there by number alone.
 */
#pragma once
// The leaf classes of the address and contact table objects: the factories that take
// objects from the sub-pool of their kind in the shared data module's model
// (schemamodels.h), and the clones. Every object taken is given back with DropPool
// (or held in the TZNObjHandle of GetObjHandle).

#include "db/znpoolobject.h"
#include "schema/adressenobj.h"
#include "schema/kunliefobj.h"
#include "schema/ansprechobj.h"
#include "schema/kontakteobj.h"
#include "schema/laenderobj.h"
#include "schema/branredeobj.h"
#include "schema/gruppenobj.h"
#include "schema/grzuordobj.h"
#include "schema/grzuordadrobj.h"
#include "schema/qgrzuordobj.h"
#include "schema/adressenzuordobj.h"
#include "schema/aufgabenzuordobj.h"
#include "schema/terminezuordobj.h"
#include "schema/eventdetailsobj.h"

// The signatures below use these types only as pointers, so their names are enough here and their
// headers need not be included for this.
class TSQLGenerator;
class TZNDBProvider;

// ---- TAdressen ----------------------------------------------------------------------------------
class TAdressen : public TCustomAdressen {
public:
    using TCustomAdressen::TCustomAdressen;
    // The model's name as text. TKunde, TMitarbeiter and TLieferant repeat it, so a rename has to
    // reach all four classes. Compare it by content: equal literals in different classes need not
    // have the same address.
    static constexpr const char *ModelName = "znqAdressen";
    // The kind within the model: 0 here, then 1 for TKunde, 2 for TMitarbeiter and 3 for
    // TLieferant. If two classes of one model had the same number, their objects would be meant
    // for the same sub-pool although their types differ.
    static constexpr int PoolKindOf = 0;

    // Static, so no object is needed to get the first one. The caller holds the result until
    // giving it back, and must not delete it.
    static TAdressen *GetObj();
    static TAdressen *GetUDObj();
    // For work on a provider of the caller's own. There is no handle variant of the two thread
    // factories, so their callers wrap the object themselves or return it by hand.
    static TAdressen *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TAdressen *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // Takes the object and wraps it in one expression, so no bare pointer is left lying between
    // the two steps. What the handle holds is not also given back by hand.
    static TZNObjHandle<TAdressen> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TAdressen> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // Virtual, so code that knows only TZNDBObject gets an object of the right leaf class. The
    // result is a bare pointer, unlike that of GetObjHandle.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TKunde -------------------------------------------------------------------------------------
class TKunde : public TCustomKunde {
public:
    using TCustomKunde::TCustomKunde;
    static constexpr const char *ModelName = "znqAdressen";
    // Tells TKunde from the other three classes on znqAdressen. The name alone would not, as it is
    // the same text in all four.
    static constexpr int PoolKindOf = 1;

    static TKunde *GetObj();
    static TKunde *GetUDObj();
    static TKunde *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TKunde *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // Calls the factory of this class, so the handle is typed to TKunde and its user needs no
    // cast.
    static TZNObjHandle<TKunde> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TKunde> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // A clone stays in kind 1: it goes through the factories of TKunde and not those of TAdressen.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TMitarbeiter -------------------------------------------------------------------------------
class TMitarbeiter : public TCustomMitarbeiter {
public:
    using TCustomMitarbeiter::TCustomMitarbeiter;
    static constexpr const char *ModelName = "znqAdressen";
    // Nothing checks at compile time that 2 is used only once for this model; when adding a class,
    // look through the numbers of all classes with that name.
    static constexpr int PoolKindOf = 2;

    static TMitarbeiter *GetObj();
    static TMitarbeiter *GetUDObj();
    static TMitarbeiter *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TMitarbeiter *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TMitarbeiter> GetObjHandle() { return PoolHandle(GetObj()); }
    // The UD counterpart differs only in the factory it wraps; it has the same handle type, so the
    // type does not show which of the two was taken.
    static TZNObjHandle<TMitarbeiter> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TLieferant ---------------------------------------------------------------------------------
class TLieferant : public TCustomLieferant {
public:
    using TCustomLieferant::TCustomLieferant;
    static constexpr const char *ModelName = "znqAdressen";
    // The highest kind on znqAdressen in this header. The numbers run from 0 to 3 without a gap.
    static constexpr int PoolKindOf = 3;

    static TLieferant *GetObj();
    static TLieferant *GetUDObj();
    static TLieferant *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TLieferant *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // The handle has to be kept in a variable for as long as the object is used. A pointer drawn
    // from a temporary handle may outlive its hold on the object.
    static TZNObjHandle<TLieferant> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TLieferant> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TKunlief -----------------------------------------------------------------------------------
class TKunlief : public TCustomKunlief {
public:
    using TCustomKunlief::TCustomKunlief;
    // A model of its own, so numbering starts again: znqKunlief with 0 is a different place from
    // znqAdressen with 0.
    static constexpr const char *ModelName = "znqKunlief";
    static constexpr int PoolKindOf = 0;

    static TKunlief *GetObj();
    static TKunlief *GetUDObj();
    // Pass the provider and generator that the running thread works with; the clones of the object
    // will hand on the same pair.
    static TKunlief *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TKunlief *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TKunlief> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TKunlief> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TAnsprech ----------------------------------------------------------------------------------
class TAnsprech : public TCustomAnsprech {
public:
    using TCustomAnsprech::TCustomAnsprech;
    static constexpr const char *ModelName = "znqAnsprech";
    static constexpr int PoolKindOf = 0;

    // Pair each GetObj with one return, on every path out of the function, including early returns
    // and exceptions.
    static TAnsprech *GetObj();
    static TAnsprech *GetUDObj();
    static TAnsprech *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TAnsprech *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TAnsprech> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TAnsprech> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // Another object from the pool and not a second reference to this one, so giving back the
    // clone leaves this object with its holder.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TKontakte ----------------------------------------------------------------------------------
class TKontakte : public TCustomKontakte {
public:
    using TCustomKontakte::TCustomKontakte;
    // Class name and model name agree here apart from the prefix. That is no rule to build on, as
    // TKunde with znqAdressen shows.
    static constexpr const char *ModelName = "znqKontakte";
    static constexpr int PoolKindOf = 0;

    static TKontakte *GetObj();
    static TKontakte *GetUDObj();
    static TKontakte *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TKontakte *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // Meant for main-thread code; GetObj behind it passes no provider.
    static TZNObjHandle<TKontakte> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TKontakte> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TLaender -----------------------------------------------------------------------------------
class TLaender : public TCustomLaender {
public:
    using TCustomLaender::TCustomLaender;
    // Table objects for the countries, beside the cached items of TBTGLaender. For a mere lookup
    // on the main thread, FindKuerzel on the cached list needs no object from the pool.
    static constexpr const char *ModelName = "znqLaender";
    static constexpr int PoolKindOf = 0;

    static TLaender *GetObj();
    static TLaender *GetUDObj();
    static TLaender *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TLaender *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TLaender> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TLaender> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    // Gives the UD variant even when called on an object from plain GetObj.
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TBrAnrede ----------------------------------------------------------------------------------
class TBrAnrede : public TCustomBrAnrede {
public:
    using TCustomBrAnrede::TCustomBrAnrede;
    // The cached counterpart is TBTGBrAnrede, which also builds letter openings; this class
    // declares nothing of that kind itself.
    static constexpr const char *ModelName = "znqBrAnrede";
    static constexpr int PoolKindOf = 0;

    static TBrAnrede *GetObj();
    static TBrAnrede *GetUDObj();
    static TBrAnrede *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TBrAnrede *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TBrAnrede> GetObjHandle() { return PoolHandle(GetObj()); }
    // Both handle functions are inline while the factories live in the source file, so code using
    // them has to link with it.
    static TZNObjHandle<TBrAnrede> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TGruppen -----------------------------------------------------------------------------------
class TGruppen : public TCustomGruppen {
public:
    using TCustomGruppen::TCustomGruppen;
    static constexpr const char *ModelName = "znqGruppen";
    // 0 is not a mark for a missing value but an ordinary kind, here the only one that this header
    // uses for its model.
    static constexpr int PoolKindOf = 0;

    static TGruppen *GetObj();
    static TGruppen *GetUDObj();
    // The order of the parameters is the same in all classes, which lets the clone methods be
    // identical in each.
    static TGruppen *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TGruppen *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TGruppen> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TGruppen> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TGrZuord -----------------------------------------------------------------------------------
class TGrZuord : public TCustomGrZuord {
public:
    using TCustomGrZuord::TCustomGrZuord;
    static constexpr const char *ModelName = "znqGrZuord";
    // Changing this or the model name moves the class to another pool; it does not change the name
    // of a database table here.
    static constexpr int PoolKindOf = 0;

    static TGrZuord *GetObj();
    static TGrZuord *GetUDObj();
    static TGrZuord *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TGrZuord *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TGrZuord> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TGrZuord> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // Both overrides are needed in each leaf class, because only the leaf can name its own
    // factories.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TGrZuordAdr --------------------------------------------------------------------------------
class TGrZuordAdr : public TCustomGrZuordAdr {
public:
    using TCustomGrZuordAdr::TCustomGrZuordAdr;
    // Close in spelling to znqGrZuord. A copied name that was not adapted would compile and point
    // to the wrong model.
    static constexpr const char *ModelName = "znqGrZuordAdr";
    static constexpr int PoolKindOf = 0;

    static TGrZuordAdr *GetObj();
    static TGrZuordAdr *GetUDObj();
    static TGrZuordAdr *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TGrZuordAdr *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // A function that returns the object to its caller can return the handle instead, which makes
    // the duty to give it back part of the signature.
    static TZNObjHandle<TGrZuordAdr> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TGrZuordAdr> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TQGrZuord ----------------------------------------------------------------------------------
class TQGrZuord : public TCustomQGrZuord {
public:
    using TCustomQGrZuord::TCustomQGrZuord;
    // The third of the similar names, and again a separate model, so its kind may be 0 as well.
    static constexpr const char *ModelName = "znqQGrZuord";
    static constexpr int PoolKindOf = 0;

    static TQGrZuord *GetObj();
    static TQGrZuord *GetUDObj();
    // The UD variant with a given provider; CloneAsUDObj comes here when the source is in thread
    // mode.
    static TQGrZuord *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TQGrZuord *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TQGrZuord> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TQGrZuord> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TAdressenZuord -----------------------------------------------------------------------------
class TAdressenZuord : public TCustomAdressenZuord {
public:
    using TCustomAdressenZuord::TCustomAdressenZuord;
    // Constant per class and not per object, so it can be read as TAdressenZuord::ModelName before
    // any object exists.
    static constexpr const char *ModelName = "znqAdressenZuord";
    static constexpr int PoolKindOf = 0;

    static TAdressenZuord *GetObj();
    static TAdressenZuord *GetUDObj();
    static TAdressenZuord *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TAdressenZuord *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TAdressenZuord> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TAdressenZuord> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // Does not promise a copy of the current row: the implementation hands on only the provider
    // and generator, and these only in thread mode.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TAufgabenZuord -----------------------------------------------------------------------------
class TAufgabenZuord : public TCustomAufgabenZuord {
public:
    using TCustomAufgabenZuord::TCustomAufgabenZuord;
    static constexpr const char *ModelName = "znqAufgabenZuord";
    // A second class on this model would have to take 1, as TKunde does beside TAdressen.
    static constexpr int PoolKindOf = 0;

    static TAufgabenZuord *GetObj();
    static TAufgabenZuord *GetUDObj();
    static TAufgabenZuord *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TAufgabenZuord *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TAufgabenZuord> GetObjHandle() { return PoolHandle(GetObj()); }
    // With a handle the object is held by a scope; with the plain factory above, by whoever
    // remembers to return it.
    static TZNObjHandle<TAufgabenZuord> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TTerminezuord ------------------------------------------------------------------------------
class TTerminezuord : public TCustomTerminezuord {
public:
    using TCustomTerminezuord::TCustomTerminezuord;
    // The lower-case z in zuord is part of this name, unlike in znqAufgabenZuord. Keep the exact
    // spelling, since a text comparison by case would tell them apart.
    static constexpr const char *ModelName = "znqTerminezuord";
    static constexpr int PoolKindOf = 0;

    static TTerminezuord *GetObj();
    static TTerminezuord *GetUDObj();
    static TTerminezuord *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TTerminezuord *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TTerminezuord> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TTerminezuord> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // The return type is the base class, so members of TTerminezuord need a cast first.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TEventDetails ------------------------------------------------------------------------------
class TEventDetails : public TCustomEventDetails {
public:
    using TCustomEventDetails::TCustomEventDetails;
    static constexpr const char *ModelName = "znqEventDetails";
    // Int constant known at compile time, so it can serve as a template argument or in a
    // static_assert on the numbering.
    static constexpr int PoolKindOf = 0;

    static TEventDetails *GetObj();
    static TEventDetails *GetUDObj();
    // The object depends on the provider it was taken with; do not let that provider go while the
    // object or one of its thread-mode clones is in use.
    static TEventDetails *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TEventDetails *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TEventDetails> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TEventDetails> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // As in the classes above, the clone is a separate holding that is returned on its own.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};
