#pragma once
// The print data of the article and stock windows: article labels and
// lists with their stock value, an article's sales and purchases, its
// individual prices, its part list with running sums, its serial numbers,
// the stock lists (all rows, per article, per store) and the inventory
// count. Each follows the common shape of TCustomBTDrucken: the master
// object as variables, the detail object as table rows, linked addresses
// with their group text and country names under their prefix, "Mark" for
// the user's own mark.
//
//   SimplePrint(this, MakeDrucken<TDruckenArtikel>, QStringLiteral("Art"), QStringLiteral("L"),
//               0, artikelListe, grid->OrderBy());

#include "db/znpoolobject.h"
#include "printing/btdrucken.h"
#include "printing/btdruckensernr.h"

class TArtikel;
class TArtikelpreise;
class TArtstlst;
class TAtrpos;
class TInventur;
class TKunde;
class TLager;
class TLagerBestand;
class TLieferant;
class TLLConstItem;
class TLLNumericItem;

// "Art": article labels or cards (one each), or the rows of a list, with
// the stock value "SummeInventur" (stock times purchase price) summed over
// the rows printed so far.
class TDruckenArtikel : public TCustomBTHauptDrucken {
public:
    explicit TDruckenArtikel(const QString &druckTyp);
    ~TDruckenArtikel() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;

protected:
    void Zeile(bool erste) override;

private:
    TZNObjHandle<TArtikel> FArtikel;
    TZNObjHandle<TLieferant> FLieferant;
    TLLNumericItem *FSummeInventur = nullptr;
};

// "ArtKun" (sales) and "ArtLfr" (purchases): the positions of one article,
// with their documents and addresses.
class TCustomDruckenArtPos : public TCustomBTDrucken {
public:
    ~TCustomDruckenArtPos() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;
    // The article of its record number; the positions with the list's
    // filter and order, article positions only, dated from von up to bis
    // (a null date leaves the bound open; "-" in "DatumVon"/"DatumBis").
    void ExtInit(TZNDBObject *positionen, const TOrderByData &orderBy, const QDateTime &bis, const QDateTime &von,
                 qint64 artikel);

protected:
    TCustomDruckenArtPos(const QString &druckTyp, bool einkauf);

private:
    TZNObjHandle<TArtikel> FArtikel;
    TZNObjHandle<TAtrpos> FPositionen;
    TZNObjHandle<TZNDBObject> FPartner;
    TLLConstItem *FDatumVon = nullptr, *FDatumBis = nullptr;
};

class TDruckenArtKun : public TCustomDruckenArtPos {
public:
    explicit TDruckenArtKun(const QString &druckTyp) : TCustomDruckenArtPos(druckTyp, false) {}
};

class TDruckenArtLfr : public TCustomDruckenArtPos {
public:
    explicit TDruckenArtLfr(const QString &druckTyp) : TCustomDruckenArtPos(druckTyp, true) {}
};

// "ArtPreis-K", "ArtPreis-L": an article's individual prices.
class TDruckenArtikelpreiseArt : public TCustomBTDrucken {
public:
    explicit TDruckenArtikelpreiseArt(const QString &druckTyp);
    ~TDruckenArtikelpreiseArt() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;
    // As Init, with the price rows of addresses of kind art ("K", "L").
    void ExtInit(TZNDBObject *artikelListe, const QString &art, const TOrderByData &orderBy, qint64 key);

private:
    TZNObjHandle<TArtikel> FArtikel;
    TZNObjHandle<TArtikelpreise> FPreise;
};

// "Artstlst": an article's part list, with sums that start afresh for
// every main article and are rounded to 4 places after every row.
class TDruckenArtstlst : public TCustomBTDrucken {
public:
    explicit TDruckenArtstlst(const QString &druckTyp);
    ~TDruckenArtstlst() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;
    void OpenDetail() override;
    void NextDetail() override;

private:
    void Summieren(bool erste);
    TZNObjHandle<TArtikel> FArtikel;
    TZNObjHandle<TArtstlst> FStueckliste;
    TLLNumericItem *FErtrag = nullptr, *FMenge = nullptr, *FEK = nullptr, *FVK = nullptr;
};

// "ArtSernr": an article's serial numbers.
class TDruckenArtSernr : public TCustomDruckenSernr {
public:
    explicit TDruckenArtSernr(const QString &druckTyp) : TCustomDruckenSernr(druckTyp, TMaster::Artikel) {}
};

// "LagerBestand": the stock rows of the list (or one).
class TDruckenLagerBestand : public TCustomBTHauptDrucken {
public:
    explicit TDruckenLagerBestand(const QString &druckTyp);
    ~TDruckenLagerBestand() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;

private:
    TZNObjHandle<TLagerBestand> FBestand;
};

// "LagerBestandArt": the articles that have stock rows, each with its rows.
class TDruckenLagerBestandArt : public TCustomBTDrucken {
public:
    explicit TDruckenLagerBestandArt(const QString &druckTyp);
    ~TDruckenLagerBestandArt() override;
    // With a key that article; else the article-number and description
    // filters of the stock list (filterSource) on the articles, its store
    // filter on the rows.
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;

private:
    TZNObjHandle<TArtikel> FArtikel;
    TZNObjHandle<TLagerBestand> FBestand;
};

// "LagerBestandLgr": the stores that have stock rows, each with its rows.
class TDruckenLagerBestandLgr : public TCustomBTDrucken {
public:
    explicit TDruckenLagerBestandLgr(const QString &druckTyp);
    ~TDruckenLagerBestandLgr() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;

private:
    TZNObjHandle<TLager> FLager;
    TZNObjHandle<TLagerBestand> FBestand;
};

// "Inventur": the inventory rows, with their reference day "InventurVom"
// (empty when the list has none).
class TDruckenInventur : public TCustomBTDrucken {
public:
    explicit TDruckenInventur(const QString &druckTyp);
    ~TDruckenInventur() override;
    void Init(TZNDBObject *filterSource, const TOrderByData &orderBy, qint64 key) override;

private:
    TZNObjHandle<TInventur> FInventur;
    TLLConstItem *FInventurVom = nullptr;
};

// Puts the print-data classes of the article windows in the print-module list.
void RegisterArtikelDrucken();
