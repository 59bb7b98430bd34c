// Birthdays typed with a two-digit year on a company of the program's own
// first start: a birthday lies in the past, so "15.03.70" is 1970 on the
// customer's card and "12.05.60" 1960 on a contact person, not 2070 and
// 2060; four digits are taken as typed.

#include "zweistellig.h"

#include "addresses/ansprecheditfrm.h"
#include "usersupport/userdriver.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Customer 101 "Meier" (LFDNR 9001), his card picked from the list.
void GeburtstagMeiersKarte(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9001, 'K', '     101', 'Meier')"));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(0, QStringLiteral("Name"));
    user.Tab(QStringLiteral("Kartei"));
    ASSERT_EQ(user.Text(QStringLiteral("Name")), u"Meier");
}

} // namespace

TEST(Geburtstage, ATwoDigitYearOfBirthLiesInTheLastHundredYears)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    GeburtstagMeiersKarte(user);
    const int jahr = QDate::currentDate().year();
    const struct {
        QString Getippt;
        QDate Gespeichert;
        QString Gezeigt;
    } faelle[] = {
        {QStringLiteral("15.03.70"), QDate(1970, 3, 15), QStringLiteral("15.03.1970")},
        // This year's two digits are this year; next year's a hundred years ago.
        {QStringLiteral("2.1.") + ZweiStellen(jahr), QDate(jahr, 1, 2), QStringLiteral("02.01.%1").arg(jahr)},
        {QStringLiteral("2.1.") + ZweiStellen(jahr + 1), QDate(jahr - 99, 1, 2), QStringLiteral("02.01.%1").arg(jahr - 99)},
        {QStringLiteral("15.03.2070"), QDate(2070, 3, 15), QStringLiteral("15.03.2070")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Getippt.toStdString());
        user.TypeInto(QStringLiteral("Geburtstag"), f.Getippt);
        user.Click(QStringLiteral("Speichern"));
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(user.Value(QStringLiteral("select cast(GEBURTSTAG as date) from ADRESSEN where LFDNR=9001")).toDate(),
                  f.Gespeichert);
        EXPECT_EQ(user.Text(QStringLiteral("Geburtstag")), f.Gezeigt);
    }

    // A contact person of Meier, recorded from his card.
    user.Click(QStringLiteral("AP"));
    user.Key(Qt::Key_Insert);
    ASSERT_TRUE(user.Active<TfrmAnsprechEdit>());
    user.TypeInto(QStringLiteral("Name"), QStringLiteral("Schulz"));
    user.TypeInto(QStringLiteral("Geburtstag"), QStringLiteral("12.05.60"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select cast(GEBURTSTAG as date) from ANSPRECH where NAME = 'Schulz'")).toDate(),
              QDate(1960, 5, 12));
}
