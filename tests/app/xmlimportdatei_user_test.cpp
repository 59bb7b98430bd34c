// The window "XML-Import": "Aufträge/Bestellungen (Datei)" and "Weiter"
// before there is anything to read: the window says what is missing (the
// folder, then the files to mark) instead of doing nothing. Its shop
// sources read as the options name them. Orders staged from a shop are taken
// over in "Importierte Aufträge" at the amounts the shop charged. A file of
// orders is kept once, not once per order, and every order is shown and
// taken over from it, also after the order that kept it was deleted, as are
// orders an older version staged with a copy each; an order whose number is
// too long for its column is named, and a file nested deeper than any order
// document is refused.

#include "usersupport/userdriver.h"
#include "xmldateilauf.h"

#include "base/zdmsgbox.h"
#include "base/stringlist.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/atrxmlimportfrm.h"
#include "shop/impauftragstaging.h"
#include "common/testsupport.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// One order of XmlDefinition(): its number, its customer and its items (article, quantity).
QString XmlBestellung(const QString &id, const QString &kunde, const QList<QPair<QString, int>> &posten)
{
    QString order = QStringLiteral("<ORDER><HEAD><ID>%1</ID><SHIP>0</SHIP></HEAD><CUSTOMER nr=\"7%1\"><NAME>%2</NAME>"
                                   "<CITY>Ulm</CITY></CUSTOMER>")
                        .arg(id, kunde);
    for (const auto &[artikel, menge] : posten)
        order += QStringLiteral("<ITEM><SKU>%1</SKU><QTY>%2</QTY><PRICE>11.90</PRICE><TAX>19</TAX></ITEM>")
                     .arg(artikel)
                     .arg(menge);
    return order + QStringLiteral("</ORDER>\n");
}

// The article numbers of the positions "Importierte Aufträge" shows for the
// staged order of that number, picked in its list.
QStringList XmlPositionen(TUserDriver &user, const QString &auftragnr)
{
    user.Tab(QStringLiteral("Liste"));
    const QList<QStringList> zeilen = user.GridRows(QStringLiteral("Auftragnr."));
    const int spalte = int(user.Columns(QStringLiteral("Auftragnr.")).indexOf(QStringLiteral("Auftragnr.")));
    for (int i = 0; i < zeilen.size(); ++i)
        if (zeilen.at(i).value(spalte).trimmed() == auftragnr) {
            user.ClickCell(i, QStringLiteral("Auftragnr."));
            user.Tab(QStringLiteral("Kartei"));
            QStringList artikel;
            for (int p = 0; p < user.GridRows(QStringLiteral("Artikelnr")).size(); ++p)
                artikel << user.Cell(p, QStringLiteral("Artikelnr"));
            return artikel;
        }
    return {QStringLiteral("keine Zeile ") + auftragnr};
}

// Every order of the list of "Importierte Aufträge" taken over, the
// question asked answered with "Ja": the article positions of the documents
// made, in the order of the staged rows.
QString XmlAlleUebernehmen(TUserDriver &user, const QString &frage)
{
    user.Tab(QStringLiteral("Liste"));
    user.Click(QStringLiteral("alle markieren"));
    user.Answers().Answer(mrYes, frage);
    user.Click(QStringLiteral("Aufträge übernehmen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    return user
        .Value(QStringLiteral("select list(BEZEICHNUNG || '=' || cast(MENGE as integer), '|') from (select "
                              "P.BEZEICHNUNG, P.MENGE from ATRPOS P join IMPAUFTRAG I on I.AUFTRAGLFDNR = "
                              "P.AUFTRAGLFDNR where P.ARTIKELNR <> '' order by I.LFDNR, P.POS)"))
        .toString();
}

} // namespace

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
    const QString definition = XmlDefinition();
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

// A file of three orders, the offset 5000 typed: the company keeps the file
// once (it kept it once per order: 620 KB of 300 orders grew it by 200 MB),
// and "Importierte Aufträge" shows each order's positions from it, also
// after the order that kept it was deleted, and takes the other over. The
// order 999999999999 becomes 1000000004999, too long for its column: the
// log names the order and the field, and the orders beside it are staged
// (the run ended with the database's "string truncation"). Enter on the
// question whether to delete a staged order keeps it (it deleted it).
TEST(XMLImportDatei, AFileOfOrdersIsKeptOnceAndEachOrderIsShownAndTakenOverFromIt)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    XmlArtikel(user);
    auto ordner = MakeTestDir();
    auto ablage = MakeTestDir();
    const QString definition = ablage->filePath(QStringLiteral("definition.xml"));
    WriteAll(definition, XmlDefinition().toUtf8());
    const QString dokument = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORDERS>\n")
                             + XmlBestellung(QStringLiteral("51"), QStringLiteral("Anna"), {{QStringLiteral("K-100"), 1}})
                             + XmlBestellung(QStringLiteral("999999999999"), QStringLiteral("Zu lang"),
                                             {{QStringLiteral("K-100"), 9}})
                             + XmlBestellung(QStringLiteral("52"), QStringLiteral("Berta"),
                                             {{QStringLiteral("K-100"), 2}, {QStringLiteral("K-200"), 1}})
                             + QStringLiteral("</ORDERS>");
    WriteAll(ordner->filePath(QStringLiteral("bestellungen.xml")), dokument.toUtf8());

    const QString log = XmlDateiLauf(user, ordner->path(), definition, QStringLiteral("5000"));
    EXPECT_TRUE(log.contains(QStringLiteral("Fehler: Der Auftrag 999999999999 wird nicht übertragen, da seine "
                                            "Auftragsnummer 1000000004999 länger ist als die 12 Zeichen des Feldes "
                                            "AUFTRAGNR.")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Es wurden 2 Aufträge importiert. Dabei sind 1 Fehler"))) << log.toStdString();
    EXPECT_EQ(user.Value(QStringLiteral("select list(trim(AUFTRAGNR), '|') from (select AUFTRAGNR from IMPAUFTRAG "
                                        "order by AUFTRAGNR)"))
                  .toString(),
              QStringLiteral("5051|5052"));
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) || '|' || sum(char_length(XMLDATA)) from IMPAUFTRAG where "
                                        "XMLDATA is not null"))
                  .toString(),
              QStringLiteral("1|%1").arg(dokument.trimmed().size()));

    user.Menu(QStringLiteral("Extras > Datenimport > Importierte Aufträge"));
    EXPECT_EQ(XmlPositionen(user, QStringLiteral("5051")), QStringList{QStringLiteral("K-100")});
    EXPECT_EQ(XmlPositionen(user, QStringLiteral("5052")), (QStringList{QStringLiteral("K-100"), QStringLiteral("K-200")}));

    // The order that keeps the file goes (Enter on the question keeps it);
    // the other still reads it.
    XmlPositionen(user, QStringLiteral("5051"));
    user.Tab(QStringLiteral("Liste"));
    const QString loeschen = QStringLiteral("Möchten Sie den Auftrag Nr. 5051 wirklich aus der Importtabelle löschen?");
    user.Answers().AnswerDefault(loeschen);
    user.Click(QStringLiteral("Löschen"));
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from IMPAUFTRAG")).toInt(), 2);
    user.Answers().Answer(mrYes, loeschen);
    user.Click(QStringLiteral("Löschen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from IMPAUFTRAG")).toInt(), 1);
    EXPECT_EQ(XmlPositionen(user, QStringLiteral("5052")), (QStringList{QStringLiteral("K-100"), QStringLiteral("K-200")}));
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from IMPAUFTRAG where XMLDATA is not null")).toInt(), 1);

    EXPECT_EQ(XmlAlleUebernehmen(user, QStringLiteral("Möchten Sie jetzt den Auftrag Nr. 5052 übernehmen?")),
              QStringLiteral("Becher=2|Teller=1"));
}

// Two orders staged by an older version, each row with its own copy of the
// document: "Importierte Aufträge" shows each order's positions and takes
// both over.
TEST(XMLImportDatei, OrdersStagedWithACopyEachAreShownAndTakenOver)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    XmlArtikel(user);
    const QString dokument = QStringLiteral("<ORDERS>")
                             + XmlBestellung(QStringLiteral("61"), QStringLiteral("Carla"), {{QStringLiteral("K-200"), 3}})
                             + XmlBestellung(QStringLiteral("62"), QStringLiteral("Dora"), {{QStringLiteral("K-100"), 4}})
                             + QStringLiteral("</ORDERS>");
    for (int i = 0; i < 2; ++i)
        user.Exec(QStringLiteral("insert into IMPAUFTRAG (LFDNR, ART, HERKUNFT, AUFTRAGNR, AUFTRAGID, UEBERNOMMEN, "
                                 "KUNDENNR, NAME, KUNNR, KUNNAME, ATRPOSITIONEN, AUFTRAGXMLPOS, XMLID, XMLDATA, DEFDATA) "
                                 "values (%1, 'A', 'D', lpad('%2', 12), '%2', 'N', lpad('7%2', 8), 'Alt', lpad('7%2', 8), "
                                 "'Alt', 1, %3, 9300, '%4', '%5')")
                      .arg(9301 + i)
                      .arg(61 + i)
                      .arg(i)
                      .arg(dokument, XmlDefinition()));

    user.Menu(QStringLiteral("Extras > Datenimport > Importierte Aufträge"));
    EXPECT_EQ(XmlPositionen(user, QStringLiteral("61")), QStringList{QStringLiteral("K-200")});
    EXPECT_EQ(XmlPositionen(user, QStringLiteral("62")), QStringList{QStringLiteral("K-100")});
    EXPECT_EQ(XmlAlleUebernehmen(user,
                                 QStringLiteral("Möchten Sie jetzt 2 selektierte Aufträge aus der Importtabelle übernehmen?")),
              QStringLiteral("Teller=3|Becher=4"));
}

// A file of 100,000 nested elements is no order document: the run says so
// and counts an error, and the file is not deleted (it ended "ok" with 0
// orders, and the file was gone).
TEST(XMLImportDatei, AFileNestedDeeperThanAnyOrderDocumentIsRefused)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    auto ordner = MakeTestDir();
    auto ablage = MakeTestDir();
    const QString definition = ablage->filePath(QStringLiteral("definition.xml"));
    WriteAll(definition, XmlDefinition().toUtf8());
    const QString datei = ordner->filePath(QStringLiteral("tief.xml"));
    WriteAll(datei, QByteArray("<ORDERS>") + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000)
                        + QByteArray("</ORDERS>"));

    const QString log = XmlDateiLauf(user, ordner->path(), definition, QStringLiteral("0"), true);
    EXPECT_TRUE(log.contains(QStringLiteral("Das Auftragsdokument ist mehr als 500 Ebenen tief verschachtelt"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Der Import wurde wegen eines Fehlers beendet."))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Import abgeschlossen."))) << log.toStdString();
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from IMPAUFTRAG")).toInt(), 0);
}
