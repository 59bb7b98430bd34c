/*
 * Decides which position lines carry a price and builds the SQL test for normal lines, which
 * counts a NULL kind as normal.
 */
#include "model/atrposkinds.h"

bool AtrposHatPreise(const QString &art, bool preisAnzeigen, bool positionAnzeigen, bool alternativeMitPreis)
{
    if (!preisAnzeigen || !positionAnzeigen)
        return false;
    if (art == QStringLiteral("ZS") || art == QStringLiteral("ZSB"))
        return false;
    return alternativeMitPreis || art != QStringLiteral("AP");
}

QString AtrposNormalCondition(const QString &table)
{
    return QStringLiteral("(%1.ART='Pos' or %1.ART is NULL)").arg(table);
}
