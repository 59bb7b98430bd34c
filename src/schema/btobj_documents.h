/*
 * Declares the concrete classes that callers use for the document tables, each a thin layer over a
 * TCustom base whose constructors it inherits. A class adds no instance data; it contributes two
 * constants, ModelName and PoolKindOf, which together identify its sub-pool, plus factories and
 * clone overrides that hand out objects of exactly that class. Callers start at a static factory
 * or a handle function, while code that already holds an object goes through the virtual clones.
 * TAtrBst, TAuftrag and TBestellung share one model and are separated by kind alone.
 */
#pragma once
// The leaf classes of the document table objects: the factories that take
// objects from the sub-pool of their kind in the shared data module's model
// (schemamodels.h), and the clones. Every object taken is given back with DropPool
// (or held in the TZNObjHandle of GetObjHandle).

#include "db/znpoolobject.h"
#include "schema/atrbstobj.h"
#include "schema/atrposobj.h"
#include "schema/qatrposobj.h"
#include "schema/kunartobj.h"
#include "schema/impauftragnodataobj.h"
#include "schema/stsatzobj.h"
#include "schema/lieferartobj.h"
#include "schema/zahlweiseobj.h"
#include "schema/druckformularobj.h"
#include "schema/druckformularprinterobj.h"
#include "schema/tbgrupobj.h"
#include "schema/textbausobj.h"

// The signatures below use these two classes only through pointers, so declaring the names is
// enough here.
class TSQLGenerator;
class TZNDBProvider;

// ---- TAtrBst ------------------------------------------------------------------------------------
class TAtrBst : public TCustomAtrBst {
public:
    using TCustomAtrBst::TCustomAtrBst;
    // TAtrBst, TAuftrag and TBestellung all give this name and are told apart by PoolKindOf: 0, 1
    // and 2. To keep the three in one model, a change of the name has to be made in all of them.
    static constexpr const char *ModelName = "znqAuftrag";
    // Has to be unique among the classes with the same ModelName. If two classes agreed in both
    // constants, their requests would go to one sub-pool and the kinds could no longer be told
    // apart.
    static constexpr int PoolKindOf = 0;

    // Static, so no existing object is needed. It hides a base class function of the same name,
    // which is why the class in front of the scope operator decides what is taken.
    static TAtrBst *GetObj();
    static TAtrBst *GetUDObj();
    // Returns a bare pointer, like the other factories, but has no matching handle function below;
    // the caller has to see to the return of the object.
    static TAtrBst *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TAtrBst *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // Takes the object and wraps it in one expression, so no bare pointer lies between the two
    // steps. Keep the returned handle in a variable for as long as the object is used; an unnamed
    // temporary lasts only to the end of its full expression.
    static TZNObjHandle<TAtrBst> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TAtrBst> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // Declared with the wider TZNDBObject return type, so even a call on a TAtrBst needs a cast
    // before leaf members can be used. The result is a bare pointer and not a handle.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TAuftrag -----------------------------------------------------------------------------------
class TAuftrag : public TCustomAuftrag {
public:
    using TCustomAuftrag::TCustomAuftrag;
    static constexpr const char *ModelName = "znqAuftrag";
    // Second kind under znqAuftrag. Setting it to 0 would send requests for a TAuftrag to the
    // sub-pool that belongs to TAtrBst.
    static constexpr int PoolKindOf = 1;

    static TAuftrag *GetObj();
    static TAuftrag *GetUDObj();
    static TAuftrag *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TAuftrag *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TAuftrag> GetObjHandle() { return PoolHandle(GetObj()); }
    // The counterpart of GetObjHandle for UD objects. The handle type is the same for both, so it
    // does not show which of the two factories supplied the object.
    static TZNObjHandle<TAuftrag> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TBestellung --------------------------------------------------------------------------------
class TBestellung : public TCustomBestellung {
public:
    using TCustomBestellung::TCustomBestellung;
    static constexpr const char *ModelName = "znqAuftrag";
    // Third kind under znqAuftrag. A further class for that model would need a number not yet
    // taken, such as 3, since 0, 1 and 2 are in use.
    static constexpr int PoolKindOf = 2;

    static TBestellung *GetObj();
    static TBestellung *GetUDObj();
    static TBestellung *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TBestellung *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TBestellung> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TBestellung> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    // Works on a plain source object as well; the source does not have to come from GetUDObj.
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TAtrpos ------------------------------------------------------------------------------------
class TAtrpos : public TCustomAtrpos {
public:
    using TCustomAtrpos::TCustomAtrpos;
    // From here on, each class in this header has a model name to itself, so kind 0 is enough for
    // all of them.
    static constexpr const char *ModelName = "znqAtrpos";
    static constexpr int PoolKindOf = 0;

    static TAtrpos *GetObj();
    static TAtrpos *GetUDObj();
    static TAtrpos *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TAtrpos *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TAtrpos> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TAtrpos> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TQAtrpos -----------------------------------------------------------------------------------
class TQAtrpos : public TCustomQAtrpos {
public:
    using TCustomQAtrpos::TCustomQAtrpos;
    // Differs from the name used by TAtrpos in one letter. Both are plain strings, so the compiler
    // would not notice if they were mixed up.
    static constexpr const char *ModelName = "znqQAtrpos";
    static constexpr int PoolKindOf = 0;

    static TQAtrpos *GetObj();
    static TQAtrpos *GetUDObj();
    static TQAtrpos *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TQAtrpos *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TQAtrpos> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TQAtrpos> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TKunArt ------------------------------------------------------------------------------------
class TKunArt : public TCustomKunArt {
public:
    using TCustomKunArt::TCustomKunArt;
    static constexpr const char *ModelName = "znqKunArt";
    // Repeats the number used by TAtrpos and TQAtrpos without a clash, because the model name
    // znqKunArt already separates them.
    static constexpr int PoolKindOf = 0;

    static TKunArt *GetObj();
    static TKunArt *GetUDObj();
    static TKunArt *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TKunArt *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TKunArt> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TKunArt> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TImpAuftragNoData --------------------------------------------------------------------------
class TImpAuftragNoData : public TCustomImpAuftragNoData {
public:
    using TCustomImpAuftragNoData::TCustomImpAuftragNoData;
    // Stands apart from znqAuftrag: this class is not a fourth kind of that model, and the
    // numbering 0 to 2 there does not concern it.
    static constexpr const char *ModelName = "znqImpAuftragNoData";
    static constexpr int PoolKindOf = 0;

    static TImpAuftragNoData *GetObj();
    static TImpAuftragNoData *GetUDObj();
    static TImpAuftragNoData *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TImpAuftragNoData *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TImpAuftragNoData> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TImpAuftragNoData> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TStSatz ------------------------------------------------------------------------------------
class TStSatz : public TCustomStSatz {
public:
    using TCustomStSatz::TCustomStSatz;
    static constexpr const char *ModelName = "znqStSatz";
    static constexpr int PoolKindOf = 0;

    static TStSatz *GetObj();
    static TStSatz *GetUDObj();
    static TStSatz *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TStSatz *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // GetObj is called with no arguments, so a handle obtained this way stands for an object
    // requested with a null provider and a null generator.
    static TZNObjHandle<TStSatz> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TStSatz> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TLieferart ---------------------------------------------------------------------------------
class TLieferart : public TCustomLieferart {
public:
    using TCustomLieferart::TCustomLieferart;
    static constexpr const char *ModelName = "znqLieferart";
    // A compile-time constant, so a template given the class can read it without an object;
    // changing it means rebuilding the code that includes this header.
    static constexpr int PoolKindOf = 0;

    static TLieferart *GetObj();
    static TLieferart *GetUDObj();
    static TLieferart *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TLieferart *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TLieferart> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TLieferart> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TZahlweise ---------------------------------------------------------------------------------
class TZahlweise : public TCustomZahlweise {
public:
    using TCustomZahlweise::TCustomZahlweise;
    static constexpr const char *ModelName = "znqZahlweise";
    static constexpr int PoolKindOf = 0;

    static TZahlweise *GetObj();
    static TZahlweise *GetUDObj();
    static TZahlweise *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZahlweise *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TZahlweise> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TZahlweise> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    // Marked override, so a changed signature in the base fails to compile here instead of quietly
    // leaving a second, unrelated function.
    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TDruckformular -----------------------------------------------------------------------------
class TDruckformular : public TCustomDruckformular {
public:
    using TCustomDruckformular::TCustomDruckformular;
    static constexpr const char *ModelName = "znqDruckformular";
    static constexpr int PoolKindOf = 0;

    static TDruckformular *GetObj();
    static TDruckformular *GetUDObj();
    static TDruckformular *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TDruckformular *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TDruckformular> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TDruckformular> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TDruckformularPrinter ----------------------------------------------------------------------
class TDruckformularPrinter : public TCustomDruckformularPrinter {
public:
    using TCustomDruckformularPrinter::TCustomDruckformularPrinter;
    // Begins with the whole of znqDruckformular, so a lookup by this name has to compare complete
    // names and not prefixes to keep the two models apart.
    static constexpr const char *ModelName = "znqDruckformularPrinter";
    static constexpr int PoolKindOf = 0;

    static TDruckformularPrinter *GetObj();
    static TDruckformularPrinter *GetUDObj();
    static TDruckformularPrinter *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TDruckformularPrinter *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TDruckformularPrinter> GetObjHandle() { return PoolHandle(GetObj()); }
    // For an object that needs a specific provider, call GetThreadUDObj instead; this route offers
    // no way to pass one.
    static TZNObjHandle<TDruckformularPrinter> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TTBGrup ------------------------------------------------------------------------------------
class TTBGrup : public TCustomTBGrup {
public:
    using TCustomTBGrup::TCustomTBGrup;
    static constexpr const char *ModelName = "znqTBGrup";
    static constexpr int PoolKindOf = 0;

    static TTBGrup *GetObj();
    static TTBGrup *GetUDObj();
    static TTBGrup *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TTBGrup *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    // The handle is typed to TTBGrup, so leaf members stay within reach without the cast that a
    // clone result needs.
    static TZNObjHandle<TTBGrup> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TTBGrup> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};

// ---- TTextbaus ----------------------------------------------------------------------------------
class TTextbaus : public TCustomTextbaus {
public:
    using TCustomTextbaus::TCustomTextbaus;
    static constexpr const char *ModelName = "znqTextbaus";
    // A second class added under znqTextbaus would have to take another number, as TAuftrag and
    // TBestellung do under their shared model.
    static constexpr int PoolKindOf = 0;

    static TTextbaus *GetObj();
    static TTextbaus *GetUDObj();
    static TTextbaus *GetThreadObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TTextbaus *GetThreadUDObj(TZNDBProvider *provider, TSQLGenerator *generator);
    static TZNObjHandle<TTextbaus> GetObjHandle() { return PoolHandle(GetObj()); }
    static TZNObjHandle<TTextbaus> GetUDObjHandle() { return PoolHandle(GetUDObj()); }

    TZNDBObject *CloneObj() override;
    TZNDBObject *CloneAsUDObj() override;
};
