#pragma once
// A company for the XML order import's staging: the posting's copy of the
// company database (settings stores of user "TST", lookup lists), a small
// definition that fills every bag the staging reads, and order documents
// made from a few lines each.
//
//   TXMLImportCompany firma;
//   const QString doc = Bestellungen({Bestellung("1000").Kunde("77", "Meier")});
//   staging.ImportToImpAuftrag(doc, ImportDefinition(), QString());
//   firma.Zeile("1000", "KUNNR, KUNNAME") == "    2077|Meier"

#include "postingsupport/postingdb.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

// Reads ORDERS/ORDER with HEAD (ID, DATE, NOTE, TOTAL), CUSTOMER, DOCADDR
// and DELIVERY (attribute nr; NAME, FIRST, STREET, COUNTRY, CITY, PHONE)
// and ITEM (SKU, QTY); dates yyyy-mm-dd, decimals with ".". An INFO of the
// head, the customer or an item goes to a field the bag does not declare
// (a warning of that bag).
QString ImportDefinition();

// Reads the XML of converted marketplace lists (ORDER/ORDER_INFO: header,
// billing address, products, totals), decimals with ",".
QString CSVImportDefinition();
// A marketplace line of 16 fields for the order number, priced "EUR 12,90".
QString MarktplatzZeile(const QString &bestellnr, const QString &name = QStringLiteral("Hans Meier"));
// A document in the converted lists' layout with one order.
QString MarktplatzXml(const QString &bestellnr, const QString &name);

// One order of a document, built up by its parts.
struct TShopBestellung {
    explicit TShopBestellung(const QString &id) : Id(id) {}
    TShopBestellung &Datum(const QString &datum) { Head += Tag("DATE", datum); return *this; }
    TShopBestellung &Notiz(const QString &text) { Head += Tag("NOTE", text); return *this; }
    TShopBestellung &Summe(const QString &betrag) { Head += Tag("TOTAL", betrag); return *this; }
    TShopBestellung &Kunde(const QString &nr, const QString &name, const QString &land = QString())
    {
        return Adresse("CUSTOMER", nr, name, land);
    }
    TShopBestellung &Belegadresse(const QString &nr, const QString &name, const QString &land = QString())
    {
        return Adresse("DOCADDR", nr, name, land);
    }
    TShopBestellung &Lieferadresse(const QString &nr, const QString &name, const QString &land = QString())
    {
        return Adresse("DELIVERY", nr, name, land);
    }
    TShopBestellung &Position(const QString &sku, const QString &menge)
    {
        Rest += QStringLiteral("<ITEM>") + Tag("SKU", sku) + Tag("QTY", menge) + QStringLiteral("</ITEM>");
        return *this;
    }
    TShopBestellung &Roh(const QString &xml) { Rest += xml; return *this; }
    QString Xml() const;

    static QString Tag(const char *name, const QString &value);
    TShopBestellung &Adresse(const char *tag, const QString &nr, const QString &name, const QString &land);

    QString Id;
    QString Head;
    QString Rest;
};

// The document of the orders.
QString Bestellungen(std::initializer_list<TShopBestellung> orders);

class TXMLImportCompany {
public:
    TPostingDatabase Db;

    // The columns (comma list) of the staged row of the shop order ID,
    // joined by "|"; NULL reads as "<null>". Empty when there is no such row.
    QString Zeile(const QString &auftragID, const QString &columns);
    int Anzahl(const QString &where = QStringLiteral("1=1"));
    QStringList Spalte(const QString &sql) { return Db.Column(sql); }
    void Setting(const char *key, const QString &value);
    void BinSetting(const char *key, const QString &value);
};
