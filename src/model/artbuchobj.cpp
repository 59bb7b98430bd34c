/*
 * Reads stock bookings by article, store or kind, or for the current row of a master article. The
 * fixed filters are items made once in InitOnce and given values later. The link is a stored
 * pointer that PrepareFilterListe turns into a condition and PrepareParameter into a value.
 */
#include "model/artbuchobj.h"

#include "model/artikelobj.h"
#include "schema/btobjmodell.h"

void TCustomArtbuch::InitOnce()
{
    TBaseArtbuch::InitOnce();
    TZNQueryFilterList &items = FilterList();
    FFltArtikelLfdnr = items.AddInt(MainTable(), QStringLiteral("ARTIKELLFDNR"));
    FFltBuchungsArt = items.AddSimple(MainTable(), QStringLiteral("BUCHUNGSART"),
                                      MetaFieldSize(QStringLiteral("ARTBUCH"), QStringLiteral("BUCHUNGSART")));
    FFltLagerLfdnr = items.AddInt(MainTable(), QStringLiteral("LAGERLFDNR"));
}

void TCustomArtbuch::Init()
{
    TBaseArtbuch::Init();
    OrderBy({FFldLFDNR}, false, QStringLiteral("ISO8859_1"));
    FLinkArtikel = nullptr;
}

void TCustomArtbuch::Set_FltArtikelLfdnr(qint64 lfdnr) { FFltArtikelLfdnr->Set_Value(lfdnr); }
void TCustomArtbuch::Set_FltLagerLfdnr(qint64 lfdnr) { FFltLagerLfdnr->Set_Value(lfdnr); }
void TCustomArtbuch::Set_FltBuchungsArt(const QString &art) { FFltBuchungsArt->Set_Value(art); }

void TCustomArtbuch::Set_LinkArtikel(const TCustomArtikel *artikel)
{
    FLinkArtikel = artikel;
    MustGenQuery();
}

void TCustomArtbuch::PrepareFilterListe()
{
    TBaseArtbuch::PrepareFilterListe();
    if (FLinkArtikel)
        QuerySlave().AddFilter(MainTable(), QStringLiteral("ARTIKELLFDNR"), QStringLiteral("LINKARTIKELLFDNR"));
}

void TCustomArtbuch::PrepareParameter(TParams &params)
{
    TBaseArtbuch::PrepareParameter(params);
    // Without a link the condition was not added, so there is no such parameter to fill.
    if (FLinkArtikel)
        params.ParamByName(QStringLiteral("LINKARTIKELLFDNR")).SetAsInteger(FLinkArtikel->Get_LFDNR());
}
