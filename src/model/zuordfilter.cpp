/*
 * Builds the shared conditions of the link tables and fills their parameters, and puts event
 * states into words. AddConditions and SetParameters have to be called with the same withMaster,
 * or placeholders and values no longer match.
 */
#include "model/zuordfilter.h"

#include "db/znqueryslave.h"
#include "model/rowlookup.h"

void TZuordFilter::AddConditions(TZNQuerySlave &slave, const QString &table, bool withMaster) const
{
    // Needs EVENTDETAILS joined in the query; rows of other users pass when they are not private.
    if (!OwnedByOrPublic.isEmpty())
        slave.AddAndFilter(QStringLiteral("(EVENTDETAILS.OWNEDBY=:OWNEDBY or EVENTDETAILS.PRIVATE='F')"));
    if (ZielLfdnr != 0 || withMaster)
        slave.AddFilter(table, QStringLiteral("ZIELLFDNR"));
    if (ZielTyp != 0 || withMaster)
        slave.AddFilter(table, QStringLiteral("ZIELTYP"));
}

void TZuordFilter::SetParameters(TParams &params, bool withMaster, qint64 masterLfdnr) const
{
    // Has to stay ahead of the filter's own values, which overwrite it: with master 5 and
    // ZielLfdnr 12, ZIELLFDNR ends as 12.
    if (withMaster) {
        SetParamIfAny(params, QStringLiteral("ZIELLFDNR"), masterLfdnr);
        SetParamIfAny(params, QStringLiteral("ZIELTYP"), int(ztAdresse));
    }
    if (!OwnedByOrPublic.isEmpty())
        SetParamIfAny(params, QStringLiteral("OWNEDBY"), OwnedByOrPublic);
    if (ZielLfdnr != 0)
        SetParamIfAny(params, QStringLiteral("ZIELLFDNR"), ZielLfdnr);
    if (ZielTyp != 0)
        SetParamIfAny(params, QStringLiteral("ZIELTYP"), ZielTyp);
}

QString EventStatusText(const QString &status)
{
    // Blanks are not trimmed, so "ib " gives "-".
    const QString code = status.toLower();
    if (code == u"e")
        return QStringLiteral("erledigt");
    if (code == u"ib")
        return QStringLiteral("in Bearbeitung");
    if (code == u"nb")
        return QStringLiteral("nicht begonnen");
    if (code == u"z")
        return QStringLiteral("zurückgestellt");
    return QStringLiteral("-");
}
