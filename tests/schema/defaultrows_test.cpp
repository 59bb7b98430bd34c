// The rows a new company database starts with: all of them fit their
// columns and keys, and the dialling prefixes are the ones in use.

#include "db/znmetaconnection.h"
#include "db/znmetatable.h"
#include "schema/defaultrows.h"
#include "schema/schemadeclarations.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Looks the declared size up by name in the tables that CreateSchemaTables has put into the
// connection. Both names must be declared there, as the lookup results are used directly.
int Width(const TZNMetaConnection &connection, const char *table, const char *column)
{
    return connection.FindTable(QLatin1String(table))->Fields.Find(QLatin1String(column))->Size;
}

} // namespace

TEST(DefaultRows, FitTheirColumnsAndKeys)
{
    TZNMetaConnection connection;
    CreateSchemaTables(connection);

    const QList<TLandDefault> laender = DefaultLaender();
    ASSERT_EQ(laender.size(), 35);
    QSet<QString> codes;
    // 00, then a country code of one to three digits that does not begin with 0: 007 and 00420
    // match, +49 and 0049123 do not.
    const QRegularExpression prefix(QStringLiteral("^00[1-9][0-9]{0,2}$"));
    for (const TLandDefault &land : laender) {
        SCOPED_TRACE(qPrintable(land.Landeskuerzel));
        codes.insert(land.Landeskuerzel);
        // size() counts UTF-16 units, not UTF-8 bytes: Österreich is 10 long here, not 11.
        EXPECT_LE(land.Landeskuerzel.size(), Width(connection, "LAENDER", "LANDESKUERZEL"));
        EXPECT_LE(land.Land.size(), Width(connection, "LAENDER", "LAND"));
        EXPECT_TRUE(prefix.match(land.Landesvorwahl).hasMatch());
    }
    // The set drops duplicates, so the sizes agree only when no code occurs twice.
    EXPECT_EQ(codes.size(), laender.size()); // LAENDER_UK
    EXPECT_EQ(laender.first().Land, "Österreich");
    EXPECT_EQ(laender.last().Landeskuerzel, "YU");

    const QList<TGruppeDefault> gruppen = DefaultGruppen();
    // ASSERT rather than EXPECT, because index 2 below needs the rows to be there.
    ASSERT_EQ(gruppen.size(), 5);
    EXPECT_EQ(gruppen[2].Kurzbez, "H");
    EXPECT_EQ(gruppen[2].Bezeichnung, "Händler");
    for (const TGruppeDefault &gruppe : gruppen)
        EXPECT_LE(gruppe.Bezeichnung.size(), Width(connection, "GRUPPEN", "BEZEICHNUNG"));

    const QList<TBrAnredeDefault> anreden = DefaultBrAnreden();
    ASSERT_EQ(anreden.size(), 7);
    QSet<QString> anredeKeys;
    for (const TBrAnredeDefault &anrede : anreden) {
        anredeKeys.insert(anrede.Anrede);
        EXPECT_LE(anrede.Briefanrede.size(), Width(connection, "BRANREDE", "BRIEFANREDE"));
    }
    EXPECT_EQ(anredeKeys.size(), anreden.size()); // BRANREDE_ANREDE_UK
    EXPECT_EQ(anreden.last().Briefanrede, "Sehr geehrte Damen und Herren");
}

TEST(DefaultRows, DiallingPrefixesInUse)
{
    // insert() replaces the entry of an equal key; that no code repeats is checked in the test
    // above.
    QHash<QString, TLandDefault> byCode;
    for (const TLandDefault &land : DefaultLaender())
        byCode.insert(land.Landeskuerzel, land);
    const struct {
        const char *Code, *Prefix, *Land;
    } cases[] = {
        {"CAN", "001", "Kanada"},        // shares +1 with the USA
        {"USA", "001", "USA"},
        {"CZ", "00420", "Tschechische Republik"},
        {"SL", "00421", "Slowakei"},
        {"FL", "00423", "Liechtenstein"},
        {"CH", "0041", "Schweiz"},
        {"D", "0049", "Deutschland"},
        {"RU", "007", "Russland"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Code);
        // Has to stop the test: operator[] on this non-const hash would insert an empty entry for
        // a missing code, and the comparisons below would then report empty texts instead of the
        // missing country.
        ASSERT_TRUE(byCode.contains(QLatin1String(c.Code)));
        EXPECT_EQ(byCode[QLatin1String(c.Code)].Landesvorwahl, QLatin1String(c.Prefix));
        EXPECT_EQ(byCode[QLatin1String(c.Code)].Land, QString::fromUtf8(c.Land));
    }
}
