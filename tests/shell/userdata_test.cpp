// A user's data read from his row, with the birthday from his settings,
// and the program codes of the running product.

#include "shelltestcompany.h"

#include "common/prgdataguard.h"
#include "db/prgdata.h"
#include "schema/btobj_system.h"
#include "shell/userdata.h"
#include "shell/usrrightchecker.h"

#include <gtest/gtest.h>

// Builds one user row plus a birthday setting in a fresh company and checks that UserDataOf joins
// both into one record. The second test swaps the product number in the shared program data and
// checks the program code and the user query that follow from it.
TEST(UserData, IsReadFromTheRowWithTheBirthdayOfTheUsersSettings)
{
    TShellCompany company;
    company.AddUser(QStringLiteral("O'B"), QStringLiteral("Olaf"), QStringLiteral("O'Brien"));
    // The apostrophe is doubled only inside these SQL literals; the look-up below passes the short
    // code as it is, so it must cope with the quote itself.
    company.Exec(QStringLiteral("update BENUTZER set ISADMIN = 'J', ABTEILUNG = 'Einkauf', PROTOKOLL = 'J', "
                                "PRIVAT = 'N' where NAME = 'O''Brien';"
                                "insert into SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) "
                                "values (gen_id(GEN_LFDNR, 1), 'O''B', 'Usr.Birthday', '24.12.')"));
    TZNObjHandle<TBenutzer> users = TBenutzer::GetObjHandle();
    users->Open();
    ASSERT_TRUE(users->FindKuerzel(QStringLiteral("O'B")));
    const TUserData data = UserDataOf(*users);
    EXPECT_EQ(data.ID, users->Get_LFDNR());
    EXPECT_EQ(data.Initial, "O'B");
    EXPECT_EQ(data.Vorname, "Olaf");
    EXPECT_EQ(data.Abteilung, "Einkauf");
    EXPECT_TRUE(data.IsAdmin);
    EXPECT_TRUE(data.Protokoll);
    EXPECT_FALSE(data.Privat);
    EXPECT_EQ(data.Birthday, "24.12.");
}

TEST(UserData, TheProgramCodesFollowTheProduct)
{
    const struct {
        quint8 Product;
        int Code;
    } cases[] = {{1, 1}, {2, 16}, {3, 0}, {0, 0}};
    for (const auto &c : cases) {
        const auto product = TemporaryValue(PrgData().Produkt, c.Product);
        EXPECT_EQ(ProgIdent(), c.Code) << int(c.Product);
        // The codes travel as parameters, never in the text.
        EXPECT_EQ(SqlSelectAllUser().isEmpty(), c.Code == 0);
        // Both codes, 1 and 16, contain the digit 1, so its absence rules out either one standing
        // in the text.
        EXPECT_FALSE(SqlSelectAllUser().contains(u'1'));
    }
    // An empty list counts as success, while one nonzero entry among zeros is enough to fail.
    EXPECT_TRUE(ResultsOK({}));
    EXPECT_TRUE(ResultsOK({0, 0}));
    EXPECT_FALSE(ResultsOK({0, 1}));
    EXPECT_FALSE(ResultsOK({urcNoUser}));
}
