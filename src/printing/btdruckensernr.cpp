/*
 * Sets up the records and report items for printing serial numbers under a master. The constructor
 * picks the master object, ties the serial numbers to it and registers the items; ExtInit then
 * sets the filters, opens the master and sorts the serial numbers, which it does not open itself.
 * MasterObj and DetailObj are plain pointers into the handles held here, so they are valid only as
 * long as those.
 */
#include "printing/btdruckensernr.h"

#include "model/btobj.h"

TCustomDruckenSernr::TCustomDruckenSernr(const QString &druckTyp, TMaster master) : TCustomBTDrucken(druckTyp)
{
    FSernr = TArtsernr::GetObjHandle();
    FArtikel = TArtikel::GetObjHandle();
    FKunde = TKunde::GetObjHandle();
    FLieferant = TLieferant::GetObjHandle();
    FAuftrag = TAuftrag::GetObjHandle();
    FBestellung = TBestellung::GetObjHandle();
    TArtsernr &sernr = *FSernr;
    // Here the serial numbers are linked to the master; the loop below links the other way, each
    // object to a column of the serial-number row.
    switch (master) {
    case TMaster::Artikel: MasterObj = FArtikel.get(); sernr.Set_LinkArtikel(FArtikel.get()); break;
    case TMaster::Kunde: MasterObj = FKunde.get(); sernr.Set_LinkKunde(FKunde.get()); break;
    case TMaster::Lieferant: MasterObj = FLieferant.get(); sernr.Set_LinkLieferant(FLieferant.get()); break;
    }
    DetailObj = FSernr.get();
    AddZNDBObj(true, false, MasterObj, -1, true, QString(), true);
    AddZNDBObj(false, true, FSernr.get(), 0, true, QString(), true);
    if (master == TMaster::Artikel)
        ReplaceMark(true, false, FArtikel.get());
    else
        AddAdresseItems(true, false, MasterObj, QString());

    struct TVerweis {
        TZNDBObject *Obj;
        const char *Spalte, *Prefix;
    };
    const TVerweis verweise[] = {{FArtikel.get(), "ARTIKELLFDNR", "Artikel_"},
                                 {FKunde.get(), "KUNDENLFDNR", "Kunde_"},
                                 {FLieferant.get(), "LIEFERANTENLFDNR", "Lieferant_"},
                                 {FAuftrag.get(), "APOSAUFTRAGLFDNR", "Auftrag_"},
                                 {FBestellung.get(), "BPOSAUFTRAGLFDNR", "Bestellung_"}};
    for (const TVerweis &verweis : verweise) {
        // The master is already registered as variables without a prefix. For a customer list,
        // article, supplier, sales and purchase document remain.
        if (verweis.Obj == MasterObj)
            continue;
        verweis.Obj->Set_Linkfield(sernr.FindField(QLatin1String(verweis.Spalte)));
        AddLink(false, true, verweis.Obj);
        const QString prefix = QLatin1String(verweis.Prefix);
        // The columns are registered first because AddAdresseItems and ReplaceMark take out items
        // that must already exist.
        AddZNDBObj(false, true, verweis.Obj, -1, true, prefix, true);
        if (verweis.Obj == FKunde.get() || verweis.Obj == FLieferant.get())
            AddAdresseItems(false, true, verweis.Obj, prefix);
        else if (verweis.Obj == FArtikel.get())
            ReplaceMark(false, true, FArtikel.get(), QStringLiteral("Artikel_Mark"));
    }
}

TCustomDruckenSernr::~TCustomDruckenSernr() = default;

void TCustomDruckenSernr::ExtInit(TZNDBObject *masterListe, TZNDBObject *sernrListe, const TOrderByData &orderBy,
                                  qint64 key)
{
    // A key overrides the master list's filter, but the filter of sernrListe is copied either way.
    FilterByKeyOrSource(*MasterObj, masterListe, key);
    if (sernrListe)
        FSernr->CopyFilter(*sernrListe);
    MasterObj->Open();
    ApplyOrder(*FSernr, orderBy);
}
