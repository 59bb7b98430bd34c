// Marketplace order lists turned into order XML: the fixed lines of an
// order, fields split as RFC 4180 has them, lines of another field count,
// and the order counter in the company's settings.

#include "xmlimporttestdb.h"

#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/amazoncsv.h"

#include <gtest/gtest.h>

namespace {

// The 16 fields of a line: name, company, street, street 2, city, zip,
// country, product name, order number, SKU, quantity, date, transaction,
// price, shipping, e-mail.
QString Zeile(const QString &bestellnr, const QString &preis = QStringLiteral("EUR 12,90"))
{
    return QStringLiteral("Hans Meier,\"Meier, Söhne & Co\",Hauptstr. 1,,Berlin,10115,DE,\"Becher \"\"XL\"\"\",")
           + bestellnr + QStringLiteral(",SKU-1,2,2026-03-01,T-9,\"") + preis + QStringLiteral("\",eur 4.90,hm@example.org");
}

class AmazonCSV : public ::testing::Test {
protected:
    QString Convert(const QString &text)
    {
        return ConvertAmazonCSV(text, [this](const QString &line) { Log << line; });
    }
    int Zaehler() { return SysSetup().ReadInteger(QStringLiteral("AtrXMLImpAmazonAtrID")); }

    TXMLImportCompany Firma;
    QStringList Log;
};

} // namespace

TEST_F(AmazonCSV, FieldsSplitAtCommasOutsideQuotesOnly)
{
    const struct {
        const char *Zeile;
        QStringList Felder;
    } cases[] = {
        {"Hans Meier,b", {"Hans Meier", "b"}},
        {"\"a, b\",\"x \"\"y\"\"\",", {"a, b", "x \"y\"", ""}},
        {",,", {"", "", ""}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitCSVLine(QString::fromUtf8(c.Zeile)), c.Felder) << c.Zeile;
    EXPECT_EQ(SplitCSVLine(Zeile(QStringLiteral("303-1"))).size(), 16);
}

TEST_F(AmazonCSV, ATwoLineFileBecomesTwoOrdersNumberedByTheCounter)
{
    SysSetup().WriteInteger(QStringLiteral("AtrXMLImpAmazonAtrID"), 41);
    const QString order = QStringLiteral(
        "<ORDER_INFO>\r\n<ORDER_HEADER>\r\n<ORDER_ID>%1</ORDER_ID>\r\n<ORDER_AID>%2</ORDER_AID>\r\n"
        "<ORDER_TID>T-9</ORDER_TID>\r\n<ORDER_DATE>2026-03-01</ORDER_DATE>\r\n</ORDER_HEADER>\r\n<BILLING_ADDRESS>\r\n"
        "<COMPANY>Meier, S&#xf6;hne &amp; Co</COMPANY>\r\n<NAME>Hans Meier</NAME>\r\n<STREET>Hauptstr. 1</STREET>\r\n"
        "<STREET2></STREET2>\r\n<ZIP>10115</ZIP>\r\n<CITY>Berlin</CITY>\r\n<COUNTRY>DE</COUNTRY>\r\n"
        "<EMAIL>hm@example.org</EMAIL>\r\n<TRANSACTIONID>T-9</TRANSACTIONID>\r\n</BILLING_ADDRESS>\r\n"
        "<ORDER_PRODUCTS>\r\n<PRODUCT>\r\n<PRODUCTS_MODEL>%2</PRODUCTS_MODEL>\r\n"
        "<PRODUCTS_QUANTITY>2</PRODUCTS_QUANTITY>\r\n<PRODUCTS_NAME>Becher &quot;XL&quot;</PRODUCTS_NAME>\r\n"
        "<PRODUCTS_PRICE>12,90</PRODUCTS_PRICE>\r\n<PRODUCTS_SKU>SKU-1</PRODUCTS_SKU>\r\n"
        "<PRODUCTS_TAX>7</PRODUCTS_TAX>\r\n</PRODUCT>\r\n</ORDER_PRODUCTS>\r\n<ORDER_TOTAL>\r\n<TOTAL>\r\n"
        "<TOTAL_TITLE>Versandkosten</TOTAL_TITLE>\r\n<TOTAL_VALUE>4.90</TOTAL_VALUE>\r\n"
        "<TOTAL_CLASS>ot_shipping</TOTAL_CLASS>\r\n<TOTAL_TAX>7</TOTAL_TAX>\r\n</TOTAL>\r\n</ORDER_TOTAL>\r\n"
        "</ORDER_INFO>\r\n");
    EXPECT_EQ(Convert(Zeile(QStringLiteral("303-1")) + QStringLiteral("\r\n") + Zeile(QStringLiteral("303-2"))
                      + QStringLiteral("\r\n")),
              QStringLiteral("<ORDER>\r\n") + order.arg(QStringLiteral("41"), QStringLiteral("303-1"))
                  + order.arg(QStringLiteral("42"), QStringLiteral("303-2")) + QStringLiteral("</ORDER>"));
    EXPECT_EQ(Zaehler(), 43);
    EXPECT_TRUE(Log.isEmpty());
}

TEST_F(AmazonCSV, ALineOfAnotherFieldCountIsLoggedAndTakesNoNumber)
{
    const QString fuenfzehn = Zeile(QStringLiteral("303-4")).section(u',', 0, -2);
    const QString text = Zeile(QStringLiteral("1")) + u'\n' + Zeile(QStringLiteral("2")) + u'\n'
                         + Zeile(QStringLiteral("3")) + u'\n' + fuenfzehn + u'\n' + Zeile(QStringLiteral("5"));
    const QString xml = Convert(text);
    EXPECT_EQ(Log, QStringList{QStringLiteral("Fehler in Zeile 3: Ungültige Spaltenanzahl (15)")});
    EXPECT_EQ(xml.count(QStringLiteral("<ORDER_INFO>")), 4);
    EXPECT_TRUE(xml.contains(QStringLiteral("<ORDER_ID>4</ORDER_ID>\r\n<ORDER_AID>5</ORDER_AID>")));
    EXPECT_EQ(Zaehler(), 5);
}

TEST_F(AmazonCSV, TheCounterIsStoredWhenTheConversionFails)
{
    // The log raises at the second line's error, after one order was numbered.
    const QString text = Zeile(QStringLiteral("1")) + QStringLiteral("\nkaputt\n") + Zeile(QStringLiteral("3"));
    EXPECT_THROW(ConvertAmazonCSV(text, [](const QString &) { throw std::runtime_error("Log voll"); }),
                 std::runtime_error);
    EXPECT_EQ(Zaehler(), 2);
}
