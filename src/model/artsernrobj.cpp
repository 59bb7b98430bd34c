/*
 * Builds the select on ARTSERNR from two sources, fixed record numbers held in FFlt and linked
 * objects, and releases serial numbers from their positions. Setters only store and request a new
 * query; PrepareFilterListe then writes the conditions and PrepareParameter fills their parameters
 * by name. The two methods must therefore agree on when a condition is present. Releasing goes
 * past the filters, with update statements of its own.
 */
#include "model/artsernrobj.h"

#include "model/articleerrors.h"
#include "model/artikelobj.h"
#include "model/latin1upper.h"

namespace {

// "((T.A is NULL and T.B is NULL) or (T.A=:A and T.B=:B))": free on one
// side, or assigned to exactly the given address and position.
QString SernrFreeOrOwn(const QString &table, const QString &address, const QString &position)
{
    const QString a = table + u'.' + address;
    const QString b = table + u'.' + position;
    // Each parameter carries its column's name, so PrepareParameter fills it just as for a plain
    // condition. A row with only one of the two columns set fits neither half: address 5 with a
    // NULL position is not free, and its position equals nothing.
    return QStringLiteral("((") + a + QStringLiteral(" is NULL and ") + b + QStringLiteral(" is NULL) or (") + a
           + QStringLiteral("=:") + address + QStringLiteral(" and ") + b + QStringLiteral("=:") + position
           + QStringLiteral("))");
}

void SernrSetInteger(TParams &params, const QString &name, qint64 value)
{
    params.ParamByName(name).SetAsInteger(qint32(value));
}

} // namespace

// Links end here and not in InitFilter, so an object taken again starts unlinked.
void TCustomArtsernr::Init()
{
    TBaseArtsernr::Init();
    OrderBy({FFldSERIENNR}, false, QStringLiteral("ISO8859_1"));
    FLinkArtikel = nullptr;
    FLinkAtrpos = nullptr;
    FLinkBstpos = nullptr;
    FLinkKunde = nullptr;
    FLinkLieferant = nullptr;
}

// Replaces the whole filter struct at once, so a new member is reset through its default; links
// stay in force.
void TCustomArtsernr::InitFilter()
{
    TBaseArtsernr::InitFilter();
    FFlt = TFilter();
}

// Takes over the filter values but not the links, so a restriction the source has only through a
// link is not copied.
void TCustomArtsernr::CopyFilter(const TZNDBObject &source)
{
    const auto &serien = FilterSourceOf<TCustomArtsernr>(*this, source);
    TBaseArtsernr::CopyFilter(source);
    FFlt = serien.FFlt;
}

// The query is generated anew because a change between 0 and another number adds or removes a
// condition in the SQL text, not just a parameter value.
void TCustomArtsernr::SetFilterValue(qint64 TFilter::*member, qint64 value)
{
    FFlt.*member = value;
    MustGenQuery();
}

void TCustomArtsernr::Set_FltArtikelLfdnr(qint64 lfdnr) { SetFilterValue(&TFilter::ArtikelLfdnr, lfdnr); }
void TCustomArtsernr::Set_FltKundenLfdnr(qint64 lfdnr) { SetFilterValue(&TFilter::KundenLfdnr, lfdnr); }
void TCustomArtsernr::Set_FltLieferantenLfdnr(qint64 lfdnr) { SetFilterValue(&TFilter::LieferantenLfdnr, lfdnr); }
void TCustomArtsernr::Set_FltAtrposLfdnr(qint64 lfdnr) { SetFilterValue(&TFilter::AtrposLfdnr, lfdnr); }
void TCustomArtsernr::Set_FltBstposLfdnr(qint64 lfdnr) { SetFilterValue(&TFilter::BstposLfdnr, lfdnr); }
void TCustomArtsernr::Set_FltArtbuchLfdnr(qint64 lfdnr) { SetFilterValue(&TFilter::ArtbuchLfdnr, lfdnr); }
void TCustomArtsernr::Set_FltAuftragLfdnr(qint64 lfdnr) { SetFilterValue(&TFilter::AuftragLfdnr, lfdnr); }
void TCustomArtsernr::Set_FltBestellungLfdnr(qint64 lfdnr) { SetFilterValue(&TFilter::BestellungLfdnr, lfdnr); }

// Turns customer and position from two separate conditions into one group that also admits rows
// where both are NULL.
void TCustomArtsernr::Set_FltOrAtrposKundeEmpty(bool value)
{
    FFlt.OrAtrposKundeEmpty = value;
    MustGenQuery();
}

void TCustomArtsernr::Set_FltOrBstposLieferantEmpty(bool value)
{
    FFlt.OrBstposLieferantEmpty = value;
    MustGenQuery();
}

void TCustomArtsernr::Set_FltTeilSeriennr(const QString &teil)
{
    FFlt.TeilSeriennr = teil;
    MustGenQuery();
}

// Only the pointer is kept, so the article must outlive the link. Its LFDNR is read when the
// parameters are prepared, not here.
void TCustomArtsernr::Set_LinkArtikel(const TCustomArtikel *artikel)
{
    FLinkArtikel = artikel;
    MustGenQuery();
}

void TCustomArtsernr::Set_LinkAtrpos(const TZNDBObject *position)
{
    FLinkAtrpos = position;
    MustGenQuery();
}

void TCustomArtsernr::Set_LinkBstpos(const TZNDBObject *position)
{
    FLinkBstpos = position;
    MustGenQuery();
}

void TCustomArtsernr::Set_LinkKunde(const TCustomKunde *kunde)
{
    FLinkKunde = kunde;
    MustGenQuery();
}

void TCustomArtsernr::Set_LinkLieferant(const TCustomLieferant *lieferant)
{
    FLinkLieferant = lieferant;
    MustGenQuery();
}

// ---- conditions ----------------------------------------------------------------------------------

void TCustomArtsernr::PrepareFilterListe()
{
    TBaseArtsernr::PrepareFilterListe();
    TZNQuerySlave &slave = QuerySlave();
    const QString table = MainTable();
    const TFilter &f = FFlt;
    if (f.ArtbuchLfdnr != 0)
        slave.AddFilter(table, QStringLiteral("ARTBUCHLFDNR"));
    if (f.ArtikelLfdnr != 0 || FLinkArtikel)
        slave.AddFilter(table, QStringLiteral("ARTIKELLFDNR"));
    // The plain equality is left out while the group is on, since joined to it by "and" it would
    // shut out the free rows.
    if ((f.AtrposLfdnr != 0 && !f.OrAtrposKundeEmpty) || FLinkAtrpos)
        slave.AddFilter(table, QStringLiteral("ATRPOSLFDNR"));
    // Both position tables name this column AUFTRAGLFDNR, so each condition gets its own parameter
    // name; a shared one would force the same number on both when both filters are set.
    if (f.AuftragLfdnr != 0)
        slave.AddFilter(QStringLiteral("APOS"), QStringLiteral("AUFTRAGLFDNR"), QStringLiteral("ATRLFDNR"));
    if (f.BestellungLfdnr != 0)
        slave.AddFilter(QStringLiteral("BPOS"), QStringLiteral("AUFTRAGLFDNR"), QStringLiteral("BSTLFDNR"));
    if ((f.BstposLfdnr != 0 && !f.OrBstposLieferantEmpty) || FLinkBstpos)
        slave.AddFilter(table, QStringLiteral("BSTPOSLFDNR"));
    if ((f.KundenLfdnr != 0 && !f.OrAtrposKundeEmpty) || FLinkKunde)
        slave.AddFilter(table, QStringLiteral("KUNDENLFDNR"));
    if ((f.LieferantenLfdnr != 0 && !f.OrBstposLieferantEmpty) || FLinkLieferant)
        slave.AddFilter(table, QStringLiteral("LIEFERANTENLFDNR"));
    if (f.OrAtrposKundeEmpty)
        slave.AddAndFilter(SernrFreeOrOwn(table, QStringLiteral("KUNDENLFDNR"), QStringLiteral("ATRPOSLFDNR")));
    if (f.OrBstposLieferantEmpty)
        slave.AddAndFilter(SernrFreeOrOwn(table, QStringLiteral("LIEFERANTENLFDNR"), QStringLiteral("BSTPOSLFDNR")));
    // The part travels as a parameter; the cast gives it room for the two wildcards.
    if (!f.TeilSeriennr.isEmpty())
        slave.AddAndFilter(QStringLiteral("upper(%1.SERIENNR) like cast(:TEILSERIENNR as varchar(%2))")
                               .arg(table)
                               .arg(f.TeilSeriennr.size() + 2));
}

// Links are written first and filter values second into the same parameters, so an article filter
// of 7 replaces the number of a linked article.
void TCustomArtsernr::PrepareParameter(TParams &params)
{
    TBaseArtsernr::PrepareParameter(params);
    const TFilter &f = FFlt;
    if (FLinkArtikel)
        SernrSetInteger(params, QStringLiteral("ARTIKELLFDNR"), FLinkArtikel->Get_LFDNR());
    if (FLinkKunde)
        SernrSetInteger(params, QStringLiteral("KUNDENLFDNR"), FLinkKunde->Get_LFDNR());
    if (FLinkLieferant)
        SernrSetInteger(params, QStringLiteral("LIEFERANTENLFDNR"), FLinkLieferant->Get_LFDNR());
    if (FLinkAtrpos)
        SernrSetInteger(params, QStringLiteral("ATRPOSLFDNR"), FLinkAtrpos->Get_LFDNR());
    if (FLinkBstpos)
        SernrSetInteger(params, QStringLiteral("BSTPOSLFDNR"), FLinkBstpos->Get_LFDNR());
    if (f.ArtbuchLfdnr != 0)
        SernrSetInteger(params, QStringLiteral("ARTBUCHLFDNR"), f.ArtbuchLfdnr);
    if (f.ArtikelLfdnr != 0)
        SernrSetInteger(params, QStringLiteral("ARTIKELLFDNR"), f.ArtikelLfdnr);
    // The group's SQL contains this parameter even when the number is 0, so it has to be filled
    // then too. With customer 12 and position 0, the free rows match, plus rows holding exactly 12
    // and 0.
    if (f.AtrposLfdnr != 0 || f.OrAtrposKundeEmpty)
        SernrSetInteger(params, QStringLiteral("ATRPOSLFDNR"), f.AtrposLfdnr);
    if (f.AuftragLfdnr != 0)
        SernrSetInteger(params, QStringLiteral("ATRLFDNR"), f.AuftragLfdnr);
    if (f.BestellungLfdnr != 0)
        SernrSetInteger(params, QStringLiteral("BSTLFDNR"), f.BestellungLfdnr);
    if (f.BstposLfdnr != 0 || f.OrBstposLieferantEmpty)
        SernrSetInteger(params, QStringLiteral("BSTPOSLFDNR"), f.BstposLfdnr);
    if (f.KundenLfdnr != 0 || f.OrAtrposKundeEmpty)
        SernrSetInteger(params, QStringLiteral("KUNDENLFDNR"), f.KundenLfdnr);
    if (f.LieferantenLfdnr != 0 || f.OrBstposLieferantEmpty)
        SernrSetInteger(params, QStringLiteral("LIEFERANTENLFDNR"), f.LieferantenLfdnr);
    // The column is compared in capitals, so the part is raised as well. "ab1" becomes "%AB1%",
    // whose five characters just fill the varchar(5) made from its length of 3 plus 2.
    if (!f.TeilSeriennr.isEmpty())
        params.ParamByName(QStringLiteral("TEILSERIENNR"))
            .SetAsString(u'%' + Latin1Upper(f.TeilSeriennr) + u'%');
}

// ---- releasing ------------------------------------------------------------------------------------

void TCustomArtsernr::ExecClear(const QString &sql, const QString &parameter, qint64 lfdnr)
{
    std::unique_ptr<TZNDBQuery> query = ZNDBProvider().GetZNDBQuery(sql);
    query->Params().ParamByName(parameter).SetAsInteger(qint32(lfdnr));
    query->ExecSQL();
}

// Customer and position are cleared together because the free-or-own condition counts a row as
// free only when both are NULL. All serial numbers of the position are released in one statement,
// and their purchase data stays.
void TCustomArtsernr::ClearAtrpos(qint64 atrposLfdnr)
{
    ExecClear(QStringLiteral("update ARTSERNR set ATRPOSLFDNR=NULL, KUNDENLFDNR=NULL, DATUMVERKAUF=NULL, "
                             "GARANTIEVERKAUF=NULL where ATRPOSLFDNR=:ATRPOSLFDNR"),
              QStringLiteral("ATRPOSLFDNR"), atrposLfdnr);
}

// Mirrors ClearAtrpos for the purchase side; customer, sales position and sales warranty are left
// as they are.
void TCustomArtsernr::ClearBstpos(qint64 bstposLfdnr)
{
    ExecClear(QStringLiteral("update ARTSERNR set BSTPOSLFDNR=NULL, LIEFERANTENLFDNR=NULL, DATUMEINKAUF=NULL, "
                             "GARANTIEEINKAUF=NULL where BSTPOSLFDNR=:BSTPOSLFDNR"),
              QStringLiteral("BSTPOSLFDNR"), bstposLfdnr);
}
