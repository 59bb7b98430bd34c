/*
 * Classifies a country by normalising it and both lists the same way and looking for a whole
 * entry.
 */
#include "schema/landart.h"

#include "base/zdstr.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QStringList>

namespace {

// The entries of a comma list, upper case, without blanks.
QStringList LandArtEntries(const QString &list)
{
    QString compact = AnsiUpperCase(list);
    compact.remove(u' ');
    // Doubled or trailing commas yield no entry: "de, at,," becomes DE and AT.
    return compact.split(u',', Qt::SkipEmptyParts);
}

} // namespace

QString LandArt(const QString &land, const QString &landInland, const QString &landEUAusland)
{
    const QString c = AnsiUpperCase(land).remove(u' ');
    // Home is tested first, so a country named in both lists is "I".
    if (c.isEmpty() || LandArtEntries(landInland).contains(c))
        return QStringLiteral("I");
    if (LandArtEntries(landEUAusland).contains(c))
        return QStringLiteral("E");
    return QStringLiteral("A");
}

QString LandArtBySetup(const QString &land)
{
    return LandArt(land, SysSetup().ReadString(QStringLiteral("LandInland")),
                   SysSetup().ReadString(QStringLiteral("LandEUAusland")));
}
