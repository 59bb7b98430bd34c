// The window "XML-Import": "Aufträge/Bestellungen (Datei)" and "Weiter"
// before there is anything to read: the window says what is missing (the
// folder, then the files to mark) instead of doing nothing. Its shop
// sources read as the options name them. Orders staged from a shop are taken
// over in "Importierte Aufträge" at the amounts the shop charged.

#include "usersupport/userdriver.h"

#include "base/zdmsgbox.h"
#include "base/stringlist.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/impauftragstaging.h"
#include "common/testsupport.h"

#include <QCheckBox>
#include <gtest/gtest.h>

TEST(XMLImportDatei, WeiterWithNothingToReadSaysWhatIsMissing)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Menu(QStringLiteral("Extras > Datenimport > Aufträge/Bestellungen (Datei)"));
    user.Answers().Answer(mrOk, QStringLiteral("Bitte wählen Sie zuerst den Ordner mit den XML-Importdateien."));
    user.Click(QStringLiteral("Weiter"));
    EXPECT_EQ(user.Answers().Remaining(), 0);

    auto ordner = MakeTestDir();
    WriteAll(ordner->filePath(QStringLiteral("a.xml")), "<ORDER/>");
    user.TypeInto(QStringLiteral("XML-Verzeichnis"), ordner->path());
    ASSERT_EQ(user.GridRows(QStringLiteral("Dateiname")).size(), 1);
    user.Answers().Answer(mrOk, QStringLiteral("Bitte markieren Sie die XML-Importdateien, die importiert werden sollen."));
    user.Click(QStringLiteral("Weiter"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
}

// A shop named with "&" shows its name (the "&" made the next letter a
// shortcut and vanished: "Küchen _Co").
TEST(XMLImportDatei, AShopNamedWithAnAmpersandReadsAsNamed)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLName1"), QStringLiteral("Küchen & Co"));
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURL1"), QStringLiteral("http://127.0.0.1:1/admin/"));
    user.Menu(QStringLiteral("Extras > Datenimport > Aufträge/Bestellungen (Internet)"));
    auto *shop = qobject_cast<QCheckBox *>(user.Field(QStringLiteral("Küchen & Co (http://127.0.0.1:1/admin/)")));
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->isEnabled());
}

// An order of a shop whose prices include tax (STEUERINKL "J") and whose
// shipping costs arrive gross ("-"), taken over in "Importierte Aufträge":
// the document's unit prices are gross, so its shipping line keeps 4,90;
// by hand 3 x 11,90 + 4,90 = 40,60, the sum the shop charged (the line
// took the net 4,12 as its gross price: 39,82).
TEST(XMLImportDatei, ShippingCostsOfAGrossOrderKeepTheirAmount)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, VK1BRUTTO, BESTANDFUEHREN, "
                             "STEUERSATZ) values (gen_id(GEN_LFDNR, 1), 'K-100', 'Becher', 10, 11.9, 'N', ' 1')"));
    const QString definition = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDERS>
  <Defines><DATEFORMAT>yyyy-mm-dd</DATEFORMAT><DATESEPARATOR>-</DATESEPARATOR><DECIMALSEPARATOR>.</DECIMALSEPARATOR>
    <STEUERINKL>J</STEUERINKL><CONVERTVERSANDKOSTEN>-</CONVERTVERSANDKOSTEN></Defines>
  <ORDER NewData="Auftrag">
    <HEAD NewData="AuftragData"><ID>#AUFTRAGNR</ID><SHIP>#VERSANDKOSTEN</SHIP></HEAD>
    <CUSTOMER NewData="KunAdresse" nr="#NR"><NAME>#NAME</NAME><CITY>#ORT</CITY></CUSTOMER>
    <ITEM NewData="Atrpos"><SKU>#ARTIKELNR</SKU><QTY>#MENGE</QTY><PRICE>#EPREIS</PRICE><TAX>#STEUER</TAX></ITEM>
  </ORDER>
</ORDERS>
)");
    const QString bestellung = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ORDERS><ORDER><HEAD><ID>41</ID><SHIP>4.90</SHIP></HEAD><CUSTOMER nr="501"><NAME>Groß</NAME><CITY>München</CITY></CUSTOMER>
  <ITEM><SKU>K-100</SKU><QTY>3</QTY><PRICE>11.90</PRICE><TAX>19</TAX></ITEM></ORDER></ORDERS>
)");
    {
        TStringList log;
        TImpAuftragStaging staging(log);
        staging.Herkunft = QStringLiteral("S1");
        ASSERT_TRUE(staging.ImportToImpAuftrag(bestellung, definition, QString())) << log.Text().toStdString();
    }
    user.Menu(QStringLiteral("Extras > Datenimport > Importierte Aufträge"));
    user.Click(QStringLiteral("alle markieren"));
    user.Answers().Answer(mrYes, QStringLiteral("Möchten Sie jetzt den Auftrag Nr. 41 übernehmen?"));
    user.Click(QStringLiteral("Aufträge übernehmen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);

    const QString beleg = user.Value(QStringLiteral("select AUFTRAGLFDNR from IMPAUFTRAG where AUFTRAGID = '41'")).toString();
    ASSERT_FALSE(beleg.isEmpty());
    EXPECT_EQ(user.Value(QStringLiteral("select list(BEZEICHNUNG || '=' || EPREIS, '|') from (select BEZEICHNUNG, "
                                        "EPREIS from ATRPOS where AUFTRAGLFDNR = %1 order by POS)")
                             .arg(beleg))
                  .toString(),
              QStringLiteral("Becher=11.900000|Versandkosten=4.900000"));
    EXPECT_EQ(user.Value(QStringLiteral("select STEUERINKL || '|' || ENDBETRAG from AUFTRAG where LFDNR = %1").arg(beleg))
                  .toString(),
              QStringLiteral("J|40.600000"));
}
