// The customer list as a user sorts it by a click on a column title: in
// German (Ä with A, Ö with O, ß as ss), as the rest of the program speaks,
// whatever the desktop's locale; a second click turns the order round.

#include "usersupport/userdriver.h"

#include "addresses/kundenfrm.h"
#include "base/zdmsgbox.h"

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

// The order a user chose by a column title is the order he finds the next
// day: the rows follow the title the list shows as sorted.
TEST(ListensortierungAlsBenutzer, TheNextDayTheListIsInTheOrderItsTitleShows)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QStringList namen = {QStringLiteral("Zimmermann"), QStringLiteral("Abel"), QStringLiteral("Müller")};
    for (qsizetype i = 0; i < namen.size(); ++i)
        user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (gen_id(GEN_LFDNR, 1), 'K', "
                                 "'%1', '%2')")
                      .arg(QString::number(201 + i).rightJustified(8, u' '), namen[i]));
    const QStringList nachNamen = {QStringLiteral("Abel"), QStringLiteral("Müller"), QStringLiteral("Zimmermann")};
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    ASSERT_EQ(NamenDerListe(user, namen), namen) << "at first in the order of the numbers";
    user.ClickHeader(QStringLiteral("Name"));
    ASSERT_EQ(NamenDerListe(user, namen), nachNamen);
    user.Key(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_FALSE(user.Active<TfrmKunden>());

    ASSERT_TRUE(user.StartAgainLoggingIn());
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    EXPECT_EQ(NamenDerListe(user, namen), nachNamen);
}

// More customers than a packet of the list and than the question's
// threshold, the last 300 of one name: sorted by "Name", Ctrl+End shows the
// end of the list as it reads forward (equal names by their numbers), and
// the next day, after the remembered customer, "*" asks once and lists
// them in the order the title shows.
TEST(ListensortierungAlsBenutzer, ManyCustomersSortedByNameTheNextDayAndAtTheirEnd)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Provider().ExecDDLSQL(QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= 600) do begin "
        "insert into ADRESSEN (LFDNR, ART, NR, NAME) values (gen_id(GEN_LFDNR, 1), 'K', lpad(10000 + :i, 8), "
        "iif(:i <= 300, 'Kunde ' || lpad(301 - :i, 3, '0'), 'Zander')); i = i + 1; end end"));
    const auto nummer = [&user](int row) { return user.Cell(row, QStringLiteral("Kundennr.")).trimmed(); };
    const auto amEnde = [&] {
        user.ClickCell(0, QStringLiteral("Kundennr."));
        user.Key(Qt::Key_End, Qt::ControlModifier);
        user.Wait(200);
        const int letzte = int(user.GridRows().size()) - 1;
        return QStringList{nummer(letzte - 2), nummer(letzte - 1), nummer(letzte)};
    };
    const QStringList ende = {QStringLiteral("10598"), QStringLiteral("10599"), QStringLiteral("10600")};
    user.Answers().Answer(mrYes, QStringLiteral("Es wurden 600 Einträge gefunden."));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.ClickHeader(QStringLiteral("Name"));
    EXPECT_EQ(user.Cell(0, QStringLiteral("Name")), u"Kunde 001");
    EXPECT_EQ(amEnde(), ende);
    user.Key(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_FALSE(user.Active<TfrmKunden>());

    ASSERT_TRUE(user.StartAgainLoggingIn());
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.Answers().Answer(mrYes, QStringLiteral("Es wurden 600 Einträge gefunden."));
    user.Tab(QStringLiteral("*"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Cell(0, QStringLiteral("Name")), u"Kunde 001");
    EXPECT_EQ(user.Cell(1, QStringLiteral("Name")), u"Kunde 002");
    EXPECT_EQ(amEnde(), ende);
}
