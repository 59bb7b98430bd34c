// The right table as data: its counts per program, order, parents and
// blocks, the look-ups and the rights barred for a new user.

#include "shell/userrighttable.h"

#include <QMap>
#include <gtest/gtest.h>

TEST(UserRightTable, HoldsTheRightsOfEachProgramSortedAndUnique)
{
    QMap<int, int> perProgram;
    int previous = 0;
    for (const TUserRightEntry &entry : UserRightTable) {
        ++perProgram[entry.Program];
        EXPECT_GT(entry.Ident, previous) << "sorted, no id twice";
        previous = entry.Ident;
        EXPECT_FALSE(entry.Module().isEmpty());
        EXPECT_FALSE(entry.Declaration().isEmpty());
        // Every parent is a right of the table (the barrier test walks the chain).
        if (entry.HasParent()) {
            EXPECT_NE(FindUserRight(entry.Parent), nullptr) << entry.Ident;
        }
    }
    EXPECT_EQ(perProgram, (QMap<int, int>{{0, 5}, {1, 103}, {16, 58}, {17, 56}}));
}

TEST(UserRightTable, ModuleBlocksHangTheirStandardRightsOnTheGlobalOnes)
{
    // Offsets 0, 1, 2 and 6 of a block are "Neu", "Ändern", "Löschen", "Drucken".
    const QMap<int, QString> standard{{0, "Neu"}, {1, "Ändern"}, {2, "Löschen"}, {6, "Drucken"}};
    const QMap<int, int> parent{{0, 1}, {1, 2}, {2, 3}, {6, 6}};
    int checked = 0;
    for (const TUserRightEntry &entry : UserRightTable) {
        const int offset = entry.Ident % 0x1000;
        if (entry.Ident < 0x1000 || !standard.contains(offset) || entry.Declaration() != standard[offset])
            continue;
        if (entry.Ident == 86018) {
            EXPECT_EQ(entry.Parent, 90114); // a campaign session's deletion hangs on the address log's
            continue;
        }
        EXPECT_EQ(entry.Parent, parent[offset]) << entry.Ident;
        ++checked;
    }
    EXPECT_GT(checked, 60);
    EXPECT_EQ(FindUserRight(4099)->Parent, 4098); // marked records: the module's "Löschen"
}

TEST(UserRightTable, FindUserRightFindsOnlyIdsOfTheTable)
{
    ASSERT_NE(FindUserRight(1), nullptr);
    EXPECT_EQ(FindUserRight(1)->Declaration(), "Neu");
    EXPECT_EQ(FindUserRight(1)->Module(), ":Global");
    ASSERT_NE(FindUserRight(90114), nullptr);
    EXPECT_EQ(FindUserRight(90114)->Module(), "Werbeadressprotokoll");
    EXPECT_EQ(FindUserRight(34)->Program, ProgNone);
    for (int missing : {0, 4, 65535, -1, -4096, 90115, 1 << 30})
        EXPECT_EQ(FindUserRight(missing), nullptr) << missing;
}

TEST(UserRightTable, ExactlySevenRightsAreBarredForANewUser)
{
    int barred = 0;
    for (const TUserRightEntry &entry : UserRightTable)
        barred += RightInBarrier(entry.Ident);
    EXPECT_EQ(barred, 7);
    for (int ident : {4113, 4114, 8207, 12300, 69665, 69666, 81923})
        EXPECT_TRUE(RightInBarrier(ident)) << ident;
    for (int ident : {4112, 4115, 69664, 69667, 0, -4113})
        EXPECT_FALSE(RightInBarrier(ident)) << ident;
}

TEST(UserRightTable, LongestTextsSizeTheColumns)
{
    EXPECT_EQ(GetMaxLen_Module(), QStringLiteral("Offene Posten (Lieferanten)").size());
    EXPECT_EQ(GetMaxLen_Declaration(),
              QStringLiteral("Schreibschutz entfernen, wenn Werbeaktion ausgeführt wurde").size());
    EXPECT_EQ(StrMaxLength(3, QStringLiteral("ab")), 3);
    EXPECT_EQ(StrMaxLength(1, QStringLiteral("Ändern")), 6);
}
