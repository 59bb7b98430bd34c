#pragma once
// A company and a shop for the tests of the shop exchange wizard: the
// posting's copy of the company database and a shop served by PHP with the
// program's own script (osCommerce edition), slot 1 set to it with the key
// the script was given.
//
//   TArtShopFirma firma;
//   firma.Produkt("17, 5, 'K-100', '', 11.9, 0.35, 1, 7, 0", "Becher", "<p>gut</p>");
//   firma.Db.Artikel("A-1", "GRUPPELFDNR=..."), firma.Shop.Value("select ...")

#include "postingsupport/postingdb.h"
#include "shopscriptsupport.h"

#include <QString>

class TArtShopFirma {
public:
    TArtShopFirma();

    TPostingDatabase Db;
    TShopStub Shop;

    // Slot n with the stub's address, type "OC" and the stub's key.
    void Slot(int n, const QString &typ = QStringLiteral("OC"));
    // An article group below the parent (0: a main group).
    int Gruppe(const QString &name, int vater = 0);
    // A product of the shop: the values of products_id, products_quantity,
    // products_model, products_image, products_price, products_weight,
    // products_status, products_tax_class_id, manufacturers_id in SQL, and
    // its German name and description.
    void Produkt(const QString &werte, const QString &name, const QString &beschreibung = QString());
    // A category of the shop with its German name.
    void Kategorie(int id, int parent, const QString &name);
    // The column of the product (a shop table column of products or its description).
    QString ProduktWert(int id, const QString &column);
};

// A text of the shop in SQL as its ISO-8859-1 bytes.
QString ShopLatin1Sql(const QString &text);
