// Marketplace order lists turned into order XML: the fixed lines of an
// order, records read as RFC 4180 has them (quoted line breaks included),
// records that cannot be read, and the order counter in the company's
// settings.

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
        const TAmazonCSV csv = ConvertAmazonCSV(text, [this](const QString &line) { Log << line; });
        Fehler = csv.Fehler;
        return csv.Xml;
    }
    int Zaehler() { return SysSetup().ReadInteger(QStringLiteral("AtrXMLImpAmazonAtrID")); }

    TXMLImportCompany Firma;
    QStringList Log;
    int Fehler = -1;
};

// "line:field|field|..." per record, "offen" for one whose quote stays open.
QStringList Records(const QString &text)
{
    QStringList records;
    for (const TCSVRecord &record : SplitCSV(text))
        records << QString::number(record.Zeile) + u':' + record.Felder.join(u'|') + (record.Offen ? QStringLiteral("|offen") : QString());
    return records;
}

} // namespace

TEST_F(AmazonCSV, RecordsAreReadAsRfc4180HasThem)
{
    const struct {
        const char *Text;
        QStringList Records;
    } cases[] = {
        {"Hans Meier,b", {"0:Hans Meier|b"}},
        {"\"a, b\",\"x \"\"y\"\"\",", {"0:a, b|x \"y\"|"}},
        {",,", {"0:||"}},
        {"", {}},
        // Empty lines are no records; CR LF ends a line as LF does.
        {"a\r\n\r\n  \nb,c\r\n", {"0:a", "3:b|c"}},
        // A quoted line break stays in its field; the next record begins after it.
        {"\"Hof 2\r\nHinterhaus\",x\ny", {"0:Hof 2\r\nHinterhaus|x", "2:y"}},
        // A quote inside a field is a character of it.
        {"12\" Pizza,b", {"0:12\" Pizza|b"}},
        {"a,\"nie zu\nb,c", {"0:a|nie zu\nb,c|offen"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Records(QString::fromUtf8(c.Text)), c.Records) << c.Text;
    EXPECT_EQ(SplitCSV(Zeile(QStringLiteral("303-1"))).value(0).Felder.size(), 16);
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
    EXPECT_EQ(Fehler, 0);
}

TEST_F(AmazonCSV, ARecordThatCannotBeReadIsAnErrorAndTakesNoNumber)
{
    const QString fuenfzehn = Zeile(QStringLiteral("303-4")).section(u',', 0, -2);
    const QString text = Zeile(QStringLiteral("1")) + u'\n' + Zeile(QStringLiteral("2")) + u'\n'
                         + Zeile(QStringLiteral("3")) + u'\n' + fuenfzehn + u'\n' + Zeile(QStringLiteral("5"));
    const QString xml = Convert(text);
    EXPECT_EQ(Log, QStringList{QStringLiteral("Fehler in Zeile 3: Ungültige Spaltenanzahl (15)")});
    EXPECT_EQ(Fehler, 1);
    EXPECT_EQ(xml.count(QStringLiteral("<ORDER_INFO>")), 4);
    EXPECT_TRUE(xml.contains(QStringLiteral("<ORDER_ID>4</ORDER_ID>\r\n<ORDER_AID>5</ORDER_AID>")));
    EXPECT_EQ(Zaehler(), 5);

    // A street over two lines is one order; a quote never closed swallows the
    // rest of the file, which is then an error.
    Log.clear();
    const QString zweizeilig = Zeile(QStringLiteral("6")).replace(QStringLiteral("Hauptstr. 1"),
                                                                  QStringLiteral("\"Hauptstr. 1\r\nHinterhaus\""));
    const QString offen = Zeile(QStringLiteral("8")).replace(QStringLiteral("hm@example.org"), QStringLiteral("\"hm@"));
    const QString zweite = Convert(zweizeilig + QStringLiteral("\r\n") + Zeile(QStringLiteral("7")) +
                                   QStringLiteral("\r\n") + offen + QStringLiteral("\r\n"));
    EXPECT_EQ(Fehler, 1);
    EXPECT_EQ(Log, QStringList{QStringLiteral("Fehler in Zeile 3: Das Anführungszeichen eines Feldes wird nicht "
                                              "geschlossen")});
    EXPECT_EQ(zweite.count(QStringLiteral("<ORDER_INFO>")), 2);
    EXPECT_TRUE(zweite.contains(QStringLiteral("<STREET>Hauptstr. 1\r\nHinterhaus</STREET>"))) << zweite.toStdString();
    EXPECT_EQ(Zaehler(), 7);
}

TEST_F(AmazonCSV, TheCounterIsStoredWhenTheConversionFails)
{
    // The log raises at the second line's error, after one order was numbered.
    const QString text = Zeile(QStringLiteral("1")) + QStringLiteral("\nkaputt\n") + Zeile(QStringLiteral("3"));
    EXPECT_THROW((void)ConvertAmazonCSV(text, [](const QString &) { throw std::runtime_error("Log voll"); }),
                 std::runtime_error);
    EXPECT_EQ(Zaehler(), 2);
}
