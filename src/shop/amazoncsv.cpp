#include "shop/amazoncsv.h"

#include "base/verove.h"
#include "db/vavoraror.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"


namespace {

constexpr int kCSVSpalten = 16;
const QString kZaehlerKey = QStringLiteral("AtrXMLImpAmazonAtrID");

QString Element(const char *tag, const QString &value)
{
    const QString name = QLatin1String(tag);
    return u'<' + name + u'>' + XMLEncode(value) + QStringLiteral("</") + name + u'>';
}

// Prices come as "EUR 12,90": the currency goes, the number stays.
QString Stripped(const QString &value)
{
    if (value.startsWith(QLatin1String("Eur "), Qt::CaseInsensitive))
        return value.mid(4);
    return value;
}

void AppendOrder(QStringList &out, const QStringList &f, int orderID)
{
    out << QStringLiteral("<ORDER_INFO>") << QStringLiteral("<ORDER_HEADER>")
        << Element("ORDER_ID", QString::number(orderID)) << Element("ORDER_AID", f[8]) << Element("ORDER_TID", f[12])
        << Element("ORDER_DATE", f[11]) << QStringLiteral("</ORDER_HEADER>") << QStringLiteral("<BILLING_ADDRESS>")
        << Element("COMPANY", f[1]) << Element("NAME", f[0]) << Element("STREET", f[2]) << Element("STREET2", f[3])
        << Element("ZIP", f[5]) << Element("CITY", f[4]) << Element("COUNTRY", f[6]) << Element("EMAIL", f[15])
        << Element("TRANSACTIONID", f[12]) << QStringLiteral("</BILLING_ADDRESS>") << QStringLiteral("<ORDER_PRODUCTS>")
        << QStringLiteral("<PRODUCT>") << Element("PRODUCTS_MODEL", f[8]) << Element("PRODUCTS_QUANTITY", f[10])
        << Element("PRODUCTS_NAME", f[7]) << Element("PRODUCTS_PRICE", Stripped(f[13]))
        << Element("PRODUCTS_SKU", f[9]) << QStringLiteral("<PRODUCTS_TAX>7</PRODUCTS_TAX>")
        << QStringLiteral("</PRODUCT>") << QStringLiteral("</ORDER_PRODUCTS>") << QStringLiteral("<ORDER_TOTAL>")
        << QStringLiteral("<TOTAL>") << QStringLiteral("<TOTAL_TITLE>Versandkosten</TOTAL_TITLE>")
        << Element("TOTAL_VALUE", Stripped(f[14])) << QStringLiteral("<TOTAL_CLASS>ot_shipping</TOTAL_CLASS>")
        << QStringLiteral("<TOTAL_TAX>7</TOTAL_TAX>") << QStringLiteral("</TOTAL>") << QStringLiteral("</ORDER_TOTAL>")
        << QStringLiteral("</ORDER_INFO>");
}

} // namespace

QStringList SplitCSVLine(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < line.size() && line[i + 1] == u'"')
                field += line[++i];
            else
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (!line.isEmpty())
        fields << field;
    return fields;
}

namespace {

QString ConvertLines(const QString &csvText, const std::function<void(const QString &)> &log, int &zaehler)
{
    QStringList out{QStringLiteral("<ORDER>")};
    QStringList lines = csvText.split(QStringLiteral("\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringList fields = SplitCSVLine(line);
        if (fields.size() != kCSVSpalten) {
            log(QStringLiteral("Fehler in Zeile %1: Ungültige Spaltenanzahl (%2)").arg(index).arg(fields.size()));
            continue;
        }
        AppendOrder(out, fields, zaehler);
        ++zaehler;
    }
    out << QStringLiteral("</ORDER>");
    return out.join(QStringLiteral("\r\n"));
}

} // namespace

QString ConvertAmazonCSV(const QString &csvText, const std::function<void(const QString &)> &log)
{
    int zaehler = SysSetup().ReadInteger(kZaehlerKey);
    QString xml;
    try {
        xml = ConvertLines(csvText, log, zaehler);
    } catch (...) {
        // The numbers handed out stay taken: staged orders keep theirs.
        try {
            SysSetup().WriteInteger(kZaehlerKey, zaehler);
        } catch (const std::exception &e) {
            DGS().LogException(e, QStringLiteral("ConvertAmazonCSV: Zähler nicht gespeichert."));
        }
        throw;
    }
    SysSetup().WriteInteger(kZaehlerKey, zaehler);
    return xml;
}
