#include "schema/orderexportdefaults.h"

#include "base/stringlist.h"

namespace {

// Collects the lines of an XML export script. Commands ("!...") stand at the
// left margin; elements are indented three blanks per nesting level, and an
// element with content stands on one line with its closing tag.
class TXmlScriptLines {
public:
    void Command(const QString &command) { FLines.Add(command); }
    void Line(const QString &text) { FLines.Add(text); }
    void Indented(int blanks, const QString &text) { FLines.Add(QString(blanks, u' ') + text); }

    void Open(const QString &tag, const QString &attributes = QString())
    {
        Add("<" + tag + Attributes(attributes) + ">");
        ++FLevel;
    }
    // Indents what follows by one level without a line of its own, for an
    // element whose opening tag is written line by line.
    void Nest() { ++FLevel; }
    void Unnest() { --FLevel; }
    void Close(const QString &tag)
    {
        --FLevel;
        Add("</" + tag + ">");
    }
    void Element(const QString &tag, const QString &content,
                 const QString &attributes = QString())
    {
        Add("<" + tag + Attributes(attributes) + ">" + content + "</" + tag + ">");
    }

    QString CommaText() const { return FLines.CommaText(); }

private:
    static QString Attributes(const QString &attributes)
    {
        return attributes.isEmpty() ? QString() : " " + attributes;
    }
    void Add(const QString &text) { Indented(3 * FLevel, text); }

    TStringList FLines;
    int FLevel = 0;
};

// The address of an order party, filled from the fields of one source
// (#Auftrag for the buyer, #KunAdresse for the invoice party).
void PartyAddress(TXmlScriptLines &xml, const QString &source, bool withPhoneAndFax)
{
    xml.Open("PARTY");
    xml.Open("ADDRESS");
    xml.Element("NAME", source + ".Name2");
    xml.Open("CONTACT");
    xml.Element("CONTACT_NAME", source + ".Vorname_Name");
    xml.Close("CONTACT");
    xml.Element("STREET", source + ".Strasse");
    xml.Element("ZIP", source + ".PLZ");
    xml.Element("CITY", source + ".Ort");
    xml.Element("COUNTRY", source + ".Land");
    if (withPhoneAndFax) {
        xml.Element("PHONE", source + ".Telefon1", "type=\"office\"");
        xml.Element("FAX", source + ".FAX");
    }
    xml.Close("ADDRESS");
    xml.Close("PARTY");
}

void OrderHeader(TXmlScriptLines &xml)
{
    xml.Open("ORDER_HEADER");
    xml.Open("ORDER_INFO");
    xml.Element("ORDER_ID", "#Auftrag.Auftragnr", "NewData=\"AUFTRAG\"");
    xml.Element("ORDER_DATE", "#Auftrag.Datum");
    xml.Open("ORDER_PARTIES");
    xml.Open("BUYER_PARTY");
    PartyAddress(xml, "#Auftrag", false);
    xml.Close("BUYER_PARTY");
    xml.Open("INVOICE_PARTY");
    PartyAddress(xml, "#KunAdresse", true);
    xml.Close("INVOICE_PARTY");
    xml.Close("ORDER_PARTIES");
    xml.Element("PRICE_CURRENCY", "EUR");
    xml.Open("PAYMENT");
    xml.Open("ACCOUNT");
    xml.Element("BANK_NAME", "#KunAdresse.Bank");
    xml.Element("BANK_CODE", "#KunAdresse.BLZ");
    xml.Element("BANK_ACCOUNT", "#KunAdresse.BankKtoNr");
    xml.Close("ACCOUNT");
    xml.Close("PAYMENT");
    xml.Close("ORDER_INFO");
    xml.Close("ORDER_HEADER");
}

// One ORDER_ITEM, repeated by the export for every position.
void OrderItemList(TXmlScriptLines &xml)
{
    xml.Open("ORDER_ITEM_LIST");
    xml.Command("!BeginAtrpos");
    xml.Open("ORDER_ITEM", "NewData=\"ATRPOS\"");
    xml.Element("LINE_ITEM_ID", "#Atrpos.Artikelnr");
    xml.Open("ARTICLE_ID");
    xml.Element("SUPPLIER_AID", "#Atrpos.LieferantArtikelnr");
    xml.Element("DESCRIPTION_SHORT", "#Atrpos.Bezeichnung");
    xml.Close("ARTICLE_ID");
    xml.Element("QUANTITY", "#Atrpos.Menge");
    xml.Element("ORDER_UNIT", "#Atrpos.Mengeneinheit");
    xml.Open("ARTICLE_PRICE", "type=\"#Atrpos.PRICE_TYPE\"");
    xml.Element("PRICE_AMOUNT", "#Atrpos.EPreis");
    xml.Element("PRICE_QUANTITY", "1");
    xml.Close("ARTICLE_PRICE");
    xml.Close("ORDER_ITEM");
    xml.Command("!EndAtrpos");
    xml.Close("ORDER_ITEM_LIST");
}

} // namespace

QString OpenTransOrderDefinition()
{
    TXmlScriptLines xml;
    xml.Command("!EncodeXML");
    xml.Command("!Trim");
    xml.Line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // The opening tag spans four lines, its attributes aligned under the first.
    xml.Line("<ORDER xmlns=\"http://www.opentrans.org/XMLSchema/1.0\"");
    xml.Indented(7, "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    xml.Indented(7, "version=\"1.0\"");
    xml.Indented(7, "type=\"standard\">");
    xml.Command("!BeginAuftrag");
    xml.Nest();
    OrderHeader(xml);
    OrderItemList(xml);
    xml.Unnest();
    // The summary has kept its own indentation of four blanks a level.
    xml.Indented(4, "<ORDER_SUMMARY>");
    xml.Indented(8, "<TOTAL_ITEM_NUM>#Atrpos.RecordCount</TOTAL_ITEM_NUM>");
    xml.Indented(4, "</ORDER_SUMMARY>");
    xml.Command("!EndAuftrag");
    xml.Line("</ORDER>");
    return xml.CommaText();
}

QString FixedColumnOrderDefinition()
{
    // Field number, then the source field or a blank and a fixed letter;
    // a number alone leaves its field empty.
    TStringList lines(QStringList{
        "!FormatDateTime ddmmyy",
        "!BeginAuftrag",
        "001#Auftrag.Art",
        "002#Auftrag.Auftragnr",
        "003#Auftrag.Datum",
        "004#Auftrag.Freifeld2",
        "010#Auftrag.Freifeld1",
        "013 K",
        "014#Auftrag.LSDatum",
        "028#Auftrag.Kundennr",
        "029 K",
        "030#Auftrag.USTID",
        "031 K",
        "033#Kunde.UstID",
        "034 K",
        "",
        "037 K",
        "041 K",
        "043 K",
        "045 K",
        "051 K",
        "052 K",
        "053 K",
        "054 K",
        "055 K",
        "056 K",
        "057 K",
        "",
        "!BeginAtrpos",
        "068#Atrpos.EAN",
        "070#Atrpos.Artikelnr",
        "071",
        "072",
        "073 K",
        "082#Atrpos.Menge",
        "086 K",
        "087 B",
        "091#Atrpos.EPreis",
        "099 K",
        "!EndAtrpos",
        "",
        "144 K",
        "145",
        "148 K",
        "149",
        "150",
        "151",
        "!EndAuftrag",
    });
    return lines.CommaText();
}
