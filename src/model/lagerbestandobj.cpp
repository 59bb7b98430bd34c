/*
 * Queries stock rows with their article and store, narrowed by column filters, by a linked article
 * or store and by a minimum-stock test. The links and that test are fields of this class: their
 * setters call MustGenQuery, PrepareFilterListe turns them into conditions, and PrepareParameter
 * supplies the numbers of the linked rows. Each row also gets a computed goods value, and Post
 * words the error for a duplicate pair of article and store.
 */
#include "model/lagerbestandobj.h"

#include "model/articleerrors.h"
#include "model/artikelobj.h"
#include "model/lagerobj.h"
#include "model/warenwert.h"
#include "schema/btobjmodell.h"

namespace {

// Expects the real table name, such as ARTIKEL, and not the query's alias ART that the filter
// items take beside it.
int LagerBestandColumnSize(const char *table, const char *column)
{
    return MetaFieldSize(QLatin1String(table), QLatin1String(column));
}

} // namespace

void TCustomLagerBestand::InitOnce()
{
    TBaseLagerBestand::InitOnce();
    TZNQueryFilterList &items = FilterList();
    FFltArtikelLfdnr = items.AddInt(MainTable(), QStringLiteral("ARTIKELLFDNR"));
    // Only the typed value is converted here, the column is compared as stored; the two text
    // filters below convert both sides.
    FFltArtikelnr = items.Add(QStringLiteral("ART"), QStringLiteral("SUCHARTIKELNR"), LagerBestandColumnSize("ARTIKEL", "SUCHARTIKELNR"),
                              TZNQueryFilterStringItem::cwNone, TZNQueryFilterStringItem::vpTrimUpper,
                              QStringLiteral("ARTIKELNR"));
    FFltBezeichnung = items.Add(QStringLiteral("ART"), QStringLiteral("BEZEICHNUNG"), LagerBestandColumnSize("ARTIKEL", "BEZEICHNUNG"),
                                TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
    FFltLager = items.Add(QStringLiteral("LGR"), QStringLiteral("LAGER"), LagerBestandColumnSize("LAGER", "LAGER"),
                          TZNQueryFilterStringItem::cwUpper, TZNQueryFilterStringItem::vpUpper);
    FFltLagerLfdnr = items.AddInt(MainTable(), QStringLiteral("LAGERLFDNR"));
}

void TCustomLagerBestand::Init()
{
    TBaseLagerBestand::Init();
    OrderBy({FFldARTARTIKELNR, FFldLGRLAGER}, false, QStringLiteral("ISO8859_1"));
    // Both links end here, so they have to be set after Init.
    FLinkArtikel = nullptr;
    FLinkLager = nullptr;
}

void TCustomLagerBestand::InitFilter()
{
    TBaseLagerBestand::InitFilter();
    FFltKleinerMindestbestand = false;
}

void TCustomLagerBestand::CopyFilter(const TZNDBObject &source)
{
    // The source is resolved to this class before the base call copies anything. The links are not
    // taken over.
    const auto &bestand = FilterSourceOf<TCustomLagerBestand>(*this, source);
    TBaseLagerBestand::CopyFilter(source);
    FFltKleinerMindestbestand = bestand.FFltKleinerMindestbestand;
}

void TCustomLagerBestand::Set_FltArtikelLfdnr(qint64 lfdnr) { FFltArtikelLfdnr->Set_Value(lfdnr); }
void TCustomLagerBestand::Set_FltLagerLfdnr(qint64 lfdnr) { FFltLagerLfdnr->Set_Value(lfdnr); }
void TCustomLagerBestand::Set_FltArtikelnr(const QString &value) { FFltArtikelnr->Set_Value(value); }
QString TCustomLagerBestand::Get_FltArtikelnr() const { return FFltArtikelnr->Value(); }
void TCustomLagerBestand::Set_FltBezeichnung(const QString &value) { FFltBezeichnung->Set_Value(value); }
QString TCustomLagerBestand::Get_FltBezeichnung() const { return FFltBezeichnung->Value(); }
void TCustomLagerBestand::Set_FltLager(const QString &value) { FFltLager->Set_Value(value); }
QString TCustomLagerBestand::Get_FltLager() const { return FFltLager->Value(); }

void TCustomLagerBestand::Set_FltKleinerMindestbestand(bool value)
{
    FFltKleinerMindestbestand = value;
    MustGenQuery();
}

void TCustomLagerBestand::Set_LinkArtikel(const TCustomArtikel *artikel)
{
    // The object is not copied: PrepareParameter reads its number later, so the article must
    // outlive the link.
    FLinkArtikel = artikel;
    MustGenQuery();
}

void TCustomLagerBestand::Set_LinkLager(const TCustomLager *lager)
{
    FLinkLager = lager;
    MustGenQuery();
}

void TCustomLagerBestand::PrepareFilterListe()
{
    TBaseLagerBestand::PrepareFilterListe();
    if (FLinkArtikel)
        QuerySlave().AddFilter(MainTable(), QStringLiteral("ARTIKELLFDNR"), QStringLiteral("LINKARTIKELLFDNR"));
    // Strictly below: with a minimum of 5, a stock of 4 is listed and a stock of 5 is not. A NULL
    // in either column makes the comparison unknown in SQL, so such a row is left out.
    if (FFltKleinerMindestbestand)
        QuerySlave().AddAndFilter(MainTable() + QStringLiteral(".BESTAND<") + MainTable()
                                  + QStringLiteral(".BESTANDMINDEST"));
    if (FLinkLager)
        QuerySlave().AddFilter(MainTable(), QStringLiteral("LAGERLFDNR"), QStringLiteral("LINKLAGERLFDNR"));
}

void TCustomLagerBestand::PrepareParameter(TParams &params)
{
    TBaseLagerBestand::PrepareParameter(params);
    // The tests must match those in PrepareFilterListe, because each parameter belongs to a
    // condition added there only with its link.
    if (FLinkArtikel)
        params.ParamByName(QStringLiteral("LINKARTIKELLFDNR")).SetAsInteger(FLinkArtikel->Get_LFDNR());
    if (FLinkLager)
        params.ParamByName(QStringLiteral("LINKLAGERLFDNR")).SetAsInteger(FLinkLager->Get_LFDNR());
}

void TCustomLagerBestand::cbCalcFields()
{
    TBaseLagerBestand::cbCalcFields();
    // The stock comes from this row, the prices and the price unit from the joined article.
    Set_BCD_clcWARENWERT(
        Warenwert(Get_BCD_BESTAND(), {Get_BCD_ARTEKMITTEL(), Get_BCD_ARTEKPREIS(), Get_BCD_ARTPREISEINHEIT()},
                  DivPreiseinheit));
}

void TCustomLagerBestand::Post()
{
    // The message is bound to the constraint by its name, so renaming LAGERBESTAND_UK in the
    // schema means changing it here too.
    WriteOrRaiseDuplicate([this] { TBaseLagerBestand::Post(); }, QStringLiteral("LAGERBESTAND_UK"), [] {
        return QStringLiteral("Für diesen Artikel gibt es in diesem Lager bereits einen Lagerbestand.");
    });
}
