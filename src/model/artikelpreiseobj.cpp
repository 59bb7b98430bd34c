/*
 * Selects the individual price rows of an article or an address and finds the one that fits a
 * quantity and a date. Rows are narrowed by filter items or by master objects whose current LFDNR
 * is bound as a parameter and also given to new rows. The searches move the object's own cursor,
 * so a hit is read from the current row afterwards. SearchPreis depends on the order set in Init
 * and on rows already narrowed to one address and one article, since it tests neither.
 */
#include "model/artikelpreiseobj.h"

#include "base/znbcd.h"
#include "model/artikelobj.h"
#include "schema/btobjmodell.h"

#include <QScopeGuard>

namespace {

// 30 December 1899 is day zero of Delphi and OLE dates, so a column holding it counts as empty,
// just like an invalid value.
bool PreiseHasDay(const QDateTime &value)
{
    return value.isValid() && value.date() != QDate(1899, 12, 30);
}

} // namespace

// ---- life cycle and search items -------------------------------------------------------------

void TCustomArtikelpreise::InitOnce()
{
    TBaseArtikelpreise::InitOnce();
    TZNQueryFilterList &items = FilterList();
    const QString table = MainTable();
    // ADR is the joined address table's name in the query; the column size is looked up under the
    // real table name ADRESSEN.
    FFltArt = items.AddSimple(QStringLiteral("ADR"), QStringLiteral("ART"),
                              MetaFieldSize(QStringLiteral("ADRESSEN"), QStringLiteral("ART")), QStringLiteral("ART"));
    FFltArtikelLfdnr = items.AddInt(table, QStringLiteral("ARTIKELLFDNR"));
    FFltKunLfrLfdnr = items.AddInt(table, QStringLiteral("KUNLFRLFDNR"));
    FFltLieferantArtikelnr =
        items.Add(table, QStringLiteral("LIEFERANTARTIKELNR"),
                  MetaFieldSize(QStringLiteral("ARTIKELPREISE"), QStringLiteral("LIEFERANTARTIKELNR")),
                  TZNQueryFilterStringItem::cwTrimUpper, TZNQueryFilterStringItem::vpTrimUpper);
}

void TCustomArtikelpreise::Init()
{
    TBaseArtikelpreise::Init();
    OrderBy({FFldADRNR, FFldARTARTIKELNR, FFldABMEN}, false, QStringLiteral("ISO8859_1"));
    FLinkAdressen = nullptr;
    FLinkArtikel = nullptr;
}

void TCustomArtikelpreise::Set_FltArt(const QString &art) { FFltArt->Set_Value(art); }
void TCustomArtikelpreise::Set_FltArtikelLfdnr(qint64 lfdnr) { FFltArtikelLfdnr->Set_Value(lfdnr); }
void TCustomArtikelpreise::Set_FltKunLfrLfdnr(qint64 lfdnr) { FFltKunLfrLfdnr->Set_Value(lfdnr); }
void TCustomArtikelpreise::Set_FltLieferantArtikelnr(const QString &value) { FFltLieferantArtikelnr->Set_Value(value); }

void TCustomArtikelpreise::Set_LinkAdressen(const TCustomAdressen *adresse)
{
    // The pointer is read later, at parameter binding and for each new row, so the master must
    // outlive the link.
    FLinkAdressen = adresse;
    MustGenQuery();
}

void TCustomArtikelpreise::Set_LinkArtikel(const TCustomArtikel *artikel)
{
    FLinkArtikel = artikel;
    MustGenQuery();
}

void TCustomArtikelpreise::PrepareFilterListe()
{
    TBaseArtikelpreise::PrepareFilterListe();
    if (FLinkArtikel)
        QuerySlave().AddFilter(MainTable(), QStringLiteral("ARTIKELLFDNR"), QStringLiteral("LINKARTIKELLFDNR"));
    if (FLinkAdressen)
        QuerySlave().AddFilter(MainTable(), QStringLiteral("KUNLFRLFDNR"), QStringLiteral("LINKKUNLFRLFDNR"));
}

void TCustomArtikelpreise::PrepareParameter(TParams &params)
{
    TBaseArtikelpreise::PrepareParameter(params);
    if (FLinkAdressen)
        params.ParamByName(QStringLiteral("LINKKUNLFRLFDNR")).SetAsInteger(FLinkAdressen->Get_LFDNR());
    if (FLinkArtikel)
        params.ParamByName(QStringLiteral("LINKARTIKELLFDNR")).SetAsInteger(FLinkArtikel->Get_LFDNR());
}

// ---- new row ------------------------------------------------------------------------------------

void TCustomArtikelpreise::cbOnNewRecord()
{
    TBaseArtikelpreise::cbOnNewRecord();
    // A from-quantity of 0 lets the new price apply from the smallest quantity on; the linked keys
    // below keep the new row within the rows the links select.
    Set_BCD_ABMEN(TBcd());
    if (FLinkAdressen)
        Set_KUNLFRLFDNR(FLinkAdressen->Get_LFDNR());
    if (FLinkArtikel)
        Set_ARTIKELLFDNR(FLinkArtikel->Get_LFDNR());
}

// ---- searches -------------------------------------------------------------------------------------

bool TCustomArtikelpreise::FindKunLfr(qint64 kunLfrLfdnr)
{
    // A pending edit is written before the search moves the cursor away from it.
    Post();
    if (!ExistsDS())
        return false;
    return WorkDataset().Locate(QStringLiteral("KUNLFRLFDNR"), qint32(kunLfrLfdnr));
}

bool TCustomArtikelpreise::FindArtikelpreise(const TBcd &abMenge, qint64 kunLfrLfdnr, qint64 artikelLfdnr)
{
    Post();
    if (!ExistsDS())
        return false;
    DisableControls();
    // The guard turns the controls on again on a hit, on a miss and when an exception leaves the
    // loop.
    const auto enable = qScopeGuard([this] { EnableControls(); });
    for (First(); !Eof(); Next())
        if (Get_KUNLFRLFDNR() == kunLfrLfdnr && Get_ARTIKELLFDNR() == artikelLfdnr
            && SameValue(Get_BCD_ABMEN(), abMenge))
            return true;
    return false;
}

bool TCustomArtikelpreise::RowApplies(const TBcd &menge, const QDateTime &datum) const
{
    // The from-quantity is itself included: a row from 10 applies to 10 but not to 9.99. A
    // negative quantity would miss even a row from 0, so callers pass the absolute value.
    if (Get_BCD_ABMEN() > menge)
        return false;
    const QDateTime ab = Get_GUELTIGAB();
    if (PreiseHasDay(ab) && ab > datum)
        return false;
    const QDateTime bis = Get_GUELTIGBIS();
    return !PreiseHasDay(bis) || bis >= datum;
}

bool TCustomArtikelpreise::GibtPreis() const
{
    // A price of 0 with a discount of 10 still counts; a discount group of blanks only does not.
    return !Get_BCD_PREIS().IsZero() || !Get_BCD_RABATT().IsZero() || !Get_RABATTGRUPPE().trimmed().isEmpty();
}

bool TCustomArtikelpreise::SearchPreis(const TBcd &menge, const QDateTime &datum)
{
    if (!ExistsDS())
        return false;
    // Backwards, because the from-quantities ascend: with rows from 0, 10 and 50 and a quantity of
    // 20, the row from 50 is passed over and the one from 10 is taken. If that one has expired,
    // the row from 0 is the fallback.
    for (Last(); !Bof(); Prior())
        if (RowApplies(menge, datum))
            return true;
    return false;
}
