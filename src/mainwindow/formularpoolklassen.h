#pragma once
// The parked states of the six big list windows (articles, customers,
// suppliers, staff, sales and purchase documents), one slot each. Each
// brings its pooled table object, switched to edit in a transaction of its
// own with the row locked and re-read first, and a document-folder object
// bound to it; the articles' state also the user's marks of articles.
//
//   FormularPoolObject = GetFPO<TFPOKunden>();
//   auto *state = static_cast<TFPOKunden *>(FormularPoolObject);
//   state->Kunden() ... state->Dokumenter ...
//
// The windows take them when they are built; they live here until then.

#include "forms/btpoolmod.h"
#include "forms/filedokumenter.h"
#include "model/btobj_addresses.h"
#include "model/btobj_articles.h"
#include "model/btobj_documents.h"
#include "schema/markobj.h"

#include <memory>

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

class TFPOArtikel : public TFPOMitDokumenten<1, TArtikel> {
public:
    TFPOArtikel();
    // The logged-in user's marks of articles, bound to the articles.
    std::unique_ptr<TMark> Marks;
};

class TFPOKunden : public TFPOMitDokumenten<2, TKunde> {};
class TFPOLieferanten : public TFPOMitDokumenten<3, TLieferant> {};
class TFPOMitarbeiter : public TFPOMitDokumenten<4, TMitarbeiter> {};
class TFPOAuftrag : public TFPOMitDokumenten<5, TAuftrag> {};
class TFPOBestellung : public TFPOMitDokumenten<6, TBestellung> {};
