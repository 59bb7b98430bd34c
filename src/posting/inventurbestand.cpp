/*
 * Works out stock from the booking table: the current figure is the running balance of the newest
 * booking, a past one is that figure less the movements dated later. Both queries embed the same
 * subselect for the newest booking, are prepared on first use and stay with the object for further
 * calls.
 */
#include "posting/inventurbestand.h"

#include "base/verove.h"
#include "db/sqltimestamp.h"
#include "schema/boundstatement.h"

namespace {

// Newest means the highest record number, not the latest date. Without a booking this yields NULL,
// which both queries turn into 0.
const char *const kJetzt = "(select BESTANDLAGERNEU from ARTBUCH where LFDNR=(select max(LFDNR) from ARTBUCH where "
                           "ARTIKELLFDNR=:ARTIKELLFDNR and LAGERLFDNR=:LAGERLFDNR))";

} // namespace

TInventurBestand::TInventurBestand(TZNDBProvider &provider) : FProvider(provider) {}

TInventurBestand::~TInventurBestand() = default;

TBcd TInventurBestand::Jetzt(qint64 artikelLfdnr, qint64 lagerLfdnr)
{
    if (!FJetzt)
        FJetzt = std::make_unique<TBoundStatement>(
            FProvider, QStringLiteral("select coalesce(%1, 0) from RDB$DATABASE").arg(QLatin1String(kJetzt)));
    return BcdOf(FJetzt->Value({{QStringLiteral("ARTIKELLFDNR"), artikelLfdnr}, {QStringLiteral("LAGERLFDNR"), lagerLfdnr}}));
}

TInventurStand TInventurBestand::AmTag(qint64 artikelLfdnr, qint64 lagerLfdnr, const QDateTime &tag,
                                       const TBcd &gesamtJetzt)
{
    // The store's current stock, then its movements and their number after
    // the day, then the article's movements in all its stores after it.
    if (!FAmTag)
        FAmTag = std::make_unique<TBoundStatement>(
            FProvider,
            QStringLiteral("select coalesce(%1, 0), (select coalesce(sum(BEWEGUNG), 0) from ARTBUCH where "
                           "ARTIKELLFDNR=:ARTIKELLFDNR and LAGERLFDNR=:LAGERLFDNR and BUCHUNGSDATUM>:TAG), (select "
                           "count(*) from ARTBUCH where ARTIKELLFDNR=:ARTIKELLFDNR and LAGERLFDNR=:LAGERLFDNR and "
                           "BUCHUNGSDATUM>:TAG), (select coalesce(sum(BEWEGUNG), 0) from ARTBUCH where "
                           "ARTIKELLFDNR=:ARTIKELLFDNR and LAGERLFDNR is not null and BUCHUNGSDATUM>:TAG) from "
                           "RDB$DATABASE")
                .arg(QLatin1String(kJetzt)));
    // The bound is the end of the day, so movements of the day itself stay in the stock.
    const QList<QVariant> zeile =
        FAmTag->Row({{QStringLiteral("ARTIKELLFDNR"), artikelLfdnr},
                     {QStringLiteral("LAGERLFDNR"), lagerLfdnr},
                     {QStringLiteral("TAG"), QVariant::fromValue(TSQLTimeStamp::FromDateTime(FltEndOfTheDay(tag)))}});
    TInventurStand stand;
    // With 10 in the store now and a receipt of 3 dated later, the store held 7.
    stand.Lager = BcdOf(zeile.value(0)) - BcdOf(zeile.value(1));
    stand.Spaetere = zeile.value(2).toInt() > 0;
    // Meaningful only with the current total passed in; callers that read just Lager may leave it
    // out.
    stand.Gesamt = gesamtJetzt - BcdOf(zeile.value(3));
    return stand;
}
