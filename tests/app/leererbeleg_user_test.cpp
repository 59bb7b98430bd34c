// A new document the user leaves as it was made - without customer
// (supplier) and without positions - is not kept under a number of its
// range: not when the customer choice is refused for want of the right and
// the window is closed with Escape, not when a further new document is
// made, not when the program is quit while it is shown. A document the user
// gave a customer and nothing else stays only when the user says so.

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
    // second, given its customer by number, stays under the first number
    // when the user says so.
    user.SideBar(QStringLiteral("Aufträge"));
    user.Answers().Answer(mrOk, QStringLiteral("gesperrt"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.Answers().Answer(mrOk, QStringLiteral("gesperrt"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("5"));
    user.Answers().Answer(mrYes, QStringLiteral("Der Auftrag 4000 hat keine Positionen."));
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
    ASSERT_TRUE(user.StartAgainLoggingIn());
    EXPECT_EQ(BelegNummern(user), QString());
}

// A new offer given its customer and nothing else is no offer yet: leaving
// it asks whether it stays. Enter on the question, the way a user hurries,
// takes it away again with its number, and so does the end of the day,
// when the program is quit with the offer shown and nobody answers; "Ja"
// keeps it.
TEST(LeererBelegAlsBenutzer, AnOfferWithOnlyItsCustomerStaysOnlyWhenTheUserSaysSo)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, lpad('5', 8), 'K', "
                             "'Fünf', 'N')"));
    const auto neuesAngebot = [&user] {
        user.SideBar(QStringLiteral("Aufträge"));
        user.Menu(QStringLiteral("Aktionen > Neu > Angebot"));
        user.Click(QStringLiteral("Schließen"));
        user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("5"));
        EXPECT_EQ(BelegNummern(user), u"1:1000");
    };
    const QString frage = QStringLiteral("Der Auftrag 1000 hat keine Positionen.");

    neuesAngebot();
    user.Answers().AnswerDefault(frage);
    user.Key(Qt::Key_Escape);
    user.Wait();
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(BelegNummern(user), QString());

    neuesAngebot();
    ASSERT_TRUE(user.StartAgainLoggingIn());
    EXPECT_EQ(BelegNummern(user), QString());

    neuesAngebot();
    user.Answers().Answer(mrYes, frage);
    user.Key(Qt::Key_Escape);
    user.Wait();
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(BelegNummern(user), u"1:1000");
}
