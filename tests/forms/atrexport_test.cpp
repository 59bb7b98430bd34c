// The order export on a company database with every table: the two
// definitions a company starts with give the bytes their rules ask for, and
// the script's commands, placeholders, blocks, files, questions and the
// program started on each file behave as the users of the export rely on.
// Programs are not really started: the desktop launcher records them.

#include "schemasupport/tableclasstestdb.h"

#include "base/stringlist.h"
#include "base/zdmsgboxscript.h"
#include "base/verove.h"
#include "base/zdshellapi.h"
#include "common/testsupport.h"
#include "db/prgdata.h"
#include "forms/atrexportmod.h"
#include "forms/znprogressform.h"
#include "model/btobj_documents.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include "controls/zdbuttons.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Invoice 4712 of 12.12.2026 for customer 10 with two positions, values
// with umlauts, the euro sign, "&" and "<", and no delivery date.
const char *const kFixture[] = {
    "insert into ADRESSEN (LFDNR, ART, NR, VORNAME, NAME, NAME2, STRASSE, PLZ, ORT, LAND, TELEFON1, FAX, BANK, "
    "BLZ, BANKKTONR) values (10, 'K', '10001', 'Anna', 'Müller', 'Müller & Söhne GmbH', 'Hauptstraße 1', '50667', "
    "'Köln', 'D', '0221 12345', '0221 12346', 'Bank & Co', '37050198', '123456')",
    "insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, LSDATUM, KUNDENLFDNR, KUNDENNR, VORNAME, NAME, "
    "NAME2, STRASSE, PLZ, ORT, LAND, FREIFELD1, FREIFELD2) values (1, 'A', 4, '        4712', '2026-12-12', null, "
    "10, '10001', 'Hans', 'Müller', 'Müller & Söhne', 'Weg <7>', '50667', 'Köln', 'D', 'Preis 5 €', 'Größe <M>')",
    "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELNR, EAN, BEZEICHNUNG, LIEFERANTARTIKELNR, MENGE, "
    "MENGENEINHEIT, EPREIS) values (101, 1, 1, 'Pos', 'A-100', '4000000000017', 'Schraube <M4>', 'L-1', 2.5, "
    "'Stück', 12)",
    "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELNR, BEZEICHNUNG, MENGE, MENGENEINHEIT, EPREIS) "
    "values (102, 1, 2, 'Pos', 'B-200', 'Mutter & Scheibe 5 €', 12, 'kg', 0.5)",
};

// Expected file for document 1 from the first stored definition. Field values arrive escaped ("ü"
// as &#xfc;) and numbers with a decimal comma, so the quantity 2.5 is written as 2,5.
// "#Atrpos.PRICE_TYPE" stays as it stands because no field has that name, and the second
// position's missing supplier number leaves its element empty.
const char kOpenTrans[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<ORDER xmlns=\"http://www.opentrans.org/XMLSchema/1.0\"\r\n"
    "       xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\r\n"
    "       version=\"1.0\"\r\n"
    "       type=\"standard\">\r\n"
    "   <ORDER_HEADER>\r\n"
    "      <ORDER_INFO>\r\n"
    "         <ORDER_ID NewData=\"AUFTRAG\">4712</ORDER_ID>\r\n"
    "         <ORDER_DATE>12.12.2026 00:00:00</ORDER_DATE>\r\n"
    "         <ORDER_PARTIES>\r\n"
    "            <BUYER_PARTY>\r\n"
    "               <PARTY>\r\n"
    "                  <ADDRESS>\r\n"
    "                     <NAME>M&#xfc;ller &amp; S&#xf6;hne</NAME>\r\n"
    "                     <CONTACT>\r\n"
    // No field is named "Vorname_Name": "#Auftrag.Vorname" is replaced, "_Name" stays.
    "                        <CONTACT_NAME>Hans_Name</CONTACT_NAME>\r\n"
    "                     </CONTACT>\r\n"
    "                     <STREET>Weg &lt;7&gt;</STREET>\r\n"
    "                     <ZIP>50667</ZIP>\r\n"
    "                     <CITY>K&#xf6;ln</CITY>\r\n"
    "                     <COUNTRY>D</COUNTRY>\r\n"
    "                  </ADDRESS>\r\n"
    "               </PARTY>\r\n"
    "            </BUYER_PARTY>\r\n"
    "            <INVOICE_PARTY>\r\n"
    "               <PARTY>\r\n"
    "                  <ADDRESS>\r\n"
    "                     <NAME>M&#xfc;ller &amp; S&#xf6;hne GmbH</NAME>\r\n"
    "                     <CONTACT>\r\n"
    "                        <CONTACT_NAME>Anna_Name</CONTACT_NAME>\r\n"
    "                     </CONTACT>\r\n"
    "                     <STREET>Hauptstra&#xdf;e 1</STREET>\r\n"
    "                     <ZIP>50667</ZIP>\r\n"
    "                     <CITY>K&#xf6;ln</CITY>\r\n"
    "                     <COUNTRY>D</COUNTRY>\r\n"
    "                     <PHONE type=\"office\">0221 12345</PHONE>\r\n"
    "                     <FAX>0221 12346</FAX>\r\n"
    "                  </ADDRESS>\r\n"
    "               </PARTY>\r\n"
    "            </INVOICE_PARTY>\r\n"
    "         </ORDER_PARTIES>\r\n"
    "         <PRICE_CURRENCY>EUR</PRICE_CURRENCY>\r\n"
    "         <PAYMENT>\r\n"
    "            <ACCOUNT>\r\n"
    "               <BANK_NAME>Bank &amp; Co</BANK_NAME>\r\n"
    "               <BANK_CODE>37050198</BANK_CODE>\r\n"
    "               <BANK_ACCOUNT>123456</BANK_ACCOUNT>\r\n"
    "            </ACCOUNT>\r\n"
    "         </PAYMENT>\r\n"
    "      </ORDER_INFO>\r\n"
    "   </ORDER_HEADER>\r\n"
    "   <ORDER_ITEM_LIST>\r\n"
    "      <ORDER_ITEM NewData=\"ATRPOS\">\r\n"
    "         <LINE_ITEM_ID>A-100</LINE_ITEM_ID>\r\n"
    "         <ARTICLE_ID>\r\n"
    "            <SUPPLIER_AID>L-1</SUPPLIER_AID>\r\n"
    "            <DESCRIPTION_SHORT>Schraube &lt;M4&gt;</DESCRIPTION_SHORT>\r\n"
    "         </ARTICLE_ID>\r\n"
    "         <QUANTITY>2,5</QUANTITY>\r\n"
    "         <ORDER_UNIT>St&#xfc;ck</ORDER_UNIT>\r\n"
    "         <ARTICLE_PRICE type=\"#Atrpos.PRICE_TYPE\">\r\n"
    "            <PRICE_AMOUNT>12</PRICE_AMOUNT>\r\n"
    "            <PRICE_QUANTITY>1</PRICE_QUANTITY>\r\n"
    "         </ARTICLE_PRICE>\r\n"
    "      </ORDER_ITEM>\r\n"
    "      <ORDER_ITEM NewData=\"ATRPOS\">\r\n"
    "         <LINE_ITEM_ID>B-200</LINE_ITEM_ID>\r\n"
    "         <ARTICLE_ID>\r\n"
    "            <SUPPLIER_AID></SUPPLIER_AID>\r\n"
    "            <DESCRIPTION_SHORT>Mutter &amp; Scheibe 5 &#x20ac;</DESCRIPTION_SHORT>\r\n"
    "         </ARTICLE_ID>\r\n"
    "         <QUANTITY>12</QUANTITY>\r\n"
    "         <ORDER_UNIT>kg</ORDER_UNIT>\r\n"
    "         <ARTICLE_PRICE type=\"#Atrpos.PRICE_TYPE\">\r\n"
    "            <PRICE_AMOUNT>0,5</PRICE_AMOUNT>\r\n"
    "            <PRICE_QUANTITY>1</PRICE_QUANTITY>\r\n"
    "         </ARTICLE_PRICE>\r\n"
    "      </ORDER_ITEM>\r\n"
    "   </ORDER_ITEM_LIST>\r\n"
    "    <ORDER_SUMMARY>\r\n"
    "        <TOTAL_ITEM_NUM>2</TOTAL_ITEM_NUM>\r\n"
    "    </ORDER_SUMMARY>\r\n"
    "</ORDER>\r\n";

// Windows-1252: "ö" 0xF6, "ß" 0xDF, "€" 0x80.
const char kEdi4AllHead[] = "001A\r\n"
                            "002        4712\r\n" // no "!Trim": the number keeps its blanks
                            "003121226\r\n"
                            "004Gr\xF6\xDF" "e <M>\r\n"
                            "010Preis 5 \x80\r\n"
                            "013 K\r\n"
                            "014\r\n" // no delivery date
                            "02810001\r\n"
                            "029 K\r\n"
                            "030#Auftrag.USTID\r\n" // no such field in the document's model
                            "031 K\r\n"
                            "033#Kunde.UstID\r\n"
                            "034 K\r\n"
                            "\r\n"
                            "037 K\r\n041 K\r\n043 K\r\n045 K\r\n051 K\r\n052 K\r\n053 K\r\n054 K\r\n055 K\r\n"
                            "056 K\r\n057 K\r\n"
                            "\r\n";
// Each line is a three-digit code with the value directly behind it: "0822,5" is 082 with the
// quantity 2,5, and "09112" is 091 with the price 12. The second position has no EAN, which leaves
// a bare 068.
const char kEdi4AllPositions[] = "0684000000000017\r\n070A-100\r\n071\r\n072\r\n073 K\r\n0822,5\r\n086 K\r\n087 B\r\n"
                                 "09112\r\n099 K\r\n"
                                 "068\r\n070B-200\r\n071\r\n072\r\n073 K\r\n08212\r\n086 K\r\n087 B\r\n"
                                 "0910,5\r\n099 K\r\n";
const char kEdi4AllFoot[] = "\r\n144 K\r\n145\r\n148 K\r\n149\r\n150\r\n151\r\n";

// One program start as the launcher received it, kept for comparison instead of being carried out.
struct TStart {
    QString Program;
    QStringList Arguments;
};

// Gives each test its own company database, folder and exporter. A test fills the tables, sets
// script and file pattern, executes, and then compares the bytes written, the log lines and the
// recorded program starts. Questions the export asks are answered from Answers in the order in
// which the test queued them.
class AtrExport : public ::testing::Test {
protected:
    void SetUp() override { Prepare(QStringLiteral("IBObjects")); }
    // The layer has to be activated before the provider is opened, and the setup stores are
    // created on the open provider. The exporter comes last, when the global provider, the stores
    // and the launcher it may reach are in place.
    void Prepare(const QString &layer)
    {
        Data.Db.Set.Activate(layer);
        Data.Provider().Open();
        // PrgData is global, while Data goes away with the fixture. The former provider is kept so
        // that TearDown can put it back and no later test meets a pointer to a destroyed one.
        FOldProvider = PrgData().Provider;
        PrgData().Provider = &Data.Provider();
        CreateSetupStores(Data.Provider(), QStringLiteral("TST"));
        // The first function receives what the desktop would open, the second what would run as a
        // program. Both answer true, so the export sees a successful start.
        SetShellLauncher({[this](const QUrl &url) {
                              Opened << url.toLocalFile();
                              return true;
                          },
                          [this](const QString &program, const QStringList &arguments, const QString &) {
                              Started.push_back({program, arguments});
                              return true;
                          }});
        Exporter = std::make_unique<TAtrExport>();
        // Some tests replace this handler with their own. Those have to append to LogLines
        // themselves if they want to compare the log afterwards.
        Exporter->OnLog = [this](TAtrExport &, const QString &line) { LogLines << line; };
    }
    void TearDown() override
    {
        // Takes down in the reverse order of Prepare: the exporter goes while the provider and the
        // stores still exist.
        Exporter.reset();
        StopProgressForm();
        SetShellLauncher({});
        FreeSetupStores();
        PrgData().Provider = FOldProvider;
        // An answer left over means that an expected question was never asked, which fails the
        // test even if its files are right.
        EXPECT_EQ(Answers.Remaining(), 0);
    }

    void Exec(const QString &sql) { Data.Db.Exec(sql); }
    void AddFixture()
    {
        for (const char *sql : kFixture)
            Exec(QString::fromUtf8(sql));
    }
    // A further sales document of the kind, with its date.
    void AddDocument(int lfdnr, const QString &nr, const QString &datum, int art = 4)
    {
        // The number is padded on the left to twelve characters, as in the fixture: "4713" is
        // stored behind eight blanks. That is why output without !Trim begins with blanks. All
        // documents made here belong to customer 10, so AddFixture has to run first if address
        // values matter.
        Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, KUNDENLFDNR) "
                            "values (%1, 'A', %2, '%3', '%4', 10)")
                 .arg(lfdnr)
                 .arg(art)
                 .arg(nr.rightJustified(12), datum));
    }
    QString Path(const QString &name) const { return Dir->filePath(name); }
    // Runs the script lines over the documents of the list (none: all) into name.
    bool Run(const QStringList &lines, const QString &name = QStringLiteral("aus.txt"))
    {
        // Replaces the script and the pattern and leaves the other settings of the exporter as
        // they are, so MultiFiles, DocumentLfdnr and AppStart carry over from one call to the
        // next. A true result does not mean an error count of zero: date errors and failed program
        // starts are counted, yet the run still succeeds.
        Exporter->DefData.Assign(TStringList(lines));
        Exporter->FilePattern = Path(name);
        return Exporter->Execute();
    }
    // The execute permission is what matters here, not the content: a file without it is handed to
    // the desktop as a document. The script itself never runs, because the launcher only records
    // the start.
    QString ExecutableFile(const QString &name)
    {
        const QString path = Path(name);
        WriteAll(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    TScriptedAnswerer Answers;
    TTableClassDatabase Data;
    // Takes the exported files as well as the programs and documents of a test. Some tests list
    // the folder to make sure a run left no additional file behind.
    std::unique_ptr<QTemporaryDir> Dir = MakeTestDir();
    std::unique_ptr<TAtrExport> Exporter;
    QStringList LogLines;
    QStringList Opened;
    std::vector<TStart> Started;

private:
    TZNDBProvider *FOldProvider = nullptr;
};

// What the export reads, on both access layers.
class AtrExportLayers : public AtrExport, public ::testing::WithParamInterface<const char *> {
protected:
    // Replaces the base SetUp instead of adding to it, so Prepare runs once, with the layer given
    // by the parameter.
    void SetUp() override { Prepare(QString::fromLatin1(GetParam())); }
};

// The smallest script that writes something: the four markers and one line per document. The
// position block is empty and adds no line, and without !Trim the number keeps its leading blanks.
const QStringList kOneBlock = {u"!BeginAuftrag"_s, u"#Auftrag.Auftragnr"_s, u"!BeginAtrpos"_s, u"!EndAtrpos"_s,
                               u"!EndAuftrag"_s};

} // namespace

// Runs each TEST_P of AtrExportLayers once per access layer. The TEST_F tests of AtrExport run on
// IBObjects alone.
INSTANTIATE_TEST_SUITE_P(BothLayers, AtrExportLayers, ::testing::Values("IBObjects", "DBExpress"));

TEST_P(AtrExportLayers, TheStoredDefaultDefinitionsGiveTheirBytes)
{
    AddFixture();
    const QString folder = WithBackSlash(Dir->path());
    Exporter->DocumentLfdnr = 1;

    // The definition is read from the stores as Prepare left them, so this also checks what a new
    // company finds there. The script is stored as one comma text and split into its lines here.
    Exporter->DefData.SetCommaText(SysSetupBin().ReadString(u"AtrExpDefData1"_s));
    Exporter->FilePattern = folder + SysSetup().ReadString(u"AtrExpDateiname1"_s);
    ASSERT_TRUE(Exporter->Execute());
    EXPECT_EQ(Exporter->ExportFileName(), Path(u"RG 4712.xml"_s));
    EXPECT_EQ(ReadAll(Path(u"RG 4712.xml"_s)), QByteArray(kOpenTrans));

    // The second definition also starts its program on the file: the file
    // name with its blank stays one argument.
    Exporter->DefData.SetCommaText(SysSetupBin().ReadString(u"AtrExpDefData2"_s));
    // The stored setting holds just a file name pattern, so the folder is put in front. Its
    // placeholder is filled from the document and leads to "RG 4712.asc".
    Exporter->FilePattern = folder + SysSetup().ReadString(u"AtrExpDateiname2"_s);
    Exporter->AppStart = ExecutableFile(u"edi4all"_s);
    Exporter->AppParam = SysSetup().ReadString(u"AtrExpAppParam2"_s);
    ASSERT_TRUE(Exporter->Execute());
    EXPECT_EQ(ReadAll(Path(u"RG 4712.asc"_s)),
              QByteArray(kEdi4AllHead) + QByteArray(kEdi4AllPositions) + QByteArray(kEdi4AllFoot));
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(Started[0].Program, Path(u"edi4all"_s));
    EXPECT_EQ(Started[0].Arguments, QStringList({u"/file"_s, Path(u"RG 4712.asc"_s)}));
    EXPECT_EQ(Exporter->ErrorCount(), 0);
    // Both runs used the same exporter, so the log holds two lines for each. The wording speaks of
    // all documents even with one selected, because MultiFiles is off.
    EXPECT_EQ(LogLines, QStringList({u"Exportiere alle Aufträge in die Datei "_s + Path(u"RG 4712.xml"_s),
                                     u"Export abgeschlossen"_s,
                                     u"Exportiere alle Aufträge in die Datei "_s + Path(u"RG 4712.asc"_s),
                                     u"Export abgeschlossen"_s}));
}

TEST_P(AtrExportLayers, ScriptCommandsPlaceholdersAndDates)
{
    AddFixture();
    AddDocument(2, u"4713"_s, u"2026-12-13"_s);
    // Some results need tracing. With !BeginAuftrag twice, the first is ignored, so the "Kopf"
    // between them lies before the document block and is written once. A placeholder takes the
    // longest name that fits: "#Auftrag.Auftragnrx" gives 4712 and a literal x, while
    // "#Auftrag.DatumJJJJMMTT" is a name of its own and gives 20261212. In the date case the
    // second document starts with 131226, because ddmmyy was the last format set in the first.
    const struct {
        const char *Name;
        QStringList Lines;
        QByteArray Expected; // the documents 4712 and 4713 in one file
    } cases[] = {
        {"command words in any case",
         {u"!beginauftrag"_s, u"#auftrag.AUFTRAGNR"_s, u"!BEGINATRPOS"_s, u"!endatrpos"_s, u"!ENDAUFTRAG"_s},
         "        4712\r\n        4713\r\n"},
        {"only the four markers", {u"!BeginAuftrag"_s, u"!BeginAtrpos"_s, u"!EndAtrpos"_s, u"!EndAuftrag"_s}, ""},
        {"the last of repeated markers counts, unknown words are written",
         {u"!BeginAuftrag"_s, u"Kopf"_s, u"!BeginAuftrag"_s, u"!Unbekannt #Auftrag.Art"_s, u"!BeginAtrpos"_s,
          u"!EndAtrpos"_s, u"!EndAuftrag"_s, u"Fuss"_s},
         "Kopf\r\n!Unbekannt A\r\n!Unbekannt A\r\nFuss\r\n"},
        {"!Trim acts wherever it stands",
         {u"!BeginAuftrag"_s, u"[#Auftrag.Auftragnr]"_s, u"!BeginAtrpos"_s, u"!EndAtrpos"_s, u"!EndAuftrag"_s,
          u"!Trim"_s},
         "[4712]\r\n[4713]\r\n"},
        {"a # before no registered name stays",
         {u"!Trim"_s, u"!BeginAuftrag"_s, u"#Kunde.UstID # #5 #Auftrag.Auftragnrx"_s, u"!BeginAtrpos"_s,
          u"!EndAtrpos"_s, u"!EndAuftrag"_s},
         "#Kunde.UstID # #5 4712x\r\n#Kunde.UstID # #5 4713x\r\n"},
        // A format stays in force into the next document; none gives the default again.
        {"date formats",
         {u"!BeginAuftrag"_s, u"#Auftrag.Datum|#Auftrag.LSDatum|"_s, u"!FormatDateTime yyyy-mm-dd"_s,
          u"#Auftrag.Datum"_s, u"!FormatDateTime"_s, u"#Auftrag.Datum"_s, u"!formatdatetime ddmmyy"_s,
          u"#Auftrag.DatumJJJJMMTT #Auftrag.Datum"_s, u"!BeginAtrpos"_s, u"!EndAtrpos"_s, u"!EndAuftrag"_s},
         "12.12.2026 00:00:00||\r\n2026-12-12\r\n12.12.2026 00:00:00\r\n20261212 121226\r\n"
         "131226||\r\n2026-12-13\r\n13.12.2026 00:00:00\r\n20261213 131226\r\n"},
    };
    int n = 0;
    for (const auto &c : cases) {
        // Each case writes to a new name. An existing file would raise the overwrite question, for
        // which no answer is queued.
        const QString name = QStringLiteral("fall%1.txt").arg(++n);
        EXPECT_TRUE(Run(c.Lines, name)) << c.Name;
        // The case with nothing but the markers expects no bytes at all. This check makes sure
        // that such a run still creates its file.
        EXPECT_TRUE(QFileInfo::exists(Path(name))) << c.Name;
        EXPECT_EQ(ReadAll(Path(name)), c.Expected) << c.Name;
    }
    EXPECT_EQ(Exporter->ErrorCount(), 0);
    // The run read in a transaction of its own and ended it.
    EXPECT_FALSE(Data.Provider().Get_InTransaction());
}

TEST_F(AtrExport, ScriptsWithoutTheirMarkersAreRefused)
{
    AddFixture();
    // A script of blank lines counts as no script. A marker has to match as a whole, so
    // "!EndAtrposX" does not stand in for "!EndAtrpos". In the last case the open quote swallows
    // three markers, and the message names the first of them.
    const struct {
        const char *CommaText;
        const char *Message;
    } cases[] = {
        {"", "Es ist kein Definitionsscript vorhanden."},
        {" , ,", "Es ist kein Definitionsscript vorhanden."},
        {"!EndAuftrag,!BeginAtrpos,!EndAtrpos", "Der Marker !BeginAuftrag wurde nicht gefunden!"},
        {"!BeginAuftrag,!EndAuftrag,!BeginAtrpos,!EndAtrposX", "Der Marker !EndAtrpos wurde nicht gefunden!"},
        // An unbalanced quote takes the rest of the text into one line.
        {"!BeginAuftrag,\"!EndAuftrag,!BeginAtrpos,!EndAtrpos", "Der Marker !EndAuftrag wurde nicht gefunden!"},
    };
    Exporter->FilePattern = Path(u"nie.txt"_s);
    for (const auto &c : cases) {
        Exporter->DefData.SetCommaText(QString::fromUtf8(c.CommaText));
        Answers.Answer(mrOk, QString::fromUtf8(c.Message));
        EXPECT_FALSE(Exporter->Execute()) << c.CommaText;
        // Compares the whole text, so nothing may stand before or after the expected message.
        EXPECT_EQ(Answers.Asked().last().Text, QString::fromUtf8(c.Message));
    }
    // The script is checked before anything else happens: a refused run creates no file and writes
    // no log line, not even the closing one.
    EXPECT_FALSE(QFileInfo::exists(Path(u"nie.txt"_s)));
    EXPECT_TRUE(LogLines.isEmpty());
}

TEST_F(AtrExport, AScriptKeepsItsLinesThroughTheStore)
{
    AddFixture();
    // Lines that a careless split would damage: quotes with a comma and a blank inside, blanks at
    // both ends, an empty line in the middle and one at the end.
    const QStringList lines = {u"!BeginAuftrag"_s, u"Er sagte \"Hallo, Welt\""_s, u"  eingerückt "_s, QString(),
                               u"!BeginAtrpos"_s,  u"!EndAtrpos"_s,                u"!EndAuftrag"_s,     QString()};
    const QString commaText = TStringList(lines).CommaText();
    // The empty last line shows only as a trailing comma. Reading the text back has to turn that
    // comma into a line again, or the list would be one short.
    EXPECT_TRUE(commaText.endsWith(u','));
    SysSetupBin().WriteString(u"AtrExpDefData3"_s, commaText);
    Exporter->DefData.SetCommaText(SysSetupBin().ReadString(u"AtrExpDefData3"_s));
    EXPECT_EQ(Exporter->DefData.ToQStringList(), lines);
    Exporter->FilePattern = Path(u"roh.txt"_s);
    Exporter->DocumentLfdnr = 1;
    ASSERT_TRUE(Exporter->Execute());
    // Of the two empty lines at the end, one belongs to the document block and one stands behind
    // !EndAuftrag. The literal is split after \xFC because the c that follows would be read as a
    // hex digit.
    EXPECT_EQ(ReadAll(Path(u"roh.txt"_s)), QByteArray("Er sagte \"Hallo, Welt\"\r\n  einger\xFC" "ckt \r\n\r\n\r\n"));
}

TEST_F(AtrExport, NamesOfTheFiveObjectsAndTheTwoComputedOnes)
{
    QStringList names = Exporter->FieldNames();
    for (const char *name : {"AUFTRAG.AUFTRAGNR", "AUFTRAG.AUFTRAGNR_1", "AUFTRAG.DATUM", "ATRPOS.MENGE",
                             "ATRPOS.ARTIKELNR", "KUNADRESSE.NAME2", "KUNADRESSE.GRUPPE", "LFRADRESSE.NAME2",
                             "LFRADRESSE.GRUPPE", "ARTIKEL.BEZEICHNUNG"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    // The two computed names come after the fields of the five objects. The code that looks at the
    // end of the list depends on that order.
    EXPECT_EQ(names.mid(names.size() - 2), QStringList({u"ATRPOS.RECORDCOUNT"_s, u"AUFTRAG.DATUMJJJJMMTT"_s}));
    for (const QString &name : names)
        EXPECT_EQ(name, name.toUpper());
    // removeDuplicates returns how many entries it took out, so 0 proves that the names are
    // unique. It changes the list, which is why names is not const.
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_TRUE(names.first().startsWith(u"AUFTRAG."_s));

    const QStringList completion = Exporter->CompletionList();
    // The completion list starts with the seven command words in their own order; the placeholders
    // behind them are sorted without regard to case.
    EXPECT_EQ(completion.mid(0, 7), TAtrExport::CommandWords());
    QStringList placeholders = completion.mid(7);
    EXPECT_EQ(placeholders.size(), names.size());
    QStringList sorted = placeholders;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(placeholders, sorted);
    // The result is the position in the command list counted from 1, and 0 means not found. Case
    // does not matter, but the beginning of a command is not enough.
    EXPECT_EQ(TAtrExport::FindAtrExportCommand(u"!formatDATETIME"_s), 7);
    EXPECT_EQ(TAtrExport::FindAtrExportCommand(u"!Begin"_s), 0);
    // Looks among the computed names only, again counted from 1. An ordinary field such as
    // Auftrag.Datum therefore gives 0, although it is a valid placeholder.
    EXPECT_EQ(TAtrExport::FindAtrExportField(u"atrpos.recordcount"_s), 1);
    EXPECT_EQ(TAtrExport::FindAtrExportField(u"Auftrag.Datum"_s), 0);
}

TEST_P(AtrExportLayers, AddressesGroupsAndTheCountOfEveryPositionRow)
{
    AddFixture();
    // Address 11 becomes the second address of document 1 and is what the LfrAdresse placeholders
    // read, while KunAdresse still reads customer 10.
    Exec(u"update AUFTRAG set LFDNRZWEITADRESSE=11 where LFDNR=1"_s);
    Exec(u"insert into ADRESSEN (LFDNR, ART, NR, NAME) values (11, 'K', '10002', 'Zweit')"_s);
    Exec(u"insert into ADRESSEN (LFDNR, ART, NR, NAME) values (12, 'L', '70001', 'Lieferant')"_s);
    Exec(u"insert into GRUPPEN (LFDNR, KURZBEZ) values (1, 'Handel')"_s);
    Exec(u"insert into GRUPPEN (LFDNR, KURZBEZ) values (2, 'Export')"_s);
    // Customer 10 is in both groups and address 11 in the second one only. The names of several
    // groups are joined with a semicolon, hence "Handel;Export" against "Export".
    Exec(u"insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (1, 10, 1)"_s);
    Exec(u"insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (2, 10, 2)"_s);
    Exec(u"insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR) values (3, 11, 2)"_s);
    // A text, a line without kind and a subtotal beside the two positions.
    Exec(u"insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART) values (103, 1, 3, 'Text')"_s);
    // In SQL a comparison with null is never true, so a condition on ART could silently drop this
    // row from the count.
    Exec(u"insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART) values (104, 1, 4, null)"_s);
    Exec(u"insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART) values (105, 1, 5, 'ZS')"_s);
    // A purchase order of the supplier: supplier addresses give no values.
    Exec(u"insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR, LFDNRZWEITADRESSE) "
         "values (2, 'B', 2, '        4713', 12, 12)"_s);
    ASSERT_TRUE(Run({u"!Trim"_s, u"!BeginAuftrag"_s,
                     u"#Auftrag.Auftragnr|#KunAdresse.Name|#KunAdresse.Gruppe|#LfrAdresse.Name|#LfrAdresse.Gruppe|"
                     "#Atrpos.RecordCount"_s,
                     u"!BeginAtrpos"_s, u"!EndAtrpos"_s, u"!EndAuftrag"_s}));
    // The 5 is made up of two positions, the text, the row without kind and the subtotal. Document
    // 4713 has a supplier address and no rows, so its four address values are empty and its count
    // is 0.
    EXPECT_EQ(ReadAll(Path(u"aus.txt"_s)), QByteArray("4712|M\xFCller|Handel;Export|Zweit|Export|5\r\n4713|||||0\r\n"));
}

TEST_P(AtrExportLayers, PositionBlocks)
{
    AddFixture();
    AddDocument(2, u"4713"_s, u"2026-12-13"_s);
    // Only position 102 is linked to this article. The first position must therefore show an empty
    // article name, and the second "Mutter lang".
    Exec(u"insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (201, 'B-200', 'Mutter lang')"_s);
    Exec(u"update ATRPOS set ARTIKELLFDNR=201 where LFDNR=102"_s);
    // A document without positions writes the block once, with empty
    // values; after the block the last position stays current.
    ASSERT_TRUE(Run({u"!Trim"_s, u"!BeginAuftrag"_s, u"!BeginAtrpos"_s,
                     u"#Atrpos.Pos:#Atrpos.Artikelnr:#Artikel.Bezeichnung"_s, u"!EndAtrpos"_s,
                     u"nach:#Atrpos.Artikelnr:#Artikel.Bezeichnung"_s, u"!EndAuftrag"_s}));
    // Document 4713 follows one whose last position was B-200. Its "::" and "nach::" show that
    // neither position nor article values are carried over into a document without positions.
    EXPECT_EQ(ReadAll(Path(u"aus.txt"_s)),
              QByteArray("1:A-100:\r\n2:B-200:Mutter lang\r\nnach:B-200:Mutter lang\r\n::\r\nnach::\r\n"));
}

TEST_F(AtrExport, EscapingPerCharacterAndTheFileEncodingOfTheDeclaration)
{
    AddFixture();
    Exporter->DocumentLfdnr = 1;
    // !EncodeXML escapes the field values and leaves the script's own text alone: the "ü" of the
    // name becomes &#xfc;, while "Grüße" in the script is written as plain UTF-8 bytes and the tag
    // <a> stays a tag.
    ASSERT_TRUE(Run({u"<?xml version=\"1.0\" encoding=\"utf-8\"?>"_s, u"!EncodeXML"_s, u"!BeginAuftrag"_s,
                     u"<a>#Auftrag.Freifeld1|#Auftrag.Name2|#Auftrag.Strasse|Grüße</a>"_s, u"!BeginAtrpos"_s,
                     u"!EndAtrpos"_s, u"!EndAuftrag"_s},
                    u"utf8.xml"_s));
    EXPECT_EQ(ReadAll(Path(u"utf8.xml"_s)),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                         "<a>Preis 5 &#x20ac;|M&#xfc;ller &amp; S&#xf6;hne|Weg &lt;7&gt;|Gr\xC3\xBC\xC3\x9F" "e</a>\r\n"));
    // Without a utf-8 declaration the file is written in Windows-1252, where the euro sign is the
    // single byte 0x80. As !EncodeXML is missing, the value goes in without escaping.
    ASSERT_TRUE(Run({u"<?xml version='1.0' encoding='ISO-8859-1'?>"_s, u"!BeginAuftrag"_s,
                     u"<a>#Auftrag.Freifeld1|Grüße</a>"_s, u"!BeginAtrpos"_s, u"!EndAtrpos"_s, u"!EndAuftrag"_s},
                    u"ansi.xml"_s));
    EXPECT_EQ(ReadAll(Path(u"ansi.xml"_s)), QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>\r\n"
                                                       "<a>Preis 5 \x80|Gr\xFC\xDF" "e</a>\r\n"));
}

TEST_P(AtrExportLayers, OneFileForTheListNamedAfterItsFirstDocument)
{
    AddFixture();
    AddDocument(2, u"4713"_s, u"2026-12-13"_s);
    AddDocument(3, u"4714"_s, u"2026-12-14"_s, 1); // an offer: not in the list
    TZNObjHandle<TAuftrag> liste = TAuftrag::GetObjHandle();
    liste->Set_FltRG(true);
    // CopyFilter hands over the selection and the order of the list. The true asks for descending
    // dates, so 4713 of 13 December comes before 4712 and gives the shared file its name.
    Exporter->CopyFilter(liste.get(), {TZNDBObject::OrderByFieldData(u"DATUM"_s, true)});
    // Inside the caller's transaction (printing posts in one), which stays its own.
    liste->StartTransaction();
    ASSERT_TRUE(Run(kOneBlock, u"RG #Auftrag.Auftragnr.txt"_s));
    // The export must neither commit nor roll back a transaction it did not start. The list still
    // owns it here and can end it itself.
    EXPECT_TRUE(liste->OwnTransaction());
    EXPECT_TRUE(Data.Provider().Get_InTransaction());
    liste->Commit();
    EXPECT_EQ(Exporter->ExportFileName(), Path(u"RG 4713.txt"_s));
    EXPECT_EQ(ReadAll(Path(u"RG 4713.txt"_s)), QByteArray("        4713\r\n        4712\r\n"));
    // The folder may hold this one file only: no second file for 4712 and no leftover from
    // writing.
    EXPECT_EQ(QDir(Dir->path()).entryList(QDir::Files), QStringList({u"RG 4713.txt"_s}));
}

TEST_F(AtrExport, OneFilePerDocumentNamedByItsValues)
{
    AddFixture();
    AddDocument(2, u"4713"_s, u"2026-12-13"_s);
    // The value holds a path upwards, slashes, a backslash and a colon. In the file name the
    // separators and the colon are dropped and "..abc" remains, so a field value cannot move the
    // file into another folder.
    Exec(u"update AUFTRAG set FREIFELD1='../a/b\\c:' where LFDNR=2"_s);
    Exporter->MultiFiles = true;
    // The format set inside the first document names the second file; the
    // first name has the default format (its colons taken out).
    ASSERT_TRUE(Run({u"!BeginAuftrag"_s, u"!FormatDateTime yyyymmdd"_s, u"#Auftrag.Auftragnr"_s,
                     u"!BeginAtrpos"_s, u"!EndAtrpos"_s, u"!EndAuftrag"_s},
                    u"#Auftrag.Auftragnr #Auftrag.Datum#Auftrag.Freifeld1.txt"_s));
    // Three values stand behind one another here: the number, the date 12.12.2026 00:00:00 without
    // its colons, and "Preis 5 €". The number loses its leading blanks in the name, although the
    // line inside the file keeps them.
    const QString first = Path(u"4712 12.12.2026 000000Preis 5 €.txt"_s);
    const QString second = Path(u"4713 20261213..abc.txt"_s);
    EXPECT_EQ(ReadAll(first), QByteArray("        4712\r\n"));
    EXPECT_EQ(ReadAll(second), QByteArray("        4713\r\n"));
    EXPECT_EQ(LogLines, QStringList({u"Exportiere Auftrag 4712 in die Datei "_s + first,
                                     u"Exportiere Auftrag 4713 in die Datei "_s + second,
                                     u"Export abgeschlossen"_s}));
}

TEST_F(AtrExport, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    AddFixture();
    AddDocument(2, u"4713"_s, u"2026-12-13"_s);
    AddDocument(3, u"4714"_s, u"2026-12-14"_s);
    const QString f4712 = Path(u"4712.txt"_s), f4713 = Path(u"4713.txt"_s), f4714 = Path(u"4714.txt"_s);
    WriteAll(f4712, "alt");
    WriteAll(f4713, "alt");
    Exporter->MultiFiles = true;
    // With one file per document, No skips this document and counts as an error, while the run
    // goes on. Yes replaces the next file, and 4714 is written without a question because its file
    // does not exist yet.
    Answers.Answer(mrNo, u"Die Datei \""_s + f4712 + u"\" existiert schon.\r\nSoll sie überschrieben werden?"_s);
    Answers.Answer(mrYes, f4713);
    EXPECT_FALSE(Run(kOneBlock, u"#Auftrag.Auftragnr.txt"_s));
    // Without a person the question keeps the file.
    EXPECT_EQ(Answers.Asked()[0].KeepDataResult, mrNo);
    EXPECT_EQ(ReadAll(f4712), QByteArray("alt"));
    EXPECT_EQ(ReadAll(f4713), QByteArray("        4713\r\n"));
    EXPECT_EQ(ReadAll(f4714), QByteArray("        4714\r\n"));
    EXPECT_EQ(Exporter->ErrorCount(), 1);
    EXPECT_EQ(LogLines.mid(0, 1),
              QStringList({u"Export in Datei \""_s + f4712 + u"\" nicht durchgeführt, da schon vorhanden"_s}));
    // Index 0 is the skipped document and 1 and 2 are the two that were exported, so the closing
    // lines start at 3.
    EXPECT_EQ(LogLines.mid(3), QStringList({u"Export abgeschlossen"_s, u"1 Fehler aufgetreten"_s}));

    // Cancel ends the run there, as No does for one shared file.
    for (const int answer : {int(mrCancel), int(mrNo)}) {
        LogLines.clear();
        WriteAll(f4712, "alt");
        Exporter->MultiFiles = answer == mrCancel;
        Answers.Answer(answer, f4712);
        EXPECT_FALSE(Run(kOneBlock, u"#Auftrag.Auftragnr.txt"_s));
        EXPECT_EQ(ReadAll(f4712), QByteArray("alt"));
        EXPECT_EQ(LogLines, QStringList({u"Abbruch"_s, u"Export abgeschlossen"_s}));
    }
}

TEST_F(AtrExport, AFolderThatCannotTakeTheFile)
{
    AddFixture();
    AddDocument(2, u"4713"_s, u"2026-12-13"_s);
    // The folder "fehlt" is not created by the test, and the export does not create it either.
    const QString missing = Path(u"fehlt/#Auftrag.Auftragnr.txt"_s);
    const QString f4712 = Path(u"fehlt/4712.txt"_s);
    const QString created = u"Bei Erstellen der Datei \""_s + f4712 + u"\" ist ein Fehler aufgetreten:"_s;
    Exporter->MultiFiles = true;
    // Yes lets the run go on to 4713, which fails in the same folder; No then ends it. Both
    // failures are counted.
    Answers.Answer(mrYes, u"Soll der Export fortgeführt werden?"_s);
    Answers.Answer(mrNo, u"Soll der Export fortgeführt werden?"_s);
    Exporter->DefData.Assign(TStringList(kOneBlock));
    Exporter->FilePattern = missing;
    EXPECT_FALSE(Exporter->Execute());
    EXPECT_TRUE(Answers.Asked()[0].Text.startsWith(created + u"\r\nEFCreateError."_s));
    // Indexes 0 to 3 belong to 4712, 4 to 6 to 4713 and 7 to 9 to the end of the run. The second
    // document has one line fewer because the No leads straight to "Abbruch".
    ASSERT_EQ(LogLines.size(), 10);
    EXPECT_EQ(LogLines[1], created);
    EXPECT_TRUE(LogLines[2].startsWith(u"EFCreateError."_s));
    EXPECT_EQ(LogLines[3], u"Auftrag \"4712\" wurde nicht exportiert"_s);
    EXPECT_EQ(LogLines.mid(7), QStringList({u"Abbruch"_s, u"Export abgeschlossen"_s, u"2 Fehler aufgetreten"_s}));

    // One shared file: a message, and the run ends.
    LogLines.clear();
    Exporter->MultiFiles = false;
    Answers.Answer(mrOk, created);
    EXPECT_FALSE(Exporter->Execute());
    // The error count starts again with each run: it says 1 here although the run before ended
    // with 2.
    EXPECT_EQ(LogLines.mid(3), QStringList({u"Abbruch"_s, u"Export abgeschlossen"_s, u"1 Fehler aufgetreten"_s}));
}

TEST_F(AtrExport, ACancelEndsTheSharedFileAtTheCurrentDocument)
{
    AddFixture();
    AddDocument(2, u"4713"_s, u"2026-12-13"_s);
    Exporter->AppStart = ExecutableFile(u"zeigen"_s);
    // Clicks Cancel from inside the log call, at the moment an export is announced. That makes the
    // time of the cancel exact, with no timer or second thread. The progress form must already
    // exist at this point.
    Exporter->OnLog = [this](TAtrExport &, const QString &line) {
        LogLines << line;
        if (line.startsWith(u"Exportiere"_s)) {
            EXPECT_EQ(SharedProgressForm()->Window()->windowTitle(), u"Exportiere Aufträge"_s);
            SharedProgressForm()->CancelButton()->click();
        }
    };
    EXPECT_FALSE(Run({u"!BeginAuftrag"_s, u"#Auftrag.Auftragnr"_s, u"!BeginAtrpos"_s, u"!EndAtrpos"_s,
                      u"!EndAuftrag"_s, u"Ende"_s}));
    // The document being written is completed, but neither 4713 nor the closing line "Ende"
    // follows. The program is still started on the shortened file.
    EXPECT_EQ(ReadAll(Path(u"aus.txt"_s)), QByteArray("        4712\r\n"));
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(SharedProgressForm(), nullptr);

    // One file per document: the run ends before the next document.
    Started.clear();
    // The handler from above is still installed and cancels again at the announcement of 4712. The
    // new file name avoids the overwrite question.
    Exporter->MultiFiles = true;
    EXPECT_FALSE(Run(kOneBlock, u"#Auftrag.Auftragnr.txt"_s));
    EXPECT_EQ(ReadAll(Path(u"4712.txt"_s)), QByteArray("        4712\r\n"));
    EXPECT_FALSE(QFileInfo::exists(Path(u"4713.txt"_s)));
    EXPECT_EQ(Started.size(), 1u);
}

TEST_F(AtrExport, DateErrorsAreWrittenAndCountedAndAFailedRunKeepsTheOldFile)
{
    AddFixture();
    Exporter->DocumentLfdnr = 1;
    // "J" is no letter of a date format, so formatting fails when the document's date is written,
    // not when the command is read. The error text then takes the place of the date in the file.
    const QStringList lines = {u"Kopf"_s, u"!FormatDateTime TT.MM.JJJJ"_s, u"!BeginAuftrag"_s, u"#Auftrag.Datum"_s,
                               u"!BeginAtrpos"_s, u"!EndAtrpos"_s, u"!EndAuftrag"_s};
    const QString error = u"Fehler bei Datumsformatierung von AUFTRAG.DATUM mit \"TT.MM.JJJJ\": EConvertError."
                          "Das Datumsformat \"TT.MM.JJJJ\" enthält den unbekannten Buchstaben \"J\"."_s;
    // A date error is counted and logged, yet the run is successful and the file is kept.
    ASSERT_TRUE(Run(lines));
    EXPECT_EQ(ReadAll(Path(u"aus.txt"_s)), u"Kopf\r\n"_s.toLatin1() + error.toLatin1() + "\r\n");
    EXPECT_EQ(Exporter->ErrorCount(), 1);
    EXPECT_EQ(LogLines.mid(1), QStringList({error, u"Export abgeschlossen"_s, u"1 Fehler aufgetreten"_s}));

    // A run that fails while writing (here its log) leaves the file as it was.
    WriteAll(Path(u"aus.txt"_s), "alt");
    // The first run left aus.txt in place, so this one has to be allowed to replace it before it
    // gets as far as writing.
    Answers.Answer(mrYes, u"existiert schon"_s);
    LogLines.clear();
    // Throws in the middle of the document, after the first line of the script was already
    // handled. The exception has to pass through Execute to the caller.
    Exporter->OnLog = [this](TAtrExport &, const QString &line) {
        LogLines << line;
        if (line.startsWith(u"Fehler bei"_s))
            throw EWriteError(u"Protokoll voll"_s);
    };
    EXPECT_THROW(Run(lines), EWriteError);
    EXPECT_EQ(ReadAll(Path(u"aus.txt"_s)), QByteArray("alt"));
    // The old file alone may remain, so whatever the failed run had written elsewhere in this
    // folder must be gone.
    EXPECT_EQ(QDir(Dir->path()).entryList(QDir::Files), QStringList({u"aus.txt"_s}));
    // The closing lines are logged and the progress form is taken away even when the run ends with
    // an exception.
    EXPECT_EQ(LogLines.mid(2), QStringList({u"Export abgeschlossen"_s, u"1 Fehler aufgetreten"_s}));
    EXPECT_EQ(SharedProgressForm(), nullptr);
}

TEST_F(AtrExport, TheProgramOnEachFile)
{
    AddFixture();
    Exporter->DocumentLfdnr = 1;
    const QString file = Path(u"RG 4712.txt"_s);
    const QString program = ExecutableFile(u"mein programm"_s);
    const QString document = Path(u"vorlage.txt"_s);
    WriteAll(document, "kein Programm");
    // The cases show how the parameter line is split. Blanks separate arguments and quotes hold
    // words together, while the blank in "RG 4712.txt" never splits, even behind "--datei=".
    // Without the placeholder the file is not passed at all. A bare name such as "sh" is looked up
    // in the search path, and a file that is not executable is opened by the desktop, without the
    // parameters.
    const struct {
        QString AppStart;
        QString AppParam;
        QString Program;       // started (empty: none)
        QStringList Arguments;
        QString OpenedFile;    // opened by the desktop (empty: none)
    } cases[] = {
        {program, u"--datei=#ExportDatei -q"_s, program, {u"--datei="_s + file, u"-q"_s}, {}},
        {program, u"\"zwei Worte\" #EXPORTDATEI"_s, program, {u"zwei Worte"_s, file}, {}},
        {program, QString(), program, {}, {}},
        {u"sh"_s, u"#exportdatei"_s, QStandardPaths::findExecutable(u"sh"_s), {file}, {}},
        {document, u"#exportdatei"_s, {}, {}, document},
    };
    for (const auto &c : cases) {
        Started.clear();
        Opened.clear();
        Exporter->AppStart = c.AppStart;
        Exporter->AppParam = c.AppParam;
        // The same file name is used in each case, so the previous export is removed to avoid the
        // overwrite question.
        QFile::remove(file);
        ASSERT_TRUE(Run(kOneBlock, u"RG #Auftrag.Auftragnr.txt"_s)) << c.AppParam.toStdString();
        if (c.Program.isEmpty()) {
            EXPECT_TRUE(Started.empty());
        } else {
            ASSERT_EQ(Started.size(), 1u);
            EXPECT_EQ(Started[0].Program, c.Program);
            EXPECT_EQ(Started[0].Arguments, c.Arguments);
        }
        // Checked in each case, so a program start must not also open something on the desktop.
        EXPECT_EQ(Opened, c.OpenedFile.isEmpty() ? QStringList() : QStringList{c.OpenedFile});
    }

    // A program that cannot start is logged and counted.
    LogLines.clear();
    Exporter->AppStart = u"gibt-es-nicht-4712"_s;
    QFile::remove(file);
    // The export itself has succeeded by the time the program is started, so the result stays true
    // and the failed start shows in the error count and the log.
    ASSERT_TRUE(Run(kOneBlock, u"RG #Auftrag.Auftragnr.txt"_s));
    EXPECT_EQ(Exporter->ErrorCount(), 1);
    EXPECT_TRUE(LogLines.contains(u"Das Programm \"gibt-es-nicht-4712\" konnte nicht gestartet werden: Die Datei "
                                  "\"gibt-es-nicht-4712\" konnte nicht gefunden werden."_s))
        << LogLines.join(u'\n').toStdString();
}
