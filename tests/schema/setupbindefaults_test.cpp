// The long-text settings keys, company-wide and per user: every key once,
// the document texts word for word, and the lists that their readers take
// apart as comma texts.

#include "base/stringlist.h"
#include "schema/setupdefaults.h"

#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Records each ws call of a definition list instead of storing it, so that the defaults can be
// checked without a database. The same index in both lists belongs to one pair, and a key defined
// twice would stay visible as two entries.
class TRecordingSetupBin : public ISetupBinDefaults {
public:
    void ws(const QString &key, const QString &value) override
    {
        Keys << key;
        Values << value;
    }
    QString Value(const QString &key) const
    {
        // indexOf compares with letter case and gives the first match, or -1 when the key is not
        // defined.
        const qsizetype index = Keys.indexOf(key);
        EXPECT_GE(index, 0) << qPrintable(key);
        // A failed EXPECT does not leave the function, so -1 has to be caught before it is used as
        // an index. The caller goes on with an empty text.
        return index < 0 ? QString() : Values[index];
    }

    QStringList Keys;
    QStringList Values;
};

TRecordingSetupBin SysKeys()
{
    TRecordingSetupBin setup;
    DefineSysSetupBinDefaults(setup);
    return setup;
}

TRecordingSetupBin UserKeys()
{
    TRecordingSetupBin setup;
    DefineUserSetupBinDefaults(setup);
    return setup;
}

// The items a reader gets back from a stored comma text.
QStringList CommaItems(const QString &commaText)
{
    TStringList list;
    // Splits at the commas and takes the quotes off, so an item holding a blank comes back whole
    // when it was stored in quotes.
    list.SetCommaText(commaText);
    return list.ToQStringList();
}

} // namespace

TEST(SetupBinDefaults, FiftyFourKeysInEachScope)
{
    const TRecordingSetupBin sys = SysKeys();
    const TRecordingSetupBin user = UserKeys();
    EXPECT_EQ(sys.Keys.size(), 54);
    EXPECT_EQ(user.Keys.size(), 54);

    // The stores find keys in any letter case, so two spellings of one key would mean the same
    // setting; upper case makes such a pair collide here.
    QSet<QString> sysKeys;
    for (const QString &key : sys.Keys) {
        EXPECT_LE(key.size(), 50) << qPrintable(key); // SETUPBIN.SCHLUESSEL
        EXPECT_TRUE(!sysKeys.contains(key.toUpper())) << qPrintable(key);
        sysKeys.insert(key.toUpper());
    }
    QSet<QString> userKeys;
    for (const QString &key : user.Keys) {
        EXPECT_LE(key.size(), 50) << qPrintable(key);
        EXPECT_TRUE(!userKeys.contains(key.toUpper())) << qPrintable(key);
        // No key may stand in both scopes. With 54 keys each, the two lists name 108 different
        // settings.
        EXPECT_TRUE(!sysKeys.contains(key.toUpper())) << qPrintable(key);
        userKeys.insert(key.toUpper());
    }
    // The logo picture has no default; its writer creates it.
    EXPECT_FALSE(sys.Keys.contains("AtrFirmenlogoGrafik"));
}

TEST(SetupBinDefaults, SampleDefaults)
{
    struct TCase {
        bool Sys;
        const char *Key;
        const char *Value;
    };
    // An empty text in the last column is a real check: Value fails for a key that is not defined,
    // so these rows demand that the key exists and has an empty default.
    const TCase cases[] = {
        {true, "AtrFirmenlogoText", ""},
        {true, "AtrANKopf", "Wir bieten Ihnen hiermit gemäß Ihrer Anfrage wie folgt an:"},
        {true, "AtrABKopf", "Wir bestätigen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:"},
        {true, "AtrLSKopf", "Wir liefern Ihnen hiermit gemäß Ihrer Bestellung wie folgt:"},
        {true, "AtrRGKopf", "Wir berechnen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:"},
        {true, "AtrRBKopf", "Wir berechnen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:"},
        {true, "AtrGSKopf", "Sie erhalten hiermit folgendes gutgeschrieben:"},
        {true, "AtrANFuss",
         "Wir hoffen, daß Ihnen unser Angebot zusagt und verbleiben mit freundlichen Grüßen."},
        {true, "AtrABFuss", "Wir danken für Ihren Auftrag und verbleiben mit freundlichen Grüßen."},
        {true, "AtrRBFuss", "Wir danken für Ihren Auftrag und verbleiben mit freundlichen Grüßen."},
        {true, "AtrGSFuss", ""},
        {true, "AtrXMLImpURL", ""},
        {true, "AtrXMLImpURL5", ""},
        {true, "AtrXMLImpFileDefFile", ""},
        {true, "AtrXMLImpURLDefData1", ""},
        {true, "AtrExpVerzeichnis5", ""},
        {true, "AtrExpDefData3", ""},
        {true, "AtrExpDefData5", ""},
        {true, "BstSOKopf", ""},
        {true, "BstBAFuss", ""},
        {true, "EBayFTPUrl", ""},
        {false, "ArtFilter", "Art=1,Bezeichnung=A"},
        {false, "KunFilter", "Art=1,Name=A"},
        {false, "MabFilter", "Art=1,Name=A"},
        {false, "AtrFilter", "Art=1,AN=J,AB=J,LS=J,RG=J,RB=J,GS=J"},
        {false, "BstFilter", "Art=1,BA=J,BE=J,WE=J,ST=J,SO=J"},
        {false, "OPBstFilter", "Art=1"},
        {false, "AtrXMLImpFilter", "Status=A"},
        {false, "ArtKunFilter", "RG=J,RB=J,GS=J,Gebucht=J,Ungebucht=J,Erledigt=J,Unerledigt=J"},
        {false, "LfrArtFilter", "ST=J,SO=J,Gebucht=J,Ungebucht=J,Erledigt=J,Unerledigt=J"},
        {false, "KontaktlisteFlt", ""},
        {false, "KontakteZNFilter", ""},
        {false, "FibuArchivZNFilter", ""},
        {false, "DokumentePfadOPBst", ""},
        {false, "AdrDublettenFilter", "Standard=J,DblName2=J,DblPLZ=J"},
        {false, "EBayToken", ""},
        {false, "SXPBlackinList", ""},
        {false, "TelDangerousTel", "0900,0190,0180,11884,11885"},
        {false, "OLSUserFields", ""},
        {false, "SaveAttachHistory", ""},
    };
    const TRecordingSetupBin sys = SysKeys();
    const TRecordingSetupBin user = UserKeys();
    // The literals turn into QString as UTF-8, which the umlauts depend on. The key is streamed
    // because a failure would otherwise not tell which row it came from.
    for (const TCase &c : cases)
        EXPECT_EQ((c.Sys ? sys : user).Value(c.Key), c.Value) << c.Key;
}

TEST(SetupBinDefaults, FiltersAreNameValueLists)
{
    const TRecordingSetupBin user = UserKeys();
    TStringList filter;
    // Art=1,Name=A splits into two items, and Values looks up the part before the equals sign, so
    // Art gives 1 and Name gives A.
    filter.SetCommaText(user.Value("KunFilter"));
    EXPECT_EQ(filter.Count(), 2);
    EXPECT_EQ(filter.Values("Art"), "1");
    EXPECT_EQ(filter.Values("Name"), "A");

    filter.SetCommaText(user.Value("AtrFilter"));
    EXPECT_EQ(filter.ToQStringList(),
              QStringList({"Art=1", "AN=J", "AB=J", "LS=J", "RG=J", "RB=J", "GS=J"}));
}

TEST(SetupBinDefaults, MappingsReadBackAsTheirPairs)
{
    const TRecordingSetupBin user = UserKeys();

    const QStringList ols = {
        "Anrede=ANREDE", "E-Mail=EMAIL", "Fax geschäftl.=FAX", "Geburtstag=GEBURTSTAG",
        "Homepage geschäftlich=INTERNET", "Konto=NRKTO", "Kundennr.=NR", "Land/Region=LAND",
        "Mobiltelefon=TELEFON3", "Nachname=NAME", "Notizen=BEMERKUNG", "Ort=ORT", "PLZ=PLZ",
        "Straße=STRASSE", "Telefon geschäftlich=TELEFON1", "Telefon privat=TELEFON2",
        "Vorname=VORNAME"};
    EXPECT_EQ(CommaItems(user.Value("OLSMapping")), ols);
    // Exactly the pairs with blanks stand in quotes.
    EXPECT_EQ(user.Value("OLSMapping"), TStringList(ols).CommaText());

    const QStringList datanorm = {
        "BEZEICHNUNG=#Kurztext1", "TEXT=#Kurztext1#13#Kurztext2",
        "MENGENEINHEIT=#Mengeneinheit", "GRUPPE=#Hauptwarengruppe #Warengruppe",
        "FREIFELD1=#Matchcode", "EAN=#EANNummer", "FREIFELD3=#Rabattgruppe",
        "FREIFELD4=#AlternativNummer"};
    EXPECT_EQ(CommaItems(user.Value("DatanormMapping")), datanorm);
    // The TEXT pair is stored in quotes although it holds no blank. Reading drops the quotes, so
    // the item list above cannot show them and the raw text is compared as well.
    EXPECT_EQ(user.Value("DatanormMapping"),
              "BEZEICHNUNG=#Kurztext1,\"TEXT=#Kurztext1#13#Kurztext2\","
              "MENGENEINHEIT=#Mengeneinheit,\"GRUPPE=#Hauptwarengruppe #Warengruppe\","
              "FREIFELD1=#Matchcode,EAN=#EANNummer,FREIFELD3=#Rabattgruppe,"
              "FREIFELD4=#AlternativNummer");

    TStringList mapping;
    mapping.SetCommaText(user.Value("OLSMapping"));
    // The name itself holds a blank, so this fails if the item was torn apart at it.
    EXPECT_EQ(mapping.Values("Telefon geschäftlich"), "TELEFON1");
}

TEST(SetupBinDefaults, AddressClipboardTemplate)
{
    // Brackets, blanks and the CR LF line ends are all part of the template; there is no line end
    // after the last line.
    EXPECT_EQ(UserKeys().Value("AdrClpbdCopy"),
              "[[#Anrede]]\r\n[#Vorname ]#Name\r\n[[#Name2]]\r\n[[#Name3]]\r\n[[#Strasse]]\r\n"
              "[[#PLZ #Ort]]");
}

TEST(SetupBinDefaults, FixedColumnOrderDefinition)
{
    // The order counts, and so do the three empty items: they must come back as items of their own
    // instead of vanishing.
    const QStringList expected = {
        "!FormatDateTime ddmmyy", "!BeginAuftrag", "001#Auftrag.Art", "002#Auftrag.Auftragnr",
        "003#Auftrag.Datum", "004#Auftrag.Freifeld2", "010#Auftrag.Freifeld1", "013 K",
        "014#Auftrag.LSDatum", "028#Auftrag.Kundennr", "029 K", "030#Auftrag.USTID", "031 K",
        "033#Kunde.UstID", "034 K", "", "037 K", "041 K", "043 K", "045 K", "051 K", "052 K",
        "053 K", "054 K", "055 K", "056 K", "057 K", "", "!BeginAtrpos", "068#Atrpos.EAN",
        "070#Atrpos.Artikelnr", "071", "072", "073 K", "082#Atrpos.Menge", "086 K", "087 B",
        "091#Atrpos.EPreis", "099 K", "!EndAtrpos", "", "144 K", "145", "148 K", "149", "150",
        "151", "!EndAuftrag"};
    const QString stored = SysKeys().Value("AtrExpDefData2");
    EXPECT_EQ(CommaItems(stored), expected);
    EXPECT_TRUE(stored.startsWith("\"!FormatDateTime ddmmyy\",!BeginAuftrag,001#Auftrag.Art,"));
    // An empty item shows in the stored text as two commas in a row, here between two items that
    // need quotes for their blank.
    EXPECT_TRUE(stored.contains(",\"034 K\",,\"037 K\","));
}

TEST(SetupBinDefaults, OpenTransOrderDefinition)
{
    const QStringList lines = CommaItems(SysKeys().Value("AtrExpDefData1"));
    // Stops the test on a wrong length, because the fixed positions below, 8, 10 and 70 onwards,
    // are valid indexes only in a list long enough.
    ASSERT_EQ(lines.size(), 76);
    EXPECT_EQ(lines.mid(0, 8),
              QStringList({"!EncodeXML", "!Trim", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                           "<ORDER xmlns=\"http://www.opentrans.org/XMLSchema/1.0\"",
                           "       xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
                           "       version=\"1.0\"", "       type=\"standard\">",
                           "!BeginAuftrag"}));
    EXPECT_EQ(lines[8], "   <ORDER_HEADER>");
    EXPECT_EQ(lines[10], "         <ORDER_ID NewData=\"AUFTRAG\">#Auftrag.Auftragnr</ORDER_ID>");
    EXPECT_TRUE(lines.contains(
        "                        <CONTACT_NAME>#KunAdresse.Vorname_Name</CONTACT_NAME>"));
    EXPECT_TRUE(lines.contains(
        "                     <PHONE type=\"office\">#KunAdresse.Telefon1</PHONE>"));
    EXPECT_TRUE(lines.contains("         <PRICE_CURRENCY>EUR</PRICE_CURRENCY>"));
    EXPECT_TRUE(lines.contains("         <ARTICLE_PRICE type=\"#Atrpos.PRICE_TYPE\">"));
    EXPECT_EQ(lines.mid(70),
              QStringList({"   </ORDER_ITEM_LIST>", "    <ORDER_SUMMARY>",
                           "        <TOTAL_ITEM_NUM>#Atrpos.RecordCount</TOTAL_ITEM_NUM>",
                           "    </ORDER_SUMMARY>", "!EndAuftrag", "</ORDER>"}));

    // The position block repeats exactly one ORDER_ITEM.
    const qsizetype begin = lines.indexOf("!BeginAtrpos");
    const qsizetype end = lines.indexOf("!EndAtrpos");
    // indexOf gives -1 for a missing end marker, which is not greater than begin, so the test
    // stops before lines[end - 1] is reached.
    ASSERT_GT(end, begin);
    EXPECT_EQ(lines[begin + 1], "      <ORDER_ITEM NewData=\"ATRPOS\">");
    EXPECT_EQ(lines[end - 1], "      </ORDER_ITEM>");

    // Without its commands the script is a well-formed openTRANS order whose
    // elements each hold their content on one line.
    QStringList xmlLines;
    // Command lines are told by the exclamation mark in first place. The # placeholders stay in,
    // as they are plain text to an XML parser.
    for (const QString &line : lines)
        if (!line.startsWith('!'))
            xmlLines << line;
    // The ORDER start tag is spread over four items; the line feed between them counts as white
    // space between its attributes.
    QXmlStreamReader xml(xmlLines.join('\n'));
    int elements = 0;
    // atEnd also turns true after a parse error, so broken XML ends the loop as well and hasError
    // below has to be asked.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (++elements == 1) {
            EXPECT_EQ(xml.name(), QStringLiteral("ORDER"));
            EXPECT_EQ(xml.namespaceUri(), QStringLiteral("http://www.opentrans.org/XMLSchema/1.0"));
            EXPECT_EQ(xml.attributes().value("version"), QStringLiteral("1.0"));
            EXPECT_EQ(xml.attributes().value("type"), QStringLiteral("standard"));
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    // Each start tag counts, the root included, so an element lost or doubled shows even if the
    // rest stays well-formed.
    EXPECT_EQ(elements, 47);
}
