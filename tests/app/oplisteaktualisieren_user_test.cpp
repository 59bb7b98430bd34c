// The customers' open items kept up to date as a user works beside them,
// on a company of the program's own first start: invoices posted in the
// sales window while "Offene Posten" stays open appear on "Aktualisieren",
// also after the list was brought to one invoice's item by that invoice's
// "OP". The count below the list follows the rows it shows.

#include "seitentext.h"
#include "usersupport/userdriver.h"

#include "forms/znbasemdifrm.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The shown invoice of the number posted from the sales window's menu.
void Buchen(TUserDriver &user, const QString &nummer)
{
    user.SideBar(QStringLiteral("Aufträge"));
    user.Tab(QStringLiteral("Liste"));
    const QList<QStringList> zeilen = user.GridRows();
    for (int i = 0; i < zeilen.size(); ++i)
        if (user.Cell(i, QStringLiteral("Auftragnr.")).trimmed() == nummer)
            user.ClickCell(i, QStringLiteral("Auftragnr."));
    user.Tab(QStringLiteral("Kartei"));
    ASSERT_EQ(user.Text(QStringLiteral("Rechnung")).trimmed(), nummer) << "the invoice is shown";
    user.Answers().Answer(mrYes, QStringLiteral("Soll der Auftrag jetzt gebucht werden?"));
    user.Menu(QStringLiteral("Aktionen > Buchen"));
    ASSERT_EQ(user.Answers().Remaining(), 0);
}

// The open window whose entry in the menu "Fenster" ends with the title, brought to the front.
void Fenster(TUserDriver &user, const QString &titel)
{
    for (const QString &eintrag : user.MenuEntries(QStringLiteral("Fenster")))
        if (eintrag.endsWith(u' ' + titel))
            return user.Menu(QStringLiteral("Fenster > ") + eintrag);
    ADD_FAILURE() << "kein Fenster " << titel.toStdString();
}

// The invoice numbers the open-item list shows, in its order.
QStringList Rechnungen(TUserDriver &user)
{
    QStringList nummern;
    for (int i = 0; i < user.GridRows().size(); ++i)
        nummern << user.Cell(i, QStringLiteral("Rg.Nr.")).trimmed();
    nummern.sort();
    return nummern;
}

// An open item of the customer 9001 over 119,00, of an invoice of its own.
void PostenVonFuenf(TUserDriver &user, int nummer)
{
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                             "RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME, URSPRUNGLFDNR, ENDBETRAG) values (%1, "
                             "'A', 4, lpad('%1', 12), '2026-12-01', 'N', 'J', 'N', 'N', 9001, lpad('5', 8), 'Fünf', %1, "
                             "119)")
                  .arg(nummer));
    user.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, AUFTRAGSWERT, GEZAHLT, "
                             "GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, DATUM, RGDATUM) values (gen_id(GEN_LFDNR, 1), "
                             "'A', %1, 9001, 119, 0, 0, 0, 119, '2026-12-01', '2026-12-01')")
                  .arg(nummer));
}

} // namespace

// Two items listed, a third booked meanwhile by a colleague: "Aktualisieren"
// shows three rows and says so below them.
TEST(OPListeAlsBenutzer, TheCountFollowsTheRowsAfterAktualisieren)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9001, lpad('5', 8), 'K', 'Fünf')"));
    PostenVonFuenf(user, 9501);
    PostenVonFuenf(user, 9502);
    user.Menu(QStringLiteral("Aufträge > Offene Posten"));
    user.Tab(QStringLiteral("Liste"));
    ASSERT_EQ(user.GridRows().size(), 2);
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"2 Datensätze gefunden");

    PostenVonFuenf(user, 9503);
    user.Click(QStringLiteral("Aktualisieren"));
    EXPECT_EQ(user.GridRows().size(), 3);
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"3 Datensätze gefunden");
}

TEST(OPListeAlsBenutzer, InvoicesPostedMeanwhileAppearOnAktualisieren)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL, ZAHLUNGIN) values (9001, "
                             "lpad('5', 8), 'K', 'Fünf', 'N', 14)"));
    for (int i = 0; i < 4; ++i)
        user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                                 "RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME, URSPRUNGLFDNR, ENDBETRAG, "
                                 "ENDBETRAG1NETTO, STEUER1, ZAHLUNGIN) values (%1, 'A', 4, lpad('400%2', 12), "
                                 "'2026-12-01', 'N', 'N', 'N', 'N', 9001, lpad('5', 8), 'Fünf', %1, 119, 100, 19, 14)")
                      .arg(9400 + i)
                      .arg(i));
    // The first invoice's "OP" opens the list; the second's brings it to its item.
    Buchen(user, QStringLiteral("4000"));
    user.Click(QStringLiteral("OP"));
    user.Tab(QStringLiteral("Liste"));
    ASSERT_EQ(Rechnungen(user), QStringList{QStringLiteral("4000")});
    Buchen(user, QStringLiteral("4001"));
    user.Click(QStringLiteral("OP"));
    ASSERT_EQ(user.Active<TfrmZNBaseMDI>()->ClassName(), u"TfrmOPAtr");

    // Two more posted meanwhile; "Aktualisieren" in the open list shows them all.
    Buchen(user, QStringLiteral("4002"));
    Buchen(user, QStringLiteral("4003"));
    Fenster(user, QStringLiteral("Offene Posten"));
    user.Click(QStringLiteral("Aktualisieren"));
    user.Tab(QStringLiteral("Liste"));
    EXPECT_EQ(Rechnungen(user), (QStringList{QStringLiteral("4000"), QStringLiteral("4001"), QStringLiteral("4002"),
                                             QStringLiteral("4003")}));
    // The item the list was brought to stays the current one.
    user.Tab(QStringLiteral("Kartei"));
    QStringList karte;
    for (QLabel *text : ShownWidgets<QLabel>(user.ActiveWindow()))
        karte << text->text().trimmed();
    EXPECT_TRUE(karte.contains(QStringLiteral("4001"))) << karte.join(u'|').toStdString();
}
