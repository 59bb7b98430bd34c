#pragma once
// The stock bookings (ARTBUCH, with the booked store and, for a transfer,
// the other store joined): every change of an article's stock, with the
// stock after it in total and in the store. Kinds: "AZ" receipt or issue,
// "Inv" inventory booking (sets a new stock), "Umb" transfer between two
// stores, written as two rows in one transaction:
//
//   TObjectTransaction transaction(*buchung);  // objecttransaction.h
//   ... insert and post the row out of the source store, then the row into
//   the target store ...
//   transaction.Commit();                       // an error before: neither row stays
//
// The object holds no booking logic of its own: its writers fill the rows.
// Init lists the bookings in the order they were written (by LFDNR) and
// clears the master link.

#include "model/btobjmodell_articles.h"

class TCustomArtikel;

class TCustomArtbuch : public TBaseArtbuch {
public:
    using TBaseArtbuch::TBaseArtbuch;

    void Set_FltArtikelLfdnr(qint64 lfdnr);
    // The booked store: the first row of a transfer under its source store,
    // the second under its target store.
    void Set_FltLagerLfdnr(qint64 lfdnr);
    // The kind exactly as stored ("AZ", "Inv", "Umb"), whatever the match kind.
    void Set_FltBuchungsArt(const QString &art);
    // The bookings of the master's current row at each Open. None removes it.
    void Set_LinkArtikel(const TCustomArtikel *artikel);

    void Init() override;

protected:
    void InitOnce() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    TZNQueryFilterIntItem *FFltArtikelLfdnr = nullptr;
    TZNQueryFilterSimpleStringItem *FFltBuchungsArt = nullptr;
    TZNQueryFilterIntItem *FFltLagerLfdnr = nullptr;
    const TCustomArtikel *FLinkArtikel = nullptr;
};
