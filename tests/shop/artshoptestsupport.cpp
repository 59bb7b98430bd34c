/*
 * Puts rows into a served shop and a company database so that a test can start from a known state.
 * The constructor adds the shop's languages and sets up slot 1; further calls add groups, products
 * and categories or point a slot at the stub again. Shop names and descriptions are written for
 * language 2, German, and ProduktWert joins on the same number, so these have to stay in step with
 * the languages inserted at the start.
 */
#include "artshoptestsupport.h"

#include "base/codepage.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/shopscriptkey.h"

QString ShopLatin1Sql(const QString &text)
{
    // The bytes go in as a hex blob literal, so "ü" becomes x'fc' and is stored as that single
    // byte instead of UTF-8. An apostrophe in the text needs no doubling either.
    return QStringLiteral("cast(x'%1' as text)").arg(QString::fromLatin1(ToAnsi(text).toHex()));
}

TArtShopFirma::TArtShopFirma() : Shop(false)
{
    Shop.Exec(QStringLiteral("insert into languages values (1, 'English', 'en'), (2, 'Deutsch', 'de')"));
    Slot(1);
}

void TArtShopFirma::Slot(int n, const QString &typ)
{
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLName%1").arg(n), QStringLiteral("Stub %1").arg(n));
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLTyp%1").arg(n), typ);
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURL%1").arg(n), Shop.AdminUrl());
    SysSetup().WriteString(ShopScriptKeySetting(n), Shop.Key);
}

int TArtShopFirma::Gruppe(const QString &name, int vater)
{
    const int lfdnr = Db.NewLfdnr();
    Db.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE, BEZEICHNUNG, VATERLFDNR) values (%1, '%2', '%2', %3)")
                .arg(lfdnr)
                .arg(name)
                .arg(vater));
    return lfdnr;
}

void TArtShopFirma::Produkt(const QString &werte, const QString &name, const QString &beschreibung)
{
    Shop.Exec(QStringLiteral("insert into products (products_id, products_quantity, products_model, products_image, "
                             "products_price, products_weight, products_status, products_tax_class_id, "
                             "manufacturers_id, products_date_added) values (%1, '2026-01-02 03:04:05')")
                  .arg(werte));
    // The description needs the product's number, which is taken from the SQL values up to the
    // first comma: "17, 5, 'K-100'" gives 17.
    const QString id = werte.section(u',', 0, 0).trimmed();
    Shop.Exec(QStringLiteral("insert into products_description values (%1, 2, %2, %3)")
                  .arg(id, ShopLatin1Sql(name), ShopLatin1Sql(beschreibung)));
}

void TArtShopFirma::Kategorie(int id, int parent, const QString &name)
{
    Shop.Exec(QStringLiteral("insert into categories (categories_id, parent_id) values (%1, %2)").arg(id).arg(parent));
    Shop.Exec(QStringLiteral("insert into categories_description values (%1, 2, %2)").arg(id).arg(ShopLatin1Sql(name)));
}

QString TArtShopFirma::ProduktWert(int id, const QString &column)
{
    return Shop.Value(QStringLiteral("select %1 from products p join products_description d on d.products_id = "
                                     "p.products_id and d.language_id = 2 where p.products_id = %2")
                          .arg(column)
                          .arg(id))
        .toString();
}
