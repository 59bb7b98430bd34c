// The two runs of the XML import on a real company: the internet run against
// a loopback shop (request, authentication, next order number, stops, the
// downloaded file) and the folder run over real files (modes, a broken
// file, CSV lists, the stops before anything is read).

#include "xmlimporttestdb.h"

#include "base/zdmsgboxscript.h"
#include "common/testsupport.h"
#include "httpsupport/httpstub.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/atrxmlimportlauf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Replaces what the file held before. The ASSERT needs a function returning void and leaves only
// this helper, so after a failure the caller goes on with the test. The file is closed on return,
// which puts its content on disk before a run reads it.
void Schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile file(pfad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(inhalt);
}

// A file that is missing or cannot be opened gives an empty array. A comparison with real content
// therefore also tells that the file is there, but an empty file and a missing one look alike.
QByteArray Lies(const QString &pfad)
{
    QFile file(pfad);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Source 1 is set up completely, with type, login, start number 120 and definition, and points to
// the loopback server. The settings of a source carry its number at the end of their key. Tests
// that need source 2 or 3 add what they want of it themselves.
class XMLImportLauf : public ::testing::Test {
protected:
    XMLImportLauf()
    {
        // The members exist before this body runs, so the server can already give its address.
        Firma.BinSetting("AtrXMLImpURL1", Server.Url(QStringLiteral("/shop/admin")));
        Firma.Setting("AtrXMLImpURLTyp1", QStringLiteral("XTC"));
        Firma.Setting("AtrXMLImpURLUser1", QStringLiteral("u"));
        Firma.Setting("AtrXMLImpURLPassword1", QStringLiteral("geheim"));
        Firma.Setting("AtrXMLImpURLAbAuftragID1", QStringLiteral("120"));
        Firma.BinSetting("AtrXMLImpURLDefData1", ImportDefinition());
    }
    ~XMLImportLauf() override { EXPECT_EQ(Answers.Remaining(), 0); }

    // Reads the stored setting afresh, so it shows what a run has left there for the next request.
    qint64 AbAuftragID() { return SysSetup().ReadInt64(QStringLiteral("AtrXMLImpURLAbAuftragID1")); }
    // One queued answer serves one request, so a test calls this once before each run that should
    // get through to the server.
    void Antwort(const QString &document) { Server.Queue({"200 OK", document.toUtf8()}); }

    TXMLImportCompany Firma;
    TScriptedAnswerer Answers;
    THttpStub Server;
    TStringList Log;
    // Has to stay below Log, which is handed to it on construction and in which the tests read
    // what the run wrote.
    TAtrXMLImportLauf Lauf{Log, nullptr};
};

} // namespace

TEST_F(XMLImportLauf, AShopRunRequestsFromTheNextNumberAndMovesItOn)
{
    int logStarts = 0;
    Lauf.OnLogStart = [&logStarts] { ++logStarts; };
    // Two numeric order numbers with a gap and one that is not a number. The next start number
    // comes from the highest numeric one: 457 gives 458.
    const QString document = Bestellungen({TShopBestellung(QStringLiteral("455")).Kunde("1", "A"),
                                           TShopBestellung(QStringLiteral("457")).Kunde("2", "B"),
                                           TShopBestellung(QStringLiteral("B-9000")).Kunde("3", "C")});
    Antwort(document);
    ASSERT_TRUE(Lauf.InternetLauf(1, false));
    ASSERT_EQ(Server.Requests.size(), 1);
    const THttpStubRequest &request = Server.Requests[0];
    EXPECT_EQ(request.Path, "/shop/admin/xml_export.php");
    // The start number 120 from the settings goes out as order_from. The login is sent twice, in
    // the query with the password as a hex digest and in the header below as Basic authentication
    // with name and password in Base64.
    EXPECT_EQ(request.Query, "action=orders_export&order_from=120&user=u&password=e844731b60d40c766eac2cf7637b5c1b");
    EXPECT_EQ(request.Header("Authorization"), "Basic " + QByteArray("u:geheim").toBase64());
    EXPECT_EQ(request.Header("User-Agent"), "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)");
    EXPECT_EQ(logStarts, 1);
    // Sorted by the position in the document. A numeric order number has 5000 added, so 455
    // becomes 5455, while "B-9000" cannot be added to and is taken over unchanged.
    EXPECT_EQ(Firma.Spalte(QStringLiteral("select AUFTRAGNR from IMPAUFTRAG order by AUFTRAGXMLPOS")),
              (QStringList{QStringLiteral("5455"), QStringLiteral("5457"), QStringLiteral("B-9000")}));
    // Customer 1 becomes 2001, stored right-aligned with leading blanks, so the comparison has to
    // carry the blanks too. The origin names the source by its number: S1.
    EXPECT_EQ(Firma.Anzahl(QStringLiteral("HERKUNFT = 'S1' and KUNNR = '    2001'")), 1);
    EXPECT_EQ(AbAuftragID(), 458);

    // Again: nothing new, and the number does not move back or on.
    Antwort(document);
    ASSERT_TRUE(Lauf.InternetLauf(1, false));
    // The same three orders come again and each is logged as already there, the one without a
    // numeric number included.
    EXPECT_EQ(Log.Text().count(QStringLiteral("Auftrag existiert schon in der Importtabelle")), 3);
    EXPECT_EQ(Firma.Anzahl(), 3);
    // The highest number in the answer is 457 again, which leads to the same 458. Orders that were
    // skipped do no harm to the stored number.
    EXPECT_EQ(AbAuftragID(), 458);
    EXPECT_TRUE(Server.Requests[1].Query.contains("order_from=458"));

    // Only non-numeric numbers: the number stays.
    Antwort(Bestellungen({TShopBestellung(QStringLiteral("X-1")).Kunde("4", "D")}));
    // "X-1" gives no number to count on from. Falling back to 0 or 1 here would make the next
    // request fetch all old orders again.
    ASSERT_TRUE(Lauf.InternetLauf(1, false));
    EXPECT_EQ(AbAuftragID(), 458);
}

TEST_F(XMLImportLauf, ASourceWithoutTypeIsFetchedAsItStandsWithoutLogin)
{
    // Source 2 gets an address and a definition, but no type, no login and no start number. The
    // path is requested without "/xml_export.php" behind it.
    Firma.BinSetting("AtrXMLImpURL2", Server.Url(QStringLiteral("/export/orders.xml")));
    Firma.BinSetting("AtrXMLImpURLDefData2", ImportDefinition());
    Antwort(Bestellungen({TShopBestellung(QStringLiteral("1")).Kunde("1", "A")}));
    ASSERT_TRUE(Lauf.InternetLauf(2, false));
    EXPECT_EQ(Server.Requests[0].Path, "/export/orders.xml");
    EXPECT_FALSE(Server.Requests[0].HasHeader("Authorization"));
    // Order 1 becomes 5201 here, where source 1 adds 5000: each of the two sources has an offset
    // of its own. Zeile gives the stored value with its leading blanks.
    EXPECT_EQ(Firma.Zeile(QStringLiteral("1"), QStringLiteral("AUFTRAGNR, HERKUNFT")), QStringLiteral("        5201|S2"));
}

TEST_F(XMLImportLauf, StopsBeforeTheRequestSayWhy)
{
    // Source 0 stands for no choice at all. Source 3 has neither definition nor address at this
    // point, and the missing definition is what gets reported.
    const struct {
        int Quelle;
        const char *Meldung;
    } cases[] = {
        {0, "Es ist keine gültige Importquelle ausgewählt."},
        {3, "Keine XML-Definiton für die ausgewählte URL3 vorhanden."},
    };
    for (const auto &c : cases) {
        Answers.Answer(mrOk, QString::fromUtf8(c.Meldung));
        EXPECT_FALSE(Lauf.InternetLauf(c.Quelle, false)) << c.Meldung;
    }
    // With a definition in place the same source gets one check further and stops at its missing
    // address, with the message that source 0 gets.
    Firma.BinSetting("AtrXMLImpURLDefData3", ImportDefinition());
    Answers.Answer(mrOk, QString::fromUtf8("Es ist keine gültige Importquelle ausgewählt."));
    EXPECT_FALSE(Lauf.InternetLauf(3, false));
    // None of the stops let a request out, which is also why no answer was queued on the server.
    EXPECT_TRUE(Server.Requests.isEmpty());
}

TEST_F(XMLImportLauf, AFailedRequestIsShownWithoutTheLogin)
{
    Server.Queue({"500 Internal Server Error", "kaputt"});
    // This is only the beginning of the message. The details after it are read from Asked() below.
    Answers.Answer(mrOk, QString::fromUtf8("Beim Anfordern der Daten ist ein Fehler aufgetreten:\r\n"));
    EXPECT_FALSE(Lauf.InternetLauf(1, false));
    const QString text = Answers.Asked().last().Text;
    EXPECT_TRUE(text.contains(QStringLiteral("500"))) << text.toStdString();
    // The failed address holds the login in its query, so the message must not simply repeat it.
    // Looked for are the parameter name, the start of the digest and the password in clear.
    EXPECT_FALSE(text.contains(QStringLiteral("password")) || text.contains(QStringLiteral("e8636ea0"))
                 || text.contains(QStringLiteral("geheim")))
        << text.toStdString();
    // A failed request fetched nothing, so the next run has to ask from 120 again.
    EXPECT_EQ(AbAuftragID(), 120);
    EXPECT_TRUE(Log.Text().isEmpty());
}

TEST_F(XMLImportLauf, AStagingErrorLeavesTheNextNumberAsItWas)
{
    // The database itself refuses the second order. The error thus arises in the middle of
    // staging, after the first order has been written.
    Firma.Db.Exec(QStringLiteral("alter table IMPAUFTRAG add constraint IMPAUFTRAG_TEST_CHK check (KUNNR <> 'boom')"));
    Antwort(Bestellungen({TShopBestellung(QStringLiteral("300")).Kunde("1", "A"),
                          TShopBestellung(QStringLiteral("301")).Kunde("boom", "B")}));
    // Takes the place of the offset that turns customer 1 into 2001 in the shop run above.
    Firma.Setting("AtrXMLImpURLKunNrOffset1", QStringLiteral("0"));
    // The error is not turned into a return value but reaches the caller as an exception.
    EXPECT_ANY_THROW(Lauf.InternetLauf(1, false));
    EXPECT_EQ(Firma.Anzahl(), 1);
    // Order 300 stays staged, yet the number does not move on to 301 or 302. The next request
    // starts at 120 again and can bring 301 once more, and an order that is already staged is
    // skipped then, so none is lost.
    EXPECT_EQ(AbAuftragID(), 120);
}

TEST_F(XMLImportLauf, TheDownloadIsSavedWhereTheUserChose)
{
    const auto ordner = MakeTestDir();
    const QString datei = ordner->filePath(QStringLiteral("bestellungen.xml"));
    const QString document = Bestellungen({TShopBestellung(QStringLiteral("1")).Kunde("1", "A")});
    Antwort(document);
    // The second argument of InternetLauf asks for the file. The dialog comes up during the run,
    // so its answer is queued first.
    Answers.AnswerFile(datei);
    ASSERT_TRUE(Lauf.InternetLauf(1, true));
    // Compared byte for byte: the file holds the server's answer as it came, not a document
    // written out again after parsing.
    EXPECT_EQ(Lies(datei), document.toUtf8());
    // The folder of the chosen file is kept as a setting, without the file name.
    EXPECT_EQ(SysSetup().ReadString(QStringLiteral("AtrXMLImpURLToFileDir")), ordner->path());
    EXPECT_FALSE(datei.contains(QStringLiteral("geheim")));

    // Cancelling the dialog stops the run before the request.
    Answers.CancelFile();
    // No server answer is queued for this run and none is needed: the dialog comes before the
    // request, and the count stays at the one from the first run.
    EXPECT_FALSE(Lauf.InternetLauf(1, true));
    EXPECT_EQ(Server.Requests.size(), 1);
}

// ---- folder runs -------------------------------------------------------------------------------

namespace {

// Adds a folder job to the company, log and run of the base class. Folder, definition and archive
// are filled in here. A test still sets the mode and the names of the files, which are relative to
// the folder.
class XMLImportOrdner : public XMLImportLauf {
protected:
    XMLImportOrdner()
    {
        Auftrag.Ordner = Ordner->path();
        Auftrag.DefinitionsDatei = Definitionen->filePath(QStringLiteral("definition.xml"));
        Auftrag.ArchivOrdner = Archiv->path();
        Schreibe(Auftrag.DefinitionsDatei, CSVImportDefinition().toUtf8());
    }
    QString Datei(const QString &name) const { return Ordner->filePath(name); }

    // Three separate folders: a definition.xml lying in the import folder would be listed as an
    // order file, and an archived copy could not be told from the file left behind.
    std::unique_ptr<QTemporaryDir> Ordner = MakeTestDir(), Archiv = MakeTestDir(), Definitionen = MakeTestDir();
    TAtrXMLImpDateiAuftrag Auftrag;
};

} // namespace

TEST_F(XMLImportOrdner, AGoodFileIsHandledByTheModeABrokenOneStaysAndEndsTheLoop)
{
    // What happens to a file that was read completely: "A" moves it to the archive, "D" deletes it
    // and "N" leaves it where it is. The broken second file has to stay in all three modes.
    const struct {
        const char *Modus;
        bool ImOrdner, ImArchiv;
    } cases[] = {{"A", false, true}, {"D", false, false}, {"N", true, false}};
    int nr = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Modus);
        // The number is raised in the first name and used again in the second, so round one has
        // a1.xml, b1.xml and order 701. Each round needs a new order number, because the company
        // keeps its staged orders and would skip a repeated one.
        const QString a = QStringLiteral("a%1.xml").arg(++nr), b = QStringLiteral("b%1.xml").arg(nr);
        const QByteArray good = MarktplatzXml(QStringLiteral("70%1").arg(nr), QStringLiteral("Hans Meier")).toUtf8();
        Schreibe(Datei(a), good);
        // Both elements are left open, so the parser fails at the end of the document.
        Schreibe(Datei(b), "<ORDER><ORDER_INFO>");
        Auftrag.Modus = QLatin1String(c.Modus);
        Auftrag.Dateien = {a, b};
        // The answer "no" to the question about going on ends the loop, and the run returns false
        // although the first file was handled.
        Answers.Answer(mrNo, QStringLiteral("Soll das Einlesen fortgesetzt werden?"));
        EXPECT_FALSE(Lauf.DateiLauf(Auftrag));
        EXPECT_EQ(QFile::exists(Datei(a)), c.ImOrdner);
        // A missing copy reads as empty and so differs from the good content. This checks that the
        // copy exists and that it is complete.
        EXPECT_EQ(Lies(Archiv->filePath(a)) == good, c.ImArchiv);
        EXPECT_TRUE(QFile::exists(Datei(b)));
        // The "D" here is the origin of orders from files, against "S1" for source 1. It is not
        // the mode, since it is the same in all three rounds.
        EXPECT_EQ(Firma.Zeile(QStringLiteral("70%1").arg(nr), QStringLiteral("HERKUNFT, KUNNAME, BEMERKUNG")),
                  QStringLiteral("D|Meier|Importiert aus Datei %1").arg(a));
        EXPECT_TRUE(Log.Text().contains(QStringLiteral("Importiere Datei %1:").arg(b)));
        EXPECT_TRUE(Log.Text().contains(QStringLiteral("Der Import wurde wegen eines Fehlers beendet.")));
    }
}

TEST_F(XMLImportOrdner, XmlAndCsvFilesOfTheFolderAreStagedWithTheFolderOffsets)
{
    Schreibe(Datei(QStringLiteral("liste.csv")),
             (MarktplatzZeile(QStringLiteral("303-1")) + QStringLiteral("\r\n") + MarktplatzZeile(QStringLiteral("303-2"))
              + QStringLiteral("\r\n"))
                 .toUtf8());
    // The ending in capitals counts like a small one. The hidden file and the .txt file below are
    // left out of the list.
    Schreibe(Datei(QStringLiteral("shop.XML")), MarktplatzXml(QStringLiteral("88"), QStringLiteral("Eva Schulz")).toUtf8());
    Schreibe(Datei(QStringLiteral(".versteckt.xml")), "<ORDER/>");
    Schreibe(Datei(QStringLiteral("notiz.txt")), "x");
    QStringList namen;
    for (const TAtrXMLImpDatei &datei : AtrXMLImpDateien(Ordner->path()))
        namen << datei.Name;
    // By name alone liste.csv would come first, so the XML files are put ahead of the CSV lists.
    // The numbers expected below depend on this order.
    EXPECT_EQ(namen, (QStringList{QStringLiteral("shop.XML"), QStringLiteral("liste.csv")}));

    // The lines of the list have marketplace numbers such as 303-1, which do not serve as order
    // ID. They draw one from this counter instead.
    SysSetup().WriteInteger(QStringLiteral("AtrXMLImpAmazonAtrID"), 500);
    Auftrag.Modus = QStringLiteral("D");
    Auftrag.AtrNrOffset = QStringLiteral("1000");
    // Not a number. The run takes it without stopping.
    Auftrag.KunNrOffset = QStringLiteral("kein");
    Auftrag.Dateien = namen;
    ASSERT_TRUE(Lauf.DateiLauf(Auftrag));
    // In the order of staging: XML order 88 plus the offset 1000 gives 1088, and the two list
    // lines draw 500 and 501 and become 1500 and 1501.
    EXPECT_EQ(Firma.Spalte(QStringLiteral("select AUFTRAGNR || '/' || AUFTRAGID || '/' || KUNVORNAME || '/' || KUNLAND "
                                          "from IMPAUFTRAG order by LFDNR")),
              (QStringList{QStringLiteral("1088/88/Eva/D"), QStringLiteral("1500/500/Hans/D"),
                           QStringLiteral("1501/501/Hans/D")}));
    EXPECT_EQ(Firma.Anzahl(QStringLiteral("BEMERKUNG = 'Importiert aus Datei liste.csv'")), 2);
    // Mode "D" has removed both files. The hidden one and the text file are still there but do not
    // count.
    EXPECT_EQ(AtrXMLImpDateien(Ordner->path()).size(), 0);
    // Two IDs were drawn from 500 on, so the counter stands at the next free one. The XML order
    // used none.
    EXPECT_EQ(SysSetup().ReadInteger(QStringLiteral("AtrXMLImpAmazonAtrID")), 502);
}

// A marketplace list left in its folder (mode "N") and imported again
// brings none of its orders twice; a later list with one order of it and a
// new one brings the new one only.
TEST_F(XMLImportOrdner, AListImportedAgainMakesNoOrderTwice)
{
    const QString liste = QStringLiteral("liste.csv");
    Schreibe(Datei(liste), (MarktplatzZeile(QStringLiteral("303-1")) + QStringLiteral("\r\n")
                            + MarktplatzZeile(QStringLiteral("303-2")) + QStringLiteral("\r\n"))
                               .toUtf8());
    // This mode leaves the list in its folder, so the second run finds the same file.
    Auftrag.Modus = QStringLiteral("N");
    Auftrag.Dateien = {liste};
    ASSERT_TRUE(Lauf.DateiLauf(Auftrag)) << Log.Text().toStdString();
    ASSERT_EQ(Firma.Anzahl(), 2);
    ASSERT_TRUE(Lauf.DateiLauf(Auftrag)) << Log.Text().toStdString();
    EXPECT_EQ(Firma.Anzahl(), 2);
    // The order is recognised by its marketplace number. The lines are counted from 0 in the log,
    // so the first line is "Zeile 0".
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("Zeile 0: Die Bestellung 303-1 wurde schon importiert und wird "
                                                   "übersprungen.")))
        << Log.Text().toStdString();
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("Die Bestellung 303-2 wurde schon importiert")));

    // The last line has no line break behind it and is read all the same, as the order of "Eva
    // Neu" shows.
    Schreibe(Datei(QStringLiteral("neu.csv")), (MarktplatzZeile(QStringLiteral("303-2")) + QStringLiteral("\r\n")
                                                 + MarktplatzZeile(QStringLiteral("303-3"), QStringLiteral("Eva Neu")))
                                                    .toUtf8());
    Auftrag.Dateien = {QStringLiteral("neu.csv")};
    ASSERT_TRUE(Lauf.DateiLauf(Auftrag)) << Log.Text().toStdString();
    EXPECT_EQ(Firma.Anzahl(), 3);
    EXPECT_EQ(Firma.Anzahl(QStringLiteral("KUNNAME = 'Neu'")), 1);
}

// An order file declared ISO-8859-1 but written in UTF-8 is read as it
// says, and the log warns that its umlauts come out wrong; a file that is
// what it says is read without a word.
TEST_F(XMLImportOrdner, AFileDeclaredLatinButWrittenInUtf8IsWarnedOf)
{
    const QString latin = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    // Drops the first line of the document, so that the declaration above can take its place.
    const QString order = MarktplatzXml(QStringLiteral("901"), QStringLiteral("Hans Müller")).section(u'\n', 1);
    Schreibe(Datei(QStringLiteral("falsch.xml")), (latin + u'\n' + order).toUtf8());
    // The same text written with one byte for the umlaut, as declared. It gets its own order
    // number, since 901 is staged by then and would be skipped.
    Schreibe(Datei(QStringLiteral("richtig.xml")), QString(latin + u'\n' + order).replace(QStringLiteral("901"), QStringLiteral("902")).toLatin1());
    Auftrag.Modus = QStringLiteral("N");
    Auftrag.Dateien = {QStringLiteral("falsch.xml")};
    // A warning does not make the run fail: it still returns true and counts the warning apart
    // from the errors.
    ASSERT_TRUE(Lauf.DateiLauf(Auftrag)) << Log.Text().toStdString();
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("Warnung: Die Datei ist als ISO-8859-1 ausgewiesen, enthält aber "
                                                   "UTF-8 (so wird \"Müller\" zu \"MÃ¼ller\"). Umlaute und "
                                                   "Sonderzeichen werden falsch übernommen")))
        << Log.Text().toStdString();
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("Dabei sind 0 Fehler und 1 Warnungen aufgetreten.")))
        << Log.Text().toStdString();
    Auftrag.Dateien = {QStringLiteral("richtig.xml")};
    ASSERT_TRUE(Lauf.DateiLauf(Auftrag)) << Log.Text().toStdString();
    // The test does not empty the log in between. The warning of the first run is gone because a
    // run starts its log afresh.
    EXPECT_FALSE(Log.Text().contains(QStringLiteral("Warnung:"))) << Log.Text().toStdString();
    EXPECT_EQ(Firma.Zeile(QStringLiteral("902"), QStringLiteral("KUNNAME")), QStringLiteral("Müller"));
}

TEST_F(XMLImportOrdner, StopsBeforeAnyFileIsReadSayWhy)
{
    // A good file, so what stops the runs below is what each case changes.
    Schreibe(Datei(QStringLiteral("a.xml")), MarktplatzXml(QStringLiteral("1"), QStringLiteral("A B")).toUtf8());
    Auftrag.Dateien = {QStringLiteral("a.xml")};
    const QString leer = Definitionen->filePath(QStringLiteral("leer.xml"));
    // Blanks and line breaks alone count as empty.
    Schreibe(leer, "  \r\n");
    // The archive folder is checked in mode "A". The "N" cases have none and still get as far as
    // the definition.
    const struct {
        QString Modus, Archiv, Definition;
        const char *Meldung;
    } cases[] = {
        {"A", Archiv->filePath(QStringLiteral("fehlt")), Auftrag.DefinitionsDatei,
         "Der Zielordner zum Archivieren existiert nicht."},
        {"N", QString(), Definitionen->filePath(QStringLiteral("fehlt.xml")),
         "Die XML-Definitionsdatei wurde nicht gefunden."},
        {"N", QString(), leer, "Die XML-Definitionsdatei ist leer."},
    };
    for (const auto &c : cases) {
        // Works on a copy, so that no case passes its changes on to the next or to the runs below.
        TAtrXMLImpDateiAuftrag auftrag = Auftrag;
        auftrag.Modus = c.Modus;
        auftrag.ArchivOrdner = c.Archiv;
        auftrag.DefinitionsDatei = c.Definition;
        Answers.Answer(mrOk, QString::fromUtf8(c.Meldung));
        EXPECT_FALSE(Lauf.DateiLauf(auftrag)) << c.Meldung;
    }
    // A ticked file that is gone, and one that is empty, end the run at once.
    Auftrag.Modus = QStringLiteral("N");
    // The missing file is named first. The run ends there instead of going on to a.xml, which is
    // why no order is staged at the end.
    Auftrag.Dateien = {QStringLiteral("weg.xml"), QStringLiteral("a.xml")};
    Answers.Answer(mrOk, QStringLiteral("Folgende XML-Importdatei wurde nicht gefunden:\r\n") + Datei(QStringLiteral("weg.xml")));
    EXPECT_FALSE(Lauf.DateiLauf(Auftrag));
    Schreibe(Datei(QStringLiteral("leer.xml")), " ");
    Auftrag.Dateien = {QStringLiteral("leer.xml")};
    Answers.Answer(mrOk, QStringLiteral("Folgende XML-Importdatei ist leer:"));
    EXPECT_FALSE(Lauf.DateiLauf(Auftrag));
    EXPECT_EQ(Firma.Anzahl(), 0);
    EXPECT_TRUE(QFile::exists(Datei(QStringLiteral("a.xml"))));
}

TEST_F(XMLImportOrdner, AFileWhoseArchiveCopyFailsStays)
{
    // Where the copy should go stands a folder of that name holding another
    // one: the copy cannot be made.
    ASSERT_TRUE(QDir(Archiv->path()).mkpath(QStringLiteral("a.xml/a.xml")));
    const QByteArray inhalt = MarktplatzXml(QStringLiteral("5"), QStringLiteral("A B")).toUtf8();
    Schreibe(Datei(QStringLiteral("a.xml")), inhalt);
    Auftrag.Modus = QStringLiteral("A");
    Auftrag.Dateien = {QStringLiteral("a.xml")};
    EXPECT_FALSE(Lauf.DateiLauf(Auftrag));
    // In mode "A" the original may go only once the copy exists, otherwise the orders would be
    // left in no file at all.
    EXPECT_EQ(Lies(Datei(QStringLiteral("a.xml"))), inhalt);
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("konnte nicht in den Archivordner kopiert werden und bleibt erhalten")));
    // The failed copy does not take back the order that was staged from the file.
    EXPECT_EQ(Firma.Anzahl(), 1);
}

TEST_F(XMLImportOrdner, AFileWithAnythingUnreadableStaysAndItsWholeOrdersAreStaged)
{
    Auftrag.Modus = QStringLiteral("D");
    // Fixes the order ID of the first list line, by which the two-line street is looked up below.
    SysSetup().WriteInteger(QStringLiteral("AtrXMLImpAmazonAtrID"), 500);
    // A street over two lines, quoted as CSV allows: one order, and the file goes.
    const QString zweizeilig = MarktplatzZeile(QStringLiteral("401")).replace(QStringLiteral("Hauptstr. 1"),
                                                                               QStringLiteral("\"Hauptstr. 1\r\nHinterhaus\""));
    Schreibe(Datei(QStringLiteral("a.csv")), (zweizeilig + QStringLiteral("\r\n")).toUtf8());
    Auftrag.Dateien = {QStringLiteral("a.csv")};
    ASSERT_TRUE(Lauf.DateiLauf(Auftrag)) << Log.Text().toStdString();
    EXPECT_FALSE(QFile::exists(Datei(QStringLiteral("a.csv"))));
    // XML reads the line break as a line feed.
    EXPECT_EQ(Firma.Zeile(QStringLiteral("500"), QStringLiteral("KUNSTRASSE")), QStringLiteral("Hauptstr. 1\nHinterhaus"));

    // A quote never closed: the lines before it are staged, the file stays.
    const QString offen = MarktplatzZeile(QStringLiteral("403")).replace(QStringLiteral("hm@example.org"), QStringLiteral("\"hm@"));
    const QByteArray liste = (MarktplatzZeile(QStringLiteral("402")) + QStringLiteral("\r\n") + offen).toUtf8();
    Schreibe(Datei(QStringLiteral("b.csv")), liste);
    Auftrag.Dateien = {QStringLiteral("b.csv")};
    Log.Clear();
    EXPECT_FALSE(Lauf.DateiLauf(Auftrag));
    // Even in mode "D" a file with an unreadable part is kept, unchanged, since deleting it would
    // lose order 403.
    EXPECT_EQ(Lies(Datei(QStringLiteral("b.csv"))), liste);
    // Order 401 from the first list and 402 from this one.
    EXPECT_EQ(Firma.Anzahl(), 2);
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("Fehler in Zeile 1: Das Anführungszeichen eines Feldes wird nicht "
                                                   "geschlossen")));
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("Es wurden 1 Aufträge importiert. Dabei sind 1 Fehler")))
        << Log.Text().toStdString();

    // An XML file cut in its second order, read on at the question: the
    // first order is staged, the file is not archived.
    Auftrag.Modus = QStringLiteral("A");
    // The end of the first order is replaced by a second one that breaks off inside its name, so
    // 601 is whole and 602 is not.
    const QString zwei = MarktplatzXml(QStringLiteral("601"), QStringLiteral("Eva Schulz"))
                             .replace(QStringLiteral("</ORDER_INFO></ORDER>"),
                                      QStringLiteral("</ORDER_INFO><ORDER_INFO><ORDER_HEADER><ORDER_ID>602</ORDER_ID>"
                                                     "</ORDER_HEADER><BILLING_ADDRESS><NAME>Ab"));
    Schreibe(Datei(QStringLiteral("c.xml")), zwei.toUtf8());
    Auftrag.Dateien = {QStringLiteral("c.xml")};
    // "Yes" goes on reading but does not make the file a good one: the run still returns false and
    // nothing is archived.
    Answers.Answer(mrYes, QStringLiteral("Soll das Einlesen fortgesetzt werden?"));
    EXPECT_FALSE(Lauf.DateiLauf(Auftrag));
    EXPECT_TRUE(QFile::exists(Datei(QStringLiteral("c.xml"))));
    EXPECT_FALSE(QFile::exists(Archiv->filePath(QStringLiteral("c.xml"))));
    EXPECT_EQ(Firma.Zeile(QStringLiteral("601"), QStringLiteral("KUNNAME")), QStringLiteral("Schulz"));
    // The order that was cut off is not staged with the half name "Ab". The lookup gives an empty
    // text.
    EXPECT_EQ(Firma.Zeile(QStringLiteral("602"), QStringLiteral("KUNNAME")), QString());
    EXPECT_TRUE(Log.Text().contains(QStringLiteral("Es wurden 1 Aufträge importiert. Dabei sind 1 Fehler")))
        << Log.Text().toStdString();
}
