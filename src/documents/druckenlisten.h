#pragma once
// The print data of the document lists, the open items and the labels:
// the open items of sales ("OpoLAtr") or purchase documents ("OpoLBst")
// with running sums; the list of sales documents ("AtrLAL"), which doubles
// as the commission statement ("AtrLPL"), with six running sums; the list of
// purchase documents ("BstLBL"); and for each side address labels, "other"
// labels and article labels. Running sums include the row handed to the
// engine, so a table footer shows the total of the rows above it.
//
//   auto drucken = std::make_unique<TDruckenOP>(QStringLiteral("L"));
//   drucken->ExtInit(true, opListe, grid->OrderBy());
//   ShowDrucken(this, QStringLiteral("OpoLAtr"), std::move(drucken), false);

#include "db/znpoolobject.h"
#include "printing/btdrucken.h"

class TAtrBst;
class TAtrpos;
class TArtikel;
class TAuftrag;
class TBestellung;
class TKunde;
class TLieferant;
class TLLConstItem;
class TLLNumericItem;
class TMitarbeiter;
class TOffpos;

// "OpoLAtr", "OpoLBst": open items with "SummeOffenerBetrag",
// "SummeAuftragswert" and "SummeZahlbetrag", each rounded to the total-price
// decimals after every row.
class TDruckenOP : public TCustomBTHauptDrucken {
public:
    explicit TDruckenOP(const QString &druckTyp);
    ~TDruckenOP() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;
    // The list's filter (when one is given), then only the items of the
    // side: kind "A" for sales, "B" for purchase, whatever the filter said.
    void ExtInit(bool verkauf, TZNDBObject *liste, const TOrderByData &orderBy);

protected:
    void Zeile(bool erste) override;

private:
    TZNObjHandle<TOffpos> FOffpos;
    TZNObjHandle<TAtrBst> FBeleg;
    TZNObjHandle<TZNDBObject> FAdresse;
    TLLNumericItem *FOffen = nullptr, *FAuftragswert = nullptr, *FZahlbetrag = nullptr;
};

// What the order-list dialog chose.
struct TAtrListeAuswahl {
    bool Gelistet = true;   // the window's listed documents (else:)
    bool Markiert = false;  // the documents the user marked
    bool Zeitraum = false;
    QDateTime Von, Bis;     // null: no bound
    qint64 Vertreter = 0;   // 0: any
    bool HatVertreter = false;
    bool AN = true, AB = true, LS = true, RG = true, RB = true, GS = true;
};

// "AtrLAL", "AtrLPL": the sales documents as table rows with their customer
// and representative, and the running sums of the values, the net values
// (first and second tax rate), the commission, and of those booked as paid.
class TDruckenAtrListe : public TCustomBTDrucken {
public:
    explicit TDruckenAtrListe(const QString &druckTyp);
    ~TDruckenAtrListe() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;
    void ExtInit(TZNDBObject *liste, const TAtrListeAuswahl &auswahl, const TOrderByData &orderBy);
    void OpenDetail() override;
    void NextDetail() override;
    TAuftrag &Belege() const { return *FAuftrag; }

private:
    void Summieren();
    TZNObjHandle<TAuftrag> FAuftrag;
    TZNObjHandle<TKunde> FKunde;
    TZNObjHandle<TMitarbeiter> FVertreter;
    TLLConstItem *FDatumVon = nullptr, *FDatumBis = nullptr, *FAuftragart = nullptr;
    TLLNumericItem *FWert = nullptr, *FNetto = nullptr, *FProvision = nullptr, *FBezWert = nullptr,
                   *FBezNetto = nullptr, *FBezProvision = nullptr;
};

// "BstLBL": the purchase documents with their supplier.
class TDruckenBstListe : public TCustomBTDrucken {
public:
    explicit TDruckenBstListe(const QString &druckTyp);
    ~TDruckenBstListe() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;

private:
    TZNObjHandle<TBestellung> FBestellung;
    TZNObjHandle<TLieferant> FLieferant;
};

// The address and "other" labels of documents: one label per document,
// the document and its address (sales also the delivery address) as
// variables, "KdNr" with barcodes.
class TCustomDruckenBelegEtikett : public TCustomBTDrucken {
public:
    ~TCustomDruckenBelegEtikett() override;
    // One document by key, or the list's filter and order.
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;
    // The list's filter and order, then mode "A" all listed documents, "E"
    // the one of key, "M" the marked ones.
    void ExtInit(TZNDBObject *liste, const TOrderByData &orderBy, qint64 key, QChar modus);

protected:
    TCustomDruckenBelegEtikett(const QString &druckTyp, bool einkauf, bool sonstiges);

private:
    TZNObjHandle<TZNDBObject> FBeleg, FPartner, FLieferadr;
};

class TDruckenAtrEtikettAdr : public TCustomDruckenBelegEtikett {
public:
    explicit TDruckenAtrEtikettAdr(const QString &druckTyp) : TCustomDruckenBelegEtikett(druckTyp, false, false) {}
};

class TDruckenAtrEtikettSonstiges : public TCustomDruckenBelegEtikett {
public:
    explicit TDruckenAtrEtikettSonstiges(const QString &druckTyp) : TCustomDruckenBelegEtikett(druckTyp, false, true)
    {
    }
};

class TDruckenBstEtikettAdr : public TCustomDruckenBelegEtikett {
public:
    explicit TDruckenBstEtikettAdr(const QString &druckTyp) : TCustomDruckenBelegEtikett(druckTyp, true, false) {}
};

class TDruckenBstEtikettSonstiges : public TCustomDruckenBelegEtikett {
public:
    explicit TDruckenBstEtikettSonstiges(const QString &druckTyp) : TCustomDruckenBelegEtikett(druckTyp, true, true)
    {
    }
};

// The article labels of one document: the normal positions, each printed
// as often as the copies say, times its whole absolute quantity while
// labels follow the quantity (AtrDruckArtEtikNachMenge,
// BstDruckArtEtikNachMenge); hidden positions print none.
class TCustomDruckenArtEtikett : public TCustomBTDrucken {
public:
    ~TCustomDruckenArtEtikett() override;
    // key: the document.
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;
    int PrintMasterCount() override;

protected:
    TCustomDruckenArtEtikett(const QString &druckTyp, bool einkauf);

private:
    TZNObjHandle<TAtrpos> FPositionen;
    TZNObjHandle<TArtikel> FArtikel;
    TZNObjHandle<TZNDBObject> FPartner;
    bool FNachMenge = true;
};

class TDruckenAtrEtikettArt : public TCustomDruckenArtEtikett {
public:
    explicit TDruckenAtrEtikettArt(const QString &druckTyp) : TCustomDruckenArtEtikett(druckTyp, false) {}
};

class TDruckenBstEtikettArt : public TCustomDruckenArtEtikett {
public:
    explicit TDruckenBstEtikettArt(const QString &druckTyp) : TCustomDruckenArtEtikett(druckTyp, true) {}
};

// Puts the print-data classes of the lists and labels in the print-module list.
void RegisterListenDrucken();
