// A company as the program's own first start makes it, met by a user: the
// number ranges are there from the start, so the first article is made
// with "Neu" without a structure change in the user's transaction.

#include "usersupport/userdriver.h"

#include <gtest/gtest.h>

TEST(ErsteFirma, ANewArticleFromNeuOnTheCompanyOfTheFirstStart)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // Record, address and article numbers and one range per document kind.
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from RDB$GENERATORS g join RDB$PROCEDURES p on "
                                        "p.RDB$PROCEDURE_NAME = g.RDB$GENERATOR_NAME where g.RDB$GENERATOR_NAME "
                                        "starting with 'GEN_'"))
                  .toInt(),
              16);
    user.SideBar(QStringLiteral("Artikel"));
    user.Click(QStringLiteral("Neu"));
    user.TypeInto(QStringLiteral("Bezeichnung"), QStringLiteral("Kabeltrommel"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select trim(ARTIKELNR) || '/' || BEZEICHNUNG from ARTIKEL")).toString(),
              QStringLiteral("1/Kabeltrommel"));
}
