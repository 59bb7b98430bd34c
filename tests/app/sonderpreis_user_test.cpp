// A customer's special prices as a user keeps them, on a company of the
// program's first start: a price begun from the customer's "individuelle
// Artikelpreise" and left by "Abbruch" or by Escape after a price was typed
// stores nothing, one confirmed with "Ok" is stored; and a price row
// without a price (as "mark. Kunden eintragen" makes it without the list
// price, and as the aborted dialog used to leave it) never prices an
// invoice's position. Enter and Escape from the price field close the
// dialog as its buttons do.

#include "neuerechnung.h"
#include "usersupport/userdriver.h"

#include "addresses/kundenfrm.h"
#include "articles/artikelfrm.h"
#include "articles/artikelpreiseeditfrm.h"
#include "articles/artikelpreisefrm.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Customer 5 (LFDNR 9001) and the article "ZB" at 140,00 net.
void SonderpreisStammdaten(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, lpad('5', 8), 'K', "
                             "'Fünf', 'N')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, EKPREIS, "
                             "STEUERSATZ, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) "
                             "values (9101, 'ZB', 'ZB', 'Zahnrad', 140, 100, ' 1', 'N', 'N', 0, 0, 0, 'N')"));
}

// "Neu" in the customer's prices, the article "ZB" picked in the article
// window that it opens; the price dialog comes then.
void ArtikelpreisBeginnen(TUserDriver &user)
{
    user.Click(QStringLiteral("Neu"));
    ASSERT_TRUE(user.Active<TfrmArtikel>()) << "the article window serves the choice";
    user.Tab(QStringLiteral("Liste"));
    user.TypeInto(QStringLiteral("Artikelnr."), QStringLiteral("ZB"), Qt::Key_Return);
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.Click(QStringLiteral("Auswahl"));
    user.Wait(50);
}

// The special prices of customer 5, as the customer window's
// "individuelle Artikelpreise" opens them.
void KundenpreiseOeffnen(TUserDriver &user)
{
    SonderpreisStammdaten(user);
    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    user.Click(QStringLiteral("individuelle Artikelpreise"));
    ASSERT_TRUE(user.Active<TfrmArtikelpreise>());
}

int Preiszeilen(TUserDriver &user)
{
    return user.Value(QStringLiteral("select count(*) from ARTIKELPREISE")).toInt();
}

} // namespace

// The row was written before the dialog opened, so "Abbruch" left it
// behind with an empty price.
TEST(SonderpreisAlsBenutzer, AnAbortedSpecialPriceStoresNothingAndOkStoresIt)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    ASSERT_NO_FATAL_FAILURE(KundenpreiseOeffnen(user));

    const struct {
        const char *Weg;
        std::function<void()> Verlassen;
    } wege[] = {
        {"Abbruch", [&user] { user.Click(QStringLiteral("Abbruch")); }},
        {"Escape after a price was typed",
         [&user] {
             user.TypeInto(QStringLiteral("Kun.Netto VK"), QStringLiteral("99"), Qt::Key_unknown);
             user.Key(Qt::Key_Escape);
         }},
    };
    for (const auto &weg : wege) {
        SCOPED_TRACE(weg.Weg);
        QString titel;
        user.WhenDialog<TfrmArtikelpreiseEdit>([&](TfrmArtikelpreiseEdit *dialog) {
            titel = dialog->windowTitle();
            weg.Verlassen();
        });
        ArtikelpreisBeginnen(user);
        EXPECT_EQ(user.DialogsExpected(), 0);
        EXPECT_EQ(titel, QStringLiteral("Editieren des Preises für einen Kunden"));
        EXPECT_EQ(Preiszeilen(user), 0);
        ASSERT_TRUE(user.Active<TfrmArtikelpreise>());
        EXPECT_EQ(user.GridRows(QStringLiteral("Kun.NettoVK")), QList<QStringList>());
    }

    user.WhenDialog<TfrmArtikelpreiseEdit>([&](TfrmArtikelpreiseEdit *) {
        user.TypeInto(QStringLiteral("Kun.Netto VK"), QStringLiteral("120"));
        user.Click(QStringLiteral("Ok"));
    });
    ArtikelpreisBeginnen(user);
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select list(KUNLFRLFDNR || '/' || ARTIKELLFDNR || '/' || PREIS) from "
                                        "ARTIKELPREISE"))
                  .toString(),
              QStringLiteral("9001/9101/120.000000"));
    ASSERT_EQ(user.GridRows(QStringLiteral("Kun.NettoVK")).size(), 1);
    EXPECT_EQ(user.Cell(0, QStringLiteral("Kun.NettoVK")), QStringLiteral("120,00"));
}

// A price row of the customer and the article that gives neither a price
// nor a discount: the invoice asked "Netto-VK: - EUR" with "Ja" first and
// priced the article at 0,00. It takes the article's 140,00 without a
// question; a row with a price is still asked about and taken.
TEST(SonderpreisAlsBenutzer, APriceRowWithoutAPriceNeverPricesAPosition)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    SonderpreisStammdaten(user);
    user.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, ARTIKELSPERRE) "
                             "values (9201, 9001, 9101, 0, 'N')"));
    const auto rechnung = [&user] {
        NeueRechnungMitArtikel(user, QStringLiteral("5"), QStringLiteral("ZB"));
        user.Wait();
    };
    const qsizetype gefragt = user.Answers().Asked().size();
    rechnung();
    EXPECT_EQ(user.Answers().Asked().size(), gefragt)
        << "asked: " << user.Answers().Asked().value(gefragt).Text.toStdString();
    EXPECT_EQ(user.Cell(0, QStringLiteral("Einzelpreis")), QStringLiteral("140,00"));
    user.Click(QStringLiteral("Speichern"));

    // The same row with a price is the customer's price, after the question.
    user.Exec(QStringLiteral("update ARTIKELPREISE set PREIS = 120 where LFDNR = 9201"));
    user.Answers().Answer(mrYes, QStringLiteral("Soll der folgende individuelle Kundenpreis für den Artikel ZB"));
    rechnung();
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Cell(0, QStringLiteral("Einzelpreis")), QStringLiteral("120,00"));
}

// The price dialog left by the keyboard straight from the price typed:
// Enter stores it, Escape in a change keeps the price before. Either showed
// the exception window "Die Datenmenge befindet sich nicht im Editier- oder
// Einfügemodus": the price field, left as the dialog closed, wrote its
// rounded value into the row already stored or dropped.
TEST(SonderpreisAlsBenutzer, EnterAndEscapeFromThePriceFieldShowNoError)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    ASSERT_NO_FATAL_FAILURE(KundenpreiseOeffnen(user));
    const QString preis = QStringLiteral("select list(PREIS) from ARTIKELPREISE");

    user.WhenDialog<TfrmArtikelpreiseEdit>([&](TfrmArtikelpreiseEdit *) {
        user.TypeInto(QStringLiteral("Kun.Netto VK"), QStringLiteral("120"), Qt::Key_Return);
    });
    ArtikelpreisBeginnen(user);
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(preis).toString(), QStringLiteral("120.000000"));

    user.WhenDialog<TfrmArtikelpreiseEdit>([&](TfrmArtikelpreiseEdit *) {
        user.TypeInto(QStringLiteral("Kun.Netto VK"), QStringLiteral("77"), Qt::Key_unknown);
        user.Key(Qt::Key_Escape);
    });
    user.ClickCell(0, QStringLiteral("Kun.NettoVK"));
    user.Click(QStringLiteral("Ändern"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(preis).toString(), QStringLiteral("120.000000"));

    user.WhenDialog<TfrmArtikelpreiseEdit>([&](TfrmArtikelpreiseEdit *) {
        user.TypeInto(QStringLiteral("Kun.Netto VK"), QStringLiteral("99,5"), Qt::Key_Return);
    });
    user.Click(QStringLiteral("Ändern"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Value(preis).toString(), QStringLiteral("99.500000"));
    EXPECT_EQ(user.Cell(0, QStringLiteral("Kun.NettoVK")), QStringLiteral("99,50"));
}
