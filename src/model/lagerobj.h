#pragma once
// The stores (LAGER): one row per store with a unique name. The main store
// is the one named "Hauptlager"; SetDefaults creates it in a table that has
// no store at all. A name that exists already is refused with
// EDuplicateValue, the deletion of a store that stock rows, bookings or
// articles still name with EStillReferenced (articleerrors.h).
// No default order: stores come as the database returns them.

#include "model/btobjmodell_articles.h"

class TCustomLager : public TBaseLager {
public:
    using TBaseLager::TBaseLager;

    // The name of the main store.
    static QString HauptlagerName() { return QStringLiteral("Hauptlager"); }

    // Only stores that have rows of stock.
    void Set_FltInLagerBestand(bool value);
    // The name in capitals, by the object's match kind.
    void Set_FltLager(const QString &value);

    // The first fetched store of that name, as a whole and without regard to
    // case (as the database's UPPER folds it), not trimmed.
    virtual bool FindLager(const QString &lager);
    virtual bool FindHauptLager();

    // Opens all stores and creates the main store when there is none.
    void SetDefaults() override;
    void InitFilter() override;
    // Raises EFilterCopyMismatch for a source that is no store object.
    void CopyFilter(const TZNDBObject &source) override;
    void Post() override;
    void Delete() override;

protected:
    void InitOnce() override;
    void PrepareFilterListe() override;

private:
    TZNQueryFilterStringItem *FFltLager = nullptr;
    bool FFltInLagerBestand = false;
};
