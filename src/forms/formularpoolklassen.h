#pragma once
// The parked state of a big list window (articles, customers, suppliers,
// staff, sales and purchase documents): its pooled table object, switched
// to edit in a transaction of its own with the row locked and re-read first,
// and a document-folder object bound to it. Each subject declares its list
// states on this class with their slots and registers the slots in the
// module registry, so that no two subjects take the same one:
//
//   class TFPOKunden : public TFPOMitDokumenten<2, TKunde> {};
//   ModuleRegistry().RegisterFormPoolClass(QStringLiteral("TFPOKunden"), TFPOKunden::PoolID);
//   FormularPoolObject = GetFPO<TFPOKunden>();
//   auto *state = static_cast<TFPOKunden *>(FormularPoolObject);
//   state->Object() ... state->Dokumenter ...
//
// The windows take them when they are built; they live in the pool until then.

#include "forms/btpoolmod.h"
#include "forms/filedokumenter.h"

class TZNDBObject;

// Switches a list window's table object to what a list window edits with.
void PrepareListWindowObject(TZNDBObject &object);

template <int Slot, class TObj>
class TFPOMitDokumenten : public TFormularPoolClass<Slot> {
public:
    TFPOMitDokumenten()
    {
        TObj *object = TObj::GetObj();
        this->ZNDBObject = object;
        PrepareListWindowObject(*object);
        Dokumenter.ZNDBObject = object;
    }
    TObj *Object() const { return static_cast<TObj *>(this->ZNDBObject); }

    TFileDokumenter Dokumenter;
};
