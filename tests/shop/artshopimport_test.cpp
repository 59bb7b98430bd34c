// The import list and the article import from the program's own script
// under PHP (and, for the prices 2 to 4 the osCommerce edition does not
// send, from a recording server playing the script): links, tax keys,
// texts, marks; new articles from the template with their number, store,
// stock and picture; linked ones keeping what the shop did not send; free
// fields; a refused article and a cancelled run.

#include "artshoptestsupport.h"

#include "base/zdmsgboxscript.h"
#include "httpsupport/httpstub.h"
#include "schema/btglobalsmod.h"
#include "shop/artshopimport.h"
#include "shop/artshoppruefung.h"
#include "shop/oscscriptshop.h"
#include "shopclienttestsupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A test puts products into the shop's database with Firma, runs Lauf and compares the returned
// log and the ARTIKEL rows read through Zeile. Lauf fetches its rows through Liste, which reads
// the shop anew on each call, so products have to be inserted first. Optionen belongs to the
// fixture and keeps its values between two runs of one test. The shop number 1 used throughout
// becomes the front of each SHOPID: product 17 is linked as 117.
class ArtShopImport : public ::testing::Test {
protected:
    // The check of slot 1 is the only preparation Shop gets before its lists are read. EXPECT does
    // not stop the test, so after a failure here the errors that follow are consequences.
    ArtShopImport() { EXPECT_EQ(PruefeShop(Shop, 1).Ergebnis, TShopPruefErgebnis::Ok); }

    // Manufacturers and categories do not go into the list call, but the run needs their names for
    // the free fields, so they are read here as well.
    QList<TShopImportZeile> Liste(bool nurAktive = false)
    {
        EXPECT_TRUE(Shop.ReadArtikelList(true));
        EXPECT_TRUE(Shop.ReadHerstellerList());
        EXPECT_TRUE(Shop.ReadKategorieList());
        return ShopImportListe(Shop.ArtikelList, 1, nurAktive);
    }
    // Returns one string per log call; the two counts arrive as a single entry with \r\n between
    // them. The callback receives the import itself, so that a test can cancel it from within. The
    // rows keep the marks the list gives them and include inactive products.
    QStringList Lauf(const TArtShopImportOptionen &o, const std::function<void(TArtShopImport &, int)> &schritt = {})
    {
        QStringList log;
        TArtShopImport lauf(Shop);
        lauf.OnLog = [&log](const QString &zeile) { log << zeile; };
        // Calling an empty std::function throws, so the progress handler is set only when a test
        // passes one.
        if (schritt)
            lauf.OnFortschritt = [&](int position, int) { schritt(lauf, position); };
        lauf.Run(Liste(), o);
        return log;
    }
    // The columns go into the SQL as written, so a test can join several with ||. One null makes
    // the whole joined value null and the result empty, which is why the tests wrap columns that
    // may be null in coalesce.
    QString Zeile(const QString &artikelnr, const QString &columns)
    {
        return Firma.Db.Value(QStringLiteral("select %1 from ARTIKEL where ARTIKELNR='%2'").arg(columns, artikelnr)).toString();
    }

    TArtShopFirma Firma;
    TScriptedAnswerer Answers;
    ToscScriptShop Shop;
    TArtShopImportOptionen Optionen;
};

} // namespace

TEST_F(ArtShopImport, ListShowsLinkTaxKeyAndPlainTextAndLeavesInactiveOnesOutWhenAsked)
{
    Firma.Produkt(QStringLiteral("18, 0, 'T-7', '', 3, 0, 0, 1, 0"), QStringLiteral("Teller"));
    Firma.Produkt(QStringLiteral("17, 5, 'K-100', '', 11.9, 0.35, 1, 7, 0"), QStringLiteral("Becher"),
                  QStringLiteral("<p>Sch&ouml;n <b>und</b> gut<br></p>"));
    // This SHOPID makes the link: shop 1 and product key 17. T-7 has no such article and stays
    // unlinked.
    const int verknuepft = Firma.Db.Artikel(QStringLiteral("K-100"), QStringLiteral("SHOPID='117'"));
    const QList<TShopImportZeile> alle = Liste();
    ASSERT_EQ(alle.size(), 2);
    const TShopImportZeile &becher = alle[1];
    // The tax key is padded to two characters, "7" becoming " 7". For the plain text the entity is
    // decoded, the tags are dropped and <br> turns into \r\n, while the closing </p> adds no break
    // of its own.
    EXPECT_EQ(QStringList({becher.MARK, becher.STAMMDATEN, becher.SHOPID, becher.ARTIKELNR, becher.STEUERSATZ,
                           becher.PLAINTEXT, becher.PREIS.ToString(), becher.MENGE.ToString()}),
              QStringList({"J", "J", "17", "K-100", " 7", "Schön und gut\r\n", "11.9", "5"}));
    EXPECT_EQ(becher.ARTIKELLFDNR, verknuepft);
    EXPECT_EQ(Shop.ArtikelList.FindId(17)->Steuersatz, QStringLiteral(" 7")) << "changed in the shop article too";
    // A row without a link carries the article number 0 beside its "N".
    EXPECT_EQ(alle[0].STAMMDATEN + QString::number(alle[0].ARTIKELLFDNR), QStringLiteral("N0"));

    const QList<TShopImportZeile> aktive = Liste(true);
    ASSERT_EQ(aktive.size(), 1);
    // The running number is the place in the full list, so leaving out the inactive first product
    // does not renumber the second.
    EXPECT_EQ(aktive[0].LFDNR, 2);

    QList<TShopImportZeile> marken = alle;
    // The cases build on each other, since marken is carried along. From "NN", marking the linked
    // rows gives "NJ" because only K-100 is linked, and inverting that gives "JN". A case put in
    // between changes what the inverting must yield.
    const struct {
        TShopImportMarke Marke;
        const char *Danach;
    } cases[] = {{TShopImportMarke::Keine, "NN"}, {TShopImportMarke::Verknuepfte, "NJ"},
                 {TShopImportMarke::Umkehren, "JN"}, {TShopImportMarke::Alle, "JJ"}};
    for (const auto &c : cases) {
        ShopImportMarken(marken, c.Marke);
        EXPECT_EQ(marken[0].MARK + marken[1].MARK, QLatin1String(c.Danach)) << c.Danach;
    }
}

TEST_F(ArtShopImport, NewArticleStartsFromTheTemplateInTheMainStoreWithStockAndPicture)
{
    // Article "0" is the template. Its unit must reach the new article, whereas picture display 0
    // and the missing store are set so that the 100 and the store found later can only come from
    // the import.
    Firma.Db.Artikel(QStringLiteral("0"), QStringLiteral("MENGENEINHEIT='Stk', BILDANZEIGE=0, LAGERLFDNR=null"));
    const int lager = Firma.Db.Lager(QStringLiteral("Hauptlager"));
    // The store was inserted directly in the database, so the program's store list has to be read
    // again to know it.
    BTGLager().MustReload();
    QFile bild(Firma.Shop.PictureFolder() + QStringLiteral("k.jpg"));
    ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
    bild.write(kStubJpeg);
    // Closing flushes the picture to disk before the shop's script has to read it.
    bild.close();
    Firma.Produkt(QStringLiteral("17, 5, 'K-100', 'k.jpg', 11.9, 0.35, 1, 1, 0"), QStringLiteral("Becher"),
                  QStringLiteral("<b>gut</b>"));
    Firma.Produkt(QStringLiteral("20, 0, '4711', '', 1, 0, 1, 1, 0"), QStringLiteral("Zahl"));
    const QStringList log = Lauf(Optionen);

    // The price arrives gross: 11.90 / 1.19 gives 10.00 net for tax key 1. By default the plain
    // text goes to TEXT and the formatted one to TEXT2.
    EXPECT_EQ(Zeile(QStringLiteral("K-100"), QStringLiteral("MENGENEINHEIT || '|' || LAGERLFDNR || '|' || BESTAND || "
                                                            "'|' || VK1 || '|' || VK1BRUTTO || '|' || STEUERSATZ || '|' "
                                                            "|| SHOPID || '|' || SHOPARTIKEL || '|' || BILDANZEIGE || "
                                                            "'|' || TEXT || '|' || TEXT2 || '|' || GEWICHT")),
              QStringLiteral("Stk|%1|5.000000|10.000000|11.900000| 1|117|J|100|gut|<b>gut</b>|0.350000").arg(lager));
    EXPECT_EQ(Firma.Db.Value(QStringLiteral("select BILD from ARTIKEL where ARTIKELNR='K-100'")).toByteArray(), kStubJpeg);
    // Just one booking is expected: the 5 pieces of K-100 as an inventory entry. The second
    // product has quantity 0 and leaves no booking behind.
    EXPECT_EQ(Firma.Db.Column(QStringLiteral("select BUCHUNGSART || '|' || BEWEGUNG || '|' || BESTANDLAGERNEU || '|' || "
                                             "LAGERLFDNR from ARTBUCH")),
              QStringList(QStringLiteral("Inv|5.000000|5.000000|%1").arg(lager)));
    const int artikel = Zeile(QStringLiteral("K-100"), QStringLiteral("LFDNR")).toInt();
    EXPECT_EQ(Firma.Db.LagerBestand(artikel, lager), TBcd(5));
    // A number of digits alone is right-aligned to the column.
    EXPECT_EQ(Zeile(QStringLiteral("           4711"), QStringLiteral("BEZEICHNUNG")), QStringLiteral("Zahl"));
    EXPECT_EQ(log.mid(0, 2), (QStringList{QStringLiteral("Artikel Becher (K-100) importiert"),
                                          QStringLiteral("Artikel Zahl (4711) importiert")}));
    // With no failed article the log ends after the counts; the line about failures appears only
    // when there are some.
    EXPECT_EQ(log.mid(2), (QStringList{QStringLiteral("Import abgeschlossen"),
                                       QStringLiteral("2 Artikel in den Stammdaten eingetragen\r\n0 Artikel in den "
                                                      "Stammdaten aktualisiert")}));
}

TEST_F(ArtShopImport, ATakenNumberGetsACounterCutToTheColumnAndNoNumberTakesTheRange)
{
    // K-100 and K-1001 are both taken, so counter 1 fails too and the new article becomes K-1002.
    // The 15 letters already fill the column, so the last one gives way to the counter: 14 letters
    // and a 1.
    Firma.Db.Artikel(QStringLiteral("K-100"));
    Firma.Db.Artikel(QStringLiteral("K-1001"));
    Firma.Db.Artikel(QStringLiteral("LLLLLLLLLLLLLLL"));
    Firma.Produkt(QStringLiteral("21, 0, 'K-100', '', 1, 0, 1, 1, 0"), QStringLiteral("Doppelt"));
    Firma.Produkt(QStringLiteral("22, 0, 'LLLLLLLLLLLLLLL', '', 1, 0, 1, 1, 0"), QStringLiteral("Breit"));
    Firma.Produkt(QStringLiteral("23, 0, '', '', 1, 0, 1, 1, 0"), QStringLiteral("Ohne"));
    const QStringList log = Lauf(Optionen);
    EXPECT_EQ(Firma.Db.Column(QStringLiteral("select ARTIKELNR from ARTIKEL where SHOPID in ('121', '122') order by SHOPID")),
              (QStringList{QStringLiteral("K-1002"), QStringLiteral("LLLLLLLLLLLLLL1")}));
    const QString ohne = Firma.Db.Value(QStringLiteral("select ARTIKELNR from ARTIKEL where SHOPID='123'")).toString();
    // The number taken from the range depends on the company's data, so only its form is checked:
    // padded to 15 characters and greater than 0.
    EXPECT_EQ(ohne.size(), 15) << log.join(u'|').toStdString();
    EXPECT_GT(ohne.trimmed().toInt(), 0) << ohne.toStdString();
}

TEST_F(ArtShopImport, ALinkedArticleIsUpdatedOnlyWhenAskedAndKeepsWhatTheShopDidNotSend)
{
    Firma.Produkt(QStringLiteral("17, 5, 'K-100', '', 11.9, 0.5, 1, 1, 0"), QStringLiteral("Becher neu"),
                  QStringLiteral("neu"));
    // TEXT3, FREIFELD2, EAN and VK2 are values the shop does not send. The stock of 9 differs from
    // the shop's 5 on purpose, to show which one wins.
    Firma.Db.Artikel(QStringLiteral("K-100"), QStringLiteral("SHOPID='117', TEXT3='eigen', FREIFELD2='frei', "
                                                             "EAN='4001234567890', VK2=4.5, BESTAND=9"));
    const QString spalten = QStringLiteral("BEZEICHNUNG || '|' || coalesce(TEXT, '') || '|' || TEXT3 || '|' || "
                                           "FREIFELD2 || '|' || EAN || '|' || VK2 || '|' || BESTAND");
    // Overwriting is off by default, so the linked article is reported as not taken over and keeps
    // its old name.
    const QStringList behalten = Lauf(Optionen);
    EXPECT_EQ(behalten.first(), QStringLiteral("Artikel Becher neu (K-100) nicht übernommen"));
    EXPECT_EQ(Zeile(QStringLiteral("K-100"), spalten).section(u'|', 0, 0), QStringLiteral("Artikel K-100"));

    Optionen.Ueberschreiben = true;
    const QStringList ueberschrieben = Lauf(Optionen);
    EXPECT_EQ(ueberschrieben.first(), QStringLiteral("Artikel Becher neu (K-100) aktualisiert"));
    // Name and text come from the shop, the rest stays. That includes the stock: the shop did send
    // 5, yet 9 remains, because an update does not change the stock.
    EXPECT_EQ(Zeile(QStringLiteral("K-100"), spalten),
              QStringLiteral("Becher neu|neu|eigen|frei|4001234567890|4.500000|9.000000"));
    // Covers both runs: neither the skipped nor the updated article may leave a stock booking.
    EXPECT_EQ(Firma.Db.Count(QStringLiteral("select count(*) from ARTBUCH")), 0);
}

TEST_F(ArtShopImport, PricesTwoToFourAreStoredNetFromGrossOrAsTheyCame)
{
    THttpStub server;
    ToscScriptShop shop;
    // The address must be set before InitShop. This shop is separate from the fixture's, which
    // talks to the PHP script.
    shop.Set_URL(server.Url(QStringLiteral("/shop/admin")));
    ASSERT_TRUE(shop.InitShop(QStringLiteral("OC")));
    // Tax key 1 means 19 percent here. Taken as gross, 11.90, 5.95 and 1 are divided by 1.19 and
    // give 10.00, 5.00 and 0.84. Taken as net they are stored as they came, and only VK1BRUTTO is
    // worked out: 11.90 * 1.19 = 14.161, rounded to 14.16.
    const struct {
        bool Brutto;
        const char *Preise; // VK1|VK1BRUTTO|VK2|VK3
    } cases[] = {
        {true, "10.000000|11.900000|5.000000|0.840000"},
        {false, "11.900000|14.160000|5.950000|1.000000"},
    };
    for (const auto &c : cases) {
        // Without this the second pass would find the article linked by the first and, as
        // overwriting is off, leave its prices alone.
        Firma.Db.Exec(QStringLiteral("delete from ARTIKEL"));
        server.Queue({"200 OK", ShopXml(QStringLiteral("<ARTIKEL><ARTIKEL_DATA><ID>17</ID><ARTIKELNR>P-1</ARTIKELNR>"
                                                       "<BEZEICHNUNG>Preis</BEZEICHNUNG><PREIS>11.90</PREIS><PREIS2>5.95"
                                                       "</PREIS2><PREIS3>1</PREIS3><STEUERSATZ>1</STEUERSATZ><MENGE>0"
                                                       "</MENGE><STATUS>1</STATUS></ARTIKEL_DATA></ARTIKEL>"))});
        ASSERT_TRUE(shop.ReadArtikelList(false));
        TArtShopImport lauf(shop);
        Optionen.Brutto = c.Brutto;
        lauf.Run(ShopImportListe(shop.ArtikelList, 1, false), Optionen);
        EXPECT_EQ(Zeile(QStringLiteral("P-1"), QStringLiteral("VK1 || '|' || VK1BRUTTO || '|' || VK2 || '|' || VK3")),
                  QLatin1String(c.Preise))
            << c.Brutto;
    }
}

TEST_F(ArtShopImport, FreeFieldsTakeManufacturerKeyPictureAndCategoryTheLaterChoiceWinning)
{
    Firma.Shop.Exec(QStringLiteral("insert into manufacturers values (4, 'ACME')"));
    Firma.Kategorie(9, 0, QStringLiteral("Becher"));
    Firma.Produkt(QStringLiteral("17, 0, 'K-1', 'k.jpg', 1, 0, 1, 1, 4"), QStringLiteral("Mit"));
    Firma.Shop.Exec(QStringLiteral("insert into products_to_categories values (17, 9)"));
    Firma.Produkt(QStringLiteral("18, 0, 'K-2', '', 1, 0, 1, 1, 0"), QStringLiteral("Ohne"));
    // The options hold the number of the free field. Manufacturer and category both name field 3;
    // the category is written later, so "Becher" replaces "ACME".
    Optionen.FFHersteller = 3;
    Optionen.FFKategorie = 3;
    Optionen.FFHerstellerID = 4;
    Optionen.FFBildDatei = 5;
    Lauf(Optionen);
    const QString spalten = QStringLiteral("FREIFELD3 || '|' || FREIFELD4 || '|' || coalesce(FREIFELD5, '')");
    EXPECT_EQ(Zeile(QStringLiteral("K-1"), spalten), QStringLiteral("Becher|4|k.jpg"));
    // Without manufacturer and category the name field stays empty, but the manufacturer key is
    // still written, as 0.
    EXPECT_EQ(Zeile(QStringLiteral("K-2"), QStringLiteral("coalesce(FREIFELD3, '') || '|' || FREIFELD4")),
              QStringLiteral("|0"));
}

TEST_F(ArtShopImport, ARefusedArticleIsLoggedAndRemovedAndACancelStopsWithTheCounts)
{
    // A check the company does not have refuses the second article.
    Firma.Db.Exec(QStringLiteral("alter table ARTIKEL add constraint ARTIKEL_TEST_CHK check (BEZEICHNUNG <> 'Zweiter')"));
    Firma.Produkt(QStringLiteral("17, 3, 'A-1', '', 1, 0, 1, 1, 0"), QStringLiteral("Erster"));
    Firma.Produkt(QStringLiteral("18, 3, 'A-2', '', 1, 0, 1, 1, 0"), QStringLiteral("Zweiter"));
    Firma.Produkt(QStringLiteral("19, 3, 'A-3', '', 1, 0, 1, 1, 0"), QStringLiteral("Dritter"));
    Firma.Produkt(QStringLiteral("20, 3, 'A-4', '', 1, 0, 1, 1, 0"), QStringLiteral("Vierter"));
    // The flag is assigned anew on every progress report, so it is true only from the report of
    // position 3. A-3 is still stored after that, and A-4 is not reached.
    const QStringList log = Lauf(Optionen, [](TArtShopImport &lauf, int position) { lauf.Abgebrochen = position == 3; });

    // The refused A-2 must leave no half-made article behind, and the run has to go on to A-3
    // after it.
    EXPECT_EQ(Firma.Db.Column(QStringLiteral("select ARTIKELNR from ARTIKEL order by ARTIKELNR")),
              (QStringList{QStringLiteral("A-1"), QStringLiteral("A-3")}));
    // The six entries are A-1 imported, A-2 failed, A-3 imported, the cancel line, the counts and
    // the number of failures. The assertion guards the access to log[1].
    ASSERT_EQ(log.size(), 6);
    EXPECT_TRUE(log[1].startsWith(QStringLiteral("Fehler beim Import von Artikel Zweiter (A-2)"))) << log[1].toStdString();
    EXPECT_EQ(log.mid(3), (QStringList{QStringLiteral("Import abgebrochen!"),
                                       QStringLiteral("2 Artikel in den Stammdaten eingetragen\r\n0 Artikel in den "
                                                      "Stammdaten aktualisiert"),
                                       QStringLiteral("1 Artikel konnten wegen Fehlern nicht angelegt werden")}));
}

TEST_F(ArtShopImport, ANameLongerThanTheColumnIsCutWithAWarning)
{
    // Shops allow 64 characters where the article has 40.
    const QString name = QStringLiteral("Edelstahl-Thermobecher doppelwandig 0,5 Liter mit Deckel, matt 2");
    // Keeps the test meaningful if the name is edited: it must stay well above the 40 characters
    // of the column. It has 64 now.
    ASSERT_GT(name.size(), 60);
    Firma.Produkt(QStringLiteral("17, 5, 'K-100', '', 11.9, 0.35, 1, 1, 0"), name);
    Firma.Produkt(QStringLiteral("18, 1, 'K-101', '', 2, 0, 1, 1, 0"), QStringLiteral("Kurz"));
    const QStringList log = Lauf(Optionen);
    // Character 40 is the blank after "0,5", so the stored name ends in a blank and must not be
    // trimmed.
    EXPECT_EQ(Zeile(QStringLiteral("K-100"), QStringLiteral("BEZEICHNUNG")), name.left(40));
    EXPECT_EQ(Zeile(QStringLiteral("K-101"), QStringLiteral("BEZEICHNUNG")), QStringLiteral("Kurz"));
    // The import line shows the full name, and the warning follows directly below the article it
    // belongs to. K-101 gets no warning, and the cut article still counts as entered.
    EXPECT_EQ(log.mid(0, 3), (QStringList{QStringLiteral("Artikel %1 (K-100) importiert").arg(name),
                                          QStringLiteral("Warnung: ARTIKEL.BEZEICHNUNG wurde auf 40 Zeichen gekürzt"),
                                          QStringLiteral("Artikel Kurz (K-101) importiert")}));
    EXPECT_TRUE(log.contains(QStringLiteral("2 Artikel in den Stammdaten eingetragen\r\n0 Artikel in den Stammdaten "
                                            "aktualisiert")));
}
