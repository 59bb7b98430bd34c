/*
 * Filters, finds and writes the rows of LAGER. The stock flag becomes an SQL condition when the
 * query is built, the finders search only rows already fetched, and Post and Delete turn
 * constraint errors of the database into messages that name the store.
 */
#include "model/lagerobj.h"

#include "base/zndb.h"
#include "model/articleerrors.h"
#include "model/latin1upper.h"
#include "schema/btobjmodell.h"

void TCustomLager::InitOnce()
{
    TBaseLager::InitOnce();
    FFltLager = FilterList().Add(MainTable(), QStringLiteral("LAGER"),
                                 MetaFieldSize(QStringLiteral("LAGER"), QStringLiteral("LAGER")),
                                 TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
}

void TCustomLager::Set_FltLager(const QString &value) { FFltLager->Set_Value(value); }

void TCustomLager::Set_FltInLagerBestand(bool value)
{
    FFltInLagerBestand = value;
    // The flag changes the SQL text itself and not a parameter, so the query has to be generated
    // again.
    MustGenQuery();
}

void TCustomLager::InitFilter()
{
    TBaseLager::InitFilter();
    FFltInLagerBestand = false;
}

void TCustomLager::CopyFilter(const TZNDBObject &source)
{
    // The check of the source comes first: a source of the wrong kind raises before any filter
    // here has changed.
    const auto &lager = FilterSourceOf<TCustomLager>(*this, source);
    TBaseLager::CopyFilter(source);
    FFltInLagerBestand = lager.FFltInLagerBestand;
}

void TCustomLager::PrepareFilterListe()
{
    TBaseLager::PrepareFilterListe();
    // With exists a store appears once, however many articles it stocks; a join would repeat it
    // for each stock row.
    if (FFltInLagerBestand)
        QuerySlave().AddAndFilter(QStringLiteral("exists (select LFDNR from LAGERBESTAND where LAGERLFDNR=")
                                  + MainTable() + QStringLiteral(".LFDNR)"));
}

bool TCustomLager::FindLager(const QString &lager)
{
    return LocateLatin1NoCase(*this, QStringLiteral("LAGER"), lager);
}

bool TCustomLager::FindHauptLager()
{
    return FindLager(HauptlagerName());
}

void TCustomLager::SetDefaults()
{
    TBaseLager::SetDefaults();
    // One store of any name is enough to stop here: a table holding only "Nord" gets no main
    // store.
    if (ExistsDS())
        return;
    Insert();
    Set_LAGER(HauptlagerName());
    Post();
}

void TCustomLager::Post()
{
    WriteOrRaiseDuplicate([this] { TBaseLager::Post(); }, QStringLiteral("LAGER_UK"), [this] {
        return QStringLiteral("Ein Lager mit dem Namen \"%1\" ist bereits vorhanden. Bitte wählen Sie einen anderen "
                              "Namen.")
            .arg(Get_LAGER());
    });
}

void TCustomLager::Delete()
{
    try {
        TBaseLager::Delete();
    } catch (const EDatabaseError &e) {
        // Other database errors pass on unchanged; only a foreign key violation means that the
        // store is still in use.
        if (!IsForeignKeyException(e))
            throw;
        throw EStillReferenced(QStringLiteral("Das Lager \"%1\" kann nicht gelöscht werden, weil es noch verwendet "
                                              "wird (Lagerbestände, Lagerbuchungen oder Artikel).")
                                   .arg(Get_LAGER()),
                               e);
    }
}
