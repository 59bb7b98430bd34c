// The customer list as a user sorts it by a click on a column title: in
// German (Ä with A, Ö with O, ß as ss), as the rest of the program speaks,
// whatever the desktop's locale; a second click turns the order round.

#include "usersupport/userdriver.h"

#include "addresses/kundenfrm.h"

#include <QLocale>
#include <algorithm>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// The names of the list in the order shown, of those the test wrote.
QStringList NamenDerListe(TUserDriver &user, const QStringList &geschrieben)
{
    const qsizetype at = user.Columns().indexOf(QStringLiteral("Name"));
    QStringList namen;
    for (const QStringList &row : user.GridRows())
        if (geschrieben.contains(row.value(at)))
            namen << row.value(at);
    return namen;
}

} // namespace

TEST(ListensortierungAlsBenutzer, ACustomerListSortedByNameIsInGermanOrder)
{
    // A desktop whose locale sorts by character codes.
    const QLocale vorher;
    QLocale::setDefault(QLocale::c());
    const auto zurueck = qScopeGuard([&vorher] { QLocale::setDefault(vorher); });
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QStringList namen = {QStringLiteral("Zimmermann"), QStringLiteral("Öztürk"), QStringLiteral("Müller"),
                               QStringLiteral("Mueller"),    QStringLiteral("Strauß"), QStringLiteral("Strauss"),
                               QStringLiteral("Straub"),     QStringLiteral("Äbi"),    QStringLiteral("Abel"),
                               QStringLiteral("Ozturk")};
    for (qsizetype i = 0; i < namen.size(); ++i)
        user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (gen_id(GEN_LFDNR, 1), 'K', "
                                 "'%1', '%2')")
                      .arg(QString::number(201 + i).rightJustified(8, u' '), namen[i]));
    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));

    user.ClickHeader(QStringLiteral("Name"));
    const QStringList deutsch = {QStringLiteral("Abel"),    QStringLiteral("Äbi"),     QStringLiteral("Mueller"),
                                 QStringLiteral("Müller"),  QStringLiteral("Ozturk"),  QStringLiteral("Öztürk"),
                                 QStringLiteral("Straub"),  QStringLiteral("Strauss"), QStringLiteral("Strauß"),
                                 QStringLiteral("Zimmermann")};
    EXPECT_EQ(NamenDerListe(user, namen), deutsch);

    user.ClickHeader(QStringLiteral("Name"));
    QStringList umgekehrt = deutsch;
    std::reverse(umgekehrt.begin(), umgekehrt.end());
    EXPECT_EQ(NamenDerListe(user, namen), umgekehrt);
}
