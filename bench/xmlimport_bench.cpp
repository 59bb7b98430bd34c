// xmlimport_bench [orders [positions [rounds]]]: a shop's order export of
// 5,000 orders of 10 positions each read through the XML order import
// (parse, walk by the definition, arrange) next to a bare pugixml parse of
// the same text plus one pass over its nodes, in one run; both give the
// orders and their counts of positions they found. The sides take turns over
// the rounds (benchrounds.h: medians, load, the results compared). Goal:
// within 5 times the bare time.

#include "benchrounds.h"
#include "benchsupport.h"

#include "shop/xmlatrimportmod.h"

#include <QCoreApplication>
#include <cstdio>
#include <pugixml.hpp>

namespace {

// The element paths here are the ones OrderDocument writes, so a renamed element must change in
// both, and ORDER_INFO, ORDER_PRODUCTS and PRODUCT also in the bare side's count in main. The
// conversion tables list the values the document uses (cod, Germany, Austria), and its dates and
// decimal points follow the formats under Defines. PRODUCT carries NewData="Atrpos", the records
// main counts on the import's side.
const char *const kDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDER_EXPORT>
  <Defines>
    <DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR>
    <CONVERTLAND>Germany=D,Austria=A</CONVERTLAND><INLAND>D</INLAND>
    <CONVERTZAHLWEISE>cod=Nachnahme,moneyorder=Vorkasse</CONVERTZAHLWEISE>
  </Defines>
  <ORDER_INFO NewData="Auftrag">
    <ORDER_HEADER NewData="AuftragData">
      <ORDER_ID>#AUFTRAGNR</ORDER_ID><ORDER_DATE>#DATUM</ORDER_DATE><ORDER_CURRENCY>#WAEHRUNG</ORDER_CURRENCY>
      <ORDER_CURRENCY_VALUE>#UMRECHNUNGSKURS</ORDER_CURRENCY_VALUE><PAYMENT_METHOD>#ZAHLWEISE</PAYMENT_METHOD>
    </ORDER_HEADER>
    <BILLING_ADDRESS NewData="KunAdresse" cid="#NR">
      <GENDER>#ANREDE</GENDER><FIRSTNAME>#VORNAME</FIRSTNAME><LASTNAME>#NAME</LASTNAME><STREET>#STRASSE</STREET>
      <POSTCODE>#PLZ</POSTCODE><CITY>#ORT</CITY><COUNTRY>#LAND</COUNTRY><EMAIL>#EMAIL</EMAIL>
    </BILLING_ADDRESS>
    <DELIVERY_ADDRESS NewData="LfrAdresse">
      <NAME>#VORNAME_NAME</NAME><STREET>#STRASSE</STREET><POSTCODE>#PLZ</POSTCODE><CITY>#ORT</CITY>
      <COUNTRY>#LAND</COUNTRY>
    </DELIVERY_ADDRESS>
    <ORDER_PRODUCTS>
      <PRODUCT NewData="Atrpos">
        <PRODUCTS_MODEL>#ARTIKELNR</PRODUCTS_MODEL><PRODUCTS_NAME>#BEZEICHNUNG</PRODUCTS_NAME>
        <PRODUCTS_QUANTITY>#MENGE</PRODUCTS_QUANTITY><PRODUCTS_PRICE>#EPREIS</PRODUCTS_PRICE>
        <PRODUCTS_TAX>#STEUER</PRODUCTS_TAX>
      </PRODUCT>
    </ORDER_PRODUCTS>
    <ORDER_TOTAL NewData="AuftragData">
      <TOTAL>
        <TOTAL_TITLE>#TOTAL_TITLE</TOTAL_TITLE><TOTAL_VALUE>#TOTAL_VALUE</TOTAL_VALUE>
        <TOTAL_CLASS>@TOTAL_CLASS</TOTAL_CLASS><TOTAL_PREFIX>@TOTAL_PREFIX</TOTAL_PREFIX><TOTAL_TAX>@TOTAL_TAX</TOTAL_TAX>
      </TOTAL>
    </ORDER_TOTAL>
  </ORDER_INFO>
</ORDER_EXPORT>
)";

// The arguments go into the XML without escaping, so a caller may pass only text that is valid
// there. The title is read as UTF-8 because it can hold umlauts (Nachnahmegebühr); class and
// prefix have to stay plain Latin-1.
QString Total(const char *title, const QString &value, const char *totalClass, const char *prefix)
{
    // One arg call with all four values fills the markers in a single pass, so a percent sign
    // inside a value is not taken for a marker.
    return QStringLiteral("<TOTAL><TOTAL_TITLE>%1</TOTAL_TITLE><TOTAL_VALUE>%2</TOTAL_VALUE>"
                          "<TOTAL_CLASS>%3</TOTAL_CLASS><TOTAL_PREFIX>%4</TOTAL_PREFIX>"
                          "<TOTAL_TAX>19.0000</TOTAL_TAX></TOTAL>")
        .arg(QString::fromUtf8(title), value, QLatin1String(totalClass), QLatin1String(prefix));
}

// The text depends on nothing but the two counts, so equal arguments give equal input. Order 0
// gets id 1000 and cid 0, order 997 gets id 1997 and cid 0 again: customers repeat after 997
// orders. With 0 positions an order keeps an empty ORDER_PRODUCTS.
QString OrderDocument(int orders, int positions)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORDER_EXPORT>\n");
    for (int o = 0; o < orders; ++o) {
        // &uuml; is not one of XML's predefined entities and nothing in the document declares it;
        // pugixml leaves such a reference in the text as it stands and does not fail the parse.
        text += QStringLiteral(
                    "<ORDER_INFO><ORDER_HEADER><ORDER_ID>%1</ORDER_ID><ORDER_DATE>2006-05-12 17:45:00</ORDER_DATE>"
                    "<ORDER_CURRENCY>EUR</ORDER_CURRENCY><ORDER_CURRENCY_VALUE>1.000000</ORDER_CURRENCY_VALUE>"
                    "<PAYMENT_METHOD>cod</PAYMENT_METHOD></ORDER_HEADER>"
                    "<BILLING_ADDRESS cid=\"%2\"><GENDER>f</GENDER><FIRSTNAME>Anna</FIRSTNAME>"
                    "<LASTNAME>M&uuml;ller</LASTNAME><STREET>Hauptstraße %2</STREET><POSTCODE>10115</POSTCODE>"
                    "<CITY>Berlin</CITY><COUNTRY>Germany</COUNTRY><EMAIL>kunde%2@example.org</EMAIL>"
                    "</BILLING_ADDRESS><DELIVERY_ADDRESS><NAME>Hans Peter Meier</NAME><STREET>Seeweg 2</STREET>"
                    "<POSTCODE>6900</POSTCODE><CITY>Bregenz</CITY><COUNTRY>Austria</COUNTRY></DELIVERY_ADDRESS>"
                    "<ORDER_PRODUCTS>")
                    .arg(1000 + o)
                    .arg(o % 997);
        // Position p = 0 is A-1, quantity 1 at 10.9500; p = 4 is A-5, again quantity 1, at
        // 22.9500. Quantities cycle from 1 to 4, prices rise by 3, and each order repeats the same
        // positions.
        for (int p = 0; p < positions; ++p)
            text += QStringLiteral("<PRODUCT><PRODUCTS_MODEL>A-%1</PRODUCTS_MODEL>"
                                   "<PRODUCTS_NAME>Artikel %1 &amp; Zubeh&ouml;r</PRODUCTS_NAME>"
                                   "<PRODUCTS_QUANTITY>%2</PRODUCTS_QUANTITY><PRODUCTS_PRICE>%3.9500</PRODUCTS_PRICE>"
                                   "<PRODUCTS_TAX>19.0000</PRODUCTS_TAX></PRODUCT>")
                        .arg(p + 1)
                        .arg(p % 4 + 1)
                        .arg(p * 3 + 10);
        text += QStringLiteral("</ORDER_PRODUCTS><ORDER_TOTAL>");
        text += Total("Versand:", QStringLiteral("4.9000"), "ot_shipping", "+");
        text += Total("Nachnahmegebühr:", QStringLiteral("2.0000"), "ot_cod_fee", "+");
        // Runs from 100.8500 to 149.8500 and starts over after 50 orders. It is not the sum of the
        // positions; the comparison in main looks at position counts alone.
        text += Total("Summe:", QStringLiteral("%1.8500").arg(100 + o % 50), "ot_total", "+");
        text += QStringLiteral("</ORDER_TOTAL></ORDER_INFO>\n");
    }
    return text + QStringLiteral("</ORDER_EXPORT>\n");
}

// Every node once: names, values and attributes touched.
size_t PassOverNodes(const pugi::xml_node &root)
{
    size_t bytes = 0;
    // Depth first without recursion. For a root holding A (with a child a) and B the order is
    // root, A, a; from a the inner loop climbs to A, whose sibling B comes next, and from B it
    // climbs to the root, which ends the walk. A null root gives 0.
    for (pugi::xml_node node = root; node;) {
        bytes += std::strlen(node.name()) + std::strlen(node.value());
        for (const pugi::xml_attribute &attribute : node.attributes())
            bytes += std::strlen(attribute.value());
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            continue;
        }
        // The test against the root keeps the walk inside its subtree; without it the climb could
        // go on to siblings of the root.
        while (node && !node.next_sibling() && node != root)
            node = node.parent();
        if (!node || node == root)
            break;
        node = node.next_sibling();
    }
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetUpBenchApplication("xmlimport_bench");
    const int orders = IntArgument(argc, argv, 1, 5000);
    const int positions = IntArgument(argc, argv, 2, 10);
    return RunBench("xmlimport_bench", [&] {
        TBench bench(IntArgument(argc, argv, 3, 5));
        const QString document = OrderDocument(orders, positions);
        const QString definition = QString::fromUtf8(kDefinition);
        std::printf("xmlimport_bench: %d orders of %d positions (%.1f MB)\n", orders, positions,
                    double(document.toUtf8().size()) / 1e6);
        // Both sides give the orders and their positions they found.
        bench.Compare("the order document read:",
                      {{"bare pugixml parse and pass",
                        [&](TBenchRun &run) {
                            // pugixml is handed UTF-8 bytes, so this conversion is part of the
                            // bare side's run, while the import takes the QString itself.
                            const QByteArray utf8 = document.toUtf8();
                            pugi::xml_document parsed;
                            // Thrown so that a run that read nothing cannot pass as a fast one;
                            // the import's side does the same.
                            if (!parsed.load_buffer(utf8.constData(), size_t(utf8.size())))
                                throw std::runtime_error("pugixml failed");
                            PassOverNodes(parsed.document_element());
                            if (run.Digest)
                                for (const pugi::xml_node &order : parsed.document_element().children("ORDER_INFO")) {
                                    // One row per order with its number of PRODUCT elements, by
                                    // default 5,000 rows of 10. An order without ORDER_PRODUCTS
                                    // gives 0, because a null pugixml node has no children.
                                    qint64 products = 0;
                                    for (const pugi::xml_node &product : order.child("ORDER_PRODUCTS").children("PRODUCT"))
                                        products += product ? 1 : 0;
                                    run.Digest->AddNumber(products);
                                    run.Digest->EndRow();
                                }
                        }},
                       {"XML order import",
                        [&](TBenchRun &run) {
                            // Built anew for each run, so no run starts with orders read by an
                            // earlier one.
                            TXMLAtrImport import;
                            if (!import.Start(document, definition))
                                throw std::runtime_error("the import failed");
                            if (run.Digest)
                                for (int i = 0; i < import.Count(); ++i) {
                                    // Must keep the shape of the bare side's digest, one number
                                    // and then the end of the row in document order, or equal
                                    // results would compare as different.
                                    run.Digest->AddNumber(import.Auftrag(i).AtrposCount());
                                    run.Digest->EndRow();
                                }
                        },
                        {},
                        5.0}});
        return bench.ExitCode();
    });
}
