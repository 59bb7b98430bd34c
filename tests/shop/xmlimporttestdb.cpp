/*
 * Supplies import tests with definitions and matching order texts, and reads the result back from
 * the company database. TShopBestellung collects one order piece by piece, and Bestellungen wraps
 * the finished orders into a document that fits ImportDefinition. The marketplace XML fits
 * CSVImportDefinition instead. After an import, Zeile and Anzahl query IMPAUFTRAG, and the two
 * setting methods write the system setup values.
 */
#include "xmlimporttestdb.h"

#include "base/verove.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

// The element names are a contract with TShopBestellung, which writes ORDER, HEAD, ID, NAME,
// COUNTRY and the nr attribute. Renaming one here without the other leaves its field unfilled.
QString ImportDefinition()
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDERS>
  <Defines>
    <DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR>
  </Defines>
  <ORDER NewData="Auftrag">
    <HEAD NewData="AuftragData"><ID>#AUFTRAGNR</ID><DATE>#DATUM</DATE><NOTE>#BEMERKUNG</NOTE><TOTAL>#ENDBETRAG</TOTAL><INFO>#KOPFINFO</INFO></HEAD>
    <CUSTOMER NewData="KunAdresse" nr="#NR"><INFO>#KUNINFO</INFO><NAME>#NAME</NAME><FIRST>#VORNAME</FIRST><STREET>#STRASSE</STREET>
      <COUNTRY>#LAND</COUNTRY><CITY>#ORT</CITY><PHONE>#TELEFON1</PHONE></CUSTOMER>
    <DOCADDR NewData="AtrAdresse" nr="#NR"><NAME>#NAME</NAME><FIRST>#VORNAME</FIRST><STREET>#STRASSE</STREET>
      <COUNTRY>#LAND</COUNTRY><CITY>#ORT</CITY><PHONE>#TELEFON1</PHONE></DOCADDR>
    <DELIVERY NewData="LfrAdresse" nr="#NR"><NAME>#NAME</NAME><FIRST>#VORNAME</FIRST><STREET>#STRASSE</STREET>
      <COUNTRY>#LAND</COUNTRY><CITY>#ORT</CITY><PHONE>#TELEFON1</PHONE></DELIVERY>
    <ITEM NewData="Atrpos"><SKU>#ARTIKELNR</SKU><QTY>#MENGE</QTY><INFO>#POSINFO</INFO></ITEM>
  </ORDER>
</ORDERS>
)");
}

// Here ORDER is the root, so a document carries no ORDERS list around it. The decimal separator is
// a comma, matching prices such as 3,50, and the full name arrives in one element through
// VORNAME_NAME.
QString CSVImportDefinition()
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDER>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>,</DECIMALSEPARATOR></Defines>
  <ORDER_INFO NewData="Auftrag">
    <ORDER_HEADER NewData="AuftragData"><ORDER_ID>#AUFTRAGNR</ORDER_ID><ORDER_DATE>#DATUM</ORDER_DATE></ORDER_HEADER>
    <BILLING_ADDRESS NewData="KunAdresse"><COMPANY>#NAME2</COMPANY><NAME>#VORNAME_NAME</NAME><STREET>#STRASSE</STREET>
      <ZIP>#PLZ</ZIP><CITY>#ORT</CITY><COUNTRY>#LAND</COUNTRY><EMAIL>#EMAIL</EMAIL></BILLING_ADDRESS>
    <ORDER_PRODUCTS><PRODUCT NewData="Atrpos"><PRODUCTS_MODEL>#ARTIKELNR</PRODUCTS_MODEL>
      <PRODUCTS_QUANTITY>#MENGE</PRODUCTS_QUANTITY><PRODUCTS_NAME>#BEZEICHNUNG</PRODUCTS_NAME>
      <PRODUCTS_PRICE>#EPREIS</PRODUCTS_PRICE></PRODUCT></ORDER_PRODUCTS>
  </ORDER_INFO>
</ORDER>
)");
}

// One line of comma-separated values without a line end. The company and the two prices contain
// commas and are therefore quoted; name and bestellnr go in bare, so a comma in either would shift
// the columns after it.
QString MarktplatzZeile(const QString &bestellnr, const QString &name)
{
    return name + QStringLiteral(",\"Meier, Söhne & Co\",Hauptstr. 1,,Berlin,10115,Deutschland,Becher,") + bestellnr
           + QStringLiteral(",SKU-1,2,2026-03-01,T-9,\"EUR 12,90\",\"Eur 4,90\",hm@example.org");
}

// Both arguments are inserted as they are, unlike in Tag, so they must already be valid XML text.
QString MarktplatzXml(const QString &bestellnr, const QString &name)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORDER><ORDER_INFO><ORDER_HEADER><ORDER_ID>")
           + bestellnr
           + QStringLiteral("</ORDER_ID><ORDER_DATE>2026-03-02</ORDER_DATE></ORDER_HEADER><BILLING_ADDRESS><NAME>") + name
           + QStringLiteral("</NAME><COUNTRY>Deutschland</COUNTRY></BILLING_ADDRESS><ORDER_PRODUCTS><PRODUCT>"
                            "<PRODUCTS_MODEL>B-1</PRODUCTS_MODEL><PRODUCTS_QUANTITY>1</PRODUCTS_QUANTITY>"
                            "<PRODUCTS_PRICE>3,50</PRODUCTS_PRICE></PRODUCT></ORDER_PRODUCTS></ORDER_INFO></ORDER>\n");
}

// Only the value is encoded; the name must be a valid element name.
QString TShopBestellung::Tag(const char *name, const QString &value)
{
    const QString tag = QLatin1String(name);
    return u'<' + tag + u'>' + XMLEncode(value) + QStringLiteral("</") + tag + u'>';
}

// A null land leaves COUNTRY out, while an empty one writes an empty element, so tests can tell
// the two apart. Addresses appear in the order of the calls, and the returned reference allows
// chaining.
TShopBestellung &TShopBestellung::Adresse(const char *tag, const QString &nr, const QString &name, const QString &land)
{
    const QString element = QLatin1String(tag);
    Rest += u'<' + element + QStringLiteral(" nr=\"") + nr + QStringLiteral("\">") + Tag("NAME", name)
            + (land.isNull() ? QString() : Tag("COUNTRY", land)) + QStringLiteral("</") + element + u'>';
    return *this;
}

// Head lands inside HEAD after the ID, Rest behind it, whatever order they were filled in.
QString TShopBestellung::Xml() const
{
    return QStringLiteral("<ORDER><HEAD>") + Tag("ID", Id) + Head + QStringLiteral("</HEAD>") + Rest
           + QStringLiteral("</ORDER>");
}

// An empty list still gives a complete document with no orders in it.
QString Bestellungen(std::initializer_list<TShopBestellung> orders)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORDERS>\n");
    for (const TShopBestellung &order : orders)
        xml += order.Xml() + u'\n';
    return xml + QStringLiteral("</ORDERS>\n");
}

// Joins the asked columns with a bar, in the order given. The names are split at commas, so an
// expression containing one cannot be asked for.
QString TXMLImportCompany::Zeile(const QString &auftragID, const QString &columns)
{
    // Quotes are doubled so that an apostrophe in the number does not end the SQL text.
    const QString where = QStringLiteral(" from IMPAUFTRAG where AUFTRAGID = '%1'").arg(QString(auftragID).replace(u'\'', QStringLiteral("''")));
    // A null string means that no row exists, which differs from a row whose columns are empty.
    if (Db.Count(QStringLiteral("select count(*)") + where) == 0)
        return QString();
    QStringList parts;
    // The cast gives numbers and dates the same type as the substitute text, which keeps a
    // database null distinct from an empty value. The condition is appended after arg, so a
    // percent sign in it stays untouched.
    for (const QString &column : columns.split(u','))
        parts << Db.Value(QStringLiteral("select coalesce(cast(%1 as varchar(8000)), '<null>')").arg(column.trimmed()) + where)
                     .toString();
    return parts.join(u'|');
}

// The condition goes into the statement unchanged and must be complete SQL, with its own quotes.
int TXMLImportCompany::Anzahl(const QString &where)
{
    return Db.Count(QStringLiteral("select count(*) from IMPAUFTRAG where ") + where);
}

void TXMLImportCompany::Setting(const char *key, const QString &value)
{
    SysSetup().WriteString(QLatin1String(key), value);
}

// Writes to a different store than Setting does, so a key set here is not set there.
void TXMLImportCompany::BinSetting(const char *key, const QString &value)
{
    SysSetupBin().WriteString(QLatin1String(key), value);
}
