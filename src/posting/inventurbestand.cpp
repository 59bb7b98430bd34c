#include "posting/inventurbestand.h"

#include "base/verove.h"
#include "db/sqltimestamp.h"
#include "schema/boundstatement.h"

TInventurBestand::TInventurBestand(TZNDBProvider &provider) : FProvider(provider) {}

TInventurBestand::~TInventurBestand() = default;

TInventurStand TInventurBestand::Neueste(qint64 artikelLfdnr, qint64 lagerLfdnr)
{
    if (!FNeueste)
        FNeueste = std::make_unique<TBoundStatement>(
            FProvider, QStringLiteral("select LFDNR, BESTANDLAGERNEU, BESTANDNEU from ARTBUCH where LFDNR=(select "
                                      "max(LFDNR) from ARTBUCH where ARTIKELLFDNR=:ARTIKELLFDNR and "
                                      "LAGERLFDNR=:LAGERLFDNR)"));
    return Lesen(*FNeueste, artikelLfdnr, lagerLfdnr);
}

TInventurStand TInventurBestand::AmTag(qint64 artikelLfdnr, qint64 lagerLfdnr, const QDateTime &tag)
{
    if (!FAmTag)
        FAmTag = std::make_unique<TBoundStatement>(
            FProvider,
            QStringLiteral("select first 1 LFDNR, BESTANDLAGERNEU, BESTANDNEU from ARTBUCH where "
                           "ARTIKELLFDNR=:ARTIKELLFDNR and LAGERLFDNR=:LAGERLFDNR and BUCHUNGSDATUM=(select "
                           "max(BUCHUNGSDATUM) from ARTBUCH where ARTIKELLFDNR=:ARTIKELLFDNR and LAGERLFDNR=:LAGERLFDNR "
                           "and BUCHUNGSDATUM<=:BUCHUNGSDATUM) order by LFDNR desc"));
    return Lesen(*FAmTag, artikelLfdnr, lagerLfdnr, FltEndOfTheDay(tag));
}

TInventurStand TInventurBestand::Lesen(TBoundStatement &statement, qint64 artikelLfdnr, qint64 lagerLfdnr,
                                       const QDateTime &tag)
{
    TBindings werte{{QStringLiteral("ARTIKELLFDNR"), artikelLfdnr}, {QStringLiteral("LAGERLFDNR"), lagerLfdnr}};
    if (tag.isValid())
        werte.append({QStringLiteral("BUCHUNGSDATUM"), QVariant::fromValue(TSQLTimeStamp::FromDateTime(tag))});
    const QList<QVariant> zeile = statement.Row(werte);
    if (zeile.isEmpty())
        return {};
    return {zeile.value(0).toLongLong(), BcdOf(zeile.value(1)), BcdOf(zeile.value(2))};
}
