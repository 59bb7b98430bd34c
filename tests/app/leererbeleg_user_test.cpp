// A new document the user leaves as it was made - without customer
// (supplier) and without positions - is not kept under a number of its
// range: not when the customer choice is refused for want of the right and
// the window is closed with Escape, not when a further new document is
// made, not when the program is quit while it is shown. A document the user
// gave a customer stays.

#include "naechstertag.h"
#include "usersupport/userdriver.h"

#include "shell/usrrightchecker.h"

#include <gtest/gtest.h>

namespace {

// Kind and number of every document, in the order they were made.
QString BelegNummern(TUserDriver &user)
{
    return user.Value(QStringLiteral("select list(AUFTRAGART || ':' || trim(AUFTRAGNR), ' ') from (select * from "
                                     "AUFTRAG order by LFDNR)"))
        .toString();
}

} // namespace

TEST(LeererBelegAlsBenutzer, ARefusedCustomerChoiceLeavesNoEmptyInvoiceBehind)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, lpad('5', 8), 'K', "
                             "'Fünf', 'N')"));
    // The customer window is barred for the user.
    user.Exec(QStringLiteral("update BENRECHT set SPERRE = 'J' where IDENT = 17"));
    RefreshURC();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        user.SideBar(QStringLiteral("Aufträge"));
        user.Answers().Answer(mrOk, QStringLiteral("gesperrt"));
        user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
        EXPECT_EQ(user.Answers().Remaining(), 0);
        user.Key(Qt::Key_Escape);
        user.Wait();
        EXPECT_EQ(BelegNummern(user), QString());
    }

    // Refused again, then a further new document: the first goes; the
    // second, given its customer by number, stays under the first number.
    user.SideBar(QStringLiteral("Aufträge"));
    user.Answers().Answer(mrOk, QStringLiteral("gesperrt"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.Answers().Answer(mrOk, QStringLiteral("gesperrt"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("5"));
    user.Key(Qt::Key_Escape);
    user.Wait();
    EXPECT_EQ(BelegNummern(user), u"4:4000");
}

TEST(LeererBelegAlsBenutzer, AnEmptyOfferShownWhenTheProgramIsQuitIsNotKept)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > Angebot"));
    user.Click(QStringLiteral("Schließen"));
    ASSERT_EQ(BelegNummern(user), u"1:1000");
    ASSERT_TRUE(AmNaechstenTagAngemeldet(user));
    EXPECT_EQ(BelegNummern(user), QString());
}
