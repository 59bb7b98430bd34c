#pragma once
// The serial-number lists of an article ("ArtSernr"), a customer
// ("KunSernr") and a supplier ("LfrSernr"): the master record as variables,
// its serial numbers (only the serial-number table's own columns) as the
// table rows, and with each row the article, customer, supplier and the
// sales and purchase documents it belongs to under their prefixes. The
// master's own kind is left out of the linked objects; customer and
// supplier bring their country names and group text.
//
//   TDruckenKunSernr drucken;            // addresses
//   drucken.ExtInit(kundenListe, seriennummernListe, order, kundenLfdnr);

#include "db/znpoolobject.h"
#include "printing/btdrucken.h"

class TArtikel;
class TArtsernr;
class TAuftrag;
class TBestellung;
class TKunde;
class TLieferant;

class TCustomDruckenSernr : public TCustomBTDrucken {
public:
    enum class TMaster { Artikel, Kunde, Lieferant };
    ~TCustomDruckenSernr() override;

    // The master by its record number or, with 0, by the copied filter of
    // its list object; the serial numbers copy the filter of theirs; the
    // master is opened and the serial numbers take the sort order.
    void ExtInit(TZNDBObject *masterListe, TZNDBObject *sernrListe, const TOrderByData &orderBy, qint64 key);

protected:
    TCustomDruckenSernr(const QString &druckTyp, TMaster master);

private:
    TZNObjHandle<TArtsernr> FSernr;
    TZNObjHandle<TArtikel> FArtikel;
    TZNObjHandle<TKunde> FKunde;
    TZNObjHandle<TLieferant> FLieferant;
    TZNObjHandle<TAuftrag> FAuftrag;
    TZNObjHandle<TBestellung> FBestellung;
};
