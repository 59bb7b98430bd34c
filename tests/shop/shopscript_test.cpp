// The carried shop script in both editions under PHP's built-in server: the
// client's eight requests against a shop's SQLite tables, the key and the
// xt:Commerce login, the headers, the diagnosis answer, and the input the
// script refuses (keys that are no numbers, SQL in texts, pictures that are
// no pictures or would leave the picture folder).

#include "shopscriptsupport.h"

#include "base/codepage.h"
#include "base/zdstr.h"
#include "shop/oscscriptshop.h"
#include "shop/shopscriptkey.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A refusal is this plain text and no XML. The tests compare the whole body with it, so an answer
// that added data to the refusal would fail as well.
const QByteArray kRefused = "Anmeldung: Name/Passwort nicht korrekt!";

// A text of the shop's database as SQL: its ISO-8859-1 bytes, as the shop stores them.
QString Latin1Sql(const QString &text)
{
    // "ü" becomes the byte FC and so cast(x'fc' as text). SQLite takes the bytes as they are,
    // without checking for UTF-8, and the hex form needs no quoting, so quotes in the text cannot
    // end the literal.
    return QStringLiteral("cast(x'%1' as text)").arg(QString::fromLatin1(ToAnsi(text).toHex()));
}

// Languages, categories (one without a German name), a manufacturer with
// umlauts and products: 17 and 19 share a picture, 18's picture is missing,
// 19 has no German description.
void FillShop(TShopStub &shop)
{
    // Key 2 is German. The second column of the description rows below refers to it, and the raw
    // requests send it as Language_ID.
    shop.Exec(QStringLiteral("insert into languages values (1, 'English', 'en'), (2, 'Deutsch', 'de')"));
    // The pairs are key and parent: 2 lies below 1, the others at the top. Category 4 gets a name
    // only in language 1.
    shop.Exec(QStringLiteral("insert into categories (categories_id, parent_id) values (1, 0), (2, 1), (3, 0), (4, 0)"));
    shop.Exec(QStringLiteral("insert into categories_description values (1, 2, 'Becher'), (2, 2, 'Tassen'), "
                             "(3, 2, 'Kannen'), (4, 1, 'Plates')"));
    shop.Exec(QStringLiteral("insert into manufacturers values (1, %1)").arg(Latin1Sql(QStringLiteral("Müller & Söhne"))));
    // The column and its values are added together or not at all, so both lists keep the same
    // length. %1 is the column name, %2 the number of product 17, %3 the empty text of 18 and 19;
    // for osCommerce all three are empty.
    const QString extra = shop.Xtc ? QStringLiteral(", products_ean") : QString();
    const QString ean = shop.Xtc ? QStringLiteral(", '4001234567890'") : QString();
    shop.Exec(QStringLiteral("insert into products (products_id, products_quantity, products_model, products_image, "
                             "products_price, products_weight, products_status, products_tax_class_id, "
                             "manufacturers_id, products_date_added%1) values "
                             "(17, 7, 'K-100', 'k100.jpg', 12.5, 0.35, 1, 1, 1, '2026-01-02 03:04:05'%2), "
                             "(18, 0, 'T-7', 'fehlt.gif', 3, 0, 0, 1, 0, '2026-01-02 03:04:05'%3), "
                             "(19, 1, 'Z-1', 'k100.jpg', 1, 0, 1, 1, 0, '2026-01-02 03:04:05'%3)")
                  .arg(extra, ean, shop.Xtc ? QStringLiteral(", ''") : QString()));
    shop.Exec(QStringLiteral("insert into products_description values (17, 2, %1, %2), (18, 2, 'Teller', ''), "
                             "(19, 1, 'Jug', '')")
                  .arg(Latin1Sql(QStringLiteral("Becher \"Größe L\"")), Latin1Sql(QStringLiteral("<b>schön</b> & gut"))));
    // Product 17 lies in two categories, 18 and 19 in none, which the reading test expects as
    // category 0 for product 18.
    shop.Exec(QStringLiteral("insert into products_to_categories values (17, 2), (17, 3)"));
    QFile picture(shop.PictureFolder() + QStringLiteral("k100.jpg"));
    // A failed ASSERT leaves only this function, which must return void for it; the calling test
    // would run on with a half-filled shop.
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(kStubJpeg);
    // The login is stored as the MD5 digest in lower-case hex, the form the login test sends in
    // its header.
    if (shop.Xtc)
        shop.AddAdministrator("admin@shop.example", QCryptographicHash::hash("geheim", QCryptographicHash::Md5).toHex());
}

// The client of the program for the shop, with the carried script's version.
void Connect(ToscScriptShop &client, TShopStub &shop)
{
    // As in FillShop, a failure here returns to the test and does not end it.
    ASSERT_TRUE(client.InitShop(shop.Xtc ? QStringLiteral("XTC") : QStringLiteral("OC")));
    client.Set_URL(shop.AdminUrl());
    client.ScriptKey = shop.Key;
    // Only the xt:Commerce edition has a login beside the key; the account is the one FillShop
    // creates.
    if (shop.Xtc) {
        client.User = QStringLiteral("admin@shop.example");
        client.Password = QStringLiteral("geheim");
    }
}

// Runs the check against a filled shop of each edition.
template <typename Check>
void ForBothEditions(Check check)
{
    for (const bool xtc : {false, true}) {
        // Puts the edition into each failure message of this round, as the checks themselves do
        // not name it.
        SCOPED_TRACE(xtc ? "xt:Commerce" : "osCommerce");
        // Each edition gets a new shop, so the writes of the first round do not shift the keys and
        // counts the second one expects.
        TShopStub stub(xtc);
        FillShop(stub);
        // An ASSERT that fails inside the check leaves only the lambda, and the other edition is
        // still tested.
        check(stub);
    }
}

// With the key 0 the shop assigns the next free one; another value names the product to update or
// to insert under that key. The price and the quantity differ from those of the products in
// FillShop, so a written value can be told from a kept one.
TShopArtikel NewArtikel(qint32 id, const QString &nummer)
{
    TShopArtikel artikel;
    artikel.ID = id;
    artikel.Artikelnr = nummer;
    artikel.Bezeichnung = QStringLiteral("Kanne groß");
    artikel.Text = QStringLiteral("Für <Tee>");
    artikel.Preis = TBcd::Parse(QStringLiteral("19.99"));
    artikel.Gewicht = TBcd::Parse(QStringLiteral("1.5"));
    artikel.Menge = 4;
    artikel.Status = 1;
    artikel.Steuersatz = QStringLiteral("1");
    artikel.HerstellerID = 1;
    artikel.EAN = QStringLiteral("4009999999999");
    return artikel;
}

// A text the shop stored, read as its ISO-8859-1 bytes.
QString Text(TShopStub &shop, const QString &sql)
{
    // The cast to blob makes the driver hand over the bytes; as text it would decode them as UTF-8
    // and spoil the umlauts. NULL reads like an empty text here, so checks for NULL use Value
    // directly.
    return FromAnsi(shop.Value(QStringLiteral("select cast((%1) as blob)").arg(sql)).toByteArray());
}

// Every file below the folder, relative to it.
QStringList FilesBelow(const QString &folder)
{
    QStringList files;
    // Hidden files are listed too, as otherwise a stored .htaccess would go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and the lists are compared element by element.
    files.sort();
    return files;
}

// A form posted as raw bytes, past the client and whatever it does to the values. All fields are
// valid, so a test can replace or add one and knows which field the script's answer is about.
QList<TRawPart> ArtikelForm(const QByteArray &id, const QByteArray &modus)
{
    return {{"action", "write_artikel"}, {"ExportModus", modus}, {"Artikel_ID", id}, {"Language_ID", "2"},
            {"Artikel_Artikelnr", "R-1"}, {"Artikel_Bezeichnung", "Roh"}, {"Artikel_Preis", "2.5"},
            {"Artikel_Menge", "3"}};
}

} // namespace

TEST(ShopScript, TheProgramCarriesBothEditionsAtVersion114WithAKeyLine)
{
    for (const char *type : {"OC", "OCBE1", "XTC"}) {
        ToscScriptShop shop;
        ASSERT_TRUE(shop.InitShop(QString::fromLatin1(type)));
        // The numbers the program holds and those in the script's text are checked against the
        // same 1 and 14, so neither can be raised without the other.
        EXPECT_EQ(shop.ScriptVersionMajor, 1) << type;
        EXPECT_EQ(shop.ScriptVersionMinor, 14) << type;
        EXPECT_TRUE(shop.ScriptText.contains(QStringLiteral("\n$version_major = 1;\n$version_minor = 14;\n"))) << type;
        // The carried text has an empty key; ShopScriptWithKey fills this line and throws if the
        // text lacks it.
        EXPECT_TRUE(shop.ScriptText.contains(QStringLiteral("\n$script_key = '';\n"))) << type;
        // The edition is taken from IsXTC(), not from the type's name, so OCBE1 is checked with
        // the osCommerce lines.
        EXPECT_TRUE(shop.ScriptText.contains(shop.IsXTC() ? QStringLiteral("require('../includes/application_top_export.php');")
                                                          : QStringLiteral("require('includes/application_top.php');")))
            << type;
        EXPECT_TRUE(shop.ScriptText.contains(shop.IsXTC() ? QStringLiteral("define('BT_XTC', true);")
                                                          : QStringLiteral("define('BT_XTC', false);")))
            << type;
    }
}

TEST(ShopScript, TheKeyGoesIntoTheScriptTextOnly)
{
    const QString key = NewShopScriptKey();
    EXPECT_EQ(key.size(), kShopScriptKeyLength);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{32}$")).match(key).hasMatch()) << key.toStdString();
    // Two calls in a row must differ; with 32 characters from 62 a chance match is out of the
    // question.
    EXPECT_NE(NewShopScriptKey(), key);

    // The line ends are CRLF, unlike those of the carried script, and must survive. The second
    // variable is empty as well, so a replacement of every '' would show.
    const QString script = QStringLiteral("<?php\r\n$script_key = '';\r\n$other = '';\r\n");
    EXPECT_EQ(ShopScriptWithKey(script, key), QStringLiteral("<?php\r\n$script_key = '%1';\r\n$other = '';\r\n").arg(key));
    // A keyed text takes another key in the same place.
    const QString other = NewShopScriptKey();
    // The key line is found by its variable, not by its empty value, so the second key takes the
    // first one's place and leaves no trace of it.
    EXPECT_EQ(ShopScriptWithKey(ShopScriptWithKey(script, key), other), ShopScriptWithKey(script, other));

    struct Refused {
        QString script, key;
    };
    // The third row has the right length, 31 characters and a quote, so it can be refused only for
    // the character. The rows before and after fail for the missing line and for the length.
    const Refused refused[] = {
        {QStringLiteral("<?php\n$other = '';\n"), key},             // no key line
        {script, key.left(31)},                                        // too short
        {script, key.left(31) + u'\''},                               // would end the PHP text
        {script, QString()},
    };
    for (const Refused &r : refused)
        EXPECT_THROW(ShopScriptWithKey(r.script, r.key), EShopScriptKey) << r.key.toStdString();
    // 0 and 6 lie just outside the accepted numbers; 5, the highest, becomes the end of the
    // setting's name.
    EXPECT_THROW(ShopScriptKeySetting(0), EShopScriptKey);
    EXPECT_THROW(ShopScriptKeySetting(6), EShopScriptKey);
    EXPECT_EQ(ShopScriptKeySetting(5), QStringLiteral("AtrXMLImpURLScriptKey5"));
}

TEST(ShopScript, TheClientReadsBothEditions)
{
    ForBothEditions([](TShopStub &stub) {
        const bool xtc = stub.Xtc;
        ToscScriptShop client;
        Connect(client, stub);

        ASSERT_TRUE(client.CheckVersion()) << client.LastError.toStdString();
        EXPECT_EQ(client.ShopVersion.Major, 1);
        EXPECT_EQ(client.ShopVersion.Minor, 14);

        ASSERT_TRUE(client.ReadLanguageList()) << client.LastError.toStdString();
        // The count is asserted before the entries are read by index, since a shorter list would
        // make that access invalid.
        ASSERT_EQ(client.LanguageList.count(), 2);
        EXPECT_EQ(client.LanguageList.Get_Items(1)->Name, QStringLiteral("Deutsch"));
        EXPECT_EQ(client.LanguageList.Get_Items(1)->Code, QStringLiteral("de"));

        // By parent, then key; the category without a German name is left out.
        ASSERT_TRUE(client.ReadKategorieList()) << client.LastError.toStdString();
        // Each entry is written as key/parent name, so one comparison covers order, tree and text:
        // "2/1 Tassen" is key 2 below category 1, and it follows the two entries with parent 0.
        QStringList kategorien;
        for (int i = 0; i < client.KategorieList.count(); ++i)
            kategorien << QStringLiteral("%1/%2 %3").arg(client.KategorieList.Get_Items(i)->ID).arg(client.KategorieList.Get_Items(i)->ParentID)
                              .arg(client.KategorieList.Get_Items(i)->Name);
        EXPECT_EQ(kategorien.join(u','), QStringLiteral("1/0 Becher,3/0 Kannen,2/1 Tassen"));

        ASSERT_TRUE(client.ReadHerstellerList()) << client.LastError.toStdString();
        ASSERT_EQ(client.HerstellerList.count(), 1);
        EXPECT_EQ(client.HerstellerList.Get_Items(0)->Name, QStringLiteral("Müller & Söhne"));

        // The argument asks for the picture data along with the products; the call with false
        // further down gets the names only.
        ASSERT_TRUE(client.ReadArtikelList(true)) << client.LastError.toStdString();
        ASSERT_EQ(client.ArtikelList.count(), 2); // 19 has no German description
        // Index 0 is product 17 and index 1 is 18, which is listed although its status is 0.
        const TShopArtikel &becher = *client.ArtikelList.Get_Items(0);
        EXPECT_EQ(becher.ID, 17);
        EXPECT_EQ(becher.Artikelnr, QStringLiteral("K-100"));
        EXPECT_EQ(becher.Bezeichnung, QStringLiteral("Becher \"Größe L\""));
        // The script escapes the markup for the XML and the client undoes it, so the text must
        // arrive exactly as stored, tags and ampersand included.
        EXPECT_EQ(becher.Text, QStringLiteral("<b>schön</b> & gut"));
        EXPECT_EQ(becher.Preis, TBcd::Parse(QStringLiteral("12.5")));
        EXPECT_EQ(becher.Gewicht, TBcd::Parse(QStringLiteral("0.35")));
        EXPECT_EQ(becher.Menge, 7);
        EXPECT_EQ(becher.Status, 1);
        EXPECT_EQ(becher.Steuersatz, QStringLiteral("1"));
        EXPECT_EQ(becher.HerstellerID, 1);
        // The product lies in categories 2 and 3 but has room for one; which of them the script
        // picks is left open.
        EXPECT_TRUE(becher.KategorieID == 2 || becher.KategorieID == 3) << becher.KategorieID;
        EXPECT_EQ(becher.Bilddatei, QStringLiteral("k100.jpg"));
        EXPECT_EQ(becher.ImageData, kStubJpeg);
        // Elements tells which fields the answer carried. So the client can tell a shop without
        // the EAN field from a product whose number is empty.
        EXPECT_EQ(becher.Elements.contains(QStringLiteral("EAN")), xtc);
        EXPECT_EQ(becher.EAN, xtc ? QStringLiteral("4001234567890") : QString());
        const TShopArtikel &teller = *client.ArtikelList.Get_Items(1);
        EXPECT_EQ(teller.Bilddatei, QStringLiteral("fehlt.gif"));
        EXPECT_TRUE(teller.ImageData.isEmpty()); // the file is missing
        EXPECT_EQ(teller.KategorieID, 0);

        // Reads the same client again: the data of the first read must not stay in the entries.
        // becher and teller refer to entries of that first list, so nothing below uses them.
        ASSERT_TRUE(client.ReadArtikelList(false)) << client.LastError.toStdString();
        EXPECT_EQ(client.ArtikelList.Get_Items(0)->Bilddatei, QStringLiteral("k100.jpg"));
        EXPECT_TRUE(client.ArtikelList.Get_Items(0)->ImageData.isEmpty());
        // The picture's name still counts as delivered, although its data was not asked for.
        EXPECT_TRUE(client.ArtikelList.Get_Items(0)->Elements.contains(QStringLiteral("BILD")));
    });
}

TEST(ShopScript, TheClientWritesBothEditions)
{
    // The steps build on one another: the keys 2, 5 and 20 follow the highest ones in FillShop,
    // and the later steps change products 17 and 19 in turn. A step that inserts something earlier
    // shifts the keys below.
    ForBothEditions([](TShopStub &stub) {
        const bool xtc = stub.Xtc;
        ToscScriptShop client;
        Connect(client, stub);

        // Manufacturers: an existing name keeps its key.
        TShopHersteller hersteller;
        hersteller.Name = QStringLiteral("Müller & Söhne");
        ASSERT_TRUE(client.WriteNewHersteller(hersteller)) << client.LastError.toStdString();
        EXPECT_EQ(hersteller.ID, 1);
        // The object still carries the ID 1 from the first call; the new name gets key 2 all the
        // same, so the name decides and not the ID.
        hersteller.Name = QStringLiteral("Kühn");
        ASSERT_TRUE(client.WriteNewHersteller(hersteller)) << client.LastError.toStdString();
        EXPECT_EQ(hersteller.ID, 2);
        EXPECT_EQ(Text(stub, QStringLiteral("select manufacturers_name from manufacturers where manufacturers_id = 2")),
                  QStringLiteral("Kühn"));

        // A category with its picture named after its key.
        TShopKategorie kategorie;
        kategorie.ParentID = 3;
        kategorie.Name = QStringLiteral("Große Kannen");
        // The data is a GIF, and the file name is put together from "cat", the new key 5 and the
        // ending of that kind.
        kategorie.ImageFromString(kStubGif);
        ASSERT_TRUE(client.WriteNewKategorie(kategorie)) << client.LastError.toStdString();
        EXPECT_EQ(kategorie.ID, 5);
        // The parent is set in the categories table, the name in the description row of language
        // 2; both must belong to the new key 5.
        EXPECT_EQ(stub.Value(QStringLiteral("select parent_id from categories where categories_id = 5")).toInt(), 3);
        EXPECT_EQ(Text(stub, QStringLiteral("select categories_image from categories where categories_id = 5")),
                  QStringLiteral("cat5.gif"));
        EXPECT_EQ(Text(stub, QStringLiteral("select categories_name from categories_description "
                                            "where categories_id = 5 and language_id = 2")),
                  QStringLiteral("Große Kannen"));
        QFile stored(stub.CategoryFolder() + QStringLiteral("cat5.gif"));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        EXPECT_EQ(stored.readAll(), kStubGif);
        // Masks out three permissions and expects none of them: group and others may not write the
        // stored picture, and its owner cannot execute it.
        EXPECT_EQ(stored.permissions() & (QFile::WriteGroup | QFile::WriteOther | QFile::ExeOwner), QFile::Permissions());

        // A new product without a category and with a picture.
        TShopArtikel neu = NewArtikel(0, QStringLiteral("K-200"));
        neu.ImageFromString(kStubJpeg);
        ASSERT_EQ(client.WriteArtikel(neu, semOverwrite), swrInserted) << client.LastError.toStdString();
        // The client puts the key assigned by the shop back into the product; 19 was the highest
        // so far.
        EXPECT_EQ(neu.ID, 20);
        EXPECT_EQ(stub.Value(QStringLiteral("select count(*) from products_to_categories where products_id = 20")).toInt(), 0);
        EXPECT_FALSE(stub.Value(QStringLiteral("select products_date_added from products where products_id = 20")).isNull());
        EXPECT_EQ(stub.Value(QStringLiteral("select products_price from products where products_id = 20")).toString(),
                  QStringLiteral("19.99"));
        // The name is formed from "Art", the product number and the ending, so K-200 with a JPEG
        // becomes ArtK-200.jpg.
        EXPECT_EQ(Text(stub, QStringLiteral("select products_image from products where products_id = 20")),
                  QStringLiteral("ArtK-200.jpg"));
        EXPECT_TRUE(QFileInfo::exists(stub.PictureFolder() + QStringLiteral("ArtK-200.jpg")));
        EXPECT_EQ(Text(stub, QStringLiteral("select products_name || '|' || products_description from products_description "
                                            "where products_id = 20 and language_id = 2")),
                  QStringLiteral("Kanne groß|Für <Tee>"));
        // The osCommerce table was filled without an EAN column, so the query is made for
        // xt:Commerce only.
        if (xtc) {
            EXPECT_EQ(Text(stub, QStringLiteral("select products_ean from products where products_id = 20")),
                      QStringLiteral("4009999999999"));
            // The log grows with each product picture, so it is compared before the next one is
            // written. The category's picture above leaves no line in it.
            EXPECT_EQ(stub.PictureLog(), QStringLiteral("product_thumbnail_images.php ArtK-200.jpg\n"
                                                         "product_info_images.php ArtK-200.jpg\n"
                                                         "product_popup_images.php ArtK-200.jpg\n"));
        }

        // A key the shop does not know is inserted under that key, linked to its category.
        TShopArtikel fremd = NewArtikel(555, QStringLiteral("F-1"));
        fremd.KategorieID = 3;
        // The mode restricts updates only: product 555 does not exist yet, so it is inserted
        // although only its price was to be written.
        ASSERT_EQ(client.WriteArtikel(fremd, semPriceOnly), swrInserted) << client.LastError.toStdString();
        EXPECT_EQ(fremd.ID, 555);
        EXPECT_EQ(stub.Value(QStringLiteral("select categories_id from products_to_categories where products_id = 555")).toInt(), 3);
        // Without a picture the osCommerce edition names its placeholder.
        EXPECT_EQ(Text(stub, QStringLiteral("select products_image from products where products_id = 555")),
                  xtc ? QString() : QStringLiteral("no_picture.gif"));

        // The modes on an existing product.
        TShopArtikel becher = NewArtikel(17, QStringLiteral("K-100"));
        // Quantity, price and name all differ from the stored 7, 12.5 and old name, so each mode
        // shows which of them it writes.
        becher.Menge = 99;
        becher.Preis = TBcd::Parse(QStringLiteral("77"));
        becher.Bezeichnung = QStringLiteral("Becher neu");
        // The existing product is left alone: the result is swrNone, the key stays, and the
        // quantity is still 7.
        EXPECT_EQ(client.WriteArtikel(becher, semNoOverwrite), swrNone);
        EXPECT_EQ(becher.ID, 17);
        EXPECT_EQ(stub.Value(QStringLiteral("select products_quantity from products where products_id = 17")).toInt(), 7);

        // The quantity becomes 99 and the price stays 12.5. The name is written along with the
        // quantity, unlike in the price mode below.
        EXPECT_EQ(client.WriteArtikel(becher, semQuantityOnly), swrUpdated);
        EXPECT_EQ(stub.Value(QStringLiteral("select products_quantity || '|' || products_price from products "
                                            "where products_id = 17")).toString(),
                  QStringLiteral("99|12.5"));
        EXPECT_EQ(Text(stub, QStringLiteral("select products_name from products_description where products_id = 17")),
                  QStringLiteral("Becher neu"));
        EXPECT_FALSE(stub.Value(QStringLiteral("select products_last_modified from products where products_id = 17")).isNull());

        // A third name, because the last call already stored "Becher neu"; only a name that
        // differs shows that the price mode leaves the description alone.
        becher.Bezeichnung = QStringLiteral("Becher ganz neu");
        EXPECT_EQ(client.WriteArtikel(becher, semPriceOnly), swrUpdated);
        EXPECT_EQ(stub.Value(QStringLiteral("select products_price from products where products_id = 17")).toString(),
                  QStringLiteral("77"));
        EXPECT_EQ(Text(stub, QStringLiteral("select products_name from products_description where products_id = 17")),
                  QStringLiteral("Becher neu"));

        // A new picture: the old one stays while product 19 still names it.
        becher.ImageFromString(kStubJpeg);
        // Product 17 now names ArtK-100.jpg. The file k100.jpg may go only when no row names it
        // any more, and 19 still does.
        EXPECT_EQ(client.WriteArtikel(becher, semOverwrite), swrUpdated);
        EXPECT_EQ(Text(stub, QStringLiteral("select products_image from products where products_id = 17")),
                  QStringLiteral("ArtK-100.jpg"));
        EXPECT_TRUE(QFileInfo::exists(stub.PictureFolder() + QStringLiteral("k100.jpg")));
        TShopArtikel krug = NewArtikel(19, QStringLiteral("Z-1"));
        krug.ImageFromString(kStubJpeg);
        // This takes away the last row that names k100.jpg, and the file is deleted with it.
        EXPECT_EQ(client.WriteArtikel(krug, semOverwrite), swrUpdated);
        EXPECT_FALSE(QFileInfo::exists(stub.PictureFolder() + QStringLiteral("k100.jpg")));
        // NewArtikel sets no category, and such a write must not create a link for a product that
        // had none.
        EXPECT_EQ(stub.Value(QStringLiteral("select count(*) from products_to_categories where products_id = 19")).toInt(), 0);
    });
}

TEST(ShopScript, WithoutTheKeyOnlyTheVersionAnswers)
{
    ForBothEditions([](TShopStub &stub) {
        auto withKey = [&](const QByteArray &key) {
            QList<QPair<QByteArray, QByteArray>> headers = stub.Credentials();
            // Relies on Credentials() putting the key header first. The remaining headers stay
            // right, so a refusal can come only from the key.
            headers[0].second = key;
            return headers;
        };
        // As long as the real key and different only in its last character: x is replaced by y,
        // anything else by x, so the two can never be equal by chance.
        const QByteArray wrongKey = stub.Key.toLatin1().left(31) + (stub.Key.endsWith(u'x') ? "y" : "x");
        // No key, a wrong last character and the first 31 characters: the last two would pass a
        // comparison that stops early or looks at the start only.
        for (const auto &headers : {withKey(QByteArray()), withKey(wrongKey), withKey(stub.Key.toLatin1().left(31))}) {
            // With Debug=Y even read_version needs the key, because that answer shows the
            // request's data.
            for (const QByteArray query : {"action=read_artikel", "action=read_hersteller", "action=read_version&Debug=Y"}) {
                const TRawAnswer answer = stub.Get(query, headers);
                EXPECT_EQ(answer.Body, kRefused) << query.constData();
            }
            const TRawAnswer post = stub.Post({{"action", "write_hersteller"}, {"Hersteller_Name", "Neu"}}, headers);
            EXPECT_EQ(post.Body, kRefused);
        }
        // The POSTs above were refused before they could write: the manufacturer from FillShop is
        // still the only one.
        EXPECT_EQ(stub.Value(QStringLiteral("select count(*) from manufacturers")).toInt(), 1);

        // The version needs no key; no action and an unknown one answer it too.
        for (const QByteArray query : {"action=read_version", "", "action=delete_all"}) {
            // Sent without a single header, so neither the key nor the xt:Commerce login is needed
            // here.
            const TRawAnswer answer = stub.Get(query, {});
            EXPECT_EQ(answer.Status, "200 OK");
            // The whole body is compared, so a new script version needs its numbers changed here,
            // in the version test above and in the test that reads both editions.
            EXPECT_EQ(answer.Body, "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<STATUS>\n<STATUS_DATA><ACTION>read_version"
                                   "</ACTION><CODE>111</CODE><SCRIPT_VERSION_MAJOR>1</SCRIPT_VERSION_MAJOR>"
                                   "<SCRIPT_VERSION_MINOR>14</SCRIPT_VERSION_MINOR><SCRIPT_DATE>2027.01.18</SCRIPT_DATE>"
                                   "</STATUS_DATA>\n</STATUS>\n")
                << query.constData();
        }

        // The right key answers, in ISO-8859-1 with the XML characters escaped.
        EXPECT_TRUE(stub.Get("action=read_hersteller", stub.Credentials())
                        .Body.contains("<MANUFACTURERS>\n<MANUFACTURERS_DATA><ID>1</ID><NAME>M\xFCller &amp; S\xF6hne</NAME>"));
    });
}

TEST(ShopScript, TheXtCommerceLoginComesFromTheHeaders)
{
    TShopStub stub(true);
    FillShop(stub);
    // This account has the right password too and differs in the last argument, so a correct
    // digest alone must not let it in.
    stub.AddAdministrator("kunde@shop.example", QCryptographicHash::hash("geheim", QCryptographicHash::Md5).toHex(), 2);
    const QByteArray key = stub.Key.toLatin1();
    const QByteArray digest = QCryptographicHash::hash("geheim", QCryptographicHash::Md5).toHex();
    struct Case {
        QByteArray user, password;
        bool accepted;
    };
    // Both headers are percent-decoded: %40 becomes @ and %25%25 becomes %%. A password that
    // starts with %% is compared as plain text, where the case matters; without that start it has
    // to be the MD5 digest, in either case of its hex digits. The row with the unencoded %%geheim
    // contains no valid escape, so decoding leaves it as it is.
    const Case cases[] = {
        {"admin%40shop.example", digest, true},
        {"admin@shop.example", digest.toUpper(), true},
        {"admin@shop.example", "%25%25geheim", true}, // "%%" and the plain password
        {"admin@shop.example", "%%geheim", true},
        {"admin@shop.example", "%25%25Geheim", false},
        {"admin@shop.example", "geheim", false},
        {"admin@shop.example", "", false},
        {"", digest, false},
        {"kunde@shop.example", digest, false}, // no administrator
        {"admin@shop.example' or '1'='1", digest, false},
    };
    // The key is right in each round, so the login alone decides between the list and the refusal.
    for (const Case &c : cases) {
        const TRawAnswer answer =
            stub.Get("action=read_languages", {{"X-Shop-Key", key}, {"X-Shop-User", c.user}, {"X-Shop-Password", c.password}});
        // An accepted request is recognised by the XML declaration, since a refusal is plain text.
        EXPECT_EQ(answer.Body.startsWith("<?xml"), c.accepted) << c.user.constData() << " " << c.password.constData();
        if (!c.accepted) {
            EXPECT_EQ(answer.Body, kRefused);
        }
    }
    // User and password in the address do not log in.
    EXPECT_EQ(stub.Get("action=read_languages&user=admin%40shop.example&password=" + digest, {{"X-Shop-Key", key}}).Body,
              kRefused);
}

TEST(ShopScript, HeadersOfBothEditions)
{
    // The shop stays empty here, because the version answer needs no rows.
    TShopStub oc(false);
    const TRawAnswer ocAnswer = oc.Get("action=read_version", {});
    EXPECT_EQ(ocAnswer.Header("Cache-Control"), "no-cache, must-revalidate");
    EXPECT_EQ(ocAnswer.Header("Pragma"), "no-cache");
    // The time changes with each run, so only the end of the value, fixed by the HTTP date format,
    // is compared.
    EXPECT_TRUE(ocAnswer.Header("Last-Modified").endsWith(" GMT")) << ocAnswer.Header("Last-Modified").constData();

    TShopStub xtc(true);
    struct Case {
        QByteArray query;
        bool cacheHeaders, xml;
    };
    // The two switches work independently: NoHeader takes the cache headers away and FullHeader
    // adds the XML content type, so all four combinations are tried.
    for (const Case &c : {Case{"action=read_version", true, false}, Case{"action=read_version&NoHeader=Y", false, false},
                          Case{"action=read_version&FullHeader=Y", true, true},
                          Case{"action=read_version&NoHeader=Y&FullHeader=Y", false, true}}) {
        const TRawAnswer answer = xtc.Get(c.query, {});
        // Compares two truth values, so a header that is there when it should not be fails like a
        // missing one.
        EXPECT_EQ(answer.Header("Cache-Control") == "no-cache, must-revalidate", c.cacheHeaders) << c.query.constData();
        EXPECT_EQ(answer.HasHeader("Pragma"), c.cacheHeaders) << c.query.constData();
        EXPECT_FALSE(answer.HasHeader("Last-Modified"));
        EXPECT_EQ(answer.Header("Content-Type").startsWith("text/xml"), c.xml) << answer.Header("Content-Type").constData();
    }
}

TEST(ShopScript, TheDiagnosisAnswerMasksTheCredentials)
{
    ForBothEditions([](TShopStub &stub) {
        const QByteArray key = stub.Key.toLatin1();
        // user, password and key have to be masked for their names, the parameter x%3Cy for its
        // value, which is the key. Its decoded name x<y cannot be an XML tag and appears as x_y.
        // Language_ID shows that harmless values stay readable.
        const TRawAnswer answer =
            stub.Get("action=read_artikel&Debug=Y&user=admin&password=geheim&key=" + key + "&x%3Cy=" + key + "&Language_ID=2",
                     stub.Credentials());
        EXPECT_TRUE(answer.Body.startsWith("<?xml")) << answer.Body.constData();
        EXPECT_TRUE(answer.Body.contains("<DEBUG><GetAction>read_artikel</GetAction><PostAction></PostAction><GetDaten>"
                                         "<action>read_artikel</action><Debug>Y</Debug><user>***</user>"
                                         "<password>***</password><key>***</key><x_y>***</x_y>"
                                         "<Language_ID>2</Language_ID></GetDaten><PostDaten></PostDaten></DEBUG>"))
            << answer.Body.constData();
        // Searches the complete answer, as the credentials also come in the headers and must not
        // turn up outside the DEBUG part either.
        EXPECT_FALSE(answer.Body.contains(key));
        EXPECT_FALSE(answer.Body.contains("geheim"));
        // The diagnosis takes the place of the product list and is not added to it.
        EXPECT_FALSE(answer.Body.contains("ARTIKEL_DATA"));
    });
}

TEST(ShopScript, RequestValuesNeverBecomeSqlOrPaths)
{
    ForBothEditions([](TShopStub &stub) {
        ToscScriptShop client;
        Connect(client, stub);

        // SQL in a text is a text.
        TShopArtikel artikel = NewArtikel(0, QStringLiteral("x'); DROP TABLE products; --"));
        // If the quotes reached the SQL unescaped, the database would evaluate the inner select
        // and store a 1 in the name.
        artikel.Bezeichnung = QStringLiteral("a' || (select 1) || '");
        ASSERT_EQ(client.WriteArtikel(artikel, semOverwrite), swrInserted) << client.LastError.toStdString();
        EXPECT_EQ(Text(stub, QStringLiteral("select products_model from products where products_id = %1").arg(artikel.ID)),
                  QStringLiteral("x'); DROP TABLE products; --"));
        EXPECT_EQ(Text(stub, QStringLiteral("select products_name from products_description where products_id = %1")
                                 .arg(artikel.ID)),
                  QStringLiteral("a' || (select 1) || '"));
        // Three products from FillShop and the one just inserted: the table still exists and
        // nothing else was written.
        EXPECT_EQ(stub.Value(QStringLiteral("select count(*) from products")).toInt(), 4);

        // Refused fields: an answer that names the field, nothing written.
        const QList<QPair<QByteArray, QByteArray>> refusedFields[] = {
            {{"Artikel_ID", "abc"}}, {{"Artikel_ID", "17 or 1=1"}}, {{"Artikel_ID", "-3"}}, {{"Language_ID", "2x"}},
            {{"Artikel_Preis", "1,5"}}, {{"Artikel_Menge", "1e3"}}, {{"ExportModus", "Alles"}}, {{"ExportModus", ""}},
            {{"Artikel_Bilddatei", "../../x.php"}}, {{"Artikel_Bilddatei", "a/b.jpg"}}, {{"Artikel_Kategorie_ID", "1;"}},
        };
        // Each entry is a list with a single pair, read as fields[0]: the name of the field and
        // the value put into it.
        for (const auto &fields : refusedFields) {
            // The key 0 makes this form an insert, so a value that got through would raise the
            // counts checked after the loop.
            QList<TRawPart> form = ArtikelForm("0", "Overwrite");
            for (TRawPart &part : form)
                if (part.Name == fields[0].first)
                    part.Data = fields[0].second;
            // ArtikelForm lacks these two fields, so they are added; the others were replaced in
            // place, because a field sent twice would blur which value counts.
            if (fields[0].first == "Artikel_Bilddatei" || fields[0].first == "Artikel_Kategorie_ID")
                form.append(TRawPart(fields[0].first, fields[0].second));
            const TRawAnswer answer = stub.Post(form, stub.Credentials());
            // The message names the field, which proves that this value was refused and not some
            // other part of the form.
            EXPECT_TRUE(answer.Body.contains("<CODE>1</CODE><MESSAGE>Kein gueltiger Wert im Feld " + fields[0].first + "</MESSAGE>"))
                << fields[0].first.constData() << "=" << fields[0].second.constData() << ": " << answer.Body.constData();
        }
        EXPECT_EQ(stub.Value(QStringLiteral("select count(*) from products")).toInt(), 4);
        // Descriptions are counted as well, since a refusal between the two tables would leave a
        // row in one of them.
        EXPECT_EQ(stub.Value(QStringLiteral("select count(*) from products_description")).toInt(), 4);

        // An empty POST answers the version.
        EXPECT_TRUE(stub.Post({}, stub.Credentials()).Body.contains("<CODE>111</CODE>"));
        const TRawAnswer noName = stub.Post({{"action", "write_new_categorie"}}, stub.Credentials());
        // A required field that is missing altogether gets the same message as one with a wrong
        // value.
        EXPECT_TRUE(noName.Body.contains("Kein gueltiger Wert im Feld Kategorie_Name")) << noName.Body.constData();
        EXPECT_EQ(stub.Value(QStringLiteral("select count(*) from categories")).toInt(), 4);
    });
}

TEST(ShopScript, OnlyPicturesUnderAPlainNameAreStored)
{
    ForBothEditions([](TShopStub &stub) {
        // The test's folder holds the shop and nothing beside it.
        const QString outside = QFileInfo(stub.Root()).path();
        // The list is taken before the uploads and covers the folder above the shop, so a file
        // stored through ../ would be found too.
        const QStringList before = FilesBelow(outside);
        struct Upload {
            QByteArray fileName, data;
        };
        // Name and content are varied separately: a JPEG under a path, under a PHP name, under the
        // ending of another kind and under a hidden name, and PHP code under a picture's name.
        const Upload refused[] = {
            {"../../x.php", kStubJpeg},
            {"a.jpg", "<?php system($_GET['c']); ?>"},
            {"a.php", kStubJpeg},
            {"a.gif", kStubJpeg},
            {".htaccess", kStubJpeg},
            {"gross.jpg", kStubJpeg + QByteArray(70 * 1024, 'x')}, // over PHP's upload limit
        };
        int id = 100;
        for (const Upload &u : refused) {
            // The keys start at 101 and are unknown to the shop, so each form is an insert under a
            // key of its own and the answer can be tied to it.
            QList<TRawPart> form = ArtikelForm(QByteArray::number(++id), "Overwrite");
            form.append(TRawPart("Artikel_Bilddatei", "ok.jpg"));
            form.append(TRawPart("artikel_image", u.data, u.fileName));
            const TRawAnswer answer = stub.Post(form, stub.Credentials());
            // As for a failed upload: the product is written all the same.
            EXPECT_TRUE(answer.Body.contains("<MESSAGE>OK</MESSAGE><MODE>INSERTED</MODE><ID>" + QByteArray::number(id)))
                << u.fileName.constData() << ": " << answer.Body.constData();
        }
        // Equal lists mean that no file was added anywhere, neither under the sent name nor under
        // ok.jpg, and none removed.
        EXPECT_EQ(FilesBelow(outside), before);
        // The scripts that make the picture sizes must not run for a refused upload.
        EXPECT_EQ(stub.PictureLog(), QString());

        // A category picture only of the allowed kinds.
        const TRawAnswer category = stub.Post({{"action", "write_new_categorie"}, {"Kategorie_Name", "K"},
                                               {"Kategorie_Bildextension", ".php"}, {"Kategorie_image", kStubJpeg, "dummy"}},
                                              stub.Credentials());
        // The category is created although its picture is refused; 5 follows the four categories
        // of FillShop.
        EXPECT_TRUE(category.Body.contains("<MODE>INSERTED</MODE><ID>5</ID>")) << category.Body.constData();
        // The column stays NULL, so the row does not name a file that was never stored.
        EXPECT_TRUE(stub.Value(QStringLiteral("select categories_image from categories where categories_id = 5")).isNull());
        EXPECT_EQ(FilesBelow(outside), before);
    });
}

TEST(ShopScript, PicturesGoUnderTheirKindAndARowNamesOnlyAPictureTheShopStored)
{
    // The lengths are given because the data contains zero bytes; without them the array would end
    // at the first one. Change a literal and its length together.
    const QByteArray png("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    const QByteArray icon("\0\0\x01\0\x01\0\x10\x10", 8);
    const QByteArray halbesJpeg("\xFF\xD8\0\0JFIF", 8); // FF D8 for the program, no JPEG for the shop
    ForBothEditions([&](TShopStub &stub) {
        // What a row names when no picture was stored: the placeholder in the osCommerce edition,
        // nothing in xt:Commerce.
        const QString keins = stub.Xtc ? QString() : QStringLiteral("no_picture.gif");
        ToscScriptShop client;
        Connect(client, stub);
        const auto bild = [&stub](qint32 id) {
            return Text(stub, QStringLiteral("select products_image from products where products_id = %1").arg(id));
        };
        // The ergebnis column separates a picture that was stored, one that was not sent and one
        // the shop turned down. The last two look the same in the database, so only BildErgebnis
        // tells them apart.
        const struct {
            const char *nummer;
            QByteArray daten;
            int ergebnis;
            const char *datei; // the file the row names; empty: none
        } cases[] = {
            {"P-1", png, sbeGesendet, "ArtP-1.png"},
            {"I-1", icon, sbeNichtGesendet, ""},
            {"H-1", halbesJpeg, sbeAbgelehnt, ""},
        };
        for (const auto &c : cases) {
            TShopArtikel artikel = NewArtikel(0, QLatin1String(c.nummer));
            artikel.ImageFromString(c.daten);
            // The product itself is inserted in all three cases; a picture that is not taken does
            // not make the write fail.
            ASSERT_EQ(client.WriteArtikel(artikel, semOverwrite), swrInserted) << c.nummer << client.LastError.toStdString();
            EXPECT_EQ(artikel.BildErgebnis, c.ergebnis) << c.nummer;
            EXPECT_EQ(bild(artikel.ID), *c.datei ? QLatin1String(c.datei) : keins) << c.nummer;
            if (*c.datei) {
                EXPECT_TRUE(QFileInfo::exists(stub.PictureFolder() + QLatin1String(c.datei))) << c.nummer;
            }
        }
        // Nothing but the PNG and the picture from FillShop may be there, so the refused data left
        // no partial file either.
        EXPECT_EQ(FilesBelow(stub.PictureFolder()), (QStringList{QStringLiteral("ArtP-1.png"), QStringLiteral("k100.jpg")}));

        // A picture the shop does not take leaves the old one of an existing product.
        TShopArtikel becher = NewArtikel(17, QStringLiteral("K-100"));
        becher.ImageFromString(halbesJpeg);
        // The new picture would have been ArtK-100.jpg. The row must keep its old name and the
        // file must stay, or the product would lose its picture to a failed replacement.
        EXPECT_EQ(client.WriteArtikel(becher, semOverwrite), swrUpdated);
        EXPECT_EQ(becher.BildErgebnis, sbeAbgelehnt);
        EXPECT_EQ(bild(17), QStringLiteral("k100.jpg"));
        EXPECT_TRUE(QFileInfo::exists(stub.PictureFolder() + QStringLiteral("k100.jpg")));

        // A picture sent under another name than the row would hold is not stored.
        QList<TRawPart> form = ArtikelForm("17", "Overwrite");
        form.append(TRawPart("Artikel_Bilddatei", "ok.jpg"));
        form.append(TRawPart("artikel_image", kStubJpeg, "anders.jpg"));
        const TRawAnswer answer = stub.Post(form, stub.Credentials());
        // BILDDATEI reports the name the row holds after the write, which is still k100.jpg and
        // neither of the two names sent.
        EXPECT_TRUE(answer.Body.contains("<MODE>UPDATED</MODE><ID>17</ID><BILDDATEI>k100.jpg</BILDDATEI>"))
            << answer.Body.constData();
    });
}

TEST(ShopScript, OnlyPictureNamesAreNamedReadOrDeletedInThePictureFolder)
{
    ForBothEditions([](TShopStub &stub) {
        // A file beside the pictures that is no picture, and a product that names it.
        QFile keep(stub.PictureFolder() + QStringLiteral("keep.txt"));
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        // The content is a known word, so it can be searched for in the answer further down.
        keep.write("geheim");
        keep.close();
        // Written straight into the database, because the script itself refuses such a name, as
        // the next request shows.
        stub.Exec(QStringLiteral("update products set products_image = 'keep.txt' where products_id = 18"));

        QList<TRawPart> form = ArtikelForm("0", "Overwrite");
        form.append(TRawPart("Artikel_Bilddatei", "keep.txt"));
        const TRawAnswer refused = stub.Post(form, stub.Credentials());
        // keep.txt contains no path, so it is refused for its ending alone.
        EXPECT_TRUE(refused.Body.contains("<MESSAGE>Kein gueltiger Wert im Feld Artikel_Bilddatei</MESSAGE>"))
            << refused.Body.constData();

        ToscScriptShop client;
        Connect(client, stub);
        ASSERT_TRUE(client.ReadArtikelList(true)) << client.LastError.toStdString();
        const TShopArtikel *teller = client.ArtikelList.FindId(18);
        // A missing product would give a null pointer, which the lines below would follow.
        ASSERT_TRUE(teller);
        // The name is passed on as the row holds it; only the content of the file is held back.
        EXPECT_EQ(teller->Bilddatei, QStringLiteral("keep.txt"));
        EXPECT_TRUE(teller->ImageData.isEmpty());
        // Looks for the content in Base64 in the whole answer, so that it does not slip out in
        // another element than the picture's.
        EXPECT_FALSE(client.Get_XMLResult().contains(QString::fromLatin1(QByteArray("geheim").toBase64())));

        // A new picture for the product leaves the file where it is.
        TShopArtikel neu = NewArtikel(18, QStringLiteral("T-7"));
        neu.ImageFromString(kStubJpeg);
        // No row names keep.txt after this. A picture would be deleted at this point, like
        // k100.jpg in the write test; a file without a picture's ending has to stay.
        EXPECT_EQ(client.WriteArtikel(neu, semOverwrite), swrUpdated) << client.LastError.toStdString();
        EXPECT_EQ(neu.BildErgebnis, sbeGesendet);
        EXPECT_TRUE(QFileInfo::exists(stub.PictureFolder() + QStringLiteral("keep.txt")));
    });
}

TEST(ShopScript, AWriteThatFailsLeavesNothingAndIsReportedAsAnError)
{
    ForBothEditions([](TShopStub &stub) {
        // A new product inserts its description and an existing one updates it, so both get a
        // trigger. It aborts for the name 'Fehler' only and leaves other writes alone. All uses of
        // %1 are replaced by the one arg call.
        for (const char *event : {"insert", "update"})
            stub.Exec(QStringLiteral("create trigger kaputt_%1 before %1 on products_description "
                                     "when new.products_name = 'Fehler' begin select raise(abort, 'Beschreibung kaputt'); end")
                          .arg(QLatin1String(event)));
        ToscScriptShop client;
        Connect(client, stub);
        TShopArtikel artikel = NewArtikel(0, QStringLiteral("H-1"));
        artikel.Bezeichnung = QStringLiteral("Fehler");
        artikel.ImageFromString(kStubJpeg);
        EXPECT_EQ(client.WriteArtikel(artikel, semOverwrite), swrFailed);
        // The database's own message must reach the client, not merely the fact that something
        // failed.
        EXPECT_TRUE(client.LastError.contains(QStringLiteral("Beschreibung kaputt"))) << client.LastError.toStdString();
        // The product row and its description are two writes. When the second fails the first has
        // to be undone, or a product without a name would remain.
        EXPECT_EQ(stub.Value(QStringLiteral("select count(*) from products")).toInt(), 3);
        // The database cannot roll back a file, so the picture has to be kept out or removed
        // separately.
        EXPECT_FALSE(QFileInfo::exists(stub.PictureFolder() + QStringLiteral("ArtK-H-1.jpg")));

        // An existing product keeps every column when its update fails.
        artikel.ID = 17;
        // Without the undo the row would read H-1|4, the number and the quantity from NewArtikel,
        // and not K-100|7 as before.
        EXPECT_EQ(client.WriteArtikel(artikel, semOverwrite), swrFailed);
        EXPECT_EQ(stub.Value(QStringLiteral("select products_model || '|' || products_quantity from products "
                                            "where products_id = 17")).toString(),
                  QStringLiteral("K-100|7"));
    });
}
