// The article windows as a user meets them on the company of the program's
// first start: the pages of a long list, the list on its second opening,
// the global price recalculation over a part list, the numbers of the card
// and of the part list, stock booking on a new company, and the panels and
// toolbars of the bookings and inventory windows.

#include "seitentext.h"
#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include "articles/artbuchfrm.h"
#include "articles/artbuchneufrm.h"
#include "articles/artikelfrm.h"
#include "articles/artinventuraddartikelfrm.h"
#include "articles/artinventurfrm.h"
#include "articles/artpreiscalcglobalfrm.h"
#include "articles/artstlstfrm.h"
#include "controls/zdpanel.h"
#include "forms/navigatorpanelfra.h"
#include "forms/zngridbasefra.h"
#include "mainwindow/mainfrm.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

// Articles "1" ... "n" in one statement.
void Artikel(TUserDriver &user, int anzahl)
{
    user.Provider().ExecDDLSQL(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                             "insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values "
                             "(gen_id(GEN_LFDNR, 1), lpad(:i, 8), 'Artikel ' || :i); i = i + 1; end end")
                  .arg(anzahl));
}

// The descriptions of the rows the list shows, in their order.
QStringList Bezeichnungen(TUserDriver &user)
{
    const qsizetype at = user.Columns().indexOf(QStringLiteral("Bezeichnung"));
    QStringList texte;
    for (const QStringList &zeile : user.GridRows())
        texte << zeile.value(at).trimmed();
    return texte;
}

// The article of the number on the card, found through the list's search.
void ArtikelZeigen(TUserDriver &user, const QString &nummer)
{
    user.Tab(QStringLiteral("Liste"));
    user.TypeInto(QStringLiteral("Artikelnr."), nummer, Qt::Key_Return);
    user.DoubleClickCell(0, QStringLiteral("Artikelnr."));
}

} // namespace

// 50,003 articles: the list shows them a page at a time, and the page
// buttons below it reach the last article without narrowing the search.
TEST(ArtikelAlsBenutzer, ThePageButtonsReachTheLastOf50003Articles)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    Artikel(user, 50003);
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Liste"));
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"1 - 200 von 50.003 Datensätzen (Seite 1 von 251)");
    EXPECT_EQ(user.GridRows().size(), 200);
    user.Click(QStringLiteral("Nächste Seite der Datenmenge anzeigen"));
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"201 - 400 von 50.003 Datensätzen (Seite 2 von 251)");
    user.Click(QStringLiteral("Letzte Seite der Datenmenge anzeigen"));
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"50.001 - 50.003 von 50.003 Datensätzen (Seite 251 von 251)");
    const QList<QStringList> zeilen = user.GridRows();
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(user.Cell(2, QStringLiteral("Artikelnr.")).trimmed(), u"50003");
    user.Click(QStringLiteral("Erste Seite der Datenmenge anzeigen"));
    EXPECT_EQ(user.Cell(0, QStringLiteral("Artikelnr.")).trimmed(), u"1");
}

// 1,003 articles in pages of 200: a click on a column title sorts the page
// the list stands on and reads only that page, not every article; the last
// page then holds the last rows of the new order, a second click turns the
// order round on that page, and the page before it follows the same order.
TEST(ArtikelAlsBenutzer, AClickOnAColumnTitleSortsThePageShown)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    Artikel(user, 1003);
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Liste"));
    user.ClickHeader(QStringLiteral("Bezeichnung"));
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"1 - 200 von 1.003 Datensätzen (Seite 1 von 6)");
    QStringList texte = Bezeichnungen(user);
    ASSERT_EQ(texte.size(), 200);
    EXPECT_EQ(texte.mid(0, 3).join(u", "), u"Artikel 1, Artikel 10, Artikel 100");

    user.Click(QStringLiteral("Letzte Seite der Datenmenge anzeigen"));
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"1.001 - 1.003 von 1.003 Datensätzen (Seite 6 von 6)");
    EXPECT_EQ(Bezeichnungen(user).join(u", "), u"Artikel 997, Artikel 998, Artikel 999");
    user.ClickHeader(QStringLiteral("Bezeichnung"));
    EXPECT_EQ(Bezeichnungen(user).join(u", "), u"Artikel 100, Artikel 10, Artikel 1");

    user.Click(QStringLiteral("Vorherige Seite der Datenmenge anzeigen"));
    EXPECT_EQ(SeitenText(user.ActiveWindow()), u"801 - 1.000 von 1.003 Datensätzen (Seite 5 von 6)");
    texte = Bezeichnungen(user);
    ASSERT_EQ(texte.size(), 200);
    EXPECT_EQ(texte.front(), u"Artikel 278");
    EXPECT_EQ(texte.back(), u"Artikel 1000");
}

TEST(ArtikelAlsBenutzer, TheListShowsItsRowsOnTheSecondOpening)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    Artikel(user, 3);
    for (int oeffnung = 1; oeffnung <= 2; ++oeffnung) {
        SCOPED_TRACE(oeffnung);
        user.SideBar(QStringLiteral("Artikel"));
        user.Tab(QStringLiteral("Liste"));
        EXPECT_EQ(user.GridRows().size(), 3);
        EXPECT_EQ(SeitenText(user.ActiveWindow()), u"3 Datensätze gefunden");
        user.Click(QStringLiteral("Schließen"));
    }
}

// Component "1000" and main article "2000" at 10,00, the main article's
// purchase price from its part list: 10 % on every article's purchase price
// gives both 11,00, and both keep 10,00 as their previous price. The card
// and the part list show amounts with the company's price decimals and
// quantities with its quantity decimals.
TEST(ArtikelAlsBenutzer, TheRecalculationChangesAPartListsMainArticleOnceAndShowsItsDecimals)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, EKPREIS) values "
                             "(9001, '    1000', 'Schraube', 10)"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, EKPREIS, STUECKLISTE, "
                             "STUECKLISTEEKUEBERN) values (9002, '    2000', 'Set', 10, 'J', 'J')"));
    user.Exec(QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, ARTIKELLFDNR, MENGE) values (9003, 9002, "
                             "9001, 1)"));
    user.SideBar(QStringLiteral("Artikel"));
    user.Menu(QStringLiteral("Extras > Preiskalkulation"));
    ASSERT_TRUE(user.Active<TfrmArtpreisCalcGlobal>());
    user.TypeInto(QStringLiteral("Änderung in %"), QStringLiteral("10"));
    user.Click(QStringLiteral("alle Artikel"));
    user.Answers().Answer(mrYes, QStringLiteral("Sollen jetzt wirklich ALLE Artikelpreise neu kalkuliert werden?"));
    user.Answers().Answer(mrOk, QStringLiteral("Artikelpreiskalkulation beendet."));
    user.Click(QStringLiteral("Starten"));
    user.Click(QStringLiteral("Schließen"));
    EXPECT_EQ(user.Value(QStringLiteral("select list(trim(ARTIKELNR) || ':' || cast(EKPREIS as numeric(9,2)) || '/' "
                                        "|| cast(EKLETZTER as numeric(9,2)), ' ') from (select * from ARTIKEL order "
                                        "by ARTIKELNR)"))
                  .toString(),
              u"1000:11.00/10.00 2000:11.00/10.00");

    ASSERT_TRUE(user.Active<TfrmArtikel>());
    ArtikelZeigen(user, QStringLiteral("2000"));
    EXPECT_EQ(user.Text(QStringLiteral("EK letzter")), u"10,00");
    user.Menu(QStringLiteral("Extras > Stückliste"));
    auto *stueckliste = user.Active<TfrmArtstlst>();
    ASSERT_TRUE(stueckliste);
    TfraGridBase *grid = stueckliste->ActiveGridFrame;
    EXPECT_EQ(grid->FooterText(grid->View()->IndexOf(QStringLiteral("colMENGE"))), u"1,00");
    EXPECT_EQ(grid->FooterText(grid->View()->IndexOf(QStringLiteral("colclcSUMEKPREIS"))), u"11,00");
}

// The first article of a new company keeps stock in the main store at once:
// the card offers it, and the booking from the menu starts in it and books on
// the day typed.
TEST(ArtikelAlsBenutzer, ANewCompanyBooksStockIntoItsMainStore)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Artikel"));
    user.Click(QStringLiteral("Neu"));
    user.TypeInto(QStringLiteral("Bezeichnung"), QStringLiteral("Kabeltrommel"));
    user.Click(QStringLiteral("Speichern"));
    user.Tab(QStringLiteral("Bestand"));
    auto *lager = qobject_cast<QComboBox *>(user.Field(QStringLiteral("Lager")));
    ASSERT_TRUE(lager);
    ASSERT_GE(lager->count(), 1);
    EXPECT_EQ(lager->findText(QStringLiteral("Hauptlager")), 0);
    user.Menu(QStringLiteral("Aktionen > Lagerbewegung anlegen"));
    ASSERT_TRUE(user.Active<TfrmArtbuchneu>());
    EXPECT_EQ(user.Text(QStringLiteral("Lager")), u"Hauptlager");

    // The booking date typed key by key is the day booked, as in every other
    // date field of the program.
    user.TypeInto(QStringLiteral("+/- Änderung"), QStringLiteral("5"));
    user.TypeInto(QStringLiteral("Buchungsdatum"), QStringLiteral("15.01.2027"), Qt::Key_unknown);
    EXPECT_EQ(user.Text(QStringLiteral("Buchungsdatum")), u"15.01.2027");
    user.Answers().Answer(mrYes, QStringLiteral("Die Bestandsführung dieses Artikels ist nicht aktiv."));
    user.Click(QStringLiteral("Ok"));
    EXPECT_EQ(user.Value(QStringLiteral("select cast(BUCHUNGSDATUM as date) || '/' || cast(BEWEGUNG as numeric(9,2)) "
                                        "from ARTBUCH"))
                  .toString(),
              u"2027-01-15/5.00");
}

// The bookings window's panel shows the article's number beside its prices,
// nothing over another; the inventory window's toolbar holds its own
// controls only, the date field first.
TEST(ArtikelAlsBenutzer, TheBookingsPanelAndTheInventoryToolbarShowTheirOwnControls)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, EKPREIS, VK1, VK1BRUTTO) "
                             "values (9001, '    1002', 'Schraube', 1234.56, 99999.99, 118999.99)"));
    user.SideBar(QStringLiteral("Artikel"));
    ArtikelZeigen(user, QStringLiteral("1002"));
    user.Menu(QStringLiteral("Extras > Buchungen"));
    auto *buchungen = user.Active<TfrmArtbuch>();
    ASSERT_TRUE(buchungen);
    TfraNavigatorPanel *panel = buchungen->fraNavigator;
    EXPECT_EQ(panel->lblID->text(), u"    1002");
    EXPECT_FALSE(panel->lblID->geometry().intersects(panel->lblBT[0]->geometry()));
    for (QLabel *wert : panel->lblB)
        EXPECT_FALSE(wert->geometry().intersects(panel->lblID->geometry())) << wert->text().toStdString();
    EXPECT_EQ(CrushedControls(panel), QStringList());
    user.Click(QStringLiteral("Schließen"));

    // An empty inventory offers to take the articles over first.
    user.Menu(QStringLiteral("Extras > Inventur"));
    ASSERT_TRUE(user.Active<TfrmArtInventurAddArtikel>());
    user.Click(QStringLiteral("Schließen"));
    auto *inventur = user.Active<TfrmArtInventur>();
    ASSERT_TRUE(inventur);
    EXPECT_TRUE(inventur->panToolbar->isAncestorOf(user.Field(QStringLiteral("Inventur-Stichtag"))));
    EXPECT_EQ(OverlappingButtons(inventur), QStringList());
    // Nothing else of the window lies in the toolbar's strip.
    for (QWidget *teil : ShownChildren(inventur)) {
        if (teil->parentWidget() != inventur || teil == inventur->panToolbar)
            continue;
        EXPECT_FALSE(teil->geometry().intersects(inventur->panToolbar->geometry()))
            << teil->metaObject()->className() << ' ' << teil->objectName().toStdString();
    }
    EXPECT_EQ(UncaptionedButtons(inventur), QStringList());
}

// The inventory window closes as a user closes it, by "Schließen" and by
// Escape, each time from the article window's menu: nothing of it stays on
// the workspace or under "Fenster".
TEST(ArtikelAlsBenutzer, TheInventoryClosesBySchliessenAndByEscapeWithoutATrace)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Artikel"));
    const QStringList fensterVorher = user.MenuEntries(QStringLiteral("Fenster"));
    for (const bool mitEscape : {false, true}) {
        SCOPED_TRACE(mitEscape ? "Escape" : "Schließen");
        user.Menu(QStringLiteral("Extras > Inventur"));
        // An empty inventory first offers to take the articles over.
        ASSERT_TRUE(user.Active<TfrmArtInventurAddArtikel>());
        user.Click(QStringLiteral("Schließen"));
        ASSERT_TRUE(user.Active<TfrmArtInventur>());
        if (mitEscape)
            user.Key(Qt::Key_Escape);
        else
            user.Click(QStringLiteral("Schließen"));
        user.Wait(100);
        EXPECT_FALSE(user.Active<TfrmArtInventur>());
        EXPECT_TRUE(user.Active<TfrmArtikel>());
        EXPECT_EQ(user.MenuEntries(QStringLiteral("Fenster")), fensterVorher);
        EXPECT_TRUE(EmptyFrames(user.Main().mdiMain).isEmpty());
    }
}

// A company without any store: the booking dialog says why it cannot book
// instead of vanishing without a word.
TEST(ArtikelAlsBenutzer, ABookingWithoutAnyStoreSaysWhyItDoesNotOpen)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("delete from LAGER"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (9001, '    1002', 'Schraube')"));
    user.SideBar(QStringLiteral("Artikel"));
    ArtikelZeigen(user, QStringLiteral("1002"));
    user.Answers().Answer(mrOk, QStringLiteral("kein Lager angelegt"));
    user.Menu(QStringLiteral("Aktionen > Lagerbewegung anlegen"));
    user.Wait(100);
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_FALSE(user.Active<TfrmArtbuchneu>());
    EXPECT_TRUE(user.Active<TfrmArtikel>());
    EXPECT_TRUE(EmptyFrames(user.Main().mdiMain).isEmpty());
}

// The main EAN of the card is marked beside it as the EAN window marks the
// further codes: "OK" for a right check digit, "Fehler" for a wrong one
// (the code is still kept), nothing while the field is empty. The mark
// follows the typing and the article shown.
TEST(ArtikelAlsBenutzer, TheMainEANIsMarkedAsTheEANWindowMarksItsCodes)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // What a user reads right of the field "EAN" in its row.
    const auto marke = [&user] {
        const QRect feld = ScreenRect(user.Field(QStringLiteral("EAN")));
        QString gelesen;
        for (QLabel *text : ShownWidgets<QLabel>(user.ActiveWindow())) {
            const QRect bei = ScreenRect(text);
            if (bei.left() >= feld.right() && bei.center().y() >= feld.top() && bei.center().y() <= feld.bottom())
                gelesen += text->text();
        }
        return gelesen.trimmed();
    };
    user.SideBar(QStringLiteral("Artikel"));
    user.Click(QStringLiteral("Neu"));
    user.TypeInto(QStringLiteral("Bezeichnung"), QStringLiteral("Kabeltrommel"));
    user.Tab(QStringLiteral("Daten"));
    EXPECT_EQ(marke(), u"");
    const struct {
        const char *Code, *Marke;
    } faelle[] = {{"4006381333931", "OK"}, {"4006381333932", "Fehler"}, {"400638133393", "Fehler"}, {"", ""}};
    for (const auto &f : faelle) {
        user.TypeInto(QStringLiteral("EAN"), QString::fromLatin1(f.Code));
        EXPECT_EQ(marke(), QString::fromLatin1(f.Marke)) << f.Code;
    }
    user.TypeInto(QStringLiteral("EAN"), QStringLiteral("4006381333932"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select EAN from ARTIKEL where BEZEICHNUNG = 'Kabeltrommel'")).toString(),
              u"4006381333932");

    // Another article shown, then this one again: the mark follows the card.
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, EAN) values (gen_id(GEN_LFDNR, 1), "
                             "'   77', 'Stecker', '4006381333931')"));
    ArtikelZeigen(user, QStringLiteral("77"));
    user.Tab(QStringLiteral("Daten"));
    EXPECT_EQ(marke(), u"OK");
}
