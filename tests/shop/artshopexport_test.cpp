// The article export into the program's own script under PHP (and, for the
// form fields the shop does not keep, into a recording server): what is
// sent and what not, the link written back, the export modes, the data
// sets, the categories made from the group tree, prices and stock.

#include "artshoptestsupport.h"

#include "base/zdintlist.h"
#include "base/zdmsgboxscript.h"
#include "httpsupport/httpstub.h"
#include "model/artikelobj.h"
#include "model/btobj_articles.h"
#include "shop/artshopexport.h"
#include "shop/artshoppruefung.h"
#include "shop/oscscriptshop.h"
#include "shopclienttestsupport.h"

#include "schema/boundstatement.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Exports articles from a company database into a shop and compares what arrives there with what
// is written back. A test prepares rows in Firma.Db, sets Optionen and calls Lauf, which runs one
// export through Shop and returns its log lines. Results are then read from both sides: ShopWert
// asks the shop's database and Artikelfeld the company's. Tests that run several cases clear the
// shop's tables between runs, because each export leaves products and links behind. The price test
// replaces the shop with a recording server and looks at the request itself.
class ArtShopExport : public ::testing::Test {
protected:
    // PruefeShop has to succeed before a test can export through Shop. Category 1 is created in
    // the shop because Optionen names it as the target, and groups are switched off so that
    // articles land there unless a test asks otherwise. EXPECT is used because ASSERT can't return
    // from a constructor.
    ArtShopExport()
    {
        EXPECT_EQ(PruefeShop(Shop, 1).Ergebnis, TShopPruefErgebnis::Ok);
        Firma.Kategorie(1, 0, QStringLiteral("Start"));
        Optionen.Kategorie = 1;
        Optionen.GruppeAlsKategorie = false;
    }
    // Takes the options by value and uses a new export object each time, so no counts or log lines
    // carry over between runs. The manufacturers are read just before the run, because tests
    // change the shop's tables directly.
    QStringList Lauf(TArtShopExportOptionen o)
    {
        QStringList log;
        TArtShopExport lauf(Shop);
        lauf.OnLog = [&log](const QString &zeile) { log << zeile; };
        EXPECT_TRUE(Shop.ReadHerstellerList());
        lauf.Run(o);
        return log;
    }
    // The column name is pasted into the statement, so pass a fixed name. A null column comes back
    // as an empty string, just like an empty one.
    QString Artikelfeld(int lfdnr, const char *column)
    {
        return Firma.Db.Value(QStringLiteral("select %1 from ARTIKEL where LFDNR=%2").arg(QLatin1String(column)).arg(lfdnr))
            .toString();
    }
    // Reads the shop's own database, where table and column names differ from those of the
    // company.
    QString ShopWert(const QString &sql) { return Firma.Shop.Value(sql).toString(); }

    TArtShopFirma Firma;
    TScriptedAnswerer Answers;
    ToscScriptShop Shop;
    TArtShopExportOptionen Optionen;
};

} // namespace

TEST_F(ArtShopExport, TemplateAndPassiveStayHomeAndAnArticleOfShop2IsInsertedAndRelinked)
{
    // Article number "0" is the template; it stays out although it is marked for the shop.
    Firma.Db.Artikel(QStringLiteral("0"), QStringLiteral("SHOPARTIKEL='J'"));
    Firma.Db.Artikel(QStringLiteral("P-1"), QStringLiteral("SHOPARTIKEL='J', PASSIVERARTIKEL='J'"));
    // The first digit of SHOPID is the shop and the rest its product key: '25' is product 5 of
    // shop 2. The export goes to shop 1, where that key means nothing.
    const int a1 = Firma.Db.Artikel(QStringLiteral("A-1"), QStringLiteral("SHOPARTIKEL='J', SHOPID='25', BESTAND=7.8, "
                                                                          "VK1=10, VK1BRUTTO=11.9, FREIFELD7='ACME'"));
    // Lower case and surrounding blanks must not make a second manufacturer beside ACME.
    const int a2 = Firma.Db.Artikel(QStringLiteral("A-2"), QStringLiteral("SHOPARTIKEL='J', FREIFELD7=' acme '"));
    const QStringList log = Lauf(Optionen);

    EXPECT_EQ(ShopWert(QStringLiteral("select group_concat(products_model, '|') from products")), QStringLiteral("A-1|A-2"));
    const QString id1 = ShopWert(QStringLiteral("select products_id from products where products_model='A-1'"));
    EXPECT_NE(id1, QStringLiteral("5")) << "sent with key 0, the shop gave its own";
    // The link is rebuilt as shop number plus new key; a product that got key 3 would be stored as
    // '13'.
    EXPECT_EQ(Artikelfeld(a1, "SHOPID"), QStringLiteral("1") + id1);
    EXPECT_EQ(Artikelfeld(a2, "SHOPID").left(1), QStringLiteral("1"));
    // Stock truncated, the gross price, one manufacturer for both.
    EXPECT_EQ(ShopWert(QStringLiteral("select products_quantity || '|' || products_price from products where "
                                      "products_model='A-1'")),
              QStringLiteral("7|11.9"));
    EXPECT_EQ(ShopWert(QStringLiteral("select count(*) || '|' || min(manufacturers_name) from manufacturers")),
              QStringLiteral("1|ACME"));
    // Counting the manufacturers alone would not show that both articles point to that one.
    EXPECT_EQ(ShopWert(QStringLiteral("select count(distinct manufacturers_id) from products")), QStringLiteral("1"));
    // "Artikel" appears twice because the test articles are themselves named "Artikel A-1" and so
    // on. Template and passive article leave no line, and relinking from shop 2 counts as a new
    // entry.
    EXPECT_EQ(log, (QStringList{QStringLiteral("Artikel Artikel A-1 (A-1) in den Shop exportiert"),
                                QStringLiteral("Artikel Artikel A-2 (A-2) in den Shop exportiert"),
                                QStringLiteral("Export abgeschlossen"),
                                QStringLiteral("2 Artikel neu im Shop eingetragen\r\n0 Artikel im Shop aktualisiert")}));
}

TEST_F(ArtShopExport, ExportModesDecideWhatAnArticleTheShopHasKeeps)
{
    // Price-only takes the new price but keeps the shop's name and stock of 3; overwriting
    // replaces all three. The price sent is the gross 9.99, not the net 8.39.
    const struct {
        int Modus;
        const char *Shop; // name|price|quantity afterwards
        const char *Log;
    } cases[] = {
        {semNoOverwrite, "Alt|5|3", "nicht übernommen, da schon vorhanden"},
        {semPriceOnly, "Alt|9.99|3", "im Shop aktualisiert"},
        {semOverwrite, "Artikel B-1|9.99|20", "im Shop aktualisiert"},
    };
    // SHOPID '130' stands for product 30 of shop 1, the key of the product inserted in the loop.
    const int artikel = Firma.Db.Artikel(QStringLiteral("B-1"), QStringLiteral("SHOPARTIKEL='J', SHOPID='130', VK1=8.39, "
                                                                                "VK1BRUTTO=9.99, BESTAND=20"));
    for (const auto &c : cases) {
        // The name lives in a table of its own, so both are emptied; otherwise a later case would
        // find what the one before it had left.
        for (const char *tabelle : {"products", "products_description"})
            Firma.Shop.Exec(QStringLiteral("delete from ") + QLatin1String(tabelle));
        // Puts the shop's old state back for each mode: name "Alt", price 5 and stock 3.
        Firma.Produkt(QStringLiteral("30, 3, 'B-1', '', 5, 0, 1, 1, 0"), QStringLiteral("Alt"));
        Optionen.ExportModus = c.Modus;
        const QStringList log = Lauf(Optionen);
        EXPECT_EQ(Firma.ProduktWert(30, QStringLiteral("products_name || '|' || products_price || '|' || products_quantity")),
                  QLatin1String(c.Shop))
            << c.Modus;
        EXPECT_TRUE(log.value(0).endsWith(QString::fromUtf8(c.Log))) << c.Modus << log.value(0).toStdString();
        // No mode touches the link, not even the one that leaves the shop's product as it is.
        EXPECT_EQ(Artikelfeld(artikel, "SHOPID"), QStringLiteral("130"));
    }
}

TEST_F(ArtShopExport, EachDataSetSendsItsArticles)
{
    // This article is neither marked for the shop nor linked to one; only its row in MARK puts it
    // into set "M".
    const int markiert = Firma.Db.Artikel(QStringLiteral("M-1"));
    Firma.Db.Exec(QStringLiteral("insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MARTIKELLFDNR) values "
                                 "(gen_id(GEN_LFDNR, 1), 'TST', 'J', %1)")
                      .arg(markiert));
    Firma.Db.Artikel(QStringLiteral("S-1"), QStringLiteral("SHOPARTIKEL='J'"));
    Firma.Db.Artikel(QStringLiteral("E-1"), QStringLiteral("SHOPID='177'"));
    Firma.Db.Artikel(QStringLiteral("E-2"), QStringLiteral("SHOPID='277'"));
    // The filter is typed in lower case and still has to find E-2.
    TZNObjHandle<TArtikel> fenster = TArtikel::GetObjHandle();
    fenster->Set_FltArtikelnr(QStringLiteral("e-2"));
    // "E" takes the articles already linked to this shop: '177' begins with shop 1, while '277'
    // belongs to shop 2 and is left out. The filter is handed over in every case but narrows only
    // "F".
    const struct {
        const char *Datenmenge;
        const char *Gesendet;
    } cases[] = {
        {"A", "E-1|E-2|M-1|S-1"}, {"M", "M-1"}, {"S", "S-1"}, {"E", "E-1"}, {"F", "E-2"},
    };
    for (const auto &c : cases) {
        // Every export links what it sent to this shop: each data set starts from the same links.
        Firma.Shop.Exec(QStringLiteral("delete from products"));
        // Restores the two original links and clears the others. Without this, set "E" would also
        // send M-1 and S-1, which the run for "A" had linked to shop 1.
        Firma.Db.Exec(QStringLiteral("update ARTIKEL set SHOPID=case ARTIKELNR when 'E-1' then '177' when 'E-2' then "
                                     "'277' else null end"));
        Optionen.Datenmenge = QLatin1String(c.Datenmenge);
        Optionen.FilterArtikel = fenster.get();
        Optionen.ShopArtikelSetzen = false;
        Lauf(Optionen);
        // Sorted in the inner query, so the comparison doesn't depend on the order in which the
        // articles were sent.
        EXPECT_EQ(ShopWert(QStringLiteral("select group_concat(products_model, '|') from (select products_model from "
                                          "products order by 1)")),
                  QLatin1String(c.Gesendet))
            << c.Datenmenge;
    }
}

TEST_F(ArtShopExport, GroupRulesMakeEachCategoryOnceAndReuseIt)
{
    const int elektro = Firma.Gruppe(QStringLiteral("Elektro"));
    const int kabel = Firma.Gruppe(QStringLiteral("Kabel"), elektro);
    // With the path, each level of the group tree becomes a category under its parent. Without it
    // only the article's own group does, and it stands at the top level.
    const struct {
        bool Pfad;
        const char *Kategorien; // name:parent name, in the order written
    } cases[] = {
        {true, "Start:-|Elektro:-|Kabel:Elektro"},
        {false, "Start:-|Kabel:-"},
    };
    for (const auto &c : cases) {
        // Categories above 1 go, together with their descriptions; "Start" stays because
        // Optionen.Kategorie still points to it.
        for (const char *leeren : {"delete from products", "delete from products_to_categories",
                                   "delete from categories where categories_id > 1",
                                   "delete from categories_description where categories_id > 1"})
            Firma.Shop.Exec(QLatin1String(leeren));
        Firma.Db.Exec(QStringLiteral("delete from ARTIKEL"));
        Firma.Db.Artikel(QStringLiteral("K-1"), QStringLiteral("SHOPARTIKEL='J', GRUPPELFDNR=%1").arg(kabel));
        Firma.Db.Artikel(QStringLiteral("K-2"), QStringLiteral("SHOPARTIKEL='J', GRUPPELFDNR=%1").arg(kabel));
        Firma.Db.Artikel(QStringLiteral("O-1"), QStringLiteral("SHOPARTIKEL='J'"));
        // The categories were deleted behind the shop object's back, so it has to read them again
        // before the run.
        ASSERT_TRUE(Shop.ReadKategorieList());
        Optionen.GruppeAlsKategorie = true;
        Optionen.GruppenPfad = c.Pfad;
        Lauf(Optionen);
        // Top-level categories find no parent in the left join and show "-". Two articles share
        // the group Kabel, so a category made per article would appear here twice.
        EXPECT_EQ(ShopWert(QStringLiteral("select group_concat(n, '|') from (select d.categories_name || ':' || "
                                          "coalesce(pd.categories_name, '-') as n from categories c join "
                                          "categories_description d on d.categories_id = c.categories_id left join "
                                          "categories_description pd on pd.categories_id = c.parent_id order by "
                                          "c.categories_id)")),
                  QLatin1String(c.Kategorien))
            << c.Pfad;
        // Both articles of Kabel in its category, the one without a group in the chosen one.
        EXPECT_EQ(ShopWert(QStringLiteral("select group_concat(n, '|') from (select p.products_model || ':' || "
                                          "d.categories_name as n from products p join products_to_categories pc on "
                                          "pc.products_id = p.products_id join categories_description d on "
                                          "d.categories_id = pc.categories_id order by 1)")),
                  QStringLiteral("K-1:Kabel|K-2:Kabel|O-1:Start"))
            << c.Pfad;
    }
}

TEST_F(ArtShopExport, GrossPricesAreRoundedNetPricesSentAsTheyAre)
{
    // The script under PHP doesn't keep all the price fields, so this test records the form as it
    // was sent.
    THttpStub server;
    ToscScriptShop shop;
    shop.Set_URL(server.Url(QStringLiteral("/shop/admin")));
    ASSERT_TRUE(shop.InitShop(QStringLiteral("OC")));
    Firma.Db.Artikel(QStringLiteral("P-1"), QStringLiteral("SHOPARTIKEL='J', VK1=10, VK1BRUTTO=11.9, VK2=10.004, "
                                                           "VK3=0.125, BESTAND=-2.5"));
    // The gross price of VK1 is 1.19 times the net one. For VK2, 10.004 times 1.19 is 11.90476,
    // rounded to 11.90; for VK3, 0.125 becomes 0.14875 and then 0.15. The missing fourth price is
    // sent as "0", and a stock of -2.5 is cut towards zero to -2 in both cases.
    const struct {
        bool Brutto;
        QStringList Preise; // Preis, Preis2, Preis3, Preis4, Menge
    } cases[] = {
        {true, {"11.900000", "11.900000", "0.150000", "0", "-2"}},
        {false, {"10.000000", "10.004000", "0.125000", "0", "-2"}},
    };
    for (const auto &c : cases) {
        // The answer is queued before the run, which needs a reply reporting success and a product
        // key.
        server.Queue({"200 OK", ShopXml(QStringLiteral("<STATUS><STATUS_DATA><MESSAGE>OK</MESSAGE><MODE>INSERTED</MODE>"
                                                       "<ID>5</ID></STATUS_DATA></STATUS>"))});
        // The export is set up by hand because Lauf would send through the fixture's Shop and not
        // through this one.
        TArtShopExport lauf(shop);
        Optionen.Brutto = c.Brutto;
        Optionen.FFHersteller = 0;
        lauf.Run(Optionen);
        const THttpStubRequest &request = server.Requests.last();
        QStringList gesendet;
        // The field names follow the order of the values in Preise, as the two lists are compared
        // position by position.
        for (const char *feld : {"Artikel_Preis", "Artikel_Preis2", "Artikel_Preis3", "Artikel_Preis4", "Artikel_Menge"})
            gesendet << QString::fromLatin1(request.Value(feld));
        EXPECT_EQ(gesendet, c.Preise) << c.Brutto;
    }
}

TEST_F(ArtShopExport, AnArticleWithoutPictureTakesItsGroupsPictureOnlyWhenAsked)
{
    const int gruppe = Firma.Gruppe(QStringLiteral("Becher"));
    // The picture is binary data, so it is bound as a parameter instead of being written into the
    // statement.
    TBoundStatement(Firma.Db.Provider(), QStringLiteral("update ARTGRUP set BILD=:BILD where LFDNR=:LFDNR"))
        .Exec({{QStringLiteral("BILD"), kStubGif}, {QStringLiteral("LFDNR"), gruppe}});
    Firma.Db.Artikel(QStringLiteral("B-1"), QStringLiteral("SHOPARTIKEL='J', GRUPPELFDNR=%1").arg(gruppe));
    for (const bool gruppenbild : {false, true}) {
        // The product is removed so that the second run can't simply show the picture state of the
        // first.
        Firma.Shop.Exec(QStringLiteral("delete from products"));
        Optionen.KategorieBild = gruppenbild;
        Lauf(Optionen);
        // Without a picture the script names its placeholder.
        const QString bild = ShopWert(QStringLiteral("select coalesce(products_image, '') from products"));
        // Compares two truths: something other than the placeholder must be stored exactly when
        // the option is on.
        EXPECT_EQ(bild != QLatin1String("no_picture.gif"), gruppenbild) << bild.toStdString();
        if (gruppenbild) {
            // A name in the product row isn't enough; the picture file must have arrived in the
            // shop's folder as well.
            EXPECT_TRUE(bild.endsWith(QStringLiteral(".gif")) && QFile::exists(Firma.Shop.PictureFolder() + bild));
        }
    }
}

TEST_F(ArtShopExport, PngPicturesReachTheShopAndOnesItCannotTakeAreReportedAsNotSent)
{
    // The byte arrays are given with their length because they contain zero bytes, at which a
    // plain C string would end. The two refusals differ: I-1 is held back before sending, whereas
    // H-1 is sent and turned down by the shop. Both products are still created, with the
    // placeholder.
    const struct {
        const char *nummer;
        QByteArray bild;
        const char *shopBild;
        const char *zeile; // the log line after the article's; empty: none
    } cases[] = {
        {"P-1", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16), "ArtP-1.png", ""},
        {"I-1", QByteArray("\0\0\x01\0\x01\0\x10\x10", 8), "no_picture.gif",
         "Das Bild von Artikel Artikel I-1 (I-1) wurde nicht gesendet: der Shop nimmt nur Bilder im Format GIF, JPEG, "
         "PNG oder BMP."},
        {"H-1", QByteArray("\xFF\xD8\0\0JFIF", 8), "no_picture.gif",
         "Das Bild von Artikel Artikel H-1 (H-1) wurde vom Shop nicht angenommen."},
    };
    for (const auto &c : cases) {
        const int lfdnr = Firma.Db.Artikel(QLatin1String(c.nummer), QStringLiteral("SHOPARTIKEL='J'"));
        TBoundStatement(Firma.Db.Provider(), QStringLiteral("update ARTIKEL set BILD=:BILD where LFDNR=:LFDNR"))
            .Exec({{QStringLiteral("BILD"), c.bild}, {QStringLiteral("LFDNR"), lfdnr}});
    }
    // One run sends all three articles, so a refused picture must not stop the ones after it.
    const QStringList log = Lauf(Optionen);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nummer);
        EXPECT_EQ(ShopWert(QStringLiteral("select products_image from products where products_model = '%1'")
                               .arg(QLatin1String(c.nummer))),
                  QLatin1String(c.shopBild));
        const qsizetype zeile = log.indexOf(QStringLiteral("Artikel Artikel %1 (%1) in den Shop exportiert").arg(QLatin1String(c.nummer)));
        // Stops here when the line is missing: an index of -1 would make the next check read the
        // first log line instead.
        ASSERT_GE(zeile, 0) << log.join(u'\n').toStdString();
        // An empty text means that the following line isn't examined, not that there is none.
        if (*c.zeile) {
            EXPECT_EQ(log.value(zeile + 1), QString::fromUtf8(c.zeile));
        }
    }
    // Only P-1 delivered a picture, so its file must exist under the name stored with the product.
    EXPECT_TRUE(QFile::exists(Firma.Shop.PictureFolder() + QStringLiteral("ArtP-1.png")));
}
